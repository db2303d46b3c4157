// The accounts on the ten-year ledger: every account's balance for the account
// list, and the register (rows newest first, cleared and outstanding totals)
// of an account that holds 50,000 of the ledger's transactions; each as the
// figures alone and as the phone's screen coming into view and drawn; and the
// tablet's Accounts module refreshed on that account. And the tablet's
// register of every account on the 100,000-transaction ledger, with its
// running balances: what the tablet builds for its first window.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchSupport.h"
#include "LedgerCopy.h"
#include "PhoneScreenHost.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "accounts/ipad_AccountViewController.h"
#include "kit/NavigationController.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "services/AccountBalances.h"
#include "services/AccountRegister.h"
#include "services/RunningBalanceRegister.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

namespace {

constexpr int kRegisterRows = 50000;

// The ledger's first account made to hold 50,000 top-level rows: the others'
// expenses and incomes move over to it.
Accounts* makeBigAccount(Context& context)
{
    const QList<Accounts*> accounts = context.fetch<Accounts>({}, sortBy(&Accounts::orderIndex));
    if (accounts.isEmpty())
        return nullptr;
    Accounts* big = accounts.first();
    int held = int(AccountRegister::transactionsOf(context, big).size());
    for (Transaction* t : context.fetch<Transaction>()) {
        if (held >= kRegisterRows)
            break;
        if (t->parTransaction() || t->expenseAccount() == big || t->incomeAccount() == big)
            continue;
        if (AccountRegister::isExpense(t))
            t->setExpenseAccount(big);
        else if (AccountRegister::isIncome(t))
            t->setIncomeAccount(big);
        else
            continue;
        for (Transaction* part : t->childTransactions())
            part->setExpenseAccount(big);
        ++held;
    }
    return held == kRegisterRows ? big : nullptr;
}

// The big account made as one action on a private copy of the ledger (the
// shared one stays as generated).
struct LedgerWithBigAccount
{
    LedgerCopy copy;
    Context& context = copy.context;
    Accounts* big = nullptr;

    bool open()
    {
        return copy.open() && copy.perform([&] { big = makeBigAccount(context); }) && big;
    }
};

// The phone's accounts tab in a window over the ledger.
struct PhoneAccountsTab : PhoneScreenHost
{
    explicit PhoneAccountsTab(Context& context)
        : PhoneScreenHost(context)
    {
        list = new AccountsViewController(session);
        show(list);
    }

    AccountsViewController* list = nullptr;
};

} // namespace

static void BM_AccountListBalances(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(AccountBalances::accountRows(context));
    state.counters["transactions"] = double(context.count<Transaction>());
}
BENCHMARK(BM_AccountListBalances)->Unit(benchmark::kMillisecond);

static void BM_RegisterOfAccountWith50000Rows(benchmark::State& state)
{
    LedgerWithBigAccount ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot prepare the ledger");
        return;
    }
    for (auto _ : state) {
        const QList<Transaction*> rows = AccountRegister::transactionsOf(ledger.context, ledger.big);
        benchmark::DoNotOptimize(AccountRegister::panelOf(rows, ledger.big));
    }
    state.counters["rows"] = double(AccountRegister::transactionsOf(ledger.context, ledger.big).size());
}
BENCHMARK(BM_RegisterOfAccountWith50000Rows)->Unit(benchmark::kMillisecond);

static void BM_TabletRegisterOfEveryAccount(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    const RegisterChoice newestFirst; // every date, every kind, as the first window shows it
    qsizetype rows = 0;
    for (auto _ : state)
        rows = RunningBalanceRegister::build(context, nullptr, Money(), newestFirst).transactionArray.size();
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_TabletRegisterOfEveryAccount)->Unit(benchmark::kMillisecond);

// The list comes back into view (its rows and balances rebuilt) and is drawn.
static void BM_AccountListScreenAppears(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    PhoneAccountsTab tab(context);
    for (auto _ : state) {
        state.PauseTiming();
        tab.navigation->push(new ViewController, false);
        PhoneAccountsTab::settle();
        state.ResumeTiming();
        tab.navigation->pop(false);
        tab.draw();
    }
    state.counters["rows"] = double(tab.list->accountArray.size());
}
BENCHMARK(BM_AccountListScreenAppears)->Unit(benchmark::kMillisecond);

