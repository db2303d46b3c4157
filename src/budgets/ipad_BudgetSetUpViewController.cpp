/*
 * Adapts the budget set-up screen to the tablet: the category choice runs in a popover held in the
 * shell's first slot, and the rows are redrawn once it is dismissed. A save ends with a reload of
 * the budgets module, if there is one.
 */
#include "budgets/ipad_BudgetSetUpViewController.h"

#include <QAbstractButton>

#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/ipad_TranscationSpliteCategorySelectViewController.h"

void ipad_BudgetSetUpViewController::openSelection()
{
    auto* selection = new ipad_TranscationSpliteCategorySelectViewController;
    selection->setList(form().unBudgetCategoryArray);
    auto* navigation = new NavigationController(selection);
    navigation->setNavigationBarHidden(true);
    auto* popover = new Popover(navigation, this);
    // The delegate brings the dismissal back to popoverControllerDidDismissPopover; without it the
    // chosen categories would not show.
    popover->setDelegate(this);
    popover->setPopoverContentSize(QSize(320, 480));
    if (m_session.shell)
        m_session.shell->presenter().hold(ShellPresenter::FirstLevel, popover);
    popover->presentPopoverFromRect(selectCategoryBtn->rect(), selectCategoryBtn, Popover::ArrowDirectionLeft);
}

void ipad_BudgetSetUpViewController::popoverControllerDidDismissPopover(Popover*)
{
    showSelection();
}

void ipad_BudgetSetUpViewController::didSave()
{
    if (ibControl)
        ibControl->reFlashTableViewData();
}

void ipad_BudgetSetUpViewController::showBar()
{
    TabletArt::showTabletBar(this);
}
