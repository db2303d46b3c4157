/*
 * Gives tests of the ledger maintenance a freshly opened store, builders that put records into it,
 * and readers that turn the resulting budget periods into plain values. Opening creates the
 * context and then the maintenance object over it, wired to recorders in place of real notices and
 * notifications. A test builds its records, runs maintenance through the action wrapper, and
 * checks the records, the counts or what the recorders caught. The builders need an open store, so
 * a derived fixture calls the base set-up before using them. None of them saves by itself.
 */
#pragma once

#include <QList>
#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SavedAction.h"
#include "ServiceTestSupport.h"
#include "model/ModelFixture.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "services/MaintenanceNotices.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

struct RecordedNote
{
    QString title;
    QString message;
    QString button;
};

// Keeps what the maintenance reports instead of showing it. A failed save recorded here does not
// fail the test; a test that cares has to look at the list.
class RecordingMaintenanceNotices : public MaintenanceNotices
{
public:
    void showNote(const QString& title, const QString& message, const QString& button) override
    {
        notes.push_back({title, message, button});
    }
    void saveFailed(const StoreError& error) override { failures.push_back(error); }

    std::vector<RecordedNote> notes;
    std::vector<StoreError> failures;
};

// A fresh store with the maintenance connected to recording notices, and
// small builders for the records the tests need.
class MaintenanceTest : public ModelTest
{
protected:
    void SetUp() override { open(); }

    void open()
    {
        // The maintenance works on a reference to the old context, so it must go before the
        // assignment below destroys that context.
        zvdc.reset();
        c = openStore();
        zvdc = std::make_unique<ZVDataBaseModifyClass>(*c, zvnc);
        zvdc->setNotices(&notices);
        zvnc.setNotificationCenter(&notifications);
    }

    // Runs maintenance as the shells do: inside one action, saved.
    void inAction(const std::function<void()>& action) { ASSERT_TRUE(runAsAction(*c, action)); }

    // Saves, drops the context and opens the file again: what reached the file.
    void reopen()
    {
        // Without this save, changes still pending in the context would be lost with it.
        saveOrFail(*c);
        open();
    }

    Setting* settings(bool isBefore)
    {
        Setting* s = c->insert<Setting>();
        s->setIsBefore(isBefore);
        return s;
    }

    // The default type is upper case, unlike the lower-case "expense" and "income" that
    // transactions carry.
    Category* category(const QString& name, const char* type = "EXPENSE")
    {
        Category* x = c->insert<Category>();
        x->setCategoryName(name);
        x->setCategoryType(QString::fromLatin1(type));
        return x;
    }

    Accounts* account(const QString& name)
    {
        Accounts* a = c->insert<Accounts>();
        a->setAccName(name);
        return a;
    }

    // Only the exact type "income" puts `acc` on the income side; any other type puts it on the
    // expense side, and the opposite account stays unset.
    Transaction* transaction(const char* type, double amount, const char* when, Category* cat = nullptr,
                             Accounts* acc = nullptr)
    {
        Transaction* t = c->insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setDateTime(at(when));
        t->setCategory(cat);
        // A test that wants a repeating rule overrides this afterwards, for example with "Daily".
        t->setRecurringType(QStringLiteral("No Recurring"));
        if (QLatin1String(type) == QLatin1String("income"))
            t->setIncomeAccount(acc);
        else
            t->setExpenseAccount(acc);
        return t;
    }
    Transaction* expense(double amount, const char* when, Category* cat = nullptr, Accounts* acc = nullptr)
    {
        return transaction("expense", amount, when, cat, acc);
    }
    Transaction* income(double amount, const char* when, Category* cat = nullptr, Accounts* acc = nullptr)
    {
        return transaction("income", amount, when, cat, acc);
    }

    // An expense bill "Rent" of 100 from `start` (to `end`, when given).
    BillRule* rentBill(const char* cycle, const char* start, const char* end = nullptr, bool isRule = true)
    {
        BillRule* b = c->insert<BillRule>();
        b->setName(QStringLiteral("Rent"));
        b->setBillType(QStringLiteral("expense"));
        b->setCycle(QString::fromLatin1(cycle));
        b->setIsRule(isRule);
        b->setStartDate(at(start));
        if (end)
            b->setEndDate(at(end));
        b->setAmountDue(100);
        return b;
    }

    // Makes the template alone, without periods; those come from the maintenance or from period().
    BudgetTemplate* budget(Category* cat, double amount, const char* cycle, const char* start, bool rollover = true)
    {
        BudgetTemplate* b = c->insert<BudgetTemplate>();
        b->setCategory(cat);
        if (cat)
            cat->setHasBudget(true);
        b->setAmount(amount);
        b->setCycleType(QString::fromLatin1(cycle));
        b->setStartDate(at(start));
        b->setIsRollover(rollover);
        return b;
    }

    // A period from the start day's 00:00:00 to the end day's 23:59:59.
    BudgetItem* period(BudgetTemplate* b, const char* firstDay, const char* lastDay)
    {
        BudgetItem* p = c->insert<BudgetItem>();
        // Amount and rollover are copied as the template has them now, so set them on it first.
        p->setAmount(b->amount());
        p->setIsRollover(b->isRollover());
        p->setStartDate(at(firstDay));
        // One second short of 24 hours: a last day of 2015-03-31 ends at 2015-03-31 23:59:59.
        p->setEndDate(at(lastDay).addSecs(24 * 3600 - 1));
        // This link is what lets periodsOf() find the period.
        b->addBudgetItemsObject(p);
        return p;
    }

    // Records the move only; the amounts of the two periods stay as they were.
    BudgetTransfer* transfer(BudgetItem* from, BudgetItem* to, double amount)
    {
        BudgetTransfer* x = c->insert<BudgetTransfer>();
        x->setAmount(amount);
        x->setFromBudget(from);
        x->setToBudget(to);
        return x;
    }

    // Sorted by start in a copy, so tests can compare by position. Periods with the same start
    // come in no fixed order.
    static QList<BudgetItem*> periodsOf(const BudgetTemplate* b)
    {
        QList<BudgetItem*> periods = b->budgetItems().toList();
        std::sort(periods.begin(), periods.end(),
                  [](const BudgetItem* x, const BudgetItem* y) { return x->startDate() < y->startDate(); });
        return periods;
    }

    // One amount per period, earliest period first.
    static std::vector<double> rolloversOf(const BudgetTemplate* b)
    {
        std::vector<double> amounts;
        for (const BudgetItem* p : periodsOf(b))
            amounts.push_back(p->rolloverAmount());
        return amounts;
    }

    // "first day - last day" of each period, to compare with a table.
    static std::vector<std::string> spansOf(const BudgetTemplate* b)
    {
        std::vector<std::string> spans;
        for (const BudgetItem* p : periodsOf(b))
            spans.push_back(text(p->startDate()) + " - " + text(p->endDate()));
        return spans;
    }

    template <class T>
    int countOf() const { return c->count<T>(); }

    // Declared before the maintenance, which holds references to both.
    ZVNormalClass zvnc;
    // Outlives a reopen, so notes and failures from before it are still listed.
    RecordingMaintenanceNotices notices;
    RecordingNotifications notifications;
    // Declared before the maintenance so that it is destroyed after it.
    std::unique_ptr<Context> c;
    std::unique_ptr<ZVDataBaseModifyClass> zvdc;
};
