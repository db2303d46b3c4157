#pragma once

#include <QString>
#include <QStringList>

// The fixed table of the currencies a user can choose, each a text of the
// form symbol, " - ", name ("$ - US Dollar"), the same on both devices and
// kept in the program's resources. Symbols repeat ("$" stands for many
// currencies); the whole texts do not.
class CurrencyTable
{
public:
    // The one table, read once.
    static const CurrencyTable& shared();

    const QStringList& currencyNameArray() const { return m_texts; }
    const QStringList& symbolArray() const { return m_symbols; }
    const QStringList& nameArray() const { return m_names; }
    int count() const { return int(m_texts.size()); }

    // The row whose whole text is `currency`, or -1.
    int rowOf(const QString& currency) const { return int(m_texts.indexOf(currency)); }

    // A stored text cut at its " - ": the symbol before it, the name after it.
    static QString symbolOf(const QString& currency);
    static QString nameOf(const QString& currency);
    // A currency's text, or its start, as it reads on screen: the sign first,
    // left to right, even a sign written right to left, which would otherwise
    // take what follows it over to its left ("Libyan Dinar - ل.د").
    static QString signFirst(const QString& text);

private:
    CurrencyTable();

    QStringList m_texts;
    QStringList m_symbols;
    QStringList m_names;
};
