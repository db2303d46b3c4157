// The sweep of every screen of both devices over a ledger at its extremes:
// names of 60 letters, figures of ±9,999,999.99 and currency signs in four
// scripts. It clicks its way through each module, every row and button of
// each screen it reaches and of the screens those open, and fails on any text
// drawn over another, cut, or shrunk past reading. It prints where it went;
// a screen class of the program that no walk puts on display fails it, so a
// new screen joins the sweep.
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "ScreenSweep.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "app/ipad_MainViewController.h"
#include "bills/RemindViewController.h"
#include "budgets/BudgetDetailViewController.h"
#include "budgets/BudgetViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "bills/ipad_BillsViewController.h"
#include "widgets/MoxGridView.h"
#include "widgets/MoxMonthView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxView.h"
#include "screens/ShellPresenter.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/GuideOverlay.h"
#include "kit/ActionSheet.h"
#include "kit/ImageButton.h"
#include "kit/TabBarController.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "reports/RepFilterScreen.h"
#include "services/BillPaymentRecords.h"
#include "reports/ReportViewController.h"
#include "reports/ipad_ReportViewController.h"
#include "transactions/TransactionPhoto.h"

namespace {

constexpr double kMost = 9999999.99;

// The four signs, one per script: Latin, Arabic (written right to left, of
// three letters), the Rial's ligature and the full-width Yen.
const QStringList& sweepCurrencies()
{
    static const QStringList currencies{QStringLiteral("$ - US Dollar"), QStringLiteral("ل.د - Libyan Dinar"),
                                        QStringLiteral("﷼ - Iranian Rial"), QStringLiteral("￥ - Japanese Yen")};
    return currencies;
}

// `stem` made `letters` long.
QString lettersLong(const char* stem, int letters)
{
    QString name = QString::fromUtf8(stem);
    while (name.size() < letters)
        name += QStringLiteral(" and ") + QString::fromUtf8(stem);
    return name.left(letters).trimmed().leftJustified(letters, u'x');
}

// `stem` made 60 letters long, as the longest name a person types.
QString sixty(const char* stem)
{
    return lettersLong(stem, 60);
}

// The longest texts a person pastes: a memo of 2,000 letters and a payee of
// 200.
QString longestMemo()
{
    return lettersLong("Birthday present for the neighbours' twins, wrapped and posted", 2000);
}

QString longestPayee()
{
    return lettersLong("Acme Employer Incorporated of the Greater Metropolitan Area", 200);
}

QDateTime on(int day, int month = 3)
{
    return QDateTime(QDate(2015, month, day), QTime(9, 0));
}

// A photo as the editors keep one: a picture written into the documents
// folder under its identifier, which the transaction names.
QString storedPhoto(const QString& documentsPath)
{
    QImage picture(1200, 900, QImage::Format_RGB32);
    picture.fill(QColor(40, 110, 170));
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 600, 1200, 300), QColor(210, 180, 120));
    painter.end();
    return TransactionPhoto::store(picture, documentsPath);
}

// The ledger: two accounts opened at the extremes, long-named categories
// (a parent and its child), payees (one of the longest), and in March 2015
// (the fixed "now" is March 10) expenses (the first with a photo), incomes
// (one with the longest memo, from the longest payee), a transfer and a
// split of the largest amount (a part with the longest memo), old-style
// budgets with a move between them and a new-style one, bills due (so the
// reminder greets the launch, one with the longest memo) and one paid (its
// payment with the longest memo).
void fillLedger(Context& c, Setting& settings, const QString& currency, const QString& photo)
{
    settings.setCurrency(currency);
    settings.setAccDRstring(QStringLiteral("This Month"));
    settings.setCateDRstring(QStringLiteral("This Month"));
    settings.setBudgetNewStyle(false);
    const QList<AccountType*> types = c.fetch<AccountType>();
    auto account = [&](const char* name, double opening) {
        auto* a = c.insert<Accounts>();
        a->setAccName(sixty(name));
        a->setAmount(opening);
        a->setDateTime(QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
        a->setAccountType(types.isEmpty() ? nullptr : types.first());
        return a;
    };
    Accounts* checking = account("Everyday Checking", kMost);
    Accounts* card = account("Platinum Rewards Credit Card", -kMost);
    auto category = [&](const char* name, const char* type, Category* parent = nullptr) {
        auto* k = c.insert<Category>();
        k->setCategoryName(parent ? parent->categoryName() + QStringLiteral(":") + sixty(name) : sixty(name));
        k->setCategoryType(QString::fromLatin1(type));
        return k;
    };
    Category* home = category("Household Maintenance", "EXPENSE");
    Category* repairs = category("Repairs", "EXPENSE", home);
    Category* food = category("Groceries and Dining Out", "EXPENSE");
    Category* salary = category("Salary from Acme Employer Incorporated", "INCOME");
    auto payee = [&](const char* name) {
        auto* p = c.insert<Payee>();
        p->setName(sixty(name));
        return p;
    };
    Payee* mall = payee("Mall of the Emirates Downtown");
    Payee* employer = payee("Acme Employer Incorporated");
    employer->setName(longestPayee());
    auto add = [&](const char* kind, double amount, int day, Accounts* from, Accounts* to, Category* k, Payee* p) {
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(kind));
        t->setAmount(amount);
        t->setDateTime(on(day));
        t->setCategory(k);
        t->setPayee(p);
        t->setNotes(sixty("Saving up for the summer holiday by the sea"));
        t->setRecurringType(QStringLiteral("No Recurring"));
        if (QLatin1String(kind) == QLatin1String("income")) {
            t->setIncomeAccount(from);
        } else {
            t->setExpenseAccount(from);
            t->setIncomeAccount(to);
        }
        return t;
    };
    add("expense", kMost, 1, checking, nullptr, food, mall)->setPhotoName(photo);
    add("income", kMost, 2, checking, nullptr, salary, employer)->setNotes(longestMemo());
    // Every budget lists an expense with a photo, whichever of its rows a
    // walk opens first (a walk that saves an editor may move a row away).
    add("expense", kMost, 3, card, nullptr, repairs, mall)->setPhotoName(photo);
    add("transfer", kMost, 4, checking, card, nullptr, nullptr);
    Transaction* split = add("expense", kMost, 5, card, nullptr, nullptr, mall);
    Transaction* part = add("expense", 5000000, 5, card, nullptr, food, mall);
    part->setParTransaction(split);
    part->setNotes(longestMemo());
    add("expense", 4999999.99, 5, card, nullptr, home, mall)->setParTransaction(split);

    auto budget = [&](Category* k, bool isNew) {
        auto* bt = c.insert<BudgetTemplate>();
        bt->setCategory(k);
        bt->setAmount(kMost);
        bt->setIsNew(isNew);
        bt->setCycleType(QStringLiteral("Monthly"));
        bt->setStartDate(on(1));
        auto* period = c.insert<BudgetItem>();
        period->setAmount(kMost);
        period->setStartDate(on(1));
        period->setEndDate(QDateTime(QDate(2015, 3, 31), QTime(23, 59, 59)));
        period->setIsCurrent(true);
        bt->addBudgetItemsObject(period);
        return period;
    };
    BudgetItem* foodBudget = budget(food, false);
    BudgetItem* homeBudget = budget(home, false);
    // Two new-style ones, so that money can move between them.
    budget(repairs, true);
    budget(category("Transport and Commuting", "EXPENSE"), true);
    auto* moved = c.insert<BudgetTransfer>();
    moved->setAmount(kMost);
    moved->setDateTime(on(7));
    moved->setFromBudget(foodBudget);
    moved->setToBudget(homeBudget);

    auto bill = [&](const char* name, const char* type, int day, const char* remind) {
        auto* b = c.insert<BillRule>();
        b->setName(sixty(name));
        b->setCycle(QStringLiteral("Monthly"));
        b->setIsRule(true);
        b->setBillType(QString::fromLatin1(type));
        b->setRemind(QString::fromLatin1(remind));
        b->setStartDate(on(day));
        b->setAmountDue(kMost);
        b->setFromAccount(checking);
        b->setCategory(type == QLatin1String("expense") ? home : salary);
        b->setPayees(type == QLatin1String("expense") ? mall : employer);
        return b;
    };
    BillRule* electricity = bill("Payment of Electricity and Water", "expense", 8, "None");
    // The electricity of March 8 is paid, as the pay screen records it.
    BillRule* paid = BillPaymentRecords::recordForOccurrence(c, electricity, on(8));
    Transaction* payment = add("expense", kMost, 8, checking, nullptr, home, mall);
    payment->setNotes(longestMemo());
    BillPaymentRecords::addPayment(paid, payment, Money::fromAmount(kMost), on(8));
    bill("Refund of the Deposit", "income", 9, "None")->setNotes(longestMemo());
    bill("Rent of the Apartment", "expense", 11, "1 day before");
}

