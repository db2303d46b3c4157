/*
 * Prepares a saved store, a fixed clock and private user defaults for tests of the budget screens,
 * and gives them shortcuts for filling that store. Budgets are made through the forms behind the
 * editors and saved on the spot, while spend() and move() merely insert objects. A test saves
 * those with recountAndSave(), which also brings the rollovers up to date, or by inserting them
 * inside an action. The free templates and functions at the end serve tests that work with the
 * shell's popover or with a tablet module that has to follow the store.
 */
#pragma once

#include <functional>
#include <memory>

#include "Moments.h"
#include "budgets/BudgetEditForm.h"
#include "budgets/BudgetSetUpForm.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/UserDefaults.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/PhoneArt.h"
#include "screens/ScreenSessionFixture.h"
#include "screens/StoreFollower.h"
#include "screens/TabletModuleViewController.h"
#include "store/Clock.h"

// The budget screens' surroundings: a session on a store with a few
// categories and an account, "now" fixed on 10 March 2026, user defaults in
// the test's folder, and a phone window to show screens in.
class BudgetScreenTest : public ScreenSessionTest
{
protected:
    // The base set-up runs first because the defaults file lies in the test's own folder. The
    // clock is fixed before any object is made, and the final save leaves the context without
    // pending changes when a test begins.
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        UserDefaults::useFile(documentsFile(QStringLiteral("defaults.ini")));
        PhoneArt::registerImages();
        Clock::setFixedNow(at("2026-03-10 14:25:00"));
        cash = context.insert<Accounts>();
        cash->setAccName(QStringLiteral("Cash"));
        for (const char* name : {"Auto", "Auto: Gas", "Books", "Dining", "Gifts", "Groceries", "Health", "Home", "Travel"})
            categories.insert(QString::fromLatin1(name), category(name));
        ASSERT_TRUE(context.save());
    }
    // Closes what a test left open before the surroundings go away. A sheet is closed by the
    // button after its destructive one (index 1 when that is 0), so tearing down does not confirm
    // a removal.
    void TearDown() override
    {
        for (AlertView* alert : AlertView::openAlerts())
            alert->tapButton(0);
        for (ActionSheet* sheet : ActionSheet::openSheets())
            sheet->tapButton(sheet->destructiveButtonIndex() + 1);
        settle();
        // The defaults file and the fixed clock are set through static calls and would outlast
        // this test, so both are put back here.
        UserDefaults::useFile(QString());
        Clock::release();
    }

    // Inserts without saving and without entering the category in `categories`; a test that wants
    // cat() to find it adds it there itself.
    Category* category(const char* name)
    {
        auto* x = context.insert<Category>();
        x->setCategoryName(QString::fromLatin1(name));
        x->setCategoryType(QStringLiteral("EXPENSE"));
        return x;
    }
    // Gives null for a name that was not entered in `categories`.
    Category* cat(const char* name) const { return categories.value(QString::fromLatin1(name)); }

    // An old-style budget made as the editor makes it.
    BudgetTemplate* oldStyle(const char* name, double amount, const char* cycle, const char* start, bool rollover = true)
    {
        BudgetEditForm form(context, *zvdc, zvnc);
        form.startAdd();
        form.tmpCategory = cat(name);
        form.budgetAmount = Money::fromAmount(amount);
        form.lastBudgetCycleType = QString::fromLatin1(cycle);
        form.budgetStartDate = at(start);
        form.isRollover = rollover;
        // Two results are checked: the inner one is the form's own answer, the outer one tells
        // whether the action as a whole succeeded.
        EXPECT_TRUE(session.actions.perform([&] { EXPECT_TRUE(form.save()); }));
        return form.budgetTemplate;
    }
    // New-style budgets made as the set-up makes them, by category name.
    void newStyle(const QList<std::pair<const char*, double>>& amounts)
    {
        // load() offers the categories to choose from, the loop ticks the wanted ones, and
        // rebuildSelection() must follow so that the ticks become the form's selection before
        // save(). A name the form does not offer is passed over without a failure.
        BudgetSetUpForm form(context, *zvdc, zvnc);
        form.load();
        for (const auto& choice : form.unBudgetCategoryArray)
            for (const auto& [name, amount] : amounts)
                if (choice->category == cat(name)) {
                    choice->isSelect = true;
                    choice->amount = Money::fromAmount(amount);
                }
        form.rebuildSelection();
        EXPECT_TRUE(session.actions.save([&] { return form.save(); }));
    }
    // Leaves the transaction unsaved, and without a payee when none is named. The cash account is
    // set as the expense account for income too.
    Transaction* spend(const char* type, double amount, const char* when, const char* name, const char* payee = nullptr)
    {
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(type));
        t->setAmount(amount);
        t->setCategory(cat(name));
        t->setExpenseAccount(cash);
        t->setDateTime(at(when));
        t->setRecurringType(QStringLiteral("No Recurring"));
        if (payee) {
            auto* p = context.insert<Payee>();
            p->setName(QString::fromLatin1(payee));
            t->setPayee(p);
        }
        return t;
    }
    BudgetTransfer* move(BudgetItem* from, BudgetItem* to, double amount, const char* when)
    {
        auto* x = context.insert<BudgetTransfer>();
        x->setAmount(amount);
        x->setDateTime(at(when));
        x->setFromBudget(from);
        x->setToBudget(to);
        return x;
    }
    // ASSERT_TRUE leaves this helper alone when it fails; the calling test is marked as failed but
    // runs on.
    void recountAndSave()
    {
        ASSERT_TRUE(session.actions.perform([&] {
            for (BudgetTemplate* b : context.fetch<BudgetTemplate>())
                zvdc->ReCountBudgetRollover(b);
        }));
    }

    // The top screen of the navigation controller presented over `root`.
    template <class T>
    static T* presentedTop(ViewController* root)
    {
        // A missing navigation controller is reported here. A top screen of another type gives
        // null silently, so callers check the result before using it.
        auto* shown = dynamic_cast<NavigationController*>(root->presentedViewController());
        EXPECT_NE(shown, nullptr) << "nothing presented";
        return shown ? dynamic_cast<T*>(shown->topViewController()) : nullptr;
    }

    QHash<QString, Category*> categories;
    Accounts* cash = nullptr;
};

// The screen on top of the popover in the shell's first slot, when it is a T.
template <class T>
T* popoverScreen(const RecordingShell& shell)
{
    // Each step may come up empty: no popover, content that is no navigation controller, or
    // another type of screen on top all give null.
    if (!shell.presenter().AddPopoverController())
        return nullptr;
    auto* navigation = qobject_cast<NavigationController*>(shell.presenter().AddPopoverController()->contentViewController());
    return navigation ? dynamic_cast<T*>(navigation->topViewController()) : nullptr;
}

// Stands in for the tablet's root screen: tells the module on display what
// the store announced and refreshes it when that touches what it shows.
inline std::unique_ptr<StoreFollower> followAsTheRootDoes(Context& context,
                                                          std::function<TabletModuleViewController*()> shown)
{
    // The callback keeps its own copy of `shown` and asks it at each announcement, so the module
    // may change or be absent in between. The module hears of the changes before it reloads its
    // table.
    return std::make_unique<StoreFollower>(context, QSet<QString>(), [shown](const ContextChanges& changes) {
        if (TabletModuleViewController* module = shown()) {
            module->storeDidChange(changes);
            module->reFlashTableViewData();
        }
    });
}
