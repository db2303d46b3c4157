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

void KeypadCalculator::inputDoubleOperator(const QString& op)
{
    showFoperator = op;
    if (display.isEmpty())
        return;
    fstOperand = leadingNumber(display);
    if (!bBegin) {
        const QString& pending = arithmeticFlag;
        bool shown = true;
        if (pending == QLatin1String("="))
            currentNumber = fstOperand, shown = false;
        else if (pending == QLatin1String("+"))
            currentNumber += fstOperand;
        else if (pending == QLatin1String("-"))
            currentNumber -= fstOperand;
        else if (pending == QLatin1String("x"))
            currentNumber *= fstOperand;
        else if (fstOperand == 0) // "÷" by nothing: the result stays
            display = QStringLiteral("nan"), shown = false;
        else
            currentNumber /= fstOperand;
        if (shown)
            display = QString::asprintf("%.2f", currentNumber);
        bBegin = true;
    }
    arithmeticFlag = op;
}

double KeypadCalculator::leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().toDouble() : 0;
}
