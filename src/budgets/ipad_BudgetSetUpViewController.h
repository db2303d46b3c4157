#pragma once

#include <QPointer>

#include "budgets/BudgetSetUpViewController.h"
#include "kit/PopoverDelegate.h"

class TabletModuleViewController;

// "Add Budgets" on the tablet, in a sheet: the selection opens in the shell's
// popover beside the category button and the rows follow when it closes; the
// budgets module (`ibControl`) reloads after a save.
class ipad_BudgetSetUpViewController : public BudgetSetUpViewController, public PopoverDelegate
{
    Q_OBJECT
public:
    using BudgetSetUpViewController::BudgetSetUpViewController;

    QPointer<TabletModuleViewController> ibControl;

    void popoverControllerDidDismissPopover(Popover* popover) override;

protected:
    QString cancelImage() const override { return QStringLiteral("ipad_btn_cancel.png"); }
    void showBar() override;
    QString saveImage() const override { return QStringLiteral("ipad_btn_save.png"); }
    void openSelection() override;
    void didSave() override;
    // The rows span the 502-point sheet.
    int pageWidth() const override { return 502; }
    int nameWidth() const override { return 210; }
};
