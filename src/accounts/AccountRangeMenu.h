#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class Setting;
class ZVNormalClass;

// The tablet account module's date-range menu without its widgets: the nine
// names in the order of their buttons, what each spans, the caption, and the
// choice kept in the settings row (accDRstring, accDRstartDate, accDRendDate;
// a choice is kept through DateRangeChoice).
class AccountRangeMenu
{
public:
    static const QString kCustom;    // "Custom": the dates chosen in the custom range popover
    static const QString kAllDates;  // "All Dates"
    static const QString kFallback;  // "Last 12 Months", chosen for a stored name the menu lacks

    // "This Month", "Last Month", "This Quarter", "Last Quarter", "This Year",
    // "Last Year", "Last 12 Months", "Custom", "All Dates".
    static const QStringList& names();

    struct Range
    {
        QString name;
        QDateTime startDate;
        QDateTime endDate;
    };

    // A name other than "Custom" counted from today.
    static Range resolve(const ZVNormalClass& zvnc, const QString& name);
    // The range the module starts with: "Custom" with its stored dates, any
    // other stored name counted from today again.
    static Range stored(const ZVNormalClass& zvnc, const Setting& settings);
    // The name whose button the menu marks: the range's, or "Last 12 Months"
    // for a name the menu does not have.
    static QString menuName(const QString& name);
    // Empty for "All Dates"; "Mar 01, 2013 - Mar 31, 2013" otherwise.
    static QString caption(const Range& range);
};
