/*
 * Gives the account screen tests a common, repeatable start and end. Its builders insert linked
 * records into the context without saving, so a test can arrange several and then commit them
 * together with save() before it shows a screen. Closing what is still open comes before the
 * defaults file and the clock are given back.
 */
#pragma once

#include <QTemporaryDir>

#include "Moments.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/UserDefaults.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"
#include "store/Clock.h"

// The account screens' surroundings: a session on a temporary store, user
// defaults of their own, a fixed "now", a phone window, and builders.
class AccountsScreenTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        UserDefaults::useFile(m_defaults.filePath(QStringLiteral("defaults.ini")));
        Clock::setFixedNow(at("2015-06-20 12:00:00"));
        dining = context.insert<Category>();
        dining->setCategoryName(QStringLiteral("Dining"));
    }
    void TearDown() override
    {
        // Open alerts and sheets are answered first and the events settled, while the test's own
        // defaults and clock still apply.
        for (AlertView* alert : AlertView::openAlerts())
            alert->tapButton(0);
        for (ActionSheet* sheet : ActionSheet::openSheets())
            sheet->tapButton(QStringLiteral("Cancel"));
        settle();
        UserDefaults::useFile(QString());
        Clock::release();
    }

    Accounts* account(const char* name, double opening, int order)
    {
        auto* a = context.insert<Accounts>();
        a->setAccName(QString::fromLatin1(name));
        a->setAmount(opening);
        a->setOrderIndex(order);
        return a;
    }
    Transaction* transaction(const char* type, double amount, const char* when, Accounts* from, Accounts* to = nullptr)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setDateTime(at(when));
        t->setRecurringType(QStringLiteral("No Recurring"));
        // The account's side carries the direction: income fills the income side, an expense the
        // other. A transfer uses both, "from" as the expense side and "to" as the income side.
        if (QLatin1String(type) == QLatin1String("income")) {
            t->setIncomeAccount(from);
        } else {
            t->setExpenseAccount(from);
            t->setIncomeAccount(to);
        }
        // Transfers carry no category.
        if (QLatin1String(type) != QLatin1String("transfer"))
            t->setCategory(dining);
        return t;
    }
    void save() { ASSERT_TRUE(context.save()); }

    Category* dining = nullptr;
    Window window{Window::phoneSize()};

private:
    QTemporaryDir m_defaults;
};
