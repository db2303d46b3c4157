// An editor whose record was deleted while it was open (by another tab's
// screen, in a unit of work of its own) never saves it back as a new one:
// Save says the record no longer exists and the editor closes.
#include "PhoneShellFixture.h"

#include <QPointer>
#include <functional>

#include "WindowClicks.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountsViewController.h"
#include "bills/BillEditViewController.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetEditViewController_New.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingCategoryEditViewController.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TabBarController.h"
#include "model/Accounts.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "screens/common/ScreenOpeners.h"
#include "services/ZVDataBaseModifyClass.h"
#include "store/UnitOfWork.h"

namespace {

// One kind of record and its editor.
struct EditorCase
{
    const char* kind; // as the alert names it
    // Makes and saves the record; answers it.
    std::function<Record*(Context&)> make;
    // Opens its editor the way its list does, in the selected tab.
    std::function<ViewController*(AppDelegate_iPhone&, Record*)> open;
    // What another screen's delete does with it.
    std::function<void(AppDelegate_iPhone&, Record*)> remove;
    // How many records of its kind and name a store holds.
    std::function<int(Context&)> count;
};

Accounts* account(Context& c, const char* name)
{
    auto* a = c.insert<Accounts>();
    a->setAccName(QString::fromLatin1(name));
    return a;
}

Category* category(Context& c, const char* name)
{
    auto* x = c.insert<Category>();
    x->setCategoryName(QString::fromLatin1(name));
    x->setCategoryType(QStringLiteral("EXPENSE"));
    return x;
}

// A budget without a cycle for the category `name`, from March 2015.
BudgetTemplate* budgetOf(Context& c, const char* name, double amount)
{
    auto* budget = c.insert<BudgetTemplate>();
    budget->setCategory(category(c, name));
    budget->setAmount(amount);
    budget->setCycleType(QStringLiteral("No Cycle"));
    budget->setStartDate(QDateTime(QDate(2015, 3, 1), QTime(0, 0)));
    return budget;
}

template <class T>
std::function<int(Context&)> countOf(std::function<bool(const T*)> same)
{
    return [same](Context& c) { return c.count<T>([same](const T* x) { return same(x); }); };
}

ViewController* presented(AppDelegate_iPhone& app, ViewController* editor)
{
    app.tabBarController->selectedViewController()->presentModal(new NavigationController(editor), false);
    return editor;
}

ViewController* pushed(AppDelegate_iPhone& app, ViewController* editor)
{
    qobject_cast<NavigationController*>(app.tabBarController->selectedViewController())->push(editor, false);
    return editor;
}

const QList<EditorCase>& editorCases()
{
    static const QList<EditorCase> cases = {
        {"transaction",
         [](Context& c) -> Record* {
             Transaction* t = c.insert<Transaction>();
             t->setAmount(42);
             t->setTransactionType(QStringLiteral("expense"));
             t->setDateTime(QDateTime(QDate(2015, 3, 10), QTime(11, 0)));
             t->setRecurringType(QStringLiteral("No Recurring"));
             t->setNotes(QStringLiteral("Lunch"));
             t->setExpenseAccount(account(c, "Cash"));
             return t;
         },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             app.cusAccountBtn->click();
             app.session().openers->openTransactionEditor(*app.accountsViewController, static_cast<Transaction*>(r),
                                                          ScreenOpeners::Device::Phone);
             return app.accountsViewController->navigationController()->topViewController();
         },
         [](AppDelegate_iPhone& app, Record* r) { app.session().zvdc->deleteTransactionRel(static_cast<Transaction*>(r)); },
         [](Context& c) { return c.count<Transaction>(); }},
        {"account", [](Context& c) -> Record* { return account(c, "Visa"); },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new AccountEditViewController(app.session());
             editor->form.typeOftodo = AccountForm::kEdit;
             editor->form.accounts = static_cast<Accounts*>(r);
             return presented(app, editor);
         },
         [](AppDelegate_iPhone& app, Record* r) { app.session().zvdc->deleteAccountRel(static_cast<Accounts*>(r)); },
         countOf<Accounts>([](const Accounts* a) { return a->accName() == QLatin1String("Visa"); })},
        {"category", [](Context& c) -> Record* { return category(c, "Kayaking"); },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new SettingCategoryEditViewController(app.session());
             editor->form.editModule = QStringLiteral("EDIT");
             editor->form.categories = static_cast<Category*>(r);
             return pushed(app, editor);
         },
         [](AppDelegate_iPhone& app, Record* r) { app.session().zvdc->deleteCategoryAndDeleteRel(static_cast<Category*>(r)); },
         countOf<Category>([](const Category* x) { return x->categoryName() == QLatin1String("Kayaking"); })},
        {"payee",
         [](Context& c) -> Record* {
             auto* p = c.insert<Payee>();
             p->setName(QStringLiteral("Corner shop"));
             p->setTranType(QStringLiteral("expense"));
             p->setCategory(category(c, "Groceries"));
             return p;
         },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new SettingPayeeEditViewController(app.session());
             editor->form.typeOftodo = editor->form.editMode();
             editor->form.payees = static_cast<Payee*>(r);
             return pushed(app, editor);
         },
         [](AppDelegate_iPhone& app, Record* r) { app.managedObjectContext()->deleteObject(r); },
         countOf<Payee>([](const Payee* p) { return p->name() == QLatin1String("Corner shop"); })},
        {"bill",
         [](Context& c) -> Record* {
             BillRule* bill = c.insert<BillRule>();
             bill->setName(QStringLiteral("Rent"));
             bill->setBillType(QStringLiteral("expense"));
             bill->setStartDate(QDateTime(QDate(2015, 3, 20), QTime(9, 0)));
             bill->setCycle(QStringLiteral("Only Once"));
             bill->setAmountDue(700);
             return bill;
         },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new BillEditViewController(app.session());
             auto* bill = static_cast<BillRule*>(r);
             editor->form.setOccurrenceToEdit(bill, bill->startDate(), BillEditForm::kEdit);
             return presented(app, editor);
         },
         [](AppDelegate_iPhone& app, Record* r) { app.managedObjectContext()->deleteObject(r); },
         countOf<BillRule>([](const BillRule* b) { return b->name() == QLatin1String("Rent"); })},
        {"budget",
         [](Context& c) -> Record* { return budgetOf(c, "Dining", 300); },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new BudgetEditViewController(app.session());
             editor->typeOftodo = QStringLiteral("EDIT");
             editor->budgetTemplate = static_cast<BudgetTemplate*>(r);
             return presented(app, editor);
         },
         [](AppDelegate_iPhone& app, Record* r) { app.session().zvdc->deleteBudgetRel(static_cast<BudgetTemplate*>(r)); },
         [](Context& c) { return c.count<BudgetTemplate>(); }},
        {"budget",
         [](Context& c) -> Record* { return budgetOf(c, "Fuel", 120); },
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new BudgetEditViewController_New(app.session());
             editor->budgetTemplate = static_cast<BudgetTemplate*>(r);
             return presented(app, editor);
         },
         [](AppDelegate_iPhone& app, Record* r) { app.session().zvdc->deleteBudgetRel(static_cast<BudgetTemplate*>(r)); },
         [](Context& c) { return c.count<BudgetTemplate>(); }},
    };
    return cases;
}

