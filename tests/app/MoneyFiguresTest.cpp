// Figures at the size a ledger can reach (-9,999,999.99 and 9,999,999.99 in
// every kind of record, and the sums they make) on every screen of both
// devices that shows money: each money text shows whole, with its sign,
// inside its own box and clear of the texts beside it.
#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <optional>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountViewController.h"
#include "analysis/TodayOverViewController.h"
#include "analysis/ipad_CategoryCellDetail.h"
#include "analysis/ipad_CategoryViewController.h"
#include "bills/RemindViewController.h"
#include "bills/ipad_BillsViewController.h"
#include "budgets/ipad_BudgetCells.h"
#include "budgets/ipad_BudgetMonthPanel.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "kit/TabBarController.h"
#include "kit/TableView.h"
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
#include "screens/common/GuideOverlay.h"
#include "widgets/MoxGridView.h"
#include "widgets/MoxMonthView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxView.h"

namespace {

constexpr double kMost = 9999999.99;

QDateTime on(int day)
{
    return QDateTime(QDate(2015, 3, day), QTime(9, 0));
}

// Two accounts opened at the extremes, and in March 2015 (the fixed "now" is
// March 10) an expense, an income, a transfer and a split of the largest
// amount, a budget and a transfer between budgets of it, and a bill due
// and paid in full, and an income bill due and not yet received.
void fillLedger(Context& c, Setting& settings)
{
    settings.setAccDRstring(QStringLiteral("This Month"));
    settings.setCateDRstring(QStringLiteral("This Month"));
    settings.setBudgetNewStyle(false);
    auto account = [&](const char* name, double opening) {
        auto* a = c.insert<Accounts>();
        a->setAccName(QString::fromLatin1(name));
        a->setAmount(opening);
        a->setDateTime(QDateTime(QDate(2015, 1, 1), QTime(0, 0)));
        const QList<AccountType*> types = c.fetch<AccountType>();
        a->setAccountType(types.isEmpty() ? nullptr : types.first());
        return a;
    };
    Accounts* checking = account("Checking", kMost);
    Accounts* card = account("Card", -kMost);
    auto category = [&](const char* name, const char* type) {
        auto* k = c.insert<Category>();
        k->setCategoryName(QString::fromLatin1(name));
        k->setCategoryType(QString::fromLatin1(type));
        return k;
    };
    Category* food = category("Food", "EXPENSE");
    Category* home = category("Home", "EXPENSE");
    Category* salary = category("Salary", "INCOME");
    auto* grocer = c.insert<Payee>();
    grocer->setName(QStringLiteral("Grocer"));
    auto add = [&](const char* kind, double amount, int day, Accounts* from, Accounts* to, Category* k) {
        auto* t = c.insert<Transaction>();
        t->setTransactionType(QString::fromLatin1(kind));
        t->setAmount(amount);
        t->setDateTime(on(day));
        t->setCategory(k);
        t->setPayee(grocer);
        t->setRecurringType(QStringLiteral("No Recurring"));
        if (QLatin1String(kind) == QLatin1String("income")) {
            t->setIncomeAccount(from);
        } else {
            t->setExpenseAccount(from);
            t->setIncomeAccount(to);
        }
        return t;
    };
    add("expense", kMost, 2, checking, nullptr, food);
    add("income", kMost, 3, checking, nullptr, salary);
    add("expense", kMost, 4, card, nullptr, home);
    add("transfer", kMost, 5, checking, card, nullptr);
    Transaction* split = add("expense", kMost, 6, card, nullptr, nullptr);
    add("expense", 5000000, 6, card, nullptr, food)->setParTransaction(split);
    add("expense", 4999999.99, 6, card, nullptr, home)->setParTransaction(split);

    auto budget = [&](Category* k) {
        auto* bt = c.insert<BudgetTemplate>();
        bt->setCategory(k);
        bt->setAmount(kMost);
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
    BudgetItem* foodBudget = budget(food);
    BudgetItem* homeBudget = budget(home);
    auto* moved = c.insert<BudgetTransfer>();
    moved->setAmount(kMost);
    moved->setDateTime(on(7));
    moved->setFromBudget(foodBudget);
    moved->setToBudget(homeBudget);

    auto* bill = c.insert<BillRule>();
    bill->setName(QStringLiteral("Rent"));
    bill->setCycle(QStringLiteral("Monthly"));
    bill->setIsRule(true);
    bill->setBillType(QStringLiteral("expense"));
    bill->setRemind(QStringLiteral("None"));
    bill->setStartDate(on(8));
    bill->setAmountDue(kMost);
    bill->setFromAccount(checking);
    Transaction* paid = add("expense", kMost, 8, checking, nullptr, home);
    paid->setBillItem(bill);
    auto* unpaid = c.insert<BillRule>();
    unpaid->setName(QStringLiteral("Refund"));
    unpaid->setBillType(QStringLiteral("income"));
    unpaid->setCycle(QStringLiteral("Monthly"));
    unpaid->setIsRule(true);
    unpaid->setRemind(QStringLiteral("None"));
    unpaid->setStartDate(on(9));
    unpaid->setAmountDue(kMost);
}

template <class Fixture>
class MoneyFigures : public Fixture
{
protected:
    // The ledger, made by an earlier run of the program.
    void makeLedger()
    {
        this->launch();
        Context& c = this->context();
        Setting& settings = *this->delegate->settings;
        ASSERT_TRUE(this->delegate->actions.perform([&] { fillLedger(c, settings); }));
        this->quit();
    }

    // What the window (or a popover's `shown` view over it) shows now has no
    // money text cut, clipped or drawn over another, and no text cut without
    // an ellipsis; `where` names the screen in a failure.
    void expectFiguresWhole(const char* where, QWidget* shown = nullptr)
    {
        this->settle();
        finishFades(&this->window());
        if (!shown)
            shown = &this->window();
        const QStringList faults = moneyTextFaults(shown) + cutTextFaults(shown);
        EXPECT_TRUE(faults.isEmpty()) << where << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        // The check sees the figures: a screen that shows none in the
        // millions proves nothing. A calendar's day counts them in millions.
        static const QRegularExpression millions(QStringLiteral("\\d,\\d{3},\\d{3}\\.\\d\\d|\\d\\.\\dM"));
        int figures = 0;
        for (const DrawnText& drawn : drawnTexts(shown))
            figures += millions.match(drawn.text).hasMatch() ? 1 : 0;
        EXPECT_GT(figures, 0) << where << ": no figure in the millions on screen";
    }
};

using TabletMoneyFigures = MoneyFigures<TabletShellTest>;
using PhoneMoneyFigures = MoneyFigures<PhoneShellTest>;

TEST_F(TabletMoneyFigures, EveryModuleShowsItsFiguresWholeInBothOrientations)
{
    makeLedger();
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        root().accountModuleBtn->click();
        settle();
        ASSERT_TRUE(root().iAccountViewController);
        ipad_AccountViewController& accounts = *root().iAccountViewController;
        for (int row : {0, 1, 2}) {
            accounts.listPanel.leftTableView->tapRow(IndexPath::forRow(row, 0));
            expectFiguresWhole(row == 0 ? "accounts, all" : "accounts, one account");
        }
        root().categoryModuleBtn->click();
        settle(); // the module is made on the next turn
        ASSERT_TRUE(root().iCategoryViewController);
        ipad_CategoryViewController& spending = *root().iCategoryViewController;
        for (bool byCategory : {true, false}) {
            spending.setCategoryMode(byCategory);
            for (bool expenses : {true, false}) {
                spending.setExpenseShown(expenses);
                expectFiguresWhole(byCategory ? "spending by category" : "spending by payee");
            }
        }
        root().budgetModuleBtn->click();
        expectFiguresWhole("budgets");
        root().billsModuleBtn->click();
        settle();
        ASSERT_TRUE(root().iBillsViewController);
        if (isPortrait(orientation)) {
            // Portrait shows only the calendar: a day's bills open from its tile.
            ASSERT_TRUE(root().iBillsViewController->calendarView()->gridView()->tapDate(
                MoxDate::dateForDay(9, 3, 2015)));
            settle();
            auto* dayBills = root().iBillsViewController->findChild<Popover*>();
            ASSERT_TRUE(dayBills && dayBills->isPopoverVisible());
            expectFiguresWhole("bills, a day's bills", dayBills->contentViewController()->view());
            dayBills->dismissPopoverAnimated(false);
        } else {
            expectFiguresWhole("bills");
        }
    }
}

TEST_F(PhoneMoneyFigures, EveryTabShowsItsFiguresWhole)
{
    makeLedger();
    AppDelegate_iPhone& app = launch();
    // The bills due greet the launch, over every tab until skipped.
    ASSERT_TRUE(app.remindController);
    ASSERT_EQ(app.remindController->listedReminders(), 2) << "an expense and an income bill";
    expectFiguresWhole("bill reminder");
    ASSERT_TRUE(app.remindController->navigationItem()->rightBarButton());
    qobject_cast<QAbstractButton*>(app.remindController->navigationItem()->rightBarButton())->click();
    settle();
    app.cusBudgetBtn->click();
    expectFiguresWhole("overview");
    app.todayOverViewController->btnCalendar->click();
    expectFiguresWhole("overview calendar");
    auto* calendar = qobject_cast<NavigationController*>(app.tabBarController->presentedViewController());
    ASSERT_TRUE(calendar);
    qobject_cast<QAbstractButton*>(calendar->topViewController()->navigationItem()->leftBarButton())->click();
    settle();
    app.cusAccountBtn->click();
    expectFiguresWhole("accounts");
    ASSERT_TRUE(app.accountsViewController->mytableview->tapRow(IndexPath::forRow(0, 0)));
    settle();
    // The first showing of the register lays its hints over the rows: they
    // are read and closed before the rows can be.
    for (GuideOverlay* guide : window().findChildren<GuideOverlay*>())
        if (guide->isVisible())
            guide->button()->click();
    expectFiguresWhole("an account's register");
    app.cusTranBtn->click();
    expectFiguresWhole("spending");
    app.cusBillBtn->click();
    expectFiguresWhole("bills");
}

// What a calendar tile's text stands for: its digits, read in the unit its
// letter names ("1.25M", "$1,020.43"), with how many digits it shows and
// that letter; none when it holds no figure.
struct TileFigure
{
    double value = 0;
    int digits = 0;
    QChar unit;
};

std::optional<TileFigure> tileFigure(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("(\\d[\\d,]*(?:\\.\\d+)?)([KMBT]?)"));
    const QRegularExpressionMatch match = figure.match(withoutDirectionMarks(text));
    if (!match.hasMatch())
        return std::nullopt;
    QString digits = match.captured(1);
    digits.remove(QLatin1Char(','));
    TileFigure read;
    read.value = digits.toDouble();
    read.digits = int(QString(digits).remove(QLatin1Char('.')).size());
    if (!match.captured(2).isEmpty()) {
        read.unit = match.captured(2).front();
        read.value *= std::pow(1000.0, QStringLiteral(" KMBT").indexOf(read.unit));
    }
    return read;
}

