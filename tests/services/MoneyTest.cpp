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

// Two amounts near the range's end once wrapped round to a large negative sum,
// so a list showed a balance its rows did not add up to.
TEST(MoneyTest, SumsAndDifferencesStopAtTheEndsOfTheRangeInsteadOfWrapping)
{
    const qint64 most = Money::kRangeEnd;
    struct Case { qint64 a, b, sum, difference; };
    const Case cases[] = {
        {most, 1, most, most - 1},
        {most, most, most, 0},
        {-most, -1, -most, -most + 1},
        {-most, most, 0, -most},
        {most - 5, 10, most, most - 15},
        {std::numeric_limits<qint64>::min(), 0, -most, -most}, // the unsymmetric end is never made
        {1234, -34, 1200, 1268},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((cents(c.a) + cents(c.b)).cents(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ((cents(c.a) - cents(c.b)).cents(), c.difference) << c.a << " - " << c.b;
        Money total = cents(c.a);
        total += cents(c.b);
        EXPECT_EQ(total.cents(), c.sum);
        total = cents(c.a);
        total -= cents(c.b);
        EXPECT_EQ(total.cents(), c.difference);
    }
    EXPECT_EQ((-cents(std::numeric_limits<qint64>::min())).cents(), most);
}

TEST(MoneyTest, WhatMayBeEnteredStopsAtTheOneLimit)
{
    EXPECT_EQ(Money::largest(), cents(999'999'999'999));
    EXPECT_EQ(Money::largest().decimalText(), "9999999999.99");
    for (const Money entered : {Money(), Money::largest(), -Money::largest(), of(9999999999.99), of(-0.01)})
        EXPECT_TRUE(entered.isEntered()) << entered.decimalText().toStdString();
    for (const Money beyond : {Money::largest() + cents(1), -Money::largest() - cents(1), of(1e300), of(-1e300)})
        EXPECT_FALSE(beyond.isEntered()) << beyond.decimalText().toStdString();
    // Nine million amounts at the limit still sum inside the range.
    EXPECT_LT(9'000'000 * AmountLimit::largestCents, Money::kRangeEnd);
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
    // The ends of the cents' range, every digit written.
    EXPECT_EQ(cents(Money::kRangeEnd).decimalText().toStdString(), "92233720368547758.07");
    EXPECT_EQ(cents(-Money::kRangeEnd).decimalText().toStdString(), "-92233720368547758.07");
}

} // namespace
