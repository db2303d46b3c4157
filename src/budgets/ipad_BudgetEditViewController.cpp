/*
 * Sets up the shared budget editor for adding on the tablet, and after a save refills the budgets
 * module if it still exists.
 */
#include "budgets/ipad_BudgetEditViewController.h"

#include "screens/TabletModuleViewController.h"

ipad_BudgetEditViewController::ipad_BudgetEditViewController(Session& session, QObject* parent)
    : BudgetEditScreen(session, BudgetEditForm::Device::Tablet, QStringLiteral("IPAD_ADD"), parent)
{
}

void ipad_BudgetEditViewController::afterSave()
{
    if (iBudgetViewController)
        iBudgetViewController->reFlashTableViewData();
}
