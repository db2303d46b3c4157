#include <gtest/gtest.h>

#include <QStringList>

#include "transactions/KeypadCalculator.h"

namespace {

// The keypad's keys by their titles, with the tags the keypad gives them.
int tagOf(const QString& key)
{
    static const QStringList operators = {"+", "-", "x", "÷", "="};
    if (key == QLatin1String("C"))
        return KeypadCalculator::clearTag;
    if (key == QStringLiteral("←"))
        return KeypadCalculator::backSpaceTag;
    if (key == QLatin1String("."))
        return KeypadCalculator::dotTag;
    if (operators.contains(key))
        return KeypadCalculator::firstOperatorTag + int(operators.indexOf(key));
    return KeypadCalculator::digitTag;
}

// Presses the keys written with blanks between them, then, as Save does, "=".
KeypadCalculator pressed(const char* keys, bool thenEquals = true)
{
    KeypadCalculator calc;
    for (const QString& key : QString::fromUtf8(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        calc.calculateBtnPressed(tagOf(key), key);
    if (thenEquals)
        calc.inputDoubleOperator(QStringLiteral("="));
    return calc;
}

struct Sequence
{
    const char* keys;
    const char* display; // after the keys, before the screen's own "="
    double amount;       // after the screen's "="
};

TEST(KeypadCalculatorTest, SequencesGiveTheirDisplayAndAmount)
{
    const Sequence sequences[] = {
        {"1 2 + 3 =", "15.00", 15},
        {"1 2 + 3 x 2 =", "30.00", 30},       // left to right, no precedence
        {"1 2 + 3 = + 4 =", "19.00", 19},     // an operator goes on from the result
        {"1 2 + 3 = 4 =", "4", 4},            // a digit after a result starts anew
        {"1 2 +", "12", 12},                  // the screen's "=" finds nothing new
        {"1 0 ÷ 3 =", "3.33", 10.0 / 3},      // the accumulator keeps full precision
        {"5 ÷ 0 =", "nan", 5},               // division by nothing: the accumulator stays
        {"8 ÷ 0 + 1 =", "9.00", 9},          // and the next number goes on from it
        {"8 ÷ 0 = 3 =", "3", 3},             // or a digit starts a new amount
        {"5 - 8 =", "-3.00", -3},
        {"1 2 + . 5 =", "17.00", 17},         // the point joins the 12 still shown
        {"1 2 + 3 = ←", "15.0", 15},
        {"1 2 + 3 = ← 7", "7", 7},            // backspace on a result, then a new number
        {"7 ←", "0", 0},
        {"7 ← 4", "4", 4},                    // a lone "0" is replaced
        {"2 . 5 . 0", "2.50", 2.5},           // one point only
        {"0 0 7", "7", 7},
        {"9 9 C", "0", 0},                    // cleared: Save refuses the 0
        {"+ - 4 =", "-4.00", -4},             // operators in a row: only the last one is pending
        {"3 + - 4 =", "-1.00", -1},
        // Digits the amount cannot hold are not taken: ten before the point,
        // two after it.
        {"1 2 3 4 5 6 7 8 9 0 1 2 3 4", "1234567890", 1234567890},
        {"9 9 9 9 9 9 9 9 9 9 9 . 9 9 9", "9999999999.99", 9999999999.99},
        {"0 . 0 5 5", "0.05", 0.05},
        {"9 9 9 9 9 9 9 9 9 9 + 7 7 7 7 7 7 7 7 7 7 7", "7777777777", 9999999999 + 7777777777.0},
        // A result past the limit says so in place of its figure, which it
        // keeps for the next key; nothing of the notice is a digit to delete.
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 0 0 =", "Too large", 9999999999000.0},
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 0 0 = ← .", "Too large", 9999999999000.0},
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 0 0 = ÷ 1 0 0 0 =", "9999999999.00", 9999999999.0},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.keys);
        EXPECT_EQ(pressed(s.keys, false).display, QString::fromUtf8(s.display));
        EXPECT_DOUBLE_EQ(pressed(s.keys).currentNumber, s.amount);
    }
}

TEST(KeypadCalculatorTest, OperatorIndicatorAndStates)
{
    KeypadCalculator calc;
    calc.calculateBtnPressed(0, QStringLiteral("4"));
    EXPECT_EQ(calc.showFoperator, QString());
    EXPECT_FALSE(calc.bBegin);
    calc.calculateBtnPressed(14, QStringLiteral("x"));
    EXPECT_EQ(calc.showFoperator, QStringLiteral("x"));
    EXPECT_EQ(calc.arithmeticFlag, QStringLiteral("x"));
    EXPECT_TRUE(calc.bBegin);
    calc.calculateBtnPressed(KeypadCalculator::dotTag, QStringLiteral("."));
    EXPECT_EQ(calc.showFoperator, QStringLiteral("."));
    calc.calculateBtnPressed(KeypadCalculator::backSpaceTag, QStringLiteral("←"));
    EXPECT_EQ(calc.showFoperator, QStringLiteral("←"));
    EXPECT_EQ(calc.arithmeticFlag, QStringLiteral("x")); // backspace leaves the pending operator
    calc.calculateBtnPressed(KeypadCalculator::clearTag, QStringLiteral("C"));
    EXPECT_EQ(calc.showFoperator, QStringLiteral("C"));
    EXPECT_EQ(calc.arithmeticFlag, QStringLiteral("="));
    EXPECT_EQ(calc.currentNumber, 0);

    // An empty display computes nothing and keeps the pending operator.
    calc.display.clear();
    calc.inputDoubleOperator(QStringLiteral("+"));
    EXPECT_EQ(calc.arithmeticFlag, QStringLiteral("="));
}

TEST(KeypadCalculatorTest, LeadingNumberReadsOnlyADecimalStart)
{
    EXPECT_EQ(KeypadCalculator::leadingNumber(QStringLiteral("12.5abc")), 12.5);
    EXPECT_EQ(KeypadCalculator::leadingNumber(QStringLiteral("-3.00")), -3);
    EXPECT_EQ(KeypadCalculator::leadingNumber(QStringLiteral("nan")), 0);
    EXPECT_EQ(KeypadCalculator::leadingNumber(QStringLiteral("inf")), 0);
    EXPECT_EQ(KeypadCalculator::leadingNumber(QStringLiteral("")), 0);
    EXPECT_EQ(KeypadCalculator::leadingNumber(QStringLiteral("7.")), 7);
}

} // namespace