// The screens a phone walk puts on display as it opens a transaction from a
// list and every choice of its editor, with the shell around them.
QStringList phoneTransactionScreens()
{
    return {
        QStringLiteral("BillPayViewController"),
        QStringLiteral("CategoryEditViewController"),
        QStringLiteral("CategoryPicker"),
        QStringLiteral("DetailPayeeViewController"),
        QStringLiteral("NavigationController"),
        QStringLiteral("NotesEditor"),
        QStringLiteral("NotesViewController"),
        QStringLiteral("PayeeEditViewController"),
        QStringLiteral("PayeePicker"),
        QStringLiteral("PickerScreen"),
        QStringLiteral("RemindListController"),
        QStringLiteral("RemindViewController"),
        QStringLiteral("SelectImageViewController"),
        QStringLiteral("SplitEditorScreen"),
        QStringLiteral("TabBarController"),
        QStringLiteral("TodayOverViewController"),
        QStringLiteral("TranOrBillCategorySelectViewController"),
        QStringLiteral("TransacationEditViewController"),
        QStringLiteral("TransacationSplitViewController"),
        QStringLiteral("TransactionEditScreen"),
        QStringLiteral("TranscationPayeeSelectViewController"),
        QStringLiteral("TranscationSpliteCategorySelectViewController"),
        QStringLiteral("ViewController"),
    };
}

// A new transaction's walk: the editor's screens but the photo's (a new
// transaction has none yet), and the quick entry it starts from.
QStringList phoneNewTransactionScreens()
{
    QStringList screens = phoneTransactionScreens();
    screens.removeAll(QStringLiteral("SelectImageViewController"));
    return screens + QStringList{
                         QStringLiteral("ParentCategorySelectViewController"),
                         QStringLiteral("QuickEntryScreen"),
                         QStringLiteral("TranscactionQuickEditViewController"),
                     };
}

