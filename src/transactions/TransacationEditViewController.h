#pragma once

#include "transactions/TransactionEditScreen.h"

// The phone's transaction editor. Openers set the form's fields for a mode
// ("EDIT": form.setTransactionToEdit(t, "EDIT") and push; "ADD": preset
// form.isShow and a category and present it in its own navigation
// controller; "QUICKADD": quick entry's values and push onto its stack).
//
// Screens opened from the editor (pickers, notes, split editor) keep it as
// their back-pointer (teControl), write their choice into `form` and call
// SetCellArray() to show it.
class TransacationEditViewController : public TransactionEditScreen
{
    Q_OBJECT
public:
    explicit TransacationEditViewController(Session& session, QObject* parent = nullptr);

public slots:
    // Closes without saving: dismissed in "ADD" and "QUICKADD", popped in "EDIT".
    void back() override;
    // Checks the form ("Note" alert on a problem), then saves on the next
    // turn of the run loop.
    void save() override;
    // Saves and closes; on a failure shows an alert and stays open. A
    // transaction deleted meanwhile, in that turn too, fails the save itself:
    // the runner says so and the editor closes.
    void saveAction();

protected:
    void viewDidLoad() override;
    void closeGone() override { close(); }

private:
    void initNavBar();
    void close();
};