// A tap on the big account's row: the register is made, fetches its 50,000
// rows and totals, and is drawn.
static void BM_RegisterScreenOf50000RowsAppears(benchmark::State& state)
{
    LedgerWithBigAccount ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot prepare the ledger");
        return;
    }
    PhoneAccountsTab tab(ledger.context);
    int row = 0;
    while (row < tab.list->accountArray.size() && tab.list->accountArray.at(row).accountsItem != ledger.big)
        ++row;
    int rows = 0;
    for (auto _ : state) {
        tab.list->mytableview->tapRow(IndexPath::forRow(row, 0));
        tab.draw();
        state.PauseTiming();
        rows = int(static_cast<AccountTranscationViewController*>(tab.navigation->topViewController())->transactionArray().size());
        tab.navigation->pop(false);
        PhoneAccountsTab::settle();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RegisterScreenOf50000RowsAppears)->Unit(benchmark::kMillisecond);

// The register on screen follows one edit saved elsewhere (an editor): the
// row moves 40 days back or forth and the totals follow, on a private copy
// of the ledger, save and drawing included.
static void BM_RegisterScreenOf50000RowsFollowsOneEdit(benchmark::State& state)
{
    LedgerCopy ledger;
    Accounts* big = nullptr;
    if (!ledger.open() || !ledger.perform([&] { big = makeBigAccount(ledger.context); }) || !big) {
        state.SkipWithError("cannot prepare the ledger");
        return;
    }
    PhoneAccountsTab tab(ledger.context);
    int row = 0;
    while (row < tab.list->accountArray.size() && tab.list->accountArray.at(row).accountsItem != big)
        ++row;
    tab.list->mytableview->tapRow(IndexPath::forRow(row, 0));
    PhoneAccountsTab::settle();
    auto* reg = static_cast<AccountTranscationViewController*>(tab.navigation->topViewController());
    Transaction* edited = reg->transactionRows->objectAtIndexPath(IndexPath::forRow(kRegisterRows / 2, 0));
    int moves = 0;
    for (auto _ : state) {
        UnitOfWork action(ledger.context);
        edited->setDateTime(edited->dateTime().addDays(++moves % 2 ? 40 : -40));
        action.save();
        tab.draw();
    }
    state.counters["rows"] = reg->transactionRows->count();
}
BENCHMARK(BM_RegisterScreenOf50000RowsFollowsOneEdit)->Unit(benchmark::kMillisecond);

namespace {

// The tablet's Accounts module on a landscape window over the ledger.
struct TabletAccountsModule
{
    explicit TabletAccountsModule(Context& context)
        : zvdc(context, zvnc)
    {
        session.context = &context;
        session.zvnc = &zvnc;
        session.zvdc = &zvdc;
        const QList<Setting*> settings = context.fetch<Setting>();
        session.settings = settings.isEmpty() ? nullptr : settings.first();
        auto* host = new ViewController;
        window.setRootViewController(host);
        module = new ipad_AccountViewController(session, host);
        module->view()->setParent(host->view());
        module->reSetViewFrameByOrientation(Orientation::Landscape, true, 0);
        module->view()->show();
        window.show();
        module->reFlashTableViewData();
        PhoneScreenHost::settle();
    }
    void draw()
    {
        QPainter painter(&image);
        window.render(&painter);
    }

    ZVNormalClass zvnc;
    ZVDataBaseModifyClass zvdc;
    Session session;
    Window window{Window::tabletSize(Orientation::Landscape)};
    ipad_AccountViewController* module = nullptr;
    QImage image{Window::tabletSize(Orientation::Landscape), QImage::Format_ARGB32_Premultiplied};
};

} // namespace

// The module shows the big account's register (all dates): a full refresh
// rebuilds the list with every balance, the register's 50,000 rows with
// their running balances and sums, and the chart's transactions, and the
// module is drawn.
static void BM_TabletAccountsModuleRefreshOn50000Rows(benchmark::State& state)
{
    LedgerWithBigAccount ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot prepare the ledger");
        return;
    }
    TabletAccountsModule tablet(ledger.context);
    ipad_AccountViewController& module = *tablet.module;
    int row = 0;
    while (row < module.state.accountArray.size() && module.state.accountArray.at(row).accountsItem != ledger.big)
        ++row;
    // Every date, without keeping the choice in the shared ledger.
    module.state.dateRangeString = QStringLiteral("All Dates");
    module.state.startDate = QDateTime();
    module.state.endDate = QDateTime();
    module.SelectAccountAtIndexPath(row);
    for (auto _ : state) {
        module.reFlashTableViewData();
        tablet.draw();
    }
    state.counters["rows"] = double(module.state.transactionArray.size());
}
BENCHMARK(BM_TabletAccountsModuleRefreshOn50000Rows)->Unit(benchmark::kMillisecond);
