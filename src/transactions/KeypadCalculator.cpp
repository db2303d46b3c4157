#include "transactions/KeypadCalculator.h"

#include <QRegularExpression>

#include <cmath>

#include "services/Money.h"
#include "store/AmountLimit.h"

namespace {

// Whether a number typed as digits with at most one point is an amount the
// program can hold: two decimals at most and within AmountLimit. A digit that
// would take the typing past it is not taken, as the amount fields refuse it,
// so the box never shows a figure other than the one typed.
bool isHoldable(const QString& typed)
{
    const qsizetype point = typed.indexOf(QLatin1Char('.'));
    const QStringView whole = QStringView(typed).left(point < 0 ? typed.size() : point);
    const QStringView decimals = point < 0 ? QStringView() : QStringView(typed).mid(point + 1);
    if (decimals.size() > 2)
        return false;
    qint64 cents = 0;
    for (const QChar digit : whole) {
        cents = cents * 10 + digit.digitValue();
        if (cents > AmountLimit::largestCents / 100)
            return false;
    }
    return true;
}

} // namespace

const QString KeypadCalculator::kPastTheLimit = QStringLiteral("Too large");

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
    } else if (isHoldable(display + digit)) {
        display += digit;
    }
    bBegin = false;
}

void KeypadCalculator::addDot()
{
    showFoperator = QStringLiteral(".");
    if (display.isEmpty() || display == QLatin1String("-") || display == kPastTheLimit)
        return;
    if (!display.contains(QLatin1Char('.')))
        display += QLatin1Char('.');
}

void KeypadCalculator::calculate_backSpace()
{
    showFoperator = QStringLiteral("←");
    if (display == kPastTheLimit)
        return; // no digit of it was typed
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
                display = isPastTheLimit(currentNumber) ? kPastTheLimit : QString::asprintf("%.2f", currentNumber);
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

bool KeypadCalculator::isPastTheLimit(double result)
{
    return std::isinf(result) || (!std::isnan(result) && !Money::fromAmount(result).isEntered());
}

double KeypadCalculator::leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured().toDouble() : 0;
}
