// An editor whose record was deleted while it was open (by another tab's
// screen, in a unit of work of its own) never saves it back as a new one:
// Save says the record no longer exists and the editor closes. The store
// refuses the change, so it holds also when the record goes in the turn
// between the editor's check and its save.
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QPointer>
#include <QTimer>
#include <functional>

#include "WindowClicks.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "bills/BillEditViewController.h"
#include "bills/ipad_BillEditViewController.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetEditViewController_New.h"
#include "budgets/TransferViewController.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetEditViewController_New.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingCategoryEditViewController.h"
#include "categories/ipad_SettingCategoryEditViewController.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TabBarController.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "screens/common/ScreenOpeners.h"
#include "services/ZVDataBaseModifyClass.h"
#include "store/UnitOfWork.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

// One kind of record, made, deleted and counted alike on either device.
struct RecordKind
{
    // The same word goes into the failure trace and into the expected alert text, so it must match
    // the app's wording exactly: "bill" is checked as "This bill no longer exists."
    const char* kind; // as the alert names it
    // Makes the record (saved by the caller); answers it.
    std::function<Record*(Context&)> make;
    // What another screen's delete does with it.
    std::function<void(Session&, Record*)> remove;
    // How many records of its kind and name a store holds.
    std::function<int(Context&)> count;
};

// A kind and how a device's list opens its editor, in the screen shown.
template <class App>
struct EditorCase
{
    // Held by value: the kind's functions are copied in when the device's list is first built, so
    // the case doesn't depend on the constant it came from.
    RecordKind record;
    // Must answer the editor itself, not the navigation controller around it, because the check
    // reads the Save button, the appearance and the enclosing stack from what it gets.
    std::function<ViewController*(App&, Record*)> open;
};

// Only inserts into the context; nothing is stored until a unit of work runs.
Accounts* account(Context& c, const char* name)
{
    auto* a = c.insert<Accounts>();
    a->setAccName(QString::fromLatin1(name));
    return a;
}

// Inserts a new category on each call, without looking for one of the same name.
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
    // Brings its own category along, so one call inserts two records. Deleting the budget need not
    // remove that category, which is one reason categories are counted by name.
    auto* budget = c.insert<BudgetTemplate>();
    budget->setCategory(category(c, name));
    budget->setAmount(amount);
    budget->setCycleType(QStringLiteral("No Cycle"));
    budget->setStartDate(QDateTime(QDate(2015, 3, 1), QTime(0, 0)));
    return budget;
}

// 20 moved between two budgets whose one period runs through today.
Record* makeBudgetTransfer(Context& c)
{
    // Makes a new budget of 100 with one period of 100 attached, and answers the period rather
    // than the budget, because a transfer joins two periods.
    const auto runningPeriod = [&](const char* name) {
        BudgetTemplate* budget = budgetOf(c, name, 100);
        auto* period = c.insert<BudgetItem>();
        period->setAmount(100);
        period->setStartDate(QDateTime(QDate(2015, 3, 1), QTime(0, 0)));
        // The end lies so far ahead that today falls inside the period whenever the test is run,
        // as does the transfer's own date of 10 March 2015.
        period->setEndDate(QDateTime(QDate(2114, 2, 28), QTime(23, 59, 59)));
        budget->addBudgetItemsObject(period);
        return period;
    };
    // Moves 20 from a period of 100, so the amount is covered. In all, this maker inserts a
    // transfer, two periods, two budgets and two categories.
    auto* transfer = c.insert<BudgetTransfer>();
    transfer->setAmount(20);
    transfer->setDateTime(QDateTime(QDate(2015, 3, 10), QTime(12, 0)));
    transfer->setFromBudget(runningPeriod("Books"));
    transfer->setToBudget(runningPeriod("Games"));
    return transfer;
}

// Wraps a test on one record type as a count over a whole context. The predicate is captured by
// value because the returned function outlives this call: it ends up in the constants below.
template <class T>
std::function<int(Context&)> countOf(std::function<bool(const T*)> same)
{
    return [same](Context& c) { return c.count<T>([same](const T* x) { return same(x); }); };
}

