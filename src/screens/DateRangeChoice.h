#pragma once

#include <QDateTime>
#include <QString>

class Session;
class Setting;
class TabletModuleViewController;

// What a tablet module's range menu does with a choice, whatever the menu
// looks like: the range is kept in the settings row through the
// session's action runner (a failed save is reported, the module carries on
// with the range) and the module is refilled once: the save's announcement
// refills the module on display, and only a module it did not reach is
// refilled here.
class DateRangeChoice
{
public:
    // The settings fields that keep a module's range.
    enum class Kept {
        Accounts, // accDRstring, accDRstartDate, accDRendDate
        Spending, // cateDRstring, cateDRstartDate, cateDRendDate
    };

    struct Range
    {
        QString name;
        QDateTime startDate;
        QDateTime endDate;
    };

    DateRangeChoice(Session& session, TabletModuleViewController& module, Kept kept);

    // The user chose `range`: keep it, then refill the module once. False
    // when the save failed (reported; the module shows the range anyway).
    bool choose(const Range& range);

    // The range as the settings row keeps it for `kept`.
    static Range stored(const Setting& settings, Kept kept);
    static void keep(Setting& settings, Kept kept, const Range& range);

private:
    Session& m_session;
    TabletModuleViewController& m_module;
    Kept m_kept;
};
