/*
 * Loads the currency list from the program's resources on the first call of shared() and keeps it
 * as three lists filled in step, so that one row number finds a currency's whole text, its symbol
 * and its name.
 */
#include "settings/CurrencyTable.h"

#include <QFile>

namespace {

const QString kSeparator = QStringLiteral(" - ");

} // namespace

const CurrencyTable& CurrencyTable::shared()
{
    static const CurrencyTable table;
    return table;
}

CurrencyTable::CurrencyTable()
{
    // Resources linked from a static library do not register themselves, so this must come before
    // the file is opened.
    Q_INIT_RESOURCE(settings);
    QFile file(QStringLiteral(":/settings/currencies.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the currency table is missing from the resources");
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        m_texts.append(line);
        m_symbols.append(symbolOf(line));
        m_names.append(nameOf(line));
    }
}

QString CurrencyTable::symbolOf(const QString& currency)
{
    // The first separator is the cut: "$ - US Dollar" gives "$". A text without one is all symbol,
    // and nameOf() answers it with an empty name.
    const qsizetype cut = currency.indexOf(kSeparator);
    return cut < 0 ? currency : currency.left(cut);
}

QString CurrencyTable::nameOf(const QString& currency)
{
    const qsizetype cut = currency.indexOf(kSeparator);
    return cut < 0 ? QString() : currency.mid(cut + kSeparator.size());
}

QString CurrencyTable::signFirst(const QString& text)
{
    constexpr QChar kLeftToRightMark(0x200E);
    return text.isRightToLeft() ? kLeftToRightMark + text : text;
}