// Makes the editor the root of a navigation controller of its own, presented over the selected
// tab. That stack has a presenting controller, so the clean-up after a case dismisses it rather
// than popping.
ViewController* presented(AppDelegate_iPhone& app, ViewController* editor)
{
    app.tabBarController->selectedViewController()->presentModal(new NavigationController(editor), false);
    return editor;
}

// Puts the editor on the selected tab's own stack, with no modal around it, so the clean-up has to
// pop it if it is still there. The selected tab must hold a NavigationController, since the cast
// answers null for anything else.
ViewController* pushed(AppDelegate_iPhone& app, ViewController* editor)
{
    qobject_cast<NavigationController*>(app.tabBarController->selectedViewController())->push(editor, false);
    return editor;
}

// Also inserts the account "Cash", which the case does not delete itself. The account case runs
// later in the same store and so counts by the name "Visa".
Record* makeTransaction(Context& c)
{
    Transaction* t = c.insert<Transaction>();
    t->setAmount(42);
    t->setTransactionType(QStringLiteral("expense"));
    t->setDateTime(QDateTime(QDate(2015, 3, 10), QTime(11, 0)));
    t->setRecurringType(QStringLiteral("No Recurring"));
    t->setNotes(QStringLiteral("Lunch"));
    t->setExpenseAccount(account(c, "Cash"));
    return t;
}

// Needs a category, "Groceries", which is inserted with it and is not the one the category case
// counts.
Record* makePayee(Context& c)
{
    auto* p = c.insert<Payee>();
    p->setName(QStringLiteral("Corner shop"));
    p->setTranAmount(12); // the phone's editor requires one
    p->setTranType(QStringLiteral("expense"));
    p->setCategory(category(c, "Groceries"));
    return p;
}

// The bill happens once, so its start date is also its single occurrence. The bill editors are
// opened on exactly that date.
Record* makeBill(Context& c)
{
    BillRule* bill = c.insert<BillRule>();
    bill->setName(QStringLiteral("Rent"));
    bill->setBillType(QStringLiteral("expense"));
    bill->setStartDate(QDateTime(QDate(2015, 3, 20), QTime(9, 0)));
    bill->setCycle(QStringLiteral("Only Once"));
    bill->setAmountDue(700);
    return bill;
}

// Counts every transaction, not just this one, so the store must hold no others when the case
// runs. The cast in the remover is sound because it is only ever handed what this kind's maker
// answered.
const RecordKind kTransaction{"transaction", makeTransaction,
                              [](Session& s, Record* r) { s.zvdc->deleteTransactionRel(static_cast<Transaction*>(r)); },
                              [](Context& c) { return c.count<Transaction>(); }};
// Counted by name, because other accounts, such as the transaction case's "Cash", may be in the
// store at the same time.
const RecordKind kAccount{"account", [](Context& c) -> Record* { return account(c, "Visa"); },
                          [](Session& s, Record* r) { s.zvdc->deleteAccountRel(static_cast<Accounts*>(r)); },
                          countOf<Accounts>([](const Accounts* a) { return a->accName() == QLatin1String("Visa"); })};
// The name is used by no other maker here, so categories left by the payee and budget cases don't
// disturb the count.
const RecordKind kCategory{
    "category", [](Context& c) -> Record* { return category(c, "Kayaking"); },
    [](Session& s, Record* r) { s.zvdc->deleteCategoryAndDeleteRel(static_cast<Category*>(r)); },
    countOf<Category>([](const Category* x) { return x->categoryName() == QLatin1String("Kayaking"); })};
// Deleted straight from the context, as the bill below is, where the other kinds go through a
// delete method of zvdc.
const RecordKind kPayee{"payee", makePayee, [](Session& s, Record* r) { s.context->deleteObject(r); },
                        countOf<Payee>([](const Payee* p) { return p->name() == QLatin1String("Corner shop"); })};
const RecordKind kBill{"bill", makeBill, [](Session& s, Record* r) { s.context->deleteObject(r); },
                       countOf<BillRule>([](const BillRule* b) { return b->name() == QLatin1String("Rent"); })};
// A function rather than a constant, as two budget editors each need a record with its own
// category and amount. The maker captures the pointer, not the text, so the name must outlive the
// kind; a string literal does. The count takes in every budget, whatever its category.
RecordKind budgetKind(const char* categoryName, double amount)
{
    return {"budget", [=](Context& c) -> Record* { return budgetOf(c, categoryName, amount); },
            [](Session& s, Record* r) { s.zvdc->deleteBudgetRel(static_cast<BudgetTemplate*>(r)); },
            [](Context& c) { return c.count<BudgetTemplate>(); }};
}

