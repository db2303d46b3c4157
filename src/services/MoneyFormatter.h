#pragma once

#include <QString>

#include <memory>

#include "services/Money.h"

// The money text of the program: the locale's currency pattern (grouping,
// decimal separator, symbol position) with the chosen currency symbol and at
// most two decimals; the C locale reads as American English. The last digit is rounded half to even on the shortest
// decimal form of the amount, so 0.125 gives 0.12 and 1.015 gives 1.02.
class MoneyFormatter
{
public:
    // Uses the process's locale (ICU's default) as it is when the formatter is made.
    explicit MoneyFormatter(const QString& currencySymbol);
    ~MoneyFormatter();
    MoneyFormatter(const MoneyFormatter&) = delete;
    MoneyFormatter& operator=(const MoneyFormatter&) = delete;

    // A negative amount reads "- " and the text of its size; an amount that
    // rounds to zero has no sign. With a symbol written right to left (the
    // Arabic-script signs) the text is one left-to-right run all the same:
    // it is isolated left to right and the symbol inside it right to left,
    // by Unicode's invisible isolate marks, so the minus stays in front, the
    // digits stay after the symbol and a right-aligned column stays aligned
    // wherever the text is drawn (screens, report pages, the mail's HTML).
    QString format(Money amount) const;
    QString format(double amount) const { return format(Money::fromAmount(amount)); }
    // Whether a text shows the currency symbol. A box that holds only
    // figures of one currency (a month's calendar) may leave it out rather
    // than a digit.
    enum class Symbol { Shown, Omitted };

    // The short form for a box too small for the whole text at a readable
    // size: three significant digits counted in the unit of the rounded
    // figure's size, thousands from 1,000 on ("$1.02K", "$123K"), then
    // millions ("$1.25M", "$10.0M"), billions and trillions, so it stays
    // within 0.5% of the amount; under 1,000 the whole text. The same
    // pattern, minus and marks as format(); with Symbol::Omitted the figure
    // alone ("1.25M").
    QString formatInUnits(Money amount, Symbol symbol = Symbol::Shown) const;

    // A money text as a file for other programs carries it (a CSV read by a
    // spreadsheet): without the invisible direction marks, which only
    // painting needs, and with a plain blank for the no-break space that
    // keeps a symbol on the line of its digits.
    static QString plainText(const QString& moneyText);

private:
    struct IcuFormat; // keeps the ICU headers out of every caller
    QString formatSize(Money size) const;
    // The minus and the direction marks around the text of a size.
    QString framed(bool negative, QString size, bool withSymbol) const;

    std::unique_ptr<IcuFormat> m_icu;
    QString m_rightToLeftSymbol; // the symbol when it is written right to left, else empty
};
