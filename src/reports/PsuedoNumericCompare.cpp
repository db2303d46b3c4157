#include "reports/PsuedoNumericCompare.h"

#include <limits>

namespace {

struct LeadingNumber
{
    bool found = false;
    qint64 value = 0;
    qsizetype restAt = 0; // where the text after the number begins
};

// Skips white space, takes an optional sign and the digits after it; a number
// too large to hold stops at the ends of the range.
LeadingNumber leadingNumber(const QString& name)
{
    LeadingNumber number;
    qsizetype i = 0;
    while (i < name.size() && name.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < name.size() && (name.at(i) == QLatin1Char('+') || name.at(i) == QLatin1Char('-'))) {
        negative = name.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    qsizetype digits = 0;
    while (i < name.size() && name.at(i) >= QLatin1Char('0') && name.at(i) <= QLatin1Char('9')) {
        const int digit = name.at(i).unicode() - '0';
        value = value > (kMost - digit) / 10 ? kMost : value * 10 + digit;
        ++i;
        ++digits;
    }
    if (digits == 0)
        return number;
    number.found = true;
    number.value = negative ? -value : value;
    number.restAt = i;
    return number;
}

int sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

int compareNames(const QString& receiver, const QString& other, bool ascending)
{
    const LeadingNumber a = leadingNumber(receiver);
    const LeadingNumber b = leadingNumber(other);
    int order = 0;
    if (a.found && b.found) {
        if (a.value != b.value)
            return a.value > b.value ? -1 : 1; // the larger number first, either way
        order = sign(QStringView(receiver).mid(a.restAt).compare(QStringView(other).mid(b.restAt), Qt::CaseInsensitive));
    } else {
        order = sign(receiver.compare(other, Qt::CaseInsensitive));
    }
    return ascending ? order : -order;
}

} // namespace

int psuedoNumericCompareByAsc(const QString& receiver, const QString& other)
{
    return compareNames(receiver, other, true);
}

int psuedoNumericCompareByDesc(const QString& receiver, const QString& other)
{
    return compareNames(receiver, other, false);
}

void sortNames(QStringList& names, bool ascending)
{
    // Bottom-up merge sort: every pass runs a fixed number of steps whatever
    // the comparison answers, and each name is moved exactly once per pass.
    const qsizetype n = names.size();
    QStringList buffer(n);
    for (qsizetype width = 1; width < n; width *= 2) {
        for (qsizetype left = 0; left < n; left += 2 * width) {
            const qsizetype middle = qMin(left + width, n);
            const qsizetype right = qMin(left + 2 * width, n);
            qsizetype i = left;
            qsizetype j = middle;
            qsizetype out = left;
            while (i < middle && j < right) {
                // The right name goes first only when it strictly comes before.
                if (compareNames(names.at(j), names.at(i), ascending) < 0)
                    buffer[out++] = names.at(j++);
                else
                    buffer[out++] = names.at(i++);
            }
            while (i < middle)
                buffer[out++] = names.at(i++);
            while (j < right)
                buffer[out++] = names.at(j++);
        }
        names.swap(buffer);
    }
}
