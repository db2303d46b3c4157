/*
 * Writes a chosen date range to one of two sets of settings fields, picked by Kept, and has the
 * module refilled. stored and keep must map each Kept to the same three fields, or a range would
 * not be read back.
 */
#include "screens/DateRangeChoice.h"

#include "model/Setting.h"
#include "screens/Session.h"
#include "screens/TabletModuleViewController.h"

DateRangeChoice::DateRangeChoice(Session& session, TabletModuleViewController& module, Kept kept)
    : m_session(session)
    , m_module(module)
    , m_kept(kept)
{
}

bool DateRangeChoice::choose(const Range& range)
{
    // Marked before the save, so that a refill set off by the save already counts and the call
    // below has nothing left to do.
    m_module.setNeedsReload();
    bool kept = true;
    // Without a settings row or a context nothing is stored and the answer stays true.
    if (Setting* settings = m_session.settings; settings && m_session.context)
        kept = m_session.actions.perform([&] { keep(*settings, m_kept, range); });
    m_module.reFlashTableViewData();
    return kept;
}

DateRangeChoice::Range DateRangeChoice::stored(const Setting& settings, Kept kept)
{
    if (kept == Kept::Accounts)
        return {settings.accDRstring(), settings.accDRstartDate(), settings.accDRendDate()};
    return {settings.cateDRstring(), settings.cateDRstartDate(), settings.cateDRendDate()};
}

void DateRangeChoice::keep(Setting& settings, Kept kept, const Range& range)
{
    if (kept == Kept::Accounts) {
        settings.setAccDRstring(range.name);
        settings.setAccDRstartDate(range.startDate);
        settings.setAccDRendDate(range.endDate);
    } else {
        settings.setCateDRstring(range.name);
        settings.setCateDRstartDate(range.startDate);
        settings.setCateDRendDate(range.endDate);
    }
}
