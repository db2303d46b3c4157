#pragma once

#include <QPointer>

#include "budgets/BudgetEditViewController_New.h"

class TabletModuleViewController;

// The tablet's amount editor of a new-style budget, in a sheet: the keyboard
// is up at once, a budget without a category is refused, and the budgets
// module (`iBudgetViewController`) reloads after a save.
class ipad_BudgetEditViewController_New : public BudgetEditViewController_New
{
    Q_OBJECT
public:
    using BudgetEditViewController_New::BudgetEditViewController_New;

    QPointer<TabletModuleViewController> iBudgetViewController;

protected:
    void viewDidLoad() override;
    QString cancelImage() const override { return QStringLiteral("ipad_btn_cancel.png"); }
    void showBar() override;
    bool categoryRequired() const override { return true; }
    bool beginsZeroOnEmptyField() const override { return true; }
    void didSave() override;
};