// The unit a shortened figure of this size is counted in.
QChar unitOfSize(double sum)
{
    return sum >= 1e12 ? u'T' : sum >= 1e9 ? u'B' : sum >= 1e6 ? u'M' : u'K';
}

// A day's sum in a phone calendar tile, read back from what the tile paints,
// stands within 1% of the sum in every currency: whole where it fits, else
// three digits in the unit of its size ("1.25M", never "1M" or "$1,250K"),
// the currency's symbol left out where it leaves no room for them.
TEST_F(PhoneMoneyFigures, ACalendarTileShowsItsDaysSumWithinOnePercentInEveryCurrency)
{
    const double sums[] = {1020.43, 1250000, 2500000, 7654321, 10047999.99};
    AppDelegate_iPhone& app = launch();
    ASSERT_TRUE(app.actions.perform([&] {
        Context& c = context();
        auto* cash = c.insert<Accounts>();
        cash->setAccName(QStringLiteral("Cash"));
        for (int day = 0; day < int(std::size(sums)); ++day) {
            auto* t = c.insert<Transaction>();
            t->setTransactionType(QStringLiteral("expense"));
            t->setAmount(sums[day]);
            t->setDateTime(on(2 + day));
            t->setRecurringType(QStringLiteral("No Recurring"));
            t->setExpenseAccount(cash);
        }
    }));
    for (const char* currency : {"$ - US Dollar", "\xD9\x84.\xD8\xAF - Libyan Dinar", "\xEF\xB7\xBC - Iranian Rial",
                                 "BsF - Venezuelan Bolivar Fuerte"}) {
        SCOPED_TRACE(currency);
        ASSERT_TRUE(app.actions.perform([&] { app.settings->setCurrency(QString::fromUtf8(currency)); }));
        app.cusBudgetBtn->click();
        settle();
        app.todayOverViewController->btnCalendar->click();
        settle();
        auto* calendar = qobject_cast<NavigationController*>(app.tabBarController->presentedViewController());
        ASSERT_TRUE(calendar);
        MoxView* month = calendar->topViewController()->view()->findChild<MoxView*>();
        ASSERT_TRUE(month);
        for (int day = 0; day < int(std::size(sums)); ++day) {
            SCOPED_TRACE(sums[day]);
            MoxTileView* tile = month->gridView()->frontMonthView()->tileForDate(MoxDate::dateForDay(2 + day, 3, 2015));
            ASSERT_TRUE(tile);
            // A sign of another script is painted as runs of its own: the
            // figure is every run but the day's number, in painted order.
            QStringList painted;
            QString figure;
            for (const DrawnText& drawn : drawnTexts(tile)) {
                painted << drawn.text;
                if (drawn.text != QString::number(2 + day))
                    figure += drawn.text;
            }
            const std::optional<TileFigure> read = tileFigure(figure);
            ASSERT_TRUE(read) << "the tile paints " << painted.join(" | ").toStdString();
            EXPECT_LE(std::abs(read->value - sums[day]), sums[day] / 100) << painted.join(" | ").toStdString();
            if (!read->unit.isNull()) {
                EXPECT_EQ(read->unit, unitOfSize(sums[day])) << painted.join(" | ").toStdString();
                EXPECT_EQ(read->digits, 3) << painted.join(" | ").toStdString();
            }
        }
        EXPECT_TRUE(moneyTextFaults(month).isEmpty()) << moneyTextFaults(month).join(u'\n').toStdString();
        qobject_cast<QAbstractButton*>(calendar->topViewController()->navigationItem()->leftBarButton())->click();
        settle();
    }
}

