#pragma once

#include <functional>
#include <memory>

#include "kit/GuardedDelegate.h"

class Accounts;
class ActionSheetDelegate;
class ChartViewDelegate;
class QObject;
class QWidget;
class ipad_AccountCell;
struct IndexPath;

// The tablet Accounts module as the portrait popover of its account list sees
// it (`iAccountViewController`): the rows it shows, filled as its own list
// fills them, when it fills them again, its chart's values, and the list
// actions the popover shares with its own list.
class AccountListOpener : public GuardedDelegate
{
public:
    virtual int accountRowCount() const = 0;
    // The row's account; none for the "All" row.
    virtual Accounts* accountAtRow(int row) const = 0;
    virtual void fillAccountRow(ipad_AccountCell* cell, int row, bool editing) const = 0;
    // The row the user chose last; invalid when it is no longer listed.
    virtual IndexPath lastChosenAccountRow() const = 0;
    // Calls `refilled`, while `receiver` lives, each time the rows are filled again.
    virtual void whenAccountsRefilled(QObject* receiver, std::function<void()> refilled) = 0;
    // The twelve-month chart's values, read from the module as its own chart reads them.
    virtual std::unique_ptr<ChartViewDelegate> makeAccountChartSource() const = 0;

    // The user chose a row: the module's own list selects it too.
    virtual void chooseAccountRow(int row) = 0;
    // Asks, in `inView`, before deleting the row's account; `answeredBy` hears
    // the answer and then calls deleteAccountAtDeleteIndex().
    virtual void askToDeleteAccount(int row, QWidget* inView, ActionSheetDelegate* answeredBy) = 0;
    virtual void deleteAccountAtDeleteIndex() = 0;
    // Opens the account editor on the account; none adds one.
    virtual void openAccountEditor(Accounts* account) = 0;

protected:
    ~AccountListOpener() = default;
};
