#include "transactions/KeypadCalculator.h"

#include <QRegularExpression>


void KeypadCalculator::calculateBtnPressed(int tag, const QString& title)
{
    if (tag == clearTag)
        calculate_clearAmount();
    else if (tag >= firstOperatorTag && tag <= lastOperatorTag)
        inputDoubleOperator(title);
    else if (tag == backSpaceTag)
        calculate_backSpace();
    else if (tag == dotTag)
        addDot();
    else
        inputNumber(title);
}

void KeypadCalculator::inputNumber(const QString& digit)
{
    if (bBegin || display == QLatin1String("0")) {
        showFoperator.clear();
        display = digit;
    } else {
        display += digit;
    }
    bBegin = false;
}

void KeypadCalculator::addDot()
{
    showFoperator = QStringLiteral(".");
    if (display.isEmpty() || display == QLatin1String("-"))
        return;
    if (!display.contains(QLatin1Char('.')))
        display += QLatin1Char('.');
}

void KeypadCalculator::calculate_backSpace()
{
    showFoperator = QStringLiteral("←");
    if (display.size() == 1)
        display = QStringLiteral("0");
    else if (!display.isEmpty())
        display.chop(1);
}

void KeypadCalculator::calculate_clearAmount()
{
    display = QStringLiteral("0");
    showFoperator = QStringLiteral("C");
    arithmeticFlag = QStringLiteral("=");
    fstOperand = 0;
    bBegin = true;
    currentNumber = 0;
}

namespace {

bool dividesByZero(const QString& pending, double operand)
{
    return pending == QStringLiteral("÷") && operand == 0;
}

// `pending` applied to the accumulator and the operand; a division by 0
// leaves the accumulator as it was.
double applied(const QString& pending, double accumulator, double operand)
{
    if (pending == QLatin1String("+"))
        return accumulator + operand;
    if (pending == QLatin1String("-"))
        return accumulator - operand;
    if (pending == QLatin1String("x"))
        return accumulator * operand;
    if (dividesByZero(pending, operand))
        return accumulator;
    if (pending == QStringLiteral("÷"))
        return accumulator / operand;
    return operand; // "="
}

} // namespace

void KeypadCalculator::inputDoubleOperator(const QString& op)
{
    showFoperator = op;
    if (display.isEmpty())
        return;
    fstOperand = leadingNumber(display);
    if (!bBegin) {
        // A division by 0 shows "nan" and keeps the accumulator: it stays the
        // amount, and the next number goes on from it.
        if (dividesByZero(arithmeticFlag, fstOperand)) {
            display = QStringLiteral("nan");
        } else {
            const bool shown = arithmeticFlag != QLatin1String("=");
            currentNumber = applied(arithmeticFlag, currentNumber, fstOperand);
            if (shown)
                display = QString::asprintf("%.2f", currentNumber);
        }
        bBegin = true;
    }
    arithmeticFlag = op;
}

double KeypadCalculator::pendingResult() const
{
    if (bBegin || display.isEmpty())
        return currentNumber;
    return applied(arithmeticFlag, currentNumber, leadingNumber(display));
}

double KeypadCalculator::leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().toDouble() : 0;
}