// The screen classes each walk must put on display (with the classes they
// derive from); every screen class of the program is on one of these lists
// or on the short list of those nothing opens.
const QMap<QString, QStringList>& walkScreens()
{
    static const QMap<QString, QStringList> walks{
        {QStringLiteral("tablet accounts"),
         {
             QStringLiteral("AccountEditViewController"),
             QStringLiteral("AccountTypeEditViewController"),
             QStringLiteral("AccountTypeViewController"),
             QStringLiteral("CategoryEditViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PayeePicker"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("QuickEntryScreen"),
             QStringLiteral("SelectImageViewController"),
             QStringLiteral("SplitEditorScreen"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("TransactionEditScreen"),
             QStringLiteral("TranscationSpliteCategorySelectViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("ipad_AccountEditViewController"),
             QStringLiteral("ipad_AccountTypeEditViewController"),
             QStringLiteral("ipad_AccountTypeViewController"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_AccountViewController_V"),
             QStringLiteral("ipad_CategoryEditViewController"),
             QStringLiteral("ipad_MainViewController"),
             QStringLiteral("ipad_NotesViewController"),
             QStringLiteral("ipad_ParentCategorySelectViewController"),
             QStringLiteral("ipad_PayeeEditViewController"),
             QStringLiteral("ipad_TransacationEditViewController"),
             QStringLiteral("ipad_TransacationSplitViewController"),
             QStringLiteral("ipad_TranscactionQuickEditViewController"),
             QStringLiteral("ipad_TranscationCategorySelectViewController"),
             QStringLiteral("ipad_TranscationPayeeSelectViewController"),
             QStringLiteral("ipad_TranscationSpliteCategorySelectViewController"),
         }},
        {QStringLiteral("tablet spending"),
         {
             QStringLiteral("NavigationController"),
             QStringLiteral("SpendingTransactionsPopover"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_CategoryTransactionViewController"),
             QStringLiteral("ipad_CategoryViewController"),
             QStringLiteral("ipad_DateRangeTransactionCompareSelectViewController"),
             QStringLiteral("ipad_DateRangeTransactionCompareViewController"),
             QStringLiteral("ipad_DateRangeTransactionViewController"),
             QStringLiteral("ipad_MainViewController"),
         }},
        {QStringLiteral("tablet budgets"),
         {
             QStringLiteral("BudgetCategoryTableListSelectViewController"),
             QStringLiteral("BudgetEditScreen"),
             QStringLiteral("BudgetHistoryEditViewController"),
             QStringLiteral("CategoryEditViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PayeePicker"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("QuickEntryScreen"),
             QStringLiteral("SelectImageViewController"),
             QStringLiteral("SplitEditorScreen"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("TransactionEditScreen"),
             QStringLiteral("TranscationSpliteCategorySelectViewController"),
             QStringLiteral("TransferViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_BudgetEditViewController"),
             QStringLiteral("ipad_BudgetViewController"),
             QStringLiteral("ipad_BudgetViewController_V"),
             QStringLiteral("ipad_CategoryEditViewController"),
             QStringLiteral("ipad_CategoryTableListSelectViewController"),
             QStringLiteral("ipad_MainViewController"),
             QStringLiteral("ipad_NotesViewController"),
             QStringLiteral("ipad_PayeeEditViewController"),
             QStringLiteral("ipad_TransacationEditViewController"),
             QStringLiteral("ipad_TransacationSplitViewController"),
             QStringLiteral("ipad_TranscactionQuickEditViewController"),
             QStringLiteral("ipad_TranscationCategorySelectViewController"),
             QStringLiteral("ipad_TranscationPayeeSelectViewController"),
             QStringLiteral("ipad_TranscationSpliteCategorySelectViewController"),
         }},
        {QStringLiteral("tablet new-style budgets"),
         {
             QStringLiteral("BudgetEditViewController_New"),
             QStringLiteral("BudgetSetUpViewController"),
             QStringLiteral("CategoryEditViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PayeePicker"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("QuickEntryScreen"),
             QStringLiteral("SplitEditorScreen"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("TransactionEditScreen"),
             QStringLiteral("TranscationSpliteCategorySelectViewController"),
             QStringLiteral("TransferViewController_NS"),
             QStringLiteral("ViewController"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_BudgetEditViewController_New"),
             QStringLiteral("ipad_BudgetSelTransactionViewController"),
             QStringLiteral("ipad_BudgetSetUpViewController"),
             QStringLiteral("ipad_BudgetViewController"),
             QStringLiteral("ipad_CategoryEditViewController"),
             QStringLiteral("ipad_MainViewController"),
             QStringLiteral("ipad_NotesViewController"),
             QStringLiteral("ipad_PayeeEditViewController"),
             QStringLiteral("ipad_TransacationEditViewController"),
             QStringLiteral("ipad_TransacationSplitViewController"),
             QStringLiteral("ipad_TranscactionQuickEditViewController"),
             QStringLiteral("ipad_TranscationCategorySelectViewController"),
             QStringLiteral("ipad_TranscationPayeeSelectViewController"),
             QStringLiteral("ipad_TranscationSpliteCategorySelectViewController"),
         }},
        {QStringLiteral("tablet bills"),
         {
             QStringLiteral("BillDatePicker"),
             QStringLiteral("BillEditScreen"),
             QStringLiteral("BillPayViewController"),
             QStringLiteral("CategoryEditViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PayeePicker"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("WheelPicker"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_BillEditViewController"),
             QStringLiteral("ipad_BillPayViewController"),
             QStringLiteral("ipad_BillsViewController"),
             QStringLiteral("ipad_CategoryEditViewController"),
             QStringLiteral("ipad_DatePickerViewController"),
             QStringLiteral("ipad_DateSelBillsViewController"),
             QStringLiteral("ipad_MainViewController"),
             QStringLiteral("ipad_NotesViewController"),
             QStringLiteral("ipad_PayeeEditViewController"),
             QStringLiteral("ipad_PaymentViewController"),
             QStringLiteral("ipad_PickerSelectViewController"),
             QStringLiteral("ipad_TranscationCategorySelectViewController"),
             QStringLiteral("ipad_TranscationPayeeSelectViewController"),
         }},
        {QStringLiteral("tablet reports"),
         {
             QStringLiteral("NavigationController"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("ReportDateRangeList"),
             QStringLiteral("ReportPickerScreen"),
             QStringLiteral("ReportSelectAccountViewController"),
             QStringLiteral("ReportSelectBudgetViewController"),
             QStringLiteral("ReportSelectCategoryViewController"),
             QStringLiteral("SetDateRangeViewController"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_MainViewController"),
             QStringLiteral("ipad_ReportControlPanelViewController"),
             QStringLiteral("ipad_ReportViewController"),
         }},
        {QStringLiteral("tablet lock, search and settings"),
         {
             QStringLiteral("AlertPasscodeViewController"),
             QStringLiteral("BackUpAndRestoreViewController"),
             QStringLiteral("CategoryEditViewController"),
             QStringLiteral("CategoryIconViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("CurrencyTypeViewController"),
             QStringLiteral("EmailViewController"),
             QStringLiteral("HelpViewController"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("ParentCategoryPicker"),
             QStringLiteral("PasscodeEntryScreen"),
             QStringLiteral("PasscodeLockScreen"),
             QStringLiteral("PasscodeReenterViewController"),
             QStringLiteral("PasscodeSettingViewController"),
             QStringLiteral("PasscodeViewController"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PayeePicker"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("RemindListController"),
             QStringLiteral("SearchResultsScreen"),
             QStringLiteral("SelectImageViewController"),
             QStringLiteral("SettingCategoryViewController"),
             QStringLiteral("SettingGeneralViewController"),
             QStringLiteral("SettingPayeeViewController"),
             QStringLiteral("SplitEditorScreen"),
             QStringLiteral("TabletModuleViewController"),
             QStringLiteral("TransactionEditScreen"),
             QStringLiteral("TranscationSpliteCategorySelectViewController"),
             QStringLiteral("VRSplitViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("ipad_AccountViewController"),
             QStringLiteral("ipad_AlertPasscodeViewController"),
             QStringLiteral("ipad_CategoryEditViewController"),
             QStringLiteral("ipad_CurrencyTypeViewController"),
             QStringLiteral("ipad_EmailViewController"),
             QStringLiteral("ipad_HelpViewController"),
             QStringLiteral("ipad_MainViewController"),
             QStringLiteral("ipad_NotesViewController"),
             QStringLiteral("ipad_PasscodeEnterViewController"),
             QStringLiteral("ipad_PasscodeReenterViewController"),
             QStringLiteral("ipad_PasscodeSettingViewController"),
             QStringLiteral("ipad_PasscodeViewController"),
             QStringLiteral("ipad_PayeeEditViewController"),
             QStringLiteral("ipad_RemindViewController"),
             QStringLiteral("ipad_SearchViewController"),
             QStringLiteral("ipad_SettingCategoryEditViewController"),
             QStringLiteral("ipad_SettingCategoryViewController"),
             QStringLiteral("ipad_SettingGeneralViewController"),
             QStringLiteral("ipad_SettingParentCategorySelectViewController"),
             QStringLiteral("ipad_SettingPayeeCategorySelectViewController"),
             QStringLiteral("ipad_SettingPayeeEditViewController"),
             QStringLiteral("ipad_SettingPayeeNotesViewController"),
             QStringLiteral("ipad_SettingPayeeViewController"),
             QStringLiteral("ipad_SettingSupportsViewController"),
             QStringLiteral("ipad_SettingViewController"),
             QStringLiteral("ipad_TransacationEditViewController"),
             QStringLiteral("ipad_TransacationSplitViewController"),
             QStringLiteral("ipad_TranscationCategorySelectViewController"),
             QStringLiteral("ipad_TranscationPayeeSelectViewController"),
             QStringLiteral("ipad_TranscationSpliteCategorySelectViewController"),
         }},
        {QStringLiteral("phone overview"),
         {
             QStringLiteral("BackUpAndRestoreViewController"),
             QStringLiteral("BillPayViewController"),
             QStringLiteral("BudgetCategoryTableListSelectViewController"),
             QStringLiteral("BudgetDetailViewController"),
             QStringLiteral("BudgetEditScreen"),
             QStringLiteral("BudgetEditViewController"),
             QStringLiteral("BudgetHistoryViewController"),
             QStringLiteral("BudgetViewController"),
             QStringLiteral("CurrencyTypeViewController"),
             QStringLiteral("CustomDateRangeViewController"),
             QStringLiteral("CustomDateRangeViewController_iPhone"),
             QStringLiteral("EmailViewController"),
             QStringLiteral("HelpViewController"),
             QStringLiteral("NavigationController"),
             QStringLiteral("OvreDaySelMoxViewController"),
             QStringLiteral("PDFPreviewController"),
             QStringLiteral("PasscodeEntryScreen"),
             QStringLiteral("PasscodeSettingViewController"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("PickerSelectViewController"),
             QStringLiteral("RemindListController"),
             QStringLiteral("RemindViewController"),
             QStringLiteral("RepBillFilterViewController"),
             QStringLiteral("RepBudgetFilterViewController"),
             QStringLiteral("RepCashflowFilterViewController"),
             QStringLiteral("RepFilterScreen"),
             QStringLiteral("RepRangeFilterScreen"),
             QStringLiteral("RepSelectAccountViewController_iPhone"),
             QStringLiteral("RepSelectBudgetViewController_iPhone"),
             QStringLiteral("RepSelectCategoryViewController_iPhone"),
             QStringLiteral("RepTransactionFilterViewController"),
             QStringLiteral("ReportDateRangeList"),
             QStringLiteral("ReportPickerScreen"),
             QStringLiteral("ReportViewController"),
             QStringLiteral("SetDateRangeViewController_iPhone"),
             QStringLiteral("SettingCategoryViewController"),
             QStringLiteral("SettingGeneralViewController"),
             QStringLiteral("SettingPayeeViewController"),
             QStringLiteral("SettingViewController"),
             QStringLiteral("TabBarController"),
             QStringLiteral("TodayOverViewController"),
             QStringLiteral("TransferViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("WheelPicker"),
         }},
        {QStringLiteral("phone overview, new-style budgets"),
         {
             QStringLiteral("BackUpAndRestoreViewController"),
             QStringLiteral("BillPayViewController"),
             QStringLiteral("BudgetDetailViewController"),
             QStringLiteral("BudgetEditViewController_New"),
             QStringLiteral("BudgetSetUpViewController"),
             QStringLiteral("BudgetViewController"),
             QStringLiteral("CurrencyTypeViewController"),
             QStringLiteral("CustomDateRangeViewController"),
             QStringLiteral("CustomDateRangeViewController_iPhone"),
             QStringLiteral("EmailViewController"),
             QStringLiteral("HelpViewController"),
             QStringLiteral("NavigationController"),
             QStringLiteral("OvreDaySelMoxViewController"),
             QStringLiteral("PasscodeEntryScreen"),
             QStringLiteral("PasscodeSettingViewController"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("RemindListController"),
             QStringLiteral("RemindViewController"),
             QStringLiteral("RepFilterScreen"),
             QStringLiteral("RepRangeFilterScreen"),
             QStringLiteral("RepSelectAccountViewController_iPhone"),
             QStringLiteral("RepSelectCategoryViewController_iPhone"),
             QStringLiteral("RepTransactionFilterViewController"),
             QStringLiteral("ReportDateRangeList"),
             QStringLiteral("ReportPickerScreen"),
             QStringLiteral("ReportViewController"),
             QStringLiteral("SetDateRangeViewController_iPhone"),
             QStringLiteral("SettingCategoryViewController"),
             QStringLiteral("SettingGeneralViewController"),
             QStringLiteral("SettingPayeeViewController"),
             QStringLiteral("SettingViewController"),
             QStringLiteral("TabBarController"),
             QStringLiteral("TodayOverViewController"),
             QStringLiteral("TranscationSpliteCategorySelectViewController"),
             QStringLiteral("ViewController"),
         }},
        {QStringLiteral("phone accounts"),
         phoneTransactionScreens() + QStringList{
                                QStringLiteral("AccountEditViewController"),
                                QStringLiteral("AccountTranscationViewController"),
                                QStringLiteral("AccountsViewController"),
                                }},
        {QStringLiteral("phone spending"),
         phoneTransactionScreens() + QStringList{
                                QStringLiteral("CategoryExpenseViewController"),
                                QStringLiteral("ExpenseViewController"),
                                }},
        {QStringLiteral("phone bills"),
         {
             QStringLiteral("BillDatePicker"),
             QStringLiteral("BillEditScreen"),
             QStringLiteral("BillEditViewController"),
             QStringLiteral("BillPayViewController"),
             QStringLiteral("BillPayeeSelectViewController"),
             QStringLiteral("BillsViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("DatePickerViewController"),
             QStringLiteral("DetailPayeeViewController"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("NotesViewController"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PayeePicker"),
             QStringLiteral("PaymentViewController"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("PickerSelectViewController"),
             QStringLiteral("RemindListController"),
             QStringLiteral("RemindViewController"),
             QStringLiteral("TabBarController"),
             QStringLiteral("TodayOverViewController"),
             QStringLiteral("TranOrBillCategorySelectViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("WheelPicker"),
         }},
        {QStringLiteral("phone lock and settings"),
         {
             QStringLiteral("AlertPasscodeViewController"),
             QStringLiteral("BackUpAndRestoreViewController"),
             QStringLiteral("CategoryEditViewController"),
             QStringLiteral("CategoryIconViewController"),
             QStringLiteral("CategoryPicker"),
             QStringLiteral("CurrencyTypeViewController"),
             QStringLiteral("EmailViewController"),
             QStringLiteral("HelpViewController"),
             QStringLiteral("NavigationController"),
             QStringLiteral("NotesEditor"),
             QStringLiteral("ParentCategoryPicker"),
             QStringLiteral("PasscodeEntryScreen"),
             QStringLiteral("PasscodeLockScreen"),
             QStringLiteral("PasscodeViewController"),
             QStringLiteral("PayeeEditViewController"),
             QStringLiteral("PickerScreen"),
             QStringLiteral("SettingCategoryEditViewController"),
             QStringLiteral("SettingCategorySelectViewController"),
             QStringLiteral("SettingCategoryViewController"),
             QStringLiteral("SettingGeneralViewController"),
             QStringLiteral("SettingNotesViewController"),
             QStringLiteral("SettingParentCategorySelectViewController"),
             QStringLiteral("SettingPayeeEditViewController"),
             QStringLiteral("SettingPayeeViewController"),
             QStringLiteral("SettingViewController"),
             QStringLiteral("TabBarController"),
             QStringLiteral("TodayOverViewController"),
             QStringLiteral("ViewController"),
             QStringLiteral("passcodeEnterViewController"),
         }},
        {QStringLiteral("phone new transaction"),
         phoneNewTransactionScreens()},
    };
    return walks;
}

// Screens that nothing in the program opens, with the reason.
const QMap<QString, QString>& screensNothingOpens()
{
    static const QMap<QString, QString> unreachable{
        {QStringLiteral("ipad_CategoryMoveViewController"),
         QStringLiteral("no screen opens the move to another category; it is tested on its own")},
        {QStringLiteral("SearchViewController"),
         QStringLiteral("the phone's stand-alone search: no screen opens it (the tablet's search is its own class)")},
    };
    return unreachable;
}

template <class Fixture>
class ScreenSweep : public Fixture
{
protected:
    ScreenSweep()
    {
        SweepRecord::heldPopovers() = [this] {
            QList<Popover*> held;
            if (this->delegate)
                for (int level = 0; level < ShellPresenter::LevelCount; ++level)
                    held.append(this->delegate->presenter().popoverAt(ShellPresenter::Level(level)));
            return held;
        };
    }
    ~ScreenSweep() override { SweepRecord::heldPopovers() = nullptr; }

    // The ledger, made by an earlier run; with a passcode, the lock greets
    // the launches that follow.
    void makeLedger(const QString& currency, const QString& passcode = QString(), bool newStyleBudgets = false)
    {
        this->launch();
        Context& c = this->context();
        Setting& settings = *this->delegate->settings;
        const QString photo = storedPhoto(this->documents());
        ASSERT_FALSE(photo.isEmpty());
        ASSERT_TRUE(this->delegate->actions.perform([&] {
            fillLedger(c, settings, currency, photo);
            settings.setPasscode(passcode);
            settings.setBudgetNewStyle(newStyleBudgets);
        }));
        this->quit();
    }

    void look(const QString& where)
    {
        this->settle();
        sweep.look(where, this->window(), this->kept());
    }

    // The screens the delegate keeps apart from the window's: the lock and
    // the phone's reminder.
    QList<ViewController*> kept()
    {
        if constexpr (std::is_same_v<Fixture, PhoneShellTest>)
            return {this->delegate->enterView.data(), this->delegate->remindController.data()};
        else
            return {this->delegate->iPasscodeEnterViewController.data()};
    }

    // The hints laid over a screen at its first showing are read (looked
    // at) and closed, as a person does before using the screen.
    void closeGuides(const QString& where)
    {
        for (GuideOverlay* guide : this->window().template findChildren<GuideOverlay*>())
            if (guide->isVisible()) {
                look(where + QStringLiteral(", its hints"));
                clickThroughTheWindow(guide->button());
                this->settle();
            }
    }

    // The notes the launch leaves open (a budget's new cycle), each looked
    // at and answered, newest first, as a person does before going on.
    void answerNotes(const QString& where)
    {
        for (int left = int(PromptView::openPrompts().size()); left > 0; --left) {
            look(where + QStringLiteral(", a note"));
            PromptView::openPrompts().last()->dismiss();
            this->settle();
        }
    }

    // Where the window stands: what is presented, the popovers open and the
    // depth of each navigation on display, to go back to.
    struct Mark
    {
        QList<QPointer<ViewController>> presented;
        QList<QPointer<Popover>> popovers;
        QList<QPair<QPointer<NavigationController>, int>> stacks;
    };

    Mark mark()
    {
        Mark m;
        for (ViewController* screen : this->window().presentedViewControllers())
            m.presented.append(screen);
        for (Popover* popover : SweepRecord::openPopovers(this->window()))
            m.popovers.append(popover);
        for (ViewController* screen : SweepRecord::screensOnDisplay(this->window(), this->kept()))
            if (auto* navigation = qobject_cast<NavigationController*>(screen))
                m.stacks.append({navigation, int(navigation->viewControllers().size())});
        return m;
    }

    // Closes what opened since `m`: prompts unanswered, popovers, presented
    // screens, and pushed screens popped.
    void goBack(const Mark& m)
    {
        for (int round = 0; round < 4; ++round) {
            for (PromptView* prompt : PromptView::openPrompts())
                prompt->dismiss();
            this->settle();
            for (Popover* popover : SweepRecord::openPopovers(this->window()))
                if (!m.popovers.contains(popover))
                    popover->dismissPopoverAnimated(false);
            this->settle();
            const QList<ViewController*> presented = this->window().presentedViewControllers();
            for (auto it = presented.crbegin(); it != presented.crend(); ++it)
                if (!m.presented.contains(*it))
                    (*it)->dismissModal(false);
            this->settle();
            for (const auto& [navigation, depth] : m.stacks)
                while (navigation && navigation->viewControllers().size() > depth)
                    navigation->pop(false);
            this->settle();
        }
        // A dialog (a photo's file) closes with the screen that opened it;
        // one left over its screen's going is closed here. While its screen
        // stays, it stays open over it, as the person's choice is awaited.
        for (QDialog* dialog : SweepRecord::openDialogs())
            if (!dialog->parentWidget() || !dialog->parentWidget()->isVisible())
                dialog->reject();
    }

    QSet<ViewController*> shownNow()
    {
        const QList<ViewController*> shown = SweepRecord::screensOnDisplay(this->window(), this->kept());
        return QSet<ViewController*>(shown.begin(), shown.end());
    }

    // The things a person could click on `screen`: its rows and its visible
    // buttons, each a function that clicks it through the window and says
    // what it clicked.
    QList<std::pair<QString, std::function<bool()>>> clickables(ViewController* screen, int rowsPerSection,
                                                                bool top, bool editing)
    {
        QList<std::pair<QString, std::function<bool()>>> found;
        QWidget* view = screen->view();
        QList<TableView*> tables = view->findChildren<TableView*>();
        if (auto* itself = qobject_cast<TableView*>(view))
            tables.prepend(itself);
        // A currency chosen would change the sign the walk is made for.
        if (screenClassName(screen).endsWith(QLatin1String("CurrencyTypeViewController")))
            tables.clear();
        for (TableView* table : tables) {
            if (!table->isVisible())
                continue;
            QPointer<TableView> guarded(table);
            // The first rows of each section and its last (a list's own
            // row at its end: Custom, Add).
            for (int section = 0; section < table->numberOfSections(); ++section)
                for (int row = 0, rows = table->numberOfRowsInSection(section); row < rows;
                     row = row + 1 < rowsPerSection || row + 1 == rows ? row + 1 : rows - 1)
                    found.append({QStringLiteral("row %1.%2").arg(section).arg(row), [guarded, section, row] {
                                      if (!guarded || !guarded->isVisible()
                                          || section >= guarded->numberOfSections()
                                          || row >= guarded->numberOfRowsInSection(section))
                                          return false;
                                      clickRowThroughTheWindow(guarded, IndexPath::forRow(row, section));
                                      return true;
                                  }});
        }
        // The buttons that close the screen go last, so that the others are
        // still there to click: those named so, and the bar's left one
        // (mostly Back; while the screen edits, its right one, Done).
        static const QRegularExpression closing(QStringLiteral("^(Done|Cancel|Back|Save|Close|OK)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        QList<QAbstractButton*> opening;
        QList<QAbstractButton*> closers;
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
            (closing.match(button->text()).hasMatch() ? closers : opening).append(button);
        if (NavigationController* navigation = screen->navigationController())
            if (navigation->topViewController() == screen) {
                QWidget* first = screen->navigationItem()->rightBarButton();
                QWidget* last = screen->navigationItem()->leftBarButton();
                if (editing)
                    std::swap(first, last);
                if (auto* button = qobject_cast<QAbstractButton*>(first))
                    opening.append(button);
                if (auto* button = qobject_cast<QAbstractButton*>(last))
                    closers.append(button);
            }
        auto add = [&](const QList<QAbstractButton*>& buttons) {
            for (QAbstractButton* button : buttons) {
                if (!button->isVisible() || !button->isEnabled() || !mayClick(button))
                    continue;
                // Buttons inside a table's rows are the rows' own, reached by
                // them, but for those of a table's first row (its edit button).
                TableView* inTable = qobject_cast<TableView*>(view);
                for (QWidget* up = button->parentWidget(); up && up != view; up = up->parentWidget())
                    if (auto* table = qobject_cast<TableView*>(up))
                        inTable = table;
                if (inTable && inTable->isAncestorOf(button)) {
                    if (inTable->numberOfSections() == 0 || inTable->numberOfRowsInSection(0) == 0)
                        continue;
                    const QRect first = inTable->rectForRowAtIndexPath(IndexPath::forRow(0, 0))
                                            .translated(0, -inTable->contentOffset());
                    if (!first.contains(button->mapTo(inTable->viewport(), button->rect().center())))
                        continue;
                }
                QPointer<QAbstractButton> guarded(button);
                const QString name = !button->accessibleName().isEmpty() ? button->accessibleName()
                    : !button->text().isEmpty()                          ? button->text()
                                                                         : button->objectName();
                found.append({QStringLiteral("\"%1\"").arg(name), [guarded] {
                                  if (!guarded || !guarded->isVisible() || !guarded->isEnabled())
                                      return false;
                                  clickThroughTheWindow(guarded);
                                  return true;
                              }});
            }
        };
        // A picker's row chooses and closes it: its buttons go first there.
        const QString name = screenClassName(screen);
        const bool picker = ScreenClasses::shared().withAncestors(name).contains(QStringLiteral("PickerScreen"))
            || name.endsWith(QLatin1String("TypeViewController"));
        if (top || !picker) {
            add(opening);
        } else {
            // Its rows from the last: the one that opens more (Custom…) is
            // often there, and the first that chooses ends the picker.
            auto rows = found;
            std::reverse(rows.begin(), rows.end());
            found.clear();
            add(opening);
            found += rows;
        }
        add(closers);
        return found;
    }

    // Brings a screen back as it stood when its clicks were planned (closed
    // and opened again by what opened it), or gives none.
    using Reopen = std::function<ViewController*()>;

    using Plan = QList<std::pair<QString, std::function<bool()>>>;

    // Opens a screen again by `reopen` and plans its clicks anew into
    // `plan`, with `index` moved to where its entry stands there: the
    // screen, or none when it or the entry did not come back.
    ViewController* planAgain(const Reopen& reopen, Plan& plan, qsizetype& index, int rowsPerSection, bool top,
                              bool editing)
    {
        if (!reopen)
            return nullptr;
        ViewController* again = reopen();
        if (!again || !again->isViewLoaded())
            return nullptr;
        this->settle();
        Plan replanned = clickables(again, rowsPerSection, top, editing);
        const qsizetype at = sameEntry(plan, index, replanned);
        if (at < 0)
            return nullptr;
        plan = std::move(replanned);
        index = at;
        return again;
    }

    // Where the entry `index` of `plan` stands in `again`, a plan of the
    // same screen opened anew: the same name, as many of that name before
    // it; -1 when it is not there.
    static qsizetype sameEntry(const Plan& plan, qsizetype index, const Plan& again)
    {
        const QString& name = plan.at(index).first;
        qsizetype before = 0;
        for (qsizetype i = 0; i < index; ++i)
            before += plan.at(i).first == name;
        for (qsizetype i = 0; i < again.size(); ++i)
            if (again.at(i).first == name && before-- == 0)
                return i;
        return -1;
    }

    // Clicks each row and button of `screen` in turn; whatever opens (a
    // screen, a popover, an alert) is looked at and explored `depth` - 1
    // levels further, then closed again.
    // A click that opens nothing but changes the screen's bar buttons (its
    // Edit, which brings an Add) has the screen explored again as it is
    // then, once (`editing`).
    // A click may hide controls planned after it (a date wheel takes the
    // keypad's place, a kind's settings another's): the screen is then
    // opened again by `reopen`, so that every control planned is clicked;
    // one that is gone even then is a fault.
    void explore(const QString& where, ViewController* screen, int depth, int rowsPerSection = 8, bool top = true,
                 bool editing = false, const Reopen& reopen = {})
    {
        if (depth <= 0 || !screen || !screen->isViewLoaded())
            return;
        closeGuides(where);
        Mark before = mark();
        QPointer<ViewController> guarded(screen);
        auto found = clickables(screen, rowsPerSection, top, editing);
        if (qEnvironmentVariableIsSet("SWEEP_DEBUG")) {
            std::cerr << where.toStdString() << " on " << screenClassName(screen).toStdString() << ":";
            for (const auto& c : found)
                std::cerr << " " << c.first.toStdString();
            std::cerr << "\n";
        }
        for (qsizetype index = 0; index < found.size(); ++index) {
            if (!guarded || !guarded->view()->isVisible())
                break;
            QSet<ViewController*> was = shownNow();
            int prompts = int(PromptView::openPrompts().size());
            QPointer<QWidget> left = guarded->navigationItem()->leftBarButton();
            QPointer<QWidget> right = guarded->navigationItem()->rightBarButton();
            bool clicked = found.at(index).second();
            if (!clicked)
                if (ViewController* again = planAgain(reopen, found, index, rowsPerSection, top, editing)) {
                    guarded = again;
                    before = mark();
                    was = shownNow();
                    prompts = int(PromptView::openPrompts().size());
                    left = guarded->navigationItem()->leftBarButton();
                    right = guarded->navigationItem()->rightBarButton();
                    clicked = found.at(index).second();
                }
            const QString what = found.at(index).first;
            const std::function<bool()> click = found.at(index).second;
            if (!clicked) {
                sweep.missedClick(where + QStringLiteral(" › ") + what);
                if (!guarded)
                    break;
                continue;
            }
            this->settle();
            const bool prompted = PromptView::openPrompts().size() > prompts;
            QList<ViewController*> opened;
            for (ViewController* s : SweepRecord::screensOnDisplay(this->window(), this->kept()))
                if (!was.contains(s))
                    opened.append(s);
            // A click that opens nothing may still change what the screen
            // shows (another account's register, another month): looked at
            // on the screen the walk began from.
            if (qEnvironmentVariableIsSet("SWEEP_DEBUG"))
                std::cerr << "  clicked " << what.toStdString() << " on " << (guarded ? screenClassName(guarded).toStdString() : std::string("(gone)"))
                          << ": " << opened.size() << " opened, visible " << (guarded && guarded->view()->isVisible()) << "\n";
            QStringList choices;
            if (prompted)
                if (auto* sheet = qobject_cast<ActionSheet*>(PromptView::openPrompts().last()))
                    choices = choicesOf(sheet);
            // What a click opened is opened again the same way (this screen
            // too, when that click's control has gone from it since).
            const auto openAgain = [this, &before, plan = found, index, reopen, rowsPerSection, top,
                                    editing](const std::function<bool()>& more) -> Reopen {
                return [this, &before, plan, index, reopen, rowsPerSection, top, editing,
                        more]() -> ViewController* {
                    goBack(before);
                    QSet<ViewController*> under = shownNow();
                    bool clicked = plan.at(index).second();
                    if (!clicked) {
                        Plan again = plan;
                        qsizetype at = index;
                        if (planAgain(reopen, again, at, rowsPerSection, top, editing)) {
                            before = mark();
                            under = shownNow();
                            clicked = again.at(at).second();
                        }
                    }
                    if (!clicked)
                        return nullptr;
                    this->settle();
                    if (more && !more())
                        return nullptr;
                    this->settle();
                    QList<ViewController*> shown;
                    for (ViewController* s : SweepRecord::screensOnDisplay(this->window(), this->kept()))
                        if (!under.contains(s))
                            shown.append(s);
                    return shown.isEmpty() ? nullptr : shown.last();
                };
            };
            if (!opened.isEmpty() || prompted || top) {
                const QString here = where + QStringLiteral(" › ") + what;
                look(here);
                closeGuides(here);
                if (!prompted && !opened.isEmpty())
                    explore(here, opened.last(), depth - 1, rowsPerSection, false, false, openAgain({}));
            }
            if (!editing && opened.isEmpty() && !prompted && guarded && guarded->view()->isVisible()
                && (guarded->navigationItem()->leftBarButton() != left
                    || guarded->navigationItem()->rightBarButton() != right)) {
                const QString here = where + QStringLiteral(" › ") + what;
                look(here);
                explore(here, guarded, depth, rowsPerSection, false, true);
            }
            goBack(before);
            // A menu's choices each open what they name: each is clicked
            // after opening the menu again.
            for (const QString& choice : std::as_const(choices)) {
                if (!guarded || !guarded->view()->isVisible() || !click())
                    break;
                this->settle();
                const QSet<ViewController*> under = shownNow();
                if (!clickPromptButton(choice))
                    break;
                this->settle();
                QList<ViewController*> chosen;
                for (ViewController* s : SweepRecord::screensOnDisplay(this->window(), this->kept()))
                    if (!under.contains(s))
                        chosen.append(s);
                const QString here = where + QStringLiteral(" › ") + what + QStringLiteral(" › \"%1\"").arg(choice);
                look(here);
                closeGuides(here);
                if (!chosen.isEmpty() && PromptView::openPrompts().isEmpty())
                    explore(here, chosen.last(), depth - 1, rowsPerSection, false, false,
                            openAgain([choice] { return clickPromptButton(choice); }));
                goBack(before);
            }
        }
    }

    // The choices of a menu the sweep may take: not its cancel, nor one
    // that throws records away.
    static QStringList choicesOf(const PromptView* sheet)
    {
        static const QRegularExpression discarding(QStringLiteral("delete|remove|restore|erase|reset|clear|discard"),
                                                   QRegularExpression::CaseInsensitiveOption);
        QStringList choices;
        for (int i = 0; i < sheet->numberOfButtons(); ++i)
            if (i != sheet->cancelButtonIndex() && !discarding.match(sheet->buttonTitleAtIndex(i)).hasMatch())
                choices.append(sheet->buttonTitleAtIndex(i));
        return choices;
    }

    // Clicks the button titled `title` of the newest prompt, as a person
    // does.
    static bool clickPromptButton(const QString& title)
    {
        if (PromptView::openPrompts().isEmpty())
            return false;
        for (QPushButton* button : PromptView::openPrompts().last()->findChildren<QPushButton*>())
            if (button->text() == title && button->isVisible()) {
                clickThroughTheWindow(button);
                return true;
            }
        return false;
    }

    // Reads the report PDFs written in the documents folder: one of each of
    // the four kinds, or a report went missing.
    void lookAtEveryReport()
    {
        const int read = sweep.lookAtPdfs(this->documents());
        if (read != 4)
            sweep.record(QStringLiteral("reports"),
                         {QStringLiteral("missing: %1 of the 4 kinds of report were written").arg(read)});
    }

    SweepRecord sweep;
};

// ---------------------------------------------------------------- tablet

class TabletSweep : public ScreenSweep<TabletShellTest>, public ::testing::WithParamInterface<QString>
{
protected:
    // Launches on the ledger in `orientation`, answers the reminder sheet by
    // looking at it, and opens the module of `button`.
    void openModule(Orientation orientation, ImageButton* ipad_MainViewController::*button)
    {
        launch(orientation);
        settle();
        look(QStringLiteral("launch"));
        if (!presented().isEmpty()) {
            explore(QStringLiteral("launch"), presented().last(), 1);
            goBack(Mark{});
        }
        answerNotes(QStringLiteral("launch"));
        clickThroughTheWindow(root().*button);
        settle();
    }

    // The module of `button` as a launch shows it, for a walk that must
    // click again what an earlier click of it hid: the reminder and the
    // notes of the launch were looked at already.
    ViewController* reopenModule(Orientation orientation, ImageButton* ipad_MainViewController::*button)
    {
        quit();
        launch(orientation);
        settle();
        goBack(Mark{});
        clickThroughTheWindow(root().*button);
        settle();
        return root().currentModule();
    }

    // `more` walks on from the module, in each orientation.
    void sweepModule(const char* name, ImageButton* ipad_MainViewController::*button, int depth,
                     bool newStyleBudgets = false, const std::function<void(const QString&)>& more = {})
    {
        makeLedger(GetParam(), QString(), newStyleBudgets);
        for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
            const QString where = QString::fromLatin1(name) + (isPortrait(orientation) ? QStringLiteral(", portrait")
                                                                                       : QStringLiteral(", landscape"));
            openModule(orientation, button);
            look(where);
            explore(where, root().currentModule(), depth, 8, true, false, [this, orientation, button] {
                return reopenModule(orientation, button);
            });
            if (more)
                more(where);
            quit();
        }
    }

    // Settings → General → Passcode → Change: the passcode, then a new one,
    // each typed, each step looked at; the new one is never typed twice, so
    // the passcode stays.
    void changePasscodeUntilItsSecondEntry(const QString& where, ViewController* general)
    {
        const Mark before = mark();
        auto* table = qobject_cast<TableView*>(general->view());
        if (!table)
            table = general->view()->findChild<TableView*>();
        ASSERT_NE(table, nullptr);
        clickRowThroughTheWindow(table, IndexPath::forRow(0, 0));
        settle();
        NavigationController* navigation = general->navigationController();
        ASSERT_NE(navigation, nullptr);
        auto* menu = navigation->topViewController();
        auto* menuTable = menu->view()->findChild<TableView*>();
        ASSERT_NE(menuTable, nullptr) << screenClassName(menu).toStdString();
        clickRowThroughTheWindow(menuTable, IndexPath::forRow(0, 1));
        settle();
        WindowKeyboard keyboard(&window());
        for (const char* digits : {"1234", "5678"}) {
            look(where);
            keyboard.type(QString::fromLatin1(digits));
            settle();
        }
        look(where);
        goBack(before);
    }
};

TEST_P(TabletSweep, Accounts)
{
    sweepModule("accounts", &ipad_MainViewController::accountModuleBtn, 4);
    sweep.report(walkScreens().value(QStringLiteral("tablet accounts")));
}

TEST_P(TabletSweep, Spending)
{
    sweepModule("spending", &ipad_MainViewController::categoryModuleBtn, 3);
    sweep.report(walkScreens().value(QStringLiteral("tablet spending")));
}

// The history's cards in every shade: the first budget gets the two months
// before its first, and its history is paged back, a look at each page,
// until an earlier period stands on the right, on the grey card.
TEST_P(TabletSweep, Budgets)
{
    sweepModule("budgets", &ipad_MainViewController::budgetModuleBtn, 3, false, [this](const QString& where) {
        auto* module = qobject_cast<ipad_BudgetViewController*>(root().currentModule());
        ASSERT_NE(module, nullptr);
        ASSERT_FALSE(module->state.budgetArray.isEmpty());
        BudgetTemplate* first = module->state.budgetArray.first().bt;
        ASSERT_TRUE(delegate->actions.perform([&] {
            for (int month = 1; month <= 2 && first->budgetItems().size() < 4; ++month) {
                auto* period = context().insert<BudgetItem>();
                period->setAmount(kMost);
                period->setStartDate(QDateTime(QDate(2015, month, 1), QTime(0, 0)));
                period->setEndDate(QDateTime(QDate(2015, month, 1).addMonths(1).addDays(-1), QTime(23, 59, 59)));
                first->addBudgetItemsObject(period);
                first->setStartDate(period->startDate().addMonths(1 - month));
            }
        }));
        settle();
        module->reloadNow();
        settle();
        for (int page = 1; page <= 2 && module->periodPanel.historyLeftBtn->isVisible(); ++page) {
            clickThroughTheWindow(module->periodPanel.historyLeftBtn);
            look(where + QStringLiteral(" › its history, %1 back").arg(page));
        }
    });
    sweep.report(walkScreens().value(QStringLiteral("tablet budgets")));
}

TEST_P(TabletSweep, NewStyleBudgets)
{
    sweepModule("new-style budgets", &ipad_MainViewController::budgetModuleBtn, 3, true);
    sweep.report(walkScreens().value(QStringLiteral("tablet new-style budgets")));
}

TEST_P(TabletSweep, Bills)
{
    // A day of the calendar with bills due lists them: the 11th, the rent.
    sweepModule("bills", &ipad_MainViewController::billsModuleBtn, 3, false, [this](const QString& where) {
        ASSERT_TRUE(root().iBillsViewController);
        const Mark before = mark();
        // The day's list, opened (again) by a click on the day.
        const auto openDay = [this, &before]() -> ViewController* {
            goBack(before);
            MoxTileView* day =
                root().iBillsViewController->calendarView()->gridView()->frontMonthView()->tileForDate(
                    MoxDate::dateForDay(11, 3, 2015));
            if (!day)
                return nullptr;
            clickThroughTheWindow(day);
            settle();
            for (Popover* popover : SweepRecord::openPopovers(window()))
                if (!before.popovers.contains(popover))
                    return popover->contentViewController();
            return nullptr;
        };
        ViewController* list = openDay();
        ASSERT_NE(list, nullptr);
        look(where + QStringLiteral(" › the 11th"));
        explore(where + QStringLiteral(" › the 11th"), list, 2, 8, false, false, openDay);
        goBack(before);
    });
    sweep.report(walkScreens().value(QStringLiteral("tablet bills")));
}

// The walk clicks what opens a screen; a report is written by its own
// button under the chosen kind, clicked here for every kind in landscape,
// where the settings stand beside the pages, so its PDF is looked at too.
TEST_P(TabletSweep, Reports)
{
    sweepModule("reports", &ipad_MainViewController::reportModuleBtn, 3);
    openModule(Orientation::Landscape, &ipad_MainViewController::reportModuleBtn);
    auto* reports = qobject_cast<ipad_ReportViewController*>(root().currentModule());
    ASSERT_NE(reports, nullptr);
    QPushButton* const generators[] = {reports->transcationGenReportBtn, reports->cashFlowGenReportBtn,
                                       reports->billGenReportBtn, reports->budgetGenReportBtn};
    for (int kind = 0; kind < 4; ++kind) {
        // The kind's settings, brought back after a click of the walk chose
        // another kind.
        const auto chooseKind = [&]() -> ViewController* {
            clickThroughTheWindow(reports->kindButton(kind));
            settle();
            return reports;
        };
        chooseKind();
        // The walk above saw the first kind's settings; the others' (the
        // budgets to choose, their ranges) are walked here.
        if (kind > 0)
            explore(QStringLiteral("reports, landscape, the settings of kind %1").arg(kind), reports, 2, 8, true,
                    false, chooseKind);
        chooseKind();
        clickThroughTheWindow(generators[kind]);
        settle();
        look(QStringLiteral("reports, landscape, a report of kind %1").arg(kind));
    }
    quit();
    lookAtEveryReport();
    sweep.report(walkScreens().value(QStringLiteral("tablet reports")));
}

TEST_P(TabletSweep, LockSearchAndSettings)
{
    makeLedger(GetParam(), QStringLiteral("1234"));
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        for (ImageButton* ipad_MainViewController::*button :
             {&ipad_MainViewController::searchModuleBtn, &ipad_MainViewController::settingModuleBtn}) {
            launch(orientation);
            look(QStringLiteral("the lock at launch"));
            ASSERT_TRUE(lockIsUp());
            typePasscode(QStringLiteral("1234"));
            settle();
            ASSERT_FALSE(lockIsUp());
            look(QStringLiteral("launch"));
            goBack(Mark{});
            clickThroughTheWindow(root().*button);
            settle();
            const QString where = QStringLiteral("%1, %2")
                                      .arg(button == &ipad_MainViewController::searchModuleBtn ? "search" : "settings",
                                           isPortrait(orientation) ? "portrait" : "landscape");
            look(where);
            if (!presented().isEmpty()) {
                // The page beside the settings' menu first: a row of the
                // menu puts another page in its place.
                for (ViewController* screen : SweepRecord::screensOnDisplay(window(), kept()))
                    if (screenClassName(screen) == QLatin1String("ipad_SettingGeneralViewController")) {
                        look(where + QStringLiteral(" › General"));
                        explore(where + QStringLiteral(" › General"), screen, 3, 8, false);
                        changePasscodeUntilItsSecondEntry(where + QStringLiteral(" › General › Passcode"), screen);
                    }
                explore(where, presented().last(), 3);
            }
            quit();
        }
    }
    sweep.report(walkScreens().value(QStringLiteral("tablet lock, search and settings")));
}

INSTANTIATE_TEST_SUITE_P(Signs, TabletSweep, ::testing::ValuesIn(sweepCurrencies()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return std::string("Sign") + std::to_string(info.index);
                         });

// ---------------------------------------------------------------- phone

class PhoneSweep : public ScreenSweep<PhoneShellTest>, public ::testing::WithParamInterface<QString>
{
protected:
    // Launches on the ledger: the bill reminder greets it, is looked at and
    // explored, then closed.
    void launchPastReminder()
    {
        launch();
        look(QStringLiteral("launch"));
        if (!presented().isEmpty()) {
            explore(QStringLiteral("launch"), topOf(presented().last()), 1);
            for (ViewController* screen : presented())
                screen->dismissModal(false);
            settle();
        }
        answerNotes(QStringLiteral("launch"));
    }

    static ViewController* topOf(ViewController* screen)
    {
        auto* navigation = qobject_cast<NavigationController*>(screen);
        return navigation && navigation->topViewController() ? navigation->topViewController() : screen;
    }

    // The overview's button titled `title`, on its screen or its bar.
    QAbstractButton* overviewButton(const QString& title)
    {
        clickThroughTheWindow(delegate->cusBudgetBtn);
        settle();
        ViewController* overview = delegate->todayOverViewController;
        QList<QAbstractButton*> buttons = overview->view()->findChildren<QAbstractButton*>();
        for (QWidget* bar : {overview->navigationItem()->leftBarButton(), overview->navigationItem()->rightBarButton()})
            if (auto* button = qobject_cast<QAbstractButton*>(bar))
                buttons.append(button);
        for (QAbstractButton* button : buttons)
            if ((button->text() == title || button->accessibleName() == title) && button->isVisible())
                return button;
        return nullptr;
    }

    template <class Screen>
    Screen* shown()
    {
        Screen* found = nullptr;
        for (ViewController* screen : SweepRecord::screensOnDisplay(window(), kept()))
            if (auto* one = qobject_cast<Screen*>(screen))
                found = one;
        return found;
    }

    // Overview → Budgets → a budget → its history, which the walk's depth
    // does not reach.
    void sweepBudgetHistory()
    {
        const Mark before = mark();
        QAbstractButton* budgets = overviewButton(QStringLiteral("Budgets"));
        ASSERT_NE(budgets, nullptr);
        clickThroughTheWindow(budgets);
        settle();
        auto* list = shown<BudgetViewController>();
        ASSERT_NE(list, nullptr);
        auto* table = list->view()->findChild<TableView*>();
        ASSERT_TRUE(table && table->numberOfSections() > 0 && table->numberOfRowsInSection(0) > 0);
        clickRowThroughTheWindow(table, IndexPath::forRow(0, 0));
        settle();
        auto* detail = shown<BudgetDetailViewController>();
        ASSERT_NE(detail, nullptr);
        clickThroughTheWindow(detail->historyBtn);
        settle();
        look(QStringLiteral("overview › Budgets › a budget › its history"));
        if (NavigationController* navigation = detail->navigationController())
            if (navigation->topViewController() != detail)
                explore(QStringLiteral("overview › Budgets › a budget › its history"), navigation->topViewController(),
                        1, 8, false);
        goBack(before);
    }

    // The overview's reports: each kind's filter with its pickers and
    // ranges, and the report it writes in its preview.
    void sweepReports()
    {
        QAbstractButton* report = overviewButton(QStringLiteral("Report"));
        ASSERT_NE(report, nullptr);
        clickThroughTheWindow(report);
        settle();
        ReportViewController* reports = nullptr;
        for (ViewController* screen : SweepRecord::screensOnDisplay(window(), kept()))
            if (auto* shown = qobject_cast<ReportViewController*>(screen))
                reports = shown;
        ASSERT_NE(reports, nullptr);
        QPointer<ReportViewController> guarded(reports);
        const Mark before = mark();
        for (ImageButton* ReportViewController::*kind :
             {&ReportViewController::expenseBtn, &ReportViewController::cfBtn, &ReportViewController::budgetBtn,
              &ReportViewController::billBtn}) {
            ASSERT_TRUE(guarded);
            clickThroughTheWindow(guarded->moduleBtn);
            settle();
            clickThroughTheWindow(guarded.data()->*kind);
            settle();
            auto* filter = qobject_cast<RepFilterScreen*>(guarded->navigationController()->topViewController());
            ASSERT_NE(filter, nullptr);
            const QString where = QStringLiteral("reports › ") + screenClassName(filter);
            look(where);
            const Mark atFilter = mark();
            QPointer<RepFilterScreen> shown(filter);
            clickThroughTheWindow(filter->generateButton);
            settle();
            look(where + QStringLiteral(" › the report"));
            goBack(atFilter);
            if (shown)
                explore(where, shown, 3, 8, false);
            goBack(before);
        }
        lookAtEveryReport();
    }

    // Opens the tab of `button` and explores its screen `depth` levels deep.
    void sweepTab(const char* name, ImageButton* AppDelegate_iPhone::*button, int depth, bool newStyleBudgets = false)
    {
        makeLedger(GetParam(), QString(), newStyleBudgets);
        launchPastReminder();
        clickThroughTheWindow(delegate.get()->*button);
        settle();
        const QString where = QString::fromLatin1(name);
        look(where);
        // A tab whose click hid another of its controls is opened again as
        // a launch shows it (its reminder and notes were looked at).
        explore(where, topOf(delegate->tabBarController->selectedViewController()), depth, 8, true, false,
                [this, button]() -> ViewController* {
                    quit();
                    launch();
                    for (ViewController* screen : presented())
                        screen->dismissModal(false);
                    settle();
                    goBack(Mark{});
                    clickThroughTheWindow(delegate.get()->*button);
                    settle();
                    return topOf(delegate->tabBarController->selectedViewController());
                });
    }
};

TEST_P(PhoneSweep, Overview)
{
    sweepTab("overview", &AppDelegate_iPhone::cusBudgetBtn, 4);
    sweepBudgetHistory();
    sweepReports();
    sweep.report(walkScreens().value(QStringLiteral("phone overview")));
}

TEST_P(PhoneSweep, OverviewWithNewStyleBudgets)
{
    sweepTab("overview, new-style budgets", &AppDelegate_iPhone::cusBudgetBtn, 4, true);
    sweep.report(walkScreens().value(QStringLiteral("phone overview, new-style budgets")));
}

TEST_P(PhoneSweep, Accounts)
{
    sweepTab("accounts", &AppDelegate_iPhone::cusAccountBtn, 4);
    sweep.report(walkScreens().value(QStringLiteral("phone accounts")));
}

TEST_P(PhoneSweep, Spending)
{
    sweepTab("spending", &AppDelegate_iPhone::cusTranBtn, 4);
    sweep.report(walkScreens().value(QStringLiteral("phone spending")));
}

TEST_P(PhoneSweep, Bills)
{
    sweepTab("bills", &AppDelegate_iPhone::cusBillBtn, 4);
    sweep.report(walkScreens().value(QStringLiteral("phone bills")));
}

TEST_P(PhoneSweep, LockAndSettings)
{
    makeLedger(GetParam(), QStringLiteral("1234"));
    launch();
    look(QStringLiteral("the lock at launch"));
    ASSERT_TRUE(lockIsUp());
    typePasscode(QStringLiteral("1234"));
    settle();
    ASSERT_FALSE(lockIsUp());
    for (ViewController* screen : presented())
        screen->dismissModal(false);
    settle();
    clickThroughTheWindow(delegate->todayOverViewController->navigationItem()->leftBarButton());
    settle();
    look(QStringLiteral("settings"));
    ASSERT_FALSE(presented().isEmpty());
    explore(QStringLiteral("settings"), topOf(presented().last()), 4);
    sweep.report(walkScreens().value(QStringLiteral("phone lock and settings")));
}

TEST_P(PhoneSweep, NewTransaction)
{
    makeLedger(GetParam());
    launchPastReminder();
    clickThroughTheWindow(delegate->cusAddTranBtn);
    settle();
    look(QStringLiteral("new transaction"));
    ASSERT_FALSE(presented().isEmpty());
    explore(QStringLiteral("new transaction"), topOf(presented().last()), 5);
    sweep.report(walkScreens().value(QStringLiteral("phone new transaction")));
}

INSTANTIATE_TEST_SUITE_P(Signs, PhoneSweep, ::testing::ValuesIn(sweepCurrencies()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return std::string("Sign") + std::to_string(info.index);
                         });

// Every screen class of the program is on a walk's list or on the list of
// those nothing opens, and each class those lists name is one of the
// program's: a new screen fails here until a walk puts it on display.
TEST(ScreenSweepCoverage, EveryScreenClassOfTheProgramIsOnAWalk)
{
    const QStringList program = ScreenClasses::shared().all();
    ASSERT_TRUE(program.contains(QStringLiteral("ipad_MainViewController"))
                && program.contains(QStringLiteral("TodayOverViewController")))
        << "the screen classes were not read from " << ZENTROVA_SOURCE_DIR;
    QSet<QString> named;
    for (const QStringList& screens : walkScreens())
        for (const QString& screen : screens)
            named.insert(screen);
    QStringList unknown;
    for (const QString& screen : named)
        if (!program.contains(screen))
            unknown.append(screen);
    for (auto it = screensNothingOpens().cbegin(); it != screensNothingOpens().cend(); ++it) {
        if (!program.contains(it.key()))
            unknown.append(it.key());
        if (named.contains(it.key()))
            ADD_FAILURE() << it.key().toStdString() << " is on a walk and on the list of screens nothing opens";
        named.insert(it.key());
    }
    unknown.sort();
    EXPECT_TRUE(unknown.isEmpty()) << "not screen classes of the program: " << unknown.join(QStringLiteral(", ")).toStdString();
    QStringList missing;
    for (const QString& screen : program)
        if (!named.contains(screen))
            missing.append(screen);
    EXPECT_TRUE(missing.isEmpty()) << "screen classes no walk puts on display: "
                                   << missing.join(QStringLiteral(", ")).toStdString();
}

} // namespace