// In March 2015 one expense of the largest amount, in the one category of a
// new-style budget of 300.00: the budget's row shows "- $9,999,699.99"
// available, and the spending legend 100.00% and "- $9,999,999.99".
void fillOverspentBudget(Context& c, Setting& settings)
{
    settings.setCateDRstring(QStringLiteral("This Month"));
    settings.setBudgetNewStyle(true);
    auto* food = c.insert<Category>();
    food->setCategoryName(QStringLiteral("Food"));
    food->setCategoryType(QStringLiteral("EXPENSE"));
    auto* t = c.insert<Transaction>();
    t->setTransactionType(QStringLiteral("expense"));
    t->setAmount(kMost);
    t->setDateTime(on(2));
    t->setCategory(food);
    t->setRecurringType(QStringLiteral("No Recurring"));
    auto* budget = c.insert<BudgetTemplate>();
    budget->setCategory(food);
    budget->setAmount(300);
    budget->setIsNew(true);
    budget->setCycleType(QStringLiteral("No Cycle"));
    budget->setStartDate(on(1));
    auto* period = c.insert<BudgetItem>();
    period->setAmount(300);
    period->setStartDate(on(1));
    period->setEndDate(QDateTime(QDate(2113, 12, 31), QTime(23, 59, 59)));
    budget->addBudgetItemsObject(period);
}

