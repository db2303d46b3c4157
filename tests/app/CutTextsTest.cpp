// Texts that do not fit their box are elided with "…" or shrink to fit, on
// both devices: never cut mid-letter at the box's edge.
#include "CLocaleScope.h"
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QLocale>
#include <QPushButton>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "WindowClicks.h"
#include "analysis/TodayOverViewController.h"
#include "budgets/BudgetDetailViewController.h"
#include "budgets/BudgetEditForm.h"
#include "budgets/BudgetViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "screens/Session.h"
#include "settings/SettingGeneralViewController.h"

namespace {

template <class Fixture>
class CutTexts : public Fixture
{
protected:
    // Two accounts and a transfer between them, a long-named category and
    // "Dining" with old-style monthly budgets, an expense in each, and a move
    // of budget from the first to Dining, in March 2015 (the fixed "now" is
    // March 10); the currency is the Guilder, whose name is long.
    void makeLedger()
    {
        this->launch();
        Context& c = this->context();
        Setting& settings = *this->delegate->settings;
        Session& session = this->delegate->session();
        ASSERT_TRUE(this->delegate->actions.perform([&] {
            settings.setBudgetNewStyle(false);
            settings.setCurrency(QStringLiteral("ƒ - Netherlands Antillean Guilder"));
            auto account = [&](const char* name) {
                auto* a = c.insert<Accounts>();
                a->setAccName(QString::fromLatin1(name));
                a->setDateTime(QDateTime(QDate(2014, 1, 1), QTime(0, 0)));
                return a;
            };
            Accounts* checking = account("Everyday Checking");
            Accounts* savings = account("Holiday Savings");
            auto add = [&](const char* kind, Category* category, Accounts* to) {
                auto* t = c.insert<Transaction>();
                t->setTransactionType(QString::fromLatin1(kind));
                t->setAmount(1234.5);
                t->setDateTime(at("2015-03-05 09:00:00"));
                t->setExpenseAccount(checking);
                t->setIncomeAccount(to);
                t->setCategory(category);
                t->setRecurringType(QStringLiteral("No Recurring"));
                return t;
            };
            add("transfer", nullptr, savings)->setNotes(QStringLiteral("Saving up for the summer holiday by the sea"));
            QList<BudgetItem*> periods;
            for (const char* name : {"Groceries and Household Supplies", "Dining"}) {
                auto* category = c.insert<Category>();
                category->setCategoryName(QString::fromLatin1(name));
                category->setCategoryType(QStringLiteral("EXPENSE"));
                add("expense", category, nullptr);
                BudgetEditForm budget(c, *session.zvdc, *session.zvnc);
                budget.startAdd();
                budget.tmpCategory = category;
                budget.budgetAmount = Money::fromAmount(250);
                budget.lastBudgetCycleType = QStringLiteral("Monthly");
                budget.budgetStartDate = at("2015-01-01 00:00:00");
                EXPECT_TRUE(budget.save());
                for (BudgetItem* period : category->budgetTemplate()->budgetItems())
                    if (period->startDate() <= at("2015-03-07 09:00:00") && at("2015-03-07 09:00:00") <= period->endDate())
                        periods.append(period); // March's period
            }
            ASSERT_EQ(periods.size(), 2);
            auto* moved = c.insert<BudgetTransfer>();
            moved->setAmount(40);
            moved->setDateTime(at("2015-03-07 09:00:00"));
            moved->setFromBudget(periods.at(0));
            moved->setToBudget(periods.at(1));
        }));
        this->quit();
    }

    void expectNothingCut(const char* where, QWidget* shown = nullptr)
    {
        this->settle();
        finishFades(&this->window());
        const QStringList faults = cutTextFaults(shown ? shown : &this->window());
        EXPECT_TRUE(faults.isEmpty()) << where << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
};

using TabletCutTexts = CutTexts<TabletShellTest>;
using PhoneCutTexts = CutTexts<PhoneShellTest>;

// The register of all accounts (a transfer with a memo), an old-style budget's
// period rows (a budget move, its dates in the C locale's long short form)
// and Settings → General (the Guilder), in both orientations.
TEST_F(TabletCutTexts, TheRegisterTheBudgetPeriodAndTheCurrencyRow)
{
    makeLedger();
    const CLocaleScope cLocale;
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        clickThroughTheWindow(root().accountModuleBtn);
        settle();
        expectNothingCut("the register of all accounts");
        clickThroughTheWindow(root().budgetModuleBtn);
        settle();
        ipad_BudgetViewController& budgets = *root().iBudgetViewController;
        for (int row : {0, 1}) {
            clickRowThroughTheWindow(budgets.listPanel.leftTableView, IndexPath::forRow(row, 0));
            settle();
            ASSERT_FALSE(budgets.state.dataSouceList.isEmpty());
            expectNothingCut("a budget's period");
        }
        clickThroughTheWindow(root().settingModuleBtn);
        settle();
        expectNothingCut("Settings, General");
    }
}

// The budget's period (a budget move from the long-named category) and
// Settings → General (the Guilder).
TEST_F(PhoneCutTexts, TheBudgetPeriodAndTheCurrencyRow)
{
    makeLedger();
    AppDelegate_iPhone& app = launch();
    // The overview's budget strip opens the budgets.
    QPushButton* budgetStrip = nullptr;
    for (QPushButton* button : app.todayOverViewController->view()->findChildren<QPushButton*>())
        if (button->accessibleName() == QLatin1String("Budgets"))
            budgetStrip = button;
    ASSERT_TRUE(budgetStrip);
    clickThroughTheWindow(budgetStrip);
    settle();
    auto* budgets =
        qobject_cast<BudgetViewController*>(app.todayOverViewController->navigationController()->topViewController());
    ASSERT_TRUE(budgets);
    // The first showing lays its guide over the list: read and closed first.
    if (budgets->bvc_budgetViewButton && budgets->bvc_budgetViewButton->isVisible())
        clickThroughTheWindow(budgets->bvc_budgetViewButton);
    settle();
    for (int row : {0, 1}) {
        clickRowThroughTheWindow(budgets->mytableView, IndexPath::forRow(row, 0));
        settle();
        auto* period = qobject_cast<BudgetDetailViewController*>(budgets->navigationController()->topViewController());
        ASSERT_TRUE(period);
        expectNothingCut("a budget's period");
        budgets->navigationController()->pop(false);
        settle();
    }
    budgets->navigationController()->pop(false);
    settle();
    NavigationController* menuNavigation = openSettingsRow(0);
    ASSERT_TRUE(menuNavigation);
    ASSERT_TRUE(qobject_cast<SettingGeneralViewController*>(menuNavigation->topViewController()));
    expectNothingCut("Settings, General");
}

} // namespace
