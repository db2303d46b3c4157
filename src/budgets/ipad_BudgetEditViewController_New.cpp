#include "budgets/ipad_BudgetEditViewController_New.h"

#include "kit/TextField.h"
#include "screens/TabletArt.h"
#include "screens/TabletModuleViewController.h"

void ipad_BudgetEditViewController_New::viewDidLoad()
{
    BudgetEditViewController_New::viewDidLoad();
    amountText->becomeFirstResponder();
}

void ipad_BudgetEditViewController_New::didSave()
{
    if (iBudgetViewController)
        iBudgetViewController->reFlashTableViewData();
}

void ipad_BudgetEditViewController_New::showBar()
{
    TabletArt::showTabletBar(this);
}
