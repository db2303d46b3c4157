#pragma once

#include "screens/common/ScreenOpeners.h"

class Session;

// The program's openers: they make the screens of every subsystem, set their
// forms for the place they open from and present them as each place has
// always done. Both delegates and the test sessions install one.
class AppScreenOpeners : public ScreenOpeners
{
public:
    explicit AppScreenOpeners(Session& session) : m_session(session) {}

    void openTransactionEditor(ViewController& list, Transaction* transaction, Device device) override;
    void openNewTransactionEditor(ViewController& screen, Category* category) override;
    ViewController* makeTransactionSheet(Transaction* transaction) override;
    void openSearchResultEditor(ViewController& results, Transaction* transaction) override;

    ViewController* makeQuickEntry(Accounts* account) override;
    void openQuickEntry(Category* category) override;

    void openNewAccountEditor(ViewController& screen, Device device, std::function<void(Accounts*)> saved) override;

    void openBudgets(ViewController& overview) override;
    void openReports(ViewController& overview) override;
    void openSettings(ViewController& overview) override;

    ViewController* makeCategorySettings(Device device, QObject* parent) override;
    ViewController* makePayeeSettings(Device device, QObject* parent) override;
    bool removedShownRecords(const ViewController& page) const override;

    bool pickersOpenEditors() const override { return true; }
    ViewController* makeCategoryEditor(PickerDevice device, Category* category, bool isExpense) override;
    ViewController* makePayeeEditor(PickerDevice device, Payee* payee) override;

private:
    Session& m_session;
};
