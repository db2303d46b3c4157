/*
 * Registers the font files once per process and builds each report font from the resulting family,
 * so measuring and drawing share the same settings.
 */
#include "reports/ReportFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ReportFonts {

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
};

QString loadedFamily()
{
    static const QString loaded = [] {
        QString name = QStringLiteral("Liberation Sans");
        for (const char* file : kFontFiles) {
            // `addApplicationFont` returns -1 on failure; the family name then stays as it was,
            // and Qt resolves "Liberation Sans" by its usual font matching.
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (families.isEmpty())
                qWarning("Report font %s is missing; page counts may differ from other machines", file);
            else
                name = families.first();
        }
        return name;
    }();
    return loaded;
}

QFont made(qreal size, bool bold)
{
    QFont font(loadedFamily());
    // Rounds to whole pixels and never goes below 1, since Qt rejects a pixel size of zero or
    // less: 10.5 becomes 11, 0.3 becomes 1.
    font.setPixelSize(qMax(1, qRound(size)));
    font.setBold(bold);
    font.setKerning(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont font(Face face, int size)
{
    // HelveticaBold and ArialBold give the same bold font.
    return made(size, face != Face::Arial);
}

QFont systemFont(qreal size)
{
    return made(size, false);
}

QString family()
{
    return loadedFamily();
}

} // namespace ReportFonts
