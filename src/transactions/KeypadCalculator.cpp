#include "transactions/KeypadCalculator.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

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

// `pending` applied to the accumulator and the operand; a division by 0 has
// no result.
double applied(const QString& pending, double accumulator, double operand)
{
    if (pending == QLatin1String("+"))
        return accumulator + operand;
    if (pending == QLatin1String("-"))
        return accumulator - operand;
    if (pending == QLatin1String("x"))
        return accumulator * operand;
    if (pending == QStringLiteral("÷"))
        return operand == 0 ? std::numeric_limits<double>::quiet_NaN() : accumulator / operand;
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
        const bool shown = arithmeticFlag != QLatin1String("=");
        currentNumber = applied(arithmeticFlag, currentNumber, fstOperand);
        // "nan" stays on the display and in the amount until a clear: an
        // amount that is not a number is never stored.
        if (std::isnan(currentNumber))
            display = QStringLiteral("nan");
        else if (shown)
            display = QString::asprintf("%.2f", currentNumber);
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