// Its two budgets, "Books" and "Games", are not what the remover is asked to delete. Left in the
// store, they would make a budget case that ran afterwards count 2 instead of 0, so this kind
// belongs after the budget cases.
const RecordKind kBudgetTransfer{
    "budget transfer", makeBudgetTransfer,
    [](Session& s, Record* r) { s.zvdc->deleteTransferRel(static_cast<BudgetTransfer*>(r)); },
    [](Context& c) { return c.count<BudgetTransfer>(); }};

// The transfer editor is one screen on both devices, pushed over the budget's
// detail ("EDIT"); the tablet shows it in its module's popover, which its
// Save does not reach.
template <class App>
ViewController* transferEditor(App& app, Record* r)
{
    // Works for either device because it needs only the app's session. It does not show the
    // editor; the caller pushes it once mode and record are set.
    auto* editor = new TransferViewController(app.session());
    editor->typeOftodo = QStringLiteral("EDIT");
    editor->budgetTransfer = static_cast<BudgetTransfer*>(r);
    return editor;
}

// Built on the first call and kept, so references to its elements stay valid. The order matters
// twice: the test of the later delete picks entries 0 and 5 by position, and the budget transfer
// stays last because of the budgets it makes.
const QList<EditorCase<AppDelegate_iPhone>>& phoneEditors()
{
    using Case = EditorCase<AppDelegate_iPhone>;
    static const QList<Case> cases = {
        {kTransaction,
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             // This editor is opened through the app's own opener, from the accounts screen. The
             // opener's result isn't used here, so the editor is read from the top of that
             // screen's stack afterwards.
             app.cusAccountBtn->click();
             app.session().openers->openTransactionEditor(*app.accountsViewController, static_cast<Transaction*>(r),
                                                          ScreenOpeners::Device::Phone);
             return app.accountsViewController->navigationController()->topViewController();
         }},
        {kAccount,
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new AccountEditViewController(app.session());
             editor->form.typeOftodo = AccountForm::kEdit;
             editor->form.accounts = static_cast<Accounts*>(r);
             return presented(app, editor);
         }},
        {kCategory,
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new SettingCategoryEditViewController(app.session());
             editor->form.editModule = QStringLiteral("EDIT");
             editor->form.categories = static_cast<Category*>(r);
             return pushed(app, editor);
         }},
        {kPayee,
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new SettingPayeeEditViewController(app.session());
             // The mode comes from the form itself, where the neighbouring editors are given a
             // constant or a string.
             editor->form.typeOftodo = editor->form.editMode();
             editor->form.payees = static_cast<Payee*>(r);
             return pushed(app, editor);
         }},
        {kBill,
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new BillEditViewController(app.session());
             auto* bill = static_cast<BillRule*>(r);
             // An occurrence is a bill together with a date. For this one-time bill that is its
             // start, 20 March 2015 at 9:00.
             editor->form.setOccurrenceToEdit(bill, bill->startDate(), BillEditForm::kEdit);
             return presented(app, editor);
         }},
        {budgetKind("Dining", 300),
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             auto* editor = new BudgetEditViewController(app.session());
             editor->typeOftodo = QStringLiteral("EDIT");
             editor->budgetTemplate = static_cast<BudgetTemplate*>(r);
             return presented(app, editor);
         }},
        {budgetKind("Fuel", 120),
         [](AppDelegate_iPhone& app, Record* r) -> ViewController* {
             // Takes only the budget; no mode is set, unlike in the editor above.
             auto* editor = new BudgetEditViewController_New(app.session());
             editor->budgetTemplate = static_cast<BudgetTemplate*>(r);
             return presented(app, editor);
         }},
        {kBudgetTransfer,
         [](AppDelegate_iPhone& app, Record* r) { return pushed(app, transferEditor(app, r)); }},
    };
    return cases;
}

// The tablet's editors, each in a sheet over the root screen as its module
// opens it.
ViewController* inSheet(AppDelegate_iPad& app, ViewController* editor)
{
    // The editor is the sheet's root, so there is nothing beneath it to go back to, and closing it
    // means closing the sheet.
    app.mainViewController->presentModal(new NavigationController(editor), false);
    return editor;
}

