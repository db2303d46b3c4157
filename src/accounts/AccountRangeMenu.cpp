/*
 * Turns a range's name into its dates and its caption. A stored "Custom" takes its dates from the
 * settings, while other names go through resolve, so "This Month" moves on with the calendar.
 */
#include "accounts/AccountRangeMenu.h"

#include <QLocale>

#include "model/Setting.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"

const QString AccountRangeMenu::kCustom = QStringLiteral("Custom");
const QString AccountRangeMenu::kAllDates = QStringLiteral("All Dates");
const QString AccountRangeMenu::kFallback = QStringLiteral("Last 12 Months");

const QStringList& AccountRangeMenu::names()
{
    // Built at the first call from constants defined above, so it must not be called while another
    // file's statics are still being initialised.
    static const QStringList nine{
        QStringLiteral("This Month"), QStringLiteral("Last Month"), QStringLiteral("This Quarter"),
        QStringLiteral("Last Quarter"), QStringLiteral("This Year"), QStringLiteral("Last Year"),
        kFallback, kCustom, kAllDates,
    };
    return nine;
}

AccountRangeMenu::Range AccountRangeMenu::resolve(const ZVNormalClass& zvnc, const QString& name)
{
    // The start comes first because the end is counted from it.
    const QDateTime start = zvnc.getStartDate(name);
    return {name, start, zvnc.getEndDate(start, name)};
}

AccountRangeMenu::Range AccountRangeMenu::stored(const ZVNormalClass& zvnc, const Setting& settings)
{
    const QString name = settings.accDRstring();
    if (name == kCustom)
        return {name, settings.accDRstartDate(), settings.accDRendDate()};
    return resolve(zvnc, name);
}

QString AccountRangeMenu::menuName(const QString& name)
{
    // Changes just the marked button: the range itself keeps its stored name.
    return names().contains(name) ? name : kFallback;
}

QString AccountRangeMenu::caption(const Range& range)
{
    if (range.name == kAllDates)
        return QString();
    return QStringLiteral("%1 - %2").arg(MediumDateStyle::rowDate(range.startDate),
                                         MediumDateStyle::rowDate(range.endDate));
}
