#pragma once

#include <QString>

// Quick entry's four-function calculator without its keys: operations apply
// left to right as the operator keys are pressed, and the running result
// (currentNumber) is the amount. The keys are told by their tag and title:
//
//   KeypadCalculator calc;
//   calc.calculateBtnPressed(KeypadCalculator::digitTag, "1");
//   calc.calculateBtnPressed(13, "+");    // any of 12..16 with its operator title
//   calc.inputDoubleOperator("=");        // the screen's own "=" before Save
//   calc.currentNumber;                   // the amount
class KeypadCalculator
{
public:
    // Key tags; every other tag is a digit key whose title is the digit.
    enum Tag { clearTag = 11, firstOperatorTag = 12, lastOperatorTag = 16, backSpaceTag = 17, dotTag = 18,
               digitTag = 0 };

    // What the display and the amount show for a result past the largest
    // amount (AmountLimit), in place of a figure no amount can hold.
    static const QString kPastTheLimit;

    QString display = QStringLiteral("0");  // the number being typed, the last result or kPastTheLimit
    QString showFoperator;                  // the symbol of the last key
    QString arithmeticFlag = QStringLiteral("="); // the pending operator
    bool bBegin = true;                     // the next digit starts a new number
    double fstOperand = 0;                  // the display's value at the last operator
    double currentNumber = 0;               // the accumulator: the amount; a division by 0 keeps it

    void calculateBtnPressed(int tag, const QString& title);

    void inputNumber(const QString& digit);
    void addDot();
    void calculate_backSpace();
    void calculate_clearAmount();
    // op is "+", "-", "x", "÷" or "=".
    void inputDoubleOperator(const QString& op);

    // What "=" would make the amount now, the keys untouched: the amount as
    // it follows the typing (kept as it was by a division by 0).
    double pendingResult() const;

    // Whether a result is past what an amount holds, in either direction.
    static bool isPastTheLimit(double result);

    // The decimal number at the start of `text`; 0 when it starts with none
    // (so "nan" and "" read as 0).
    static double leadingNumber(const QString& text);
};