// The settings' editors, pushed onto the settings sheet's stack over its list.
ViewController* pushedInSheet(AppDelegate_iPad& app, ViewController* editor)
{
    // The empty controller stands in for the list, giving the editor a screen beneath it to return
    // to. If the editor only pops itself, the sheet stays up, and the clean-up after the case
    // dismisses it.
    auto* sheet = new NavigationController(new ViewController());
    app.mainViewController->presentModal(sheet, false);
    sheet->push(editor, false);
    return editor;
}

// Same kinds in the same order as on the phone, again with the budget transfer after the budgets,
// because all cases share one store.
const QList<EditorCase<AppDelegate_iPad>>& tabletEditors()
{
    using Case = EditorCase<AppDelegate_iPad>;
    static const QList<Case> cases = {
        {kTransaction,
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_TransacationEditViewController(app.session());
             editor->form.setTransactionToEdit(static_cast<Transaction*>(r), TransactionEditForm::kIpadEdit);
             editor->closesSheetAfterSave = true;
             return inSheet(app, editor);
         }},
        {kAccount,
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_AccountEditViewController(app.session());
             editor->form.typeOftodo = AccountForm::kIpadEdit;
             editor->form.accounts = static_cast<Accounts*>(r);
             return inSheet(app, editor);
         }},
        {kCategory,
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_SettingCategoryEditViewController(app.session());
             editor->form.editModule = QStringLiteral("EDIT");
             editor->form.categories = static_cast<Category*>(r);
             return pushedInSheet(app, editor);
         }},
        {kPayee,
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_SettingPayeeEditViewController(app.session());
             editor->form.typeOftodo = editor->form.editMode();
             editor->form.payees = static_cast<Payee*>(r);
             return pushedInSheet(app, editor);
         }},
        {kBill,
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_BillEditViewController(app.session());
             auto* bill = static_cast<BillRule*>(r);
             editor->form.setOccurrenceToEdit(bill, bill->startDate(), BillEditForm::kIpadEdit);
             return inSheet(app, editor);
         }},
        {budgetKind("Dining", 300),
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_BudgetEditViewController(app.session());
             editor->typeOftodo = QStringLiteral("IPAD_EDIT");
             editor->budgetTemplate = static_cast<BudgetTemplate*>(r);
             return inSheet(app, editor);
         }},
        {budgetKind("Fuel", 120),
         [](AppDelegate_iPad& app, Record* r) -> ViewController* {
             auto* editor = new ipad_BudgetEditViewController_New(app.session());
             editor->budgetTemplate = static_cast<BudgetTemplate*>(r);
             return inSheet(app, editor);
         }},
        {kBudgetTransfer,
         [](AppDelegate_iPad& app, Record* r) { return pushedInSheet(app, transferEditor(app, r)); }},
    };
    return cases;
}

