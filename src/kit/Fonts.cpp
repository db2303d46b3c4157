#include "kit/Fonts.h"

#include <QStringList>

namespace {

// "HelveticaNeue" -> "Helvetica Neue": the screens' names run words together.
QString spacedFamily(const QString& family)
{
    QString spaced;
    for (int i = 0; i < family.size(); ++i) {
        if (i > 0 && family[i].isUpper() && family[i - 1].isLower())
            spaced += QLatin1Char(' ');
        spaced += family[i];
    }
    return spaced;
}

QFont::Weight weightOf(const QString& style)
{
    if (style.contains(QLatin1String("Bold")))
        return QFont::Bold;
    if (style.contains(QLatin1String("Medium")))
        return QFont::Medium;
    if (style.contains(QLatin1String("UltraLight")))
        return QFont::ExtraLight;
    if (style.contains(QLatin1String("Light")))
        return QFont::Light;
    return QFont::Normal;
}

} // namespace

QFont Fonts::named(const QString& name, qreal points)
{
    const QString family = name.section(QLatin1Char('-'), 0, 0);
    const QString style = name.section(QLatin1Char('-'), 1);

    QStringList families;
    if (!family.isEmpty())
        families << spacedFamily(family);
    // Last, a face for the signs that the Latin faces lack: the Iranian and
    // Yemeni Rial's sign (U+FDFC) of the currency list and the money text.
    families << QStringLiteral("Helvetica") << QStringLiteral("Arial") << QStringLiteral("DejaVu Sans")
             << QStringLiteral("Nazli");

    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qMax(1, qRound(points)));
    font.setWeight(weightOf(style));
    font.setItalic(style.contains(QLatin1String("Italic")) || style.contains(QLatin1String("Oblique")));
    return font;
}
