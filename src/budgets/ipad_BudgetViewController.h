#pragma once

#include "screens/TabletModuleViewController.h"

// The tablet's Budgets module, in the old style (cycles with rollover and a
// history panel) or the new one (one month at a time).
class ipad_BudgetViewController : public TabletModuleViewController
{
    Q_OBJECT
public:
    explicit ipad_BudgetViewController(Session& session, QObject* parent = nullptr);

    // Closes a budget row's popover (code 6) when the module is on display,
    // and the budget transfer popover (code 7) in any case.
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    // Opens quick entry for this module (its add button), or asks for an
    // account first when none exists.
    void addNewTranscationBtnAction();

    bool isV = false;              // made in portrait
    bool isNewBudgetStyle = false; // the settings row's style when the module was made

protected:
    void viewDidLoad() override;
};