// What waits for the next turns of the event loop, as the shell tests run it.
void settleEvents()
{
    // Several rounds, since handling one event may queue another: a click queues a save, which may
    // queue a closing. Deferred deletes are sent explicitly because processEvents alone does not
    // deliver them; without that, closed controllers would linger and the QPointers to them would
    // not turn null.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Opens the editor on a saved record, has another screen delete the record
// (before Save is clicked, or in the turn after it when `inTheTurnAfterSave`),
// clicks Save and checks that the editor said so, closed and stored nothing.
template <class App>
void deleteUnderTheEditorAndSave(App& app, Context& context, const QString& storePath, const EditorCase<App>& each,
                                 bool inTheTurnAfterSave)
{
    SCOPED_TRACE(each.record.kind);
    Record* record = each.record.make(context);
    // The empty unit of work saves what the maker inserted, so the editor opens on a stored
    // record.
    ASSERT_TRUE(app.session().actions.perform([] {}));
    // A QPointer, because closing may delete the editor; it then reads as null instead of
    // dangling.
    QPointer<ViewController> editor = each.open(app, record);
    settleEvents();
    ASSERT_TRUE(editor);
    // Taken before Save is clicked, since afterwards the editor may be gone and its stack could no
    // longer be asked for. The clean-up at the end needs it.
    const QPointer<NavigationController> shownIn = editor->navigationController();
    ASSERT_EQ(editor->appearance(), ViewController::Appearance::Shown);
    ASSERT_NE(editor->navigationItem()->rightBarButton(), nullptr) << "its Save";
    // Runs in a unit of work of its own, as another screen's delete would. It captures locals by
    // reference, which holds for the queued call too, because events are settled before this
    // function returns. A failed assertion in here leaves only the lambda.
    const auto remove = [&] { ASSERT_TRUE(app.session().actions.perform([&] { each.record.remove(app.session(), record); })); };
    // With the timer, the order is: the click's check finds the record, the delete runs, then the
    // save meets a record that is gone. Without it, the record is already gone when Save is
    // clicked.
    if (inTheTurnAfterSave)
        QTimer::singleShot(0, qApp, remove); // queued before the save the click queues
    else
        remove();

    clickThroughTheWindow(editor->navigationItem()->rightBarButton());
    settleEvents();
    ASSERT_EQ(each.record.count(context), 0);
    // May be null when no alert came up; the comparison then uses an empty string, so the case
    // fails with a message rather than crashing.
    AlertView* alert = AlertView::topAlert();
    EXPECT_EQ(alert ? alert->message() : QString(),
              QStringLiteral("This %1 no longer exists.").arg(QString::fromLatin1(each.record.kind)));
    // Either outcome counts as closed: the editor was deleted, or it still exists but is no longer
    // shown.
    EXPECT_TRUE(editor.isNull() || editor->appearance() != ViewController::Appearance::Shown) << "the editor closes";
    // A change left pending here would be written by the next unit of work, such as the one that
    // saves the next case's record.
    EXPECT_FALSE(context.hasChanges());
    // A second context on the same file shows what was really stored, independent of what the
    // app's context holds in memory.
    Context reader(ZentrovaModel::shared());
    ASSERT_TRUE(reader.open(storePath));
    EXPECT_EQ(each.record.count(reader), 0) << "nothing is stored back";
    // Dismissed so that the next case cannot take this alert for its own.
    if (alert)
        alert->tapButton(0);
    // Puts the shell back for the next case. A stack still presented is dismissed whole, together
    // with any list under the editor. Otherwise the editor was pushed onto a tab's stack and is
    // popped only if it still exists. If the stack itself is gone, nothing is left to do.
    if (shownIn && shownIn->presentingViewController())
        shownIn->presentingViewController()->dismissModal(false);
    else if (editor && shownIn)
        shownIn->pop(false);
    // Lets the dismissed controllers be deleted before another case starts.
    settleEvents();
}

// All cases run in one launch and one store, so each must leave the screen free and no record of
// its kind behind. A failed assertion in the helper ends only that case; the loop goes on to the
// next.
TEST_F(PhoneShellTest, AnEditorWhoseRecordWasDeletedMeanwhileSaysSoClosesAndStoresNothing)
{
    AppDelegate_iPhone& app = launch();
    for (const auto& each : phoneEditors())
        deleteUnderTheEditorAndSave(app, context(), storePath(), each, false);
}

// The phone's transaction and budget editors check, then save one turn of the
// event loop later: a delete in that turn is caught by the save itself.
TEST_F(PhoneShellTest, ARecordDeletedInTheTurnBetweenTheCheckAndTheSaveIsSaidToBeGone)
{
    AppDelegate_iPhone& app = launch();
    // Entry 0 is the transaction editor and entry 5 the "Dining" budget in
    // BudgetEditViewController. Inserting or moving a case in phoneEditors() shifts these
    // positions, and the test would then run on another editor.
    const EditorCase<AppDelegate_iPhone>& transaction = phoneEditors().at(0);
    const EditorCase<AppDelegate_iPhone>& budget = phoneEditors().at(5);
    for (const auto* each : {&transaction, &budget})
        deleteUnderTheEditorAndSave(app, context(), storePath(), *each, true);
}

// Covers the tablet only for a delete that comes before Save is clicked.
TEST_F(TabletShellTest, AnEditorWhoseRecordWasDeletedMeanwhileSaysSoClosesAndStoresNothing)
{
    AppDelegate_iPad& app = launch();
    for (const auto& each : tabletEditors())
        deleteUnderTheEditorAndSave(app, context(), storePath(), each, false);
}

} // namespace
