/*
 * Judges a name by its Unicode characters rather than its UTF-16 units: first whether it shows
 * anything, then whether it is short enough.
 */
#include "services/NameRule.h"

#include <QList>
#include <algorithm>

namespace {

bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format: // zero-width space and joiners, marks of direction, BOM
        return true;
    default:
        // Blank by design, though not classed as space.
        return QChar::isSpace(c) || c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
    }
}

} // namespace

QString NameRule::tooLongText()
{
    return QStringLiteral("Names take at most %1 characters.").arg(maxLength);
}

bool NameRule::isBlank(const QString& name)
{
    const QList<uint> characters = name.toUcs4();
    // An empty name counts as blank too, since all_of is true for an empty list.
    return std::all_of(characters.begin(), characters.end(), [](uint c) { return isInvisible(char32_t(c)); });
}

bool NameRule::isTooLong(const QString& name)
{
    // Units are never fewer than characters, so a name within the limit in units needs no count of
    // pairs.
    if (name.size() <= maxLength)
        return false;
    qsizetype pairs = 0; // a surrogate pair is one character in two units
    for (qsizetype i = 0; i + 1 < name.size(); ++i)
        if (name.at(i).isHighSurrogate() && name.at(i + 1).isLowSurrogate())
            ++pairs, ++i;
    // 101 units with one pair among them make 100 characters, which still fits.
    return name.size() - pairs > maxLength;
}

QString NameRule::problem(const QString& name, const QString& requiredText, bool unchanged)
{
    if (isBlank(name))
        return requiredText;
    // Being unchanged lifts only the length limit; a blank stored name has already been refused
    // above.
    if (!unchanged && isTooLong(name))
        return tooLongText();
    return QString();
}
