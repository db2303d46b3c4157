#include "budgets/ipad_BudgetViewController.h"

#include <QPushButton>

#include "kit/Popover.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"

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

void ipad_BudgetViewController::addNewTranscationBtnAction()
{
    ipad_TranscactionQuickEditViewController::openFor(m_session, this, &QuickEntryScreen::iBudgetViewController);
}

void ipad_BudgetViewController::viewDidLoad()
{
    if (QPushButton* add = addTitleButton(QStringLiteral("+")))
        connect(add, &QPushButton::clicked, this, &ipad_BudgetViewController::addNewTranscationBtnAction);
}
