#pragma once

#include "kit/GuardedDelegate.h"
#include "services/AccountSelect.h"
#include "services/BudgetSelect.h"
#include "services/CategorySelect.h"

// A screen that keeps a report's pick lists, as the report pickers it opens
// see it (`iReportViewController`, `iTranReportViewController`, ...): the
// phone's transaction, bill and budget filters and the tablet report screen.
// A picker ticks the holders in place, so a list it is given shares them with
// the opener's. An opener gives an empty list for one it does not keep.
class ReportSelectionOpener : public GuardedDelegate
{
public:
    virtual AccountSelectList tranAccountSelection() const { return {}; }
    virtual CategorySelectList tranCategorySelection() const { return {}; }
    virtual CategorySelectList billCategorySelection() const { return {}; }
    virtual BudgetSelectList budgetSelection() const { return {}; }

protected:
    ~ReportSelectionOpener() = default;
};
