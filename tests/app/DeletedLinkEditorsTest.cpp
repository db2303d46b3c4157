// An editor whose record is still there but one of the records it links to
// (an account, a category, a payee, a parent, a type, a budget) was deleted
// by another screen while it was open: Save stores nothing, says which record
// went, and the editor stays open with everything typed and the gone link
// dropped, so that the person picks another or saves without it. (An editor
// whose own record went closes instead: DeletedRecordEditorsTest.)
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QPointer>
#include <functional>
#include <type_traits>

#include "WindowClicks.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "bills/BillEditPanel.h"
#include "bills/BillEditViewController.h"
#include "bills/BillMonth.h"
#include "bills/BillPayViewController.h"
#include "bills/ipad_BillEditViewController.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/TransferViewController.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingCategoryEditViewController.h"
#include "categories/ipad_SettingCategoryEditViewController.h"
#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TabBarController.h"
#include "kit/TextField.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/common/ScreenOpeners.h"
#include "services/ZVDataBaseModifyClass.h"
#include "transactions/QuickEntryScreen.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/ipad_TransacationEditViewController.h"

namespace {

// Several rounds are run because handling one event can post another. Objects given to
// deleteLater() need the second call: processEvents() does not deliver deferred deletions when it
// is called by hand, so closed screens would otherwise live on.
void settleEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The records every case starts from, saved before the editor opens.
struct Ledger
{
    // Plain pointers to records in the app's context. Each case deletes one of them, and its
    // checks must not read that one afterwards.
    Accounts* cash = nullptr;
    Accounts* visa = nullptr;
    AccountType* brokerage = nullptr;
    Category* groceries = nullptr;
    Category* sports = nullptr;
    Payee* cornerShop = nullptr;
    Transaction* lunch = nullptr;
    BillRule* rent = nullptr;
    BudgetTemplate* books = nullptr;
    BudgetTemplate* games = nullptr;
};

Category* category(Context& c, const char* name)
{
    auto* x = c.insert<Category>();
    x->setCategoryName(QString::fromLatin1(name));
    x->setCategoryType(QStringLiteral("EXPENSE"));
    return x;
}

Accounts* account(Context& c, const char* name)
{
    auto* a = c.insert<Accounts>();
    a->setAccName(QString::fromLatin1(name));
    return a;
}

// A budget without a cycle whose one period runs through today.
BudgetTemplate* runningBudget(Context& c, const char* name)
{
    // The budget gets a category of its own, named after it, so deleting Groceries or Sports in
    // another case does not reach it. The category's hasBudget mark is set by hand, as no budget
    // form is involved here.
    auto* budget = c.insert<BudgetTemplate>();
    Category* own = category(c, name);
    own->setHasBudget(true);
    budget->setCategory(own);
    budget->setAmount(100);
    budget->setCycleType(QStringLiteral("No Cycle"));
    budget->setStartDate(QDateTime(QDate(2015, 3, 1), QTime(0, 0)));
    auto* period = c.insert<BudgetItem>();
    period->setAmount(100);
    period->setStartDate(QDateTime(QDate(2015, 3, 1), QTime(0, 0)));
    // The far end date keeps the one period running on any day the cases use; "No Cycle" goes with
    // there being no second period.
    period->setEndDate(QDateTime(QDate(2114, 2, 28), QTime(23, 59, 59)));
    budget->addBudgetItemsObject(period);
    return budget;
}

// Must run inside perform(), which saves what it inserts. Visa, Sports and Brokerage are linked to
// nothing here, so deleting them concerns the open editor alone. Corner shop and Groceries are
// also used by the stored lunch, and Cash by both the lunch and the rent.
Ledger makeLedger(Context& c)
{
    Ledger l;
    l.cash = account(c, "Cash");
    l.visa = account(c, "Visa");
    l.brokerage = c.insert<AccountType>();
    l.brokerage->setTypeName(QStringLiteral("Brokerage"));
    l.groceries = category(c, "Groceries");
    l.sports = category(c, "Sports");
    l.cornerShop = c.insert<Payee>();
    l.cornerShop->setName(QStringLiteral("Corner shop"));
    l.cornerShop->setTranAmount(12);
    l.cornerShop->setTranType(QStringLiteral("expense"));
    l.cornerShop->setCategory(l.groceries);
    // The only transaction in the ledger. Cases that count transactions expect to find exactly
    // this one after the refused save.
    l.lunch = c.insert<Transaction>();
    l.lunch->setAmount(10);
    l.lunch->setTransactionType(QStringLiteral("expense"));
    l.lunch->setDateTime(QDateTime(QDate(2015, 3, 10), QTime(11, 0)));
    l.lunch->setRecurringType(QStringLiteral("No Recurring"));
    l.lunch->setExpenseAccount(l.cash);
    l.lunch->setCategory(l.groceries);
    l.lunch->setPayee(l.cornerShop);
    l.rent = c.insert<BillRule>();
    l.rent->setName(QStringLiteral("Rent"));
    l.rent->setBillType(QStringLiteral("expense"));
    l.rent->setStartDate(QDateTime(QDate(2015, 3, 20), QTime(9, 0)));
    // A bill that occurs once, on its start date of March 20; the pay case opens that occurrence.
    l.rent->setCycle(QStringLiteral("Only Once"));
    l.rent->setAmountDue(700);
    l.rent->setToAccount(l.cash);
    // These two are what the budget editor's case counts: 2 templates mean that nothing was added,
    // a third would be the one it tried to save.
    l.books = runningBudget(c, "Books");
    l.games = runningBudget(c, "Games");
    return l;
}

// One editor with one of its links deleted under it.
template <class App>
struct LinkCase
{
    const char* what; // for the trace
    // Goes into the expected message as it stands, so it has to match the alert's own word for the
    // record.
    const char* kind; // as the alert names the record
    // An empty string, not null, selects the alert's wording without a name; the check reads the
    // first character.
    const char* name; // the record's name, as the alert gives it
    // Opens the editor with the link chosen and something typed; answers it.
    std::function<ViewController*(App&, const Ledger&)> open;
    // The record another screen deletes.
    std::function<Record*(const Ledger&)> linked;
    // The editor kept what was typed and dropped the gone link.
    std::function<void(ViewController*, const Ledger&)> keptTyped;
    // The store holds nothing of what was typed.
    std::function<void(Context&, const Ledger&)> storedNothing;
    // The button that saves, where it is not the bar's right button.
    std::function<QWidget*(ViewController*)> saveButton = {};
};

// The wrapping navigation controller is what carries the bar with the Save button, and it is also
// what the cleanup dismisses. The editor is handed back, not the wrapper, since the cases work on
// the editor.
ViewController* presentedOver(ViewController* editor, ViewController* over)
{
    over->presentModal(new NavigationController(editor), false);
    return editor;
}

// One overload for each device's delegate, so the shared cases can ask for the screen to present
// over without knowing which device they run on.
ViewController* topOf(AppDelegate_iPhone& app) { return app.tabBarController->selectedViewController(); }
ViewController* topOf(AppDelegate_iPad& app) { return app.mainViewController; }

// The settings' editors are pushed over a list; here over a bare screen.
template <class App>
ViewController* pushedInSheet(App& app, ViewController* editor)
{
    // The sheet is presented with its bare root first and the editor pushed on top, so that the
    // editor has a screen beneath it to return to.
    auto* sheet = new NavigationController(new ViewController());
    topOf(app)->presentModal(sheet, false);
    sheet->push(editor, false);
    return editor;
}

template <class Editor>
Editor* as(ViewController* screen)
{
    // Reports a wrong type and then returns null. ASSERT is no option, because it returns without
    // a value and this function has one to give.
    auto* editor = qobject_cast<Editor*>(screen);
    EXPECT_NE(editor, nullptr);
    return editor;
}

// Adds up four kinds of record, so one helper serves the account, category, payee and bill cases.
// Categories are compared by the end of their name: "Sports: Kayaking" counts as well as
// "Kayaking", so a child stored with its parent's name in front is not missed.
int countNamed(Context& c, const char* name)
{
    return c.count<Accounts>([&](const Accounts* a) { return a->accName() == QLatin1String(name); })
           + c.count<Category>([&](const Category* x) { return x->categoryName().endsWith(QLatin1String(name)); })
           + c.count<Payee>([&](const Payee* p) { return p->name() == QLatin1String(name); })
           + c.count<BillRule>([&](const BillRule* b) { return b->name() == QLatin1String(name); });
}

// --- The cases both devices share, given each device's screens.

template <class App, class TransactionEditor, class AccountEditor, class CategoryEditor, class PayeeEditor,
          class BillEditor, class BudgetEditor>
QList<LinkCase<App>> sharedCases(const QString& accountMode, const QString& billMode, const QString& budgetMode)
{
    using Case = LinkCase<App>;
    // The lambdas run after this function has returned, which is why the modes are captured by
    // value: a reference to a parameter could be gone by then. The device's screens come in as
    // template arguments, and each case starts from a new ledger, so no case relies on the one
    // before.
    return {
        Case{"transaction editor, its payee", "payee", "Corner shop",
             [](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new TransactionEditor(app.session());
                 // The mode follows from the delegate's type at compile time. The lunch is set
                 // before the screen is presented, the new amount after it, as a person would type
                 // it.
                 editor->form.setTransactionToEdit(l.lunch, std::is_same_v<App, AppDelegate_iPad>
                                                                ? TransactionEditForm::kIpadEdit
                                                                : TransactionEditForm::kEdit);
                 presentedOver(editor, topOf(app));
                 // 25.00 against the stored 10, so that the amount kept in the editor and the
                 // amount left in the store cannot be confused.
                 editor->form.amountNum = Money::fromCents(2500);
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.cornerShop; },
             [](ViewController* screen, const Ledger&) {
                 auto* editor = as<TransactionEditor>(screen);
                 EXPECT_EQ(editor->form.amountNum, Money::fromCents(2500)) << "the amount typed";
                 // Link and shown name have to go together; a name left behind would show a payee
                 // that the form no longer holds.
                 EXPECT_EQ(editor->form.payees, nullptr);
                 EXPECT_EQ(editor->form.payeeString, QString());
                 // The record being edited keeps its old amount in memory too: a refused save may
                 // not leave the typed 25.00 on it.
                 EXPECT_EQ(editor->form.transaction->amount(), 10.0);
             },
             [](Context&, const Ledger& l) { EXPECT_EQ(l.lunch->amount(), 10.0); }},
        Case{"account editor, its type", "account type", "Brokerage",
             [accountMode](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new AccountEditor(app.session());
                 editor->form.typeOftodo = accountMode;
                 presentedOver(editor, topOf(app));
                 editor->form.name = QStringLiteral("Savings");
                 // The type is the only link this new account gets, so the refusal can only be
                 // about the type.
                 editor->form.accountType = l.brokerage;
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.brokerage; },
             [](ViewController* screen, const Ledger&) {
                 auto* editor = as<AccountEditor>(screen);
                 EXPECT_EQ(editor->form.name, QStringLiteral("Savings"));
                 EXPECT_EQ(editor->form.accountType, nullptr);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(countNamed(c, "Savings"), 0); }},
        Case{"category editor, its parent", "category", "Sports",
             [](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new CategoryEditor(app.session());
                 editor->form.editModule = QStringLiteral("ADD");
                 pushedInSheet(app, editor);
                 editor->form.nameText = QStringLiteral("Kayaking");
                 // Chosen through the editor's own method, not by writing to the form, so the
                 // parent arrives the way the screen takes it.
                 editor->chooseParent(l.sports);
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.sports; },
             [](ViewController* screen, const Ledger&) {
                 auto* editor = as<CategoryEditor>(screen);
                 EXPECT_EQ(editor->form.nameText, QStringLiteral("Kayaking"));
                 EXPECT_EQ(editor->form.selectPCategory, nullptr);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(countNamed(c, "Kayaking"), 0); }},
        Case{"payee editor, its category", "category", "Groceries",
             [](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new PayeeEditor(app.session());
                 pushedInSheet(app, editor);
                 editor->form.nameText = QStringLiteral("Bakery");
                 editor->form.amountNum = Money::fromCents(500);
                 // Groceries is also the category of the stored Corner shop, but the check looks
                 // for "Bakery" alone and is not affected by what the deletion does to the other
                 // payee.
                 editor->form.chooseCategory(l.groceries);
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.groceries; },
             [](ViewController* screen, const Ledger&) {
                 auto* editor = as<PayeeEditor>(screen);
                 EXPECT_EQ(editor->form.nameText, QStringLiteral("Bakery"));
                 EXPECT_EQ(editor->form.amountNum, Money::fromCents(500));
                 EXPECT_EQ(editor->form.categories, nullptr);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(countNamed(c, "Bakery"), 0); }},
        Case{"bill editor, its payee", "payee", "Corner shop",
             [billMode](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new BillEditor(app.session());
                 editor->form.setNewBill(BillEditForm::Bill, billMode);
                 presentedOver(editor, topOf(app));
                 editor->panel()->nameText->typeText(QStringLiteral("Water")); // it has the keyboard
                 editor->form.amountNum = Money::fromCents(4200);
                 editor->form.accounts = l.cash;
                 editor->form.payee = l.cornerShop;
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.cornerShop; },
             [](ViewController* screen, const Ledger& l) {
                 auto* editor = as<BillEditor>(screen);
                 EXPECT_EQ(editor->form.nameText, QStringLiteral("Water"));
                 EXPECT_EQ(editor->form.amountNum, Money::fromCents(4200));
                 // Of the two links chosen, only the deleted one is dropped; the account is still
                 // there and has to stay chosen.
                 EXPECT_EQ(editor->form.accounts, l.cash);
                 EXPECT_EQ(editor->form.payee, nullptr);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(countNamed(c, "Water"), 0); }},
        Case{"budget editor, its category", "category", "Groceries",
             [budgetMode](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new BudgetEditor(app.session());
                 editor->typeOftodo = budgetMode;
                 presentedOver(editor, topOf(app));
                 // Category and amount are all that is entered here. With the category gone the
                 // form has to keep the 300.00 and wait for another choice.
                 editor->form().tmpCategory = l.groceries;
                 editor->form().budgetAmount = Money::fromCents(30000);
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.groceries; },
             [](ViewController* screen, const Ledger&) {
                 auto* editor = as<BudgetEditor>(screen);
                 EXPECT_EQ(editor->form().budgetAmount, Money::fromCents(30000));
                 EXPECT_EQ(editor->form().tmpCategory, nullptr);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(c.count<BudgetTemplate>(), 2); }},
        Case{"budget transfer, its source", "budget", "",
             [](App& app, const Ledger& l) -> ViewController* {
                 auto* editor = new TransferViewController(app.session());
                 editor->typeOftodo = QStringLiteral("ADD");
                 pushedInSheet(app, editor);
                 // Each side holds the budget, its caption and an amount of 100.00, of which 20.00
                 // is to be moved. The case gives no record name, so the alert is expected in its
                 // general wording.
                 editor->form().from = {l.books, QStringLiteral("Books"), Money::fromCents(10000)};
                 editor->form().to = {l.games, QStringLiteral("Games"), Money::fromCents(10000)};
                 editor->form().amountNum = Money::fromCents(2000);
                 return editor;
             },
             [](const Ledger& l) -> Record* { return l.books; },
             [](ViewController* screen, const Ledger& l) {
                 auto* editor = as<TransferViewController>(screen);
                 EXPECT_EQ(editor->form().amountNum, Money::fromCents(2000));
                 EXPECT_EQ(editor->form().from.budget, nullptr);
                 // The destination was not deleted, so it stays chosen while the source is
                 // dropped.
                 EXPECT_EQ(editor->form().to.budget, l.games);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(c.count<BudgetTransfer>(), 0); }},
        Case{"pay bill, its account", "account", "Visa",
             [](App& app, const Ledger& l) -> ViewController* {
                 // The screen comes from the function that picks it for the device, so its type is
                 // checked by the cast further down before the form is filled.
                 ViewController* screen = BillMonth::occurrenceScreen(
                     app.session(), BillItemClass(l.rent, l.rent->startDate()),
                     std::is_same_v<App, AppDelegate_iPad> ? BillMonth::Device::Tablet : BillMonth::Device::Phone);
                 presentedOver(screen, topOf(app));
                 auto* pay = as<BillPayViewController>(screen);
                 pay->form.accounts = l.visa;
                 // Typed digit by digit into the field, which takes them as cents: "30000" becomes
                 // 300.00, the Money::fromCents(30000) expected below.
                 for (const char* digit : {"3", "0", "0", "0", "0"})
                     pay->amountText->typeText(QString::fromLatin1(digit));
                 return screen;
             },
             [](const Ledger& l) -> Record* { return l.visa; },
             [](ViewController* screen, const Ledger&) {
                 auto* pay = as<BillPayViewController>(screen);
                 EXPECT_EQ(pay->form.amountNum, Money::fromCents(30000));
                 EXPECT_EQ(pay->form.accounts, nullptr);
             },
             [](Context& c, const Ledger& l) {
                 // Paying would raise the amount paid and add a transaction. Zero paid and one
                 // transaction, the ledger's lunch, show that neither happened.
                 EXPECT_EQ(l.rent->amountPaid(), 0.0);
                 EXPECT_EQ(c.count<Transaction>(), 1);
             },
             [](ViewController* screen) -> QWidget* { return as<BillPayViewController>(screen)->payButton; }},
        Case{"quick entry, its category", "category", "Sports",
             [](App& app, const Ledger& l) -> ViewController* {
                 // Started on Cash, which is not deleted: the check below expects the account to
                 // be kept and only the category to be dropped.
                 ViewController* screen = app.session().openers->makeQuickEntry(l.cash);
                 presentedOver(screen, topOf(app));
                 auto* entry = as<QuickEntryScreen>(screen);
                 entry->form.categories = l.sports;
                 entry->form.setCurrentNumber(18.5);
                 return screen;
             },
             [](const Ledger& l) -> Record* { return l.sports; },
             [](ViewController* screen, const Ledger& l) {
                 auto* entry = as<QuickEntryScreen>(screen);
                 EXPECT_EQ(entry->form.categories, nullptr);
                 EXPECT_EQ(entry->form.accounts, l.cash);
             },
             [](Context& c, const Ledger&) { EXPECT_EQ(c.count<Transaction>(), 1); },
             [](ViewController* screen) -> QWidget* { return as<QuickEntryScreen>(screen)->btnSave; }},
    };
}

template <class App>
void deleteTheLinkAndSave(App& app, Context& context, const QString& storePath, const LinkCase<App>& each)
{
    // Names the case in each failure message, since all cases run through this one function.
    SCOPED_TRACE(each.what);
    Session& session = app.session();
    Ledger ledger;
    ASSERT_TRUE(session.actions.perform([&] { ledger = makeLedger(context); }));
    // A QPointer turns null when the editor is destroyed, so the checks can tell that it closed
    // without touching freed memory.
    QPointer<ViewController> editor = each.open(app, ledger);
    settleEvents();
    ASSERT_TRUE(editor);
    // The link may be deleted only once the editor is fully shown; otherwise the test would cover
    // opening an editor on a missing record, not losing one under an open editor.
    ASSERT_EQ(editor->appearance(), ViewController::Appearance::Shown);
    Record* linked = each.linked(ledger);
    ASSERT_TRUE(session.actions.perform([&] {
        // Categories, budgets and accounts go through the data service's own deletions, which are
        // given the record to deal with along with what is related to it. Payees and account types
        // fall through to the plain deletion.
        if (auto* gone = dynamic_cast<Category*>(linked))
            session.zvdc->deleteCategoryAndDeleteRel(gone);
        else if (auto* budget = dynamic_cast<BudgetTemplate*>(linked))
            session.zvdc->deleteBudgetRel(budget);
        else if (auto* gone = dynamic_cast<Accounts*>(linked))
            session.zvdc->deleteAccountRel(gone);
        else
            context.deleteObject(linked);
    }));
    // Lets everything that the deletion set off reach the open editor before Save is clicked, as
    // it would between two actions of a person.
    settleEvents();

    // Without a function of its own a case saves with the right button of the bar. Paying a bill
    // and the quick entry have their button on the screen itself.
    QWidget* save = each.saveButton ? each.saveButton(editor) : editor->navigationItem()->rightBarButton();
    ASSERT_NE(save, nullptr);
    clickThroughTheWindow(save);
    settleEvents();

    AlertView* alert = AlertView::topAlert();
    // Without an alert the text is empty, so the comparison fails with a readable message instead
    // of using a null pointer.
    const QString said = alert ? alert->message() : QString();
    if (*each.name)
        EXPECT_EQ(said, QStringLiteral("The %1 \u201C%2\u201D was deleted meanwhile and is no longer chosen.")
                            .arg(QString::fromLatin1(each.kind), QString::fromLatin1(each.name)));
    else
        EXPECT_EQ(said, QStringLiteral("The %1 chosen here was deleted meanwhile and is no longer chosen.")
                            .arg(QString::fromLatin1(each.kind)));
    // Has to be an ASSERT: the checks that follow use the editor, which would be null had it
    // closed.
    ASSERT_TRUE(editor) << "the editor stays";
    EXPECT_EQ(editor->appearance(), ViewController::Appearance::Shown) << "the editor stays open";
    each.keptTyped(editor, ledger);
    // Changes left pending in the shared context would be written by the next save of any other
    // screen, even though this one was refused.
    EXPECT_FALSE(context.hasChanges());
    each.storedNothing(context, ledger);
    // A second context opened on the same store file counts the records as they were written, not
    // as the app holds them in memory.
    Context reader(ZentrovaModel::shared());
    ASSERT_TRUE(reader.open(storePath));
    each.storedNothing(reader, ledger);

    // The alert is answered before the screen beneath it is closed. It may be missing, as the
    // message check above does not end the function.
    if (alert)
        alert->tapButton(0);
    settleEvents();
    // Closed as a person would, leaving the next case a clean screen.
    if (NavigationController* shownIn = editor->navigationController())
        shownIn->presentingViewController()->dismissModal(false);
    settleEvents();
    // The next case starts from a ledger of its own.
    ASSERT_TRUE(session.actions.perform([&] {
        // Transactions and bills go first because they point to the accounts, payees and
        // categories removed after them.
        for (auto* t : context.fetch<Transaction>())
            context.deleteObject(t);
        for (auto* b : context.fetch<BillRule>())
            context.deleteObject(b);
        for (auto* b : context.fetch<BudgetTemplate>())
            session.zvdc->deleteBudgetRel(b);
        for (auto* p : context.fetch<Payee>())
            context.deleteObject(p);
        for (auto* a : context.fetch<Accounts>())
            context.deleteObject(a);
        // Only the type that the ledger added is removed; the account types that come with the
        // store stay for the next case.
        for (auto* a : context.fetch<AccountType>())
            if (a->typeName() == QLatin1String("Brokerage"))
                context.deleteObject(a);
        // Categories marked as default are kept. Those the ledger makes are not marked, so they
        // all go, including the budgets' own.
        for (auto* x : context.fetch<Category>())
            if (!x->isDefault())
                context.deleteObject(x);
    }));
    settleEvents();
}

} // namespace