TEST_F(PhoneShellTest, AnEditorWhoseRecordWasDeletedMeanwhileSaysSoClosesAndStoresNothing)
{
    AppDelegate_iPhone& app = launch();
    for (const EditorCase& each : editorCases()) {
        SCOPED_TRACE(each.kind);
        Record* record = each.make(context());
        ASSERT_TRUE(app.saveContext());
        QPointer<ViewController> editor = each.open(app, record);
        settle();
        ASSERT_TRUE(editor);
        ASSERT_EQ(editor->appearance(), ViewController::Appearance::Shown);
        ASSERT_TRUE(app.session().actions.perform([&] { each.remove(app, record); }));
        ASSERT_EQ(each.count(context()), 0);

        clickThroughTheWindow(editor->navigationItem()->rightBarButton());
        settle();
        AlertView* alert = AlertView::topAlert();
        EXPECT_EQ(alert ? alert->message() : QString(),
                  QStringLiteral("This %1 no longer exists.").arg(QString::fromLatin1(each.kind)));
        EXPECT_TRUE(editor.isNull()) << "the editor closes";
        EXPECT_EQ(each.count(context()), 0);
        EXPECT_FALSE(context().hasChanges());
        Context reader(ZentrovaModel::shared());
        ASSERT_TRUE(reader.open(storePath()));
        EXPECT_EQ(each.count(reader), 0) << "nothing is stored back";
        if (alert)
            alert->tapButton(0);
        if (editor && editor->navigationController()) {
            NavigationController* shownIn = editor->navigationController();
            if (shownIn->presentingViewController())
                shownIn->presentingViewController()->dismissModal(false);
            else
                shownIn->pop(false);
        }
        settle();
    }
}

} // namespace
