#pragma once

#include <functional>

#include "screens/common/PickerDevice.h"

class Accounts;
class Category;
class Payee;
class QObject;
class Transaction;
class ViewController;

// The screens one subsystem opens from another's, asked for by intent: a list
// of accounts, bills or budgets opens the transaction editor without knowing
// its class or how its form is set for the place it opens from. The
// application implements it (it may include every subsystem) and puts it on
// the session; so does every test session, so screens behave in tests as in
// the program.
//
// The openers that present take the screen they open over; those that make
// leave the presenting to the caller, whose place on screen it is.
class ScreenOpeners
{
public:
    enum class Device { Phone, Tablet };

    // --- The transaction editor
    // The editor of `transaction`, pushed over `list` with the tab bar hidden.
    // On the phone a save goes back to the list; on the tablet it stays on
    // the saved record.
    virtual void openTransactionEditor(ViewController& list, Transaction* transaction, Device device) = 0;
    // Phone: the editor of a new transaction of `category`, in a navigation
    // of its own presented over `screen`.
    virtual void openNewTransactionEditor(ViewController& screen, Category* category) = 0;
    // Tablet: the editor of `transaction` for a module's sheet, which a save
    // closes. The module presents it.
    virtual ViewController* makeTransactionSheet(Transaction* transaction) = 0;
    // Tablet: the editor of a search result, pushed over the results; a save
    // goes back to them.
    virtual void openSearchResultEditor(ViewController& results, Transaction* transaction) = 0;

    // --- Quick entry (tablet)
    // Quick entry from `account` (none: as quick entry chooses), for a
    // module's sheet. The module presents it.
    virtual ViewController* makeQuickEntry(Accounts* account) = 0;
    // Quick entry of `category` (none: the default), in the root's sheet;
    // a note instead when there is no account yet.
    virtual void openQuickEntry(Category* category) = 0;

    // --- The account editor
    // A new account, presented over `screen` (a form sheet on the tablet);
    // `saved` is called with it once it is saved.
    virtual void openNewAccountEditor(ViewController& screen, Device device,
                                      std::function<void(Accounts*)> saved = {}) = 0;

    // --- The phone overview's menu
    virtual void openBudgets(ViewController& overview) = 0; // pushed
    virtual void openReports(ViewController& overview) = 0; // presented
    virtual void openSettings(ViewController& overview) = 0; // presented

    // --- The category and payee lists, pages of the settings
    virtual ViewController* makeCategorySettings(Device device, QObject* parent = nullptr) = 0;
    virtual ViewController* makePayeeSettings(Device device, QObject* parent = nullptr) = 0;
    // Whether such a page removed something the tablet's main screen shows.
    virtual bool removedShownRecords(const ViewController& page) const = 0;

    // --- The editors of the category and payee pickers of transaction entry and bills
    // Whether the pickers offer adding and editing (their add and detail
    // buttons); the program's always do.
    virtual bool pickersOpenEditors() const = 0;
    // The editor of a new category (null) or of `category`, for the picker
    // of that device to open; null where that picker edits none.
    virtual ViewController* makeCategoryEditor(PickerDevice device, Category* category, bool isExpense) = 0;
    // The editor of a new payee (null) or of `payee`.
    virtual ViewController* makePayeeEditor(PickerDevice device, Payee* payee) = 0;

protected:
    ScreenOpeners() = default;
    ~ScreenOpeners() = default;
    ScreenOpeners(const ScreenOpeners&) = delete;
    ScreenOpeners& operator=(const ScreenOpeners&) = delete;
};
