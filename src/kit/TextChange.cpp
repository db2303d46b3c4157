/*
 * Finds the one stretch that differs between two texts by trimming what they share at both ends,
 * and puts such a stretch into a text.
 */
#include "kit/TextChange.h"

namespace {

bool sameFromEnd(const QString& before, const QString& after, qsizetype offset)
{
    return before[before.size() - 1 - offset] == after[after.size() - 1 - offset];
}

} // namespace

TextChange TextChange::between(const QString& before, const QString& after, int caretAfter)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype prefix = 0;
    qsizetype suffix = 0;
    if (caretAfter < 0) {
        while (prefix < shorter && before[prefix] == after[prefix])
            ++prefix;
        // Stops where the prefix ended so that the two never overlap: "aa" to "aaa" gives prefix
        // 2, suffix 0 and an insertion at 2.
        while (suffix < shorter - prefix && sameFromEnd(before, after, suffix))
            ++suffix;
    } else {
        // The text behind the caret is untouched, so match from the end first.
        const qsizetype behindCaret = after.size() - qMin<qsizetype>(caretAfter, after.size());
        // With the caret at 1, the same "aa" to "aaa" has two characters behind it: suffix 2,
        // prefix 0, an insertion at 0.
        while (suffix < shorter && suffix < behindCaret && sameFromEnd(before, after, suffix))
            ++suffix;
        while (prefix < shorter - suffix && before[prefix] == after[prefix])
            ++prefix;
    }
    TextChange change;
    change.range = {int(prefix), int(before.size() - prefix - suffix)};
    change.replacement = after.mid(prefix, after.size() - prefix - suffix);
    return change;
}

QString TextChange::appliedTo(const QString& text) const
{
    QString result = text;
    return result.replace(range.location, range.length, replacement);
}
