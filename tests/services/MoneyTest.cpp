// Amounts in whole cents, rounded as the money text rounds them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "services/Money.h"

// Failures show the amount, not its bytes.
void PrintTo(Money amount, std::ostream* out) { *out << amount.decimalText().toStdString(); }

namespace {

Money cents(qint64 value) { return Money::fromCents(value); }
Money of(double amount) { return Money::fromAmount(amount); }

TEST(MoneyTest, StoredNumbersRoundHalfToEvenOnTheirShortestForm)
{
    struct Case { double amount; qint64 cents; };
    const Case cases[] = {
        {0, 0},
        {12.5, 1250},
        {10.1, 1010},
        {0.125, 12},       // a tie: to the even cent
        {0.375, 38},
        {1.015, 102},      // just under 1.015 in binary, but written 1.015
        {2.675, 268},
        {0.005, 0},
        {0.015, 2},
        {0.0051, 1},
        {0.0049, 0},
        {1e-9, 0},
        {-0.125, -12},
        {-1.015, -102},
        {-0.004, 0},
        {-12.34, -1234},
        {0.1 + 0.2, 30},   // 0.30000000000000004
        {1234567.891, 123456789},
        {99999999999.99, 9999999999999},
        {1e15, 100000000000000000},
        {123456789012345.67, 12345678901234567},
    };
    for (const Case& c : cases)
        EXPECT_EQ(of(c.amount).cents(), c.cents) << c.amount;
}

TEST(MoneyTest, NumbersOutsideTheRangeStopAtItsEnds)
{
    const qint64 most = std::numeric_limits<qint64>::max();
    EXPECT_EQ(of(1e30).cents(), most);
    EXPECT_EQ(of(-1e30).cents(), -most);
    EXPECT_EQ(of(std::numeric_limits<double>::infinity()).cents(), most);
    EXPECT_EQ(of(-std::numeric_limits<double>::infinity()).cents(), -most);
    EXPECT_EQ(of(std::nan("")).cents(), 0);
}

TEST(MoneyTest, SumsOfTenthsAreExact)
{
    EXPECT_EQ(of(10.10) + of(20.20), of(30.30));
    EXPECT_NE(10.10 + 20.20, 30.30); // what doubles alone would say

    Money total;
    for (int i = 0; i < 1000; ++i)
        total += of(0.1);
    EXPECT_EQ(total, cents(10000));

    EXPECT_EQ(of(0.3) - of(0.1) - of(0.2), Money());
    EXPECT_TRUE((of(0.3) - of(0.1) - of(0.2)).isZero());
}

TEST(MoneyTest, NegativeAmountsCompareAndNegate)
{
    EXPECT_LT(of(-0.01), Money());
    EXPECT_LT(of(-20.5), of(-20.49));
    EXPECT_EQ(-of(12.34), of(-12.34));
    EXPECT_EQ(of(-12.34).abs(), of(12.34));
    EXPECT_TRUE(of(-0.01).isNegative());
    EXPECT_FALSE(of(-0.001).isNegative()); // rounds to nothing
    EXPECT_TRUE(of(0.01).isPositive());
    EXPECT_EQ(of(5) - of(7.5), of(-2.5));
}

TEST(MoneyTest, BackToTheStoredNumberAndItsDecimalText)
{
    struct Case { qint64 cents; double amount; const char* text; };
    const Case cases[] = {
        {0, 0.0, "0.00"},
        {3030, 30.30, "30.30"},
        {-5, -0.05, "-0.05"},
        {-1234567, -12345.67, "-12345.67"},
        {999999999999999, 9999999999999.99, "9999999999999.99"}, // fifteen digits: the most a REAL keeps
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cents(c.cents).toAmount(), c.amount) << c.cents;
        EXPECT_EQ(cents(c.cents).decimalText().toStdString(), c.text);
        EXPECT_EQ(of(cents(c.cents).toAmount()), cents(c.cents)) << "round trip " << c.cents;
    }
}

} // namespace
