#include "budgets/ipad_BudgetViewController.h"

#include "kit/Popover.h"

namespace {
constexpr int kBudgetRowPopover = 6;
constexpr int kTransferPopover = 7;
} // namespace

ipad_BudgetViewController::ipad_BudgetViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Budgets"), parent)
{
}

void ipad_BudgetViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                            double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    const int code = popoverCode();
    Popover* open = openFirstLevelPopover();
    if (open && (code == kTransferPopover || (code == kBudgetRowPopover && isCurrentView)))
        open->dismissPopoverAnimated(true);
}
