#pragma once

class AccountModuleState;
class Accounts;
class ActionSheetDelegate;
class QWidget;
class ipad_AccountListPanel;

// The tablet Accounts module as the portrait popover of its account list sees
// it (`iAccountViewController`): the rows it shows, the module's own list
// (which tells when it was filled again), and the list actions the popover
// shares with that list.
class AccountListOwner
{
public:
    virtual AccountModuleState& accountState() = 0;
    virtual ipad_AccountListPanel& accountListPanel() = 0;

    // The user chose a row.
    virtual void SelectAccountAtIndexPath(int row) = 0;
    // Asks, in `inView`, before deleting the row's account; `answeredBy` hears
    // the answer and then calls deleteAccountAtDeleteIndex().
    virtual void askToDeleteAccount(int row, QWidget* inView, ActionSheetDelegate* answeredBy) = 0;
    virtual void deleteAccountAtDeleteIndex() = 0;
    // Opens the account editor on the account; none adds one.
    virtual void openAccountEditor(Accounts* account) = 0;

protected:
    ~AccountListOwner() = default;
};