TEST_F(PhoneShellTest, AnEditorWhoseLinkedRecordWasDeletedMeanwhileSaysWhichStaysOpenAndDropsIt)
{
    AppDelegate_iPhone& app = launch();
    // The template arguments follow the order transaction, account, category, payee, bill, budget.
    // The screens for budget transfer, bill payment and quick entry are not among them, as the
    // cases name or make those themselves.
    const auto cases = sharedCases<AppDelegate_iPhone, TransacationEditViewController, AccountEditViewController,
                                   SettingCategoryEditViewController, SettingPayeeEditViewController, BillEditViewController,
                                   BudgetEditViewController>(
        AccountForm::kAdd, BillEditForm::kAdd, QStringLiteral("ADD"));
    // One launch serves all cases. An ASSERT that stops a case returns before its cleanup, so the
    // cases after it may then count records left over: look at the first failure first.
    for (const auto& each : cases)
        deleteTheLinkAndSave(app, context(), storePath(), each);
}

TEST_F(TabletShellTest, AnEditorWhoseLinkedRecordWasDeletedMeanwhileSaysWhichStaysOpenAndDropsIt)
{
    AppDelegate_iPad& app = launch();
    // The same cases with the tablet's editors and its add modes. The budget mode is written out
    // here because it is passed as plain text, "IPAD_ADD" where the phone has "ADD".
    const auto cases = sharedCases<AppDelegate_iPad, ipad_TransacationEditViewController, ipad_AccountEditViewController,
                                   ipad_SettingCategoryEditViewController, ipad_SettingPayeeEditViewController,
                                   ipad_BillEditViewController,
                                   ipad_BudgetEditViewController>(AccountForm::kIpadAdd, BillEditForm::kIpadAdd,
                                                                  QStringLiteral("IPAD_ADD"));
    for (const auto& each : cases)
        deleteTheLinkAndSave(app, context(), storePath(), each);
}
