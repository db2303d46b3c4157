#pragma once

#include <QPointer>

#include "budgets/BudgetEditViewController.h"

class TabletModuleViewController;

// The tablet's old-style budget editor, in the module's sheet: the phone
// editor's rows and rules over the same form, opened as "IPAD_ADD" or
// "IPAD_EDIT"; the budgets module (`iBudgetViewController`) follows the
// store's change announcements after a save.
class ipad_BudgetEditViewController : public BudgetEditViewController
{
    Q_OBJECT
public:
    using BudgetEditViewController::BudgetEditViewController;

    QPointer<TabletModuleViewController> iBudgetViewController;

protected:
    void viewDidLoad() override;
};