// The one drawn text of `texts` that reads `text`.
DrawnText drawnText(const QList<DrawnText>& texts, const QString& text)
{
    for (const DrawnText& drawn : texts)
        if (drawn.text == text)
            return drawn;
    QStringList all;
    for (const DrawnText& drawn : texts)
        all << drawn.text;
    ADD_FAILURE() << "\"" << text.toStdString() << "\" is not drawn; these are: " << all.join(" | ").toStdString();
    return {};
}

TEST_F(TabletMoneyFigures, ABudgetRowsAvailableFigureStandsClearOfItsBarInBothOrientations)
{
    makeEarlierStore(fillOverspentBudget);
    for (Orientation orientation : {Orientation::Landscape, Orientation::Portrait}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        launch(orientation);
        root().budgetModuleBtn->click();
        settle();
        ASSERT_TRUE(root().iBudgetViewController);
        TableView* budgets = root().iBudgetViewController->monthPanel.leftTableView_New;
        auto* row = qobject_cast<ipad_BudgetCell_New*>(budgets->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(row && row->isVisible());
        finishFades(&window());
        // The bar: its track and whichever of its pieces show, in the row.
        QRect bar;
        for (QWidget* piece : {static_cast<QWidget*>(row->leftArc), static_cast<QWidget*>(row->leftbg),
                               static_cast<QWidget*>(row->rightbg), static_cast<QWidget*>(row->rightArc)})
            if (piece->isVisible())
                bar |= piece->geometry();
        ASSERT_FALSE(bar.isEmpty()) << "an overspent budget shows its red bar";
        const DrawnText available = drawnText(drawnTexts(row), QStringLiteral("- $9,999,699.99"));
        EXPECT_GT(available.line.left(), bar.right() + 1)
            << "the figure from " << available.line.left() << " runs under the bar, which ends at " << bar.right();
        EXPECT_TRUE(moneyTextFaults(row).isEmpty()) << moneyTextFaults(row).join(u'\n').toStdString();
    }
}

TEST_F(TabletMoneyFigures, TheSpendingLegendKeepsTheShareApartFromTheFigureAtTheSameSize)
{
    makeEarlierStore(fillOverspentBudget);
    launch(Orientation::Landscape);
    root().categoryModuleBtn->click();
    settle();
    ASSERT_TRUE(root().iCategoryViewController);
    ipad_CategoryViewController& spending = *root().iCategoryViewController;
    spending.setCategoryMode(true);
    spending.setExpenseShown(true);
    settle();
    auto* row = qobject_cast<ipad_CategoryCellDetail*>(spending.ExpTableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(row && row->isVisible());
    const QList<DrawnText> texts = drawnTexts(row);
    const DrawnText share = drawnText(texts, QStringLiteral("100.00%"));
    const DrawnText figure = drawnText(texts, QStringLiteral("- $9,999,999.99"));
    EXPECT_GE(figure.line.left() - share.line.right(), 4)
        << "the share ends at " << share.line.right() << ", the figure begins at " << figure.line.left();
    EXPECT_EQ(QFontInfo(figure.font).pixelSize(), QFontInfo(share.font).pixelSize())
        << "the figure is drawn smaller than the share beside it";
    EXPECT_TRUE(moneyTextFaults(row).isEmpty()) << moneyTextFaults(row).join(u'\n').toStdString();
}

} // namespace
