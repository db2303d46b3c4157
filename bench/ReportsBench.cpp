// The four reports over the generated ten-year ledger: the transaction report
// of its last year (about 10,000 rows) as figures and as a PDF, and the
// cash-flow, budget and bill reports over the whole ledger, each to its PDF.
#include "ReportsBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <sched.h>
#include <sys/resource.h>

#include "BenchSupport.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/ZentrovaModel.h"
#include "reports/BillReport.h"
#include "reports/BillReportDrawing.h"
#include "reports/BudgetReport.h"
#include "reports/BudgetReportDrawing.h"
#include "reports/CashFlowReport.h"
#include "reports/CashFlowReportDrawing.h"
#include "reports/PageWriters.h"
#include "reports/TransactionReport.h"
#include "reports/TransactionReportDrawing.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "store/ProcessHeap.h"

namespace {

const QDateTime kLedgerStart(QDate(2016, 12, 1), QTime(0, 0));
const QDateTime kLastYearStart(QDate(2025, 12, 1), QTime(0, 0));
const QDateTime kLedgerEnd(QDate(2026, 12, 1), QTime(23, 59, 59));

// The ledger, opened for one report benchmark, with "now" at its end. It is
// closed when the benchmark ends: kept open for the rest of the run (while
// other benchmarks copy the file and a child process opens and closes it),
// it left every later open of the ledger in this process failing with a
// disk I/O error. SQLite's locks are the process's: closing any other
// descriptor of the file (a copy) drops them, so another process can take
// the ledger for its own and remove its "-shm" and "-wal".
struct ReportLedger
{
    Context context{ZentrovaModel::shared()};
    ZVNormalClass zvnc;
    QTemporaryDir documents;
    bool opened = false;

    ReportLedger()
    {
        opened = context.open(BenchSupport::ledgerPath());
        zvnc.setCurrenyStrBySettings(nullptr);
        Clock::setFixedNow(QDateTime(QDate(2026, 11, 15), QTime(12, 0)));
    }

    ReportTarget target() const
    {
        ReportTarget t;
        t.documentsFolder = documents.path();
        t.device = ReportDevice::Tablet;
        t.zvnc = &zvnc;
        return t;
    }

    TransactionReportSettings lastYear() const
    {
        TransactionReportSettings s;
        s.device = ReportDevice::Tablet;
        s.startDate = kLastYearStart;
        s.endDate = kLedgerEnd;
        s.byAccount = false;
        s.includeTransfers = true;
        for (Accounts* a : context.fetch<Accounts>())
            s.accounts.append(std::make_shared<AccountSelect>(AccountSelect{a, true}));
        for (Category* x : context.fetch<Category>())
            s.categories.append(std::make_shared<CategorySelect>(CategorySelect{x, true, {}, {}}));
        return s;
    }
};

// The CPU time of the whole process so far, every thread's (the report's
// page writers included, ended or not), in seconds.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU seconds of the process per report, beside the report's time: with
// the pages written on several threads the two differ.
class ProcessCpu
{
public:
    explicit ProcessCpu(benchmark::State& state) : m_state(state), m_start(processCpuSeconds()) {}
    ~ProcessCpu()
    {
        m_state.counters["cpu_s"] = benchmark::Counter(processCpuSeconds() - m_start, benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_state;
    double m_start;
};

int rowsOf(const TransactionReportModel& model)
{
    int rows = 0;
    for (const TransactionReportGroup& g : model.groups)
        rows += int(g.rows.size());
    return rows;
}

} // namespace

static void BM_TransactionReportModelOfAYear(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    const TransactionReportSettings settings = l.lastYear();
    TransactionReportModel model;
    for (auto _ : state) {
        model = TransactionReport::build(settings);
        benchmark::DoNotOptimize(model.transactionCount);
    }
    state.counters["rows"] = rowsOf(model);
}
BENCHMARK(BM_TransactionReportModelOfAYear)->Unit(benchmark::kMillisecond);

static void BM_TransactionReportPdfOfAYear(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    const TransactionReportModel model = TransactionReport::build(l.lastYear());
    ReportOutput output;
    {
        const ProcessCpu cpu(state);
        for (auto _ : state)
            output = TransactionReport::draw(model, QStringLiteral("Dec 1, 2025 ~ Dec 1, 2026"), l.target());
    }
    state.counters["writers"] = PageWriters::sharesOfThisMachine();
    state.counters["rows"] = rowsOf(model);
    state.counters["pages"] = output.pageCount;
}
BENCHMARK(BM_TransactionReportPdfOfAYear)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_CashFlowReportOfTheLedger(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    CashFlowReportSettings settings;
    settings.startDate = kLedgerStart;
    settings.endDate = kLedgerEnd;
    settings.columnPeriod = QStringLiteral("Quarter");
    ReportOutput output;
    for (auto _ : state)
        output = CashFlowReport::draw(CashFlowReport::build(l.context, settings), QString(), l.target());
    state.counters["pages"] = output.pageCount;
}
BENCHMARK(BM_CashFlowReportOfTheLedger)->Unit(benchmark::kMillisecond)->Iterations(3);

static BudgetReportSettings everyBudgetWithHistoryAndTransactions(const Context& context)
{
    BudgetReportSettings settings;
    settings.budgets = context.fetch<BudgetTemplate>();
    settings.history = true;
    settings.transactions = true;
    settings.device = ReportDevice::Tablet;
    return settings;
}

static void BM_BudgetReportModelWithHistoryAndTransactions(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    const BudgetReportSettings settings = everyBudgetWithHistoryAndTransactions(l.context);
    qsizetype blocks = 0;
    for (auto _ : state) {
        const BudgetReportModel model = BudgetReport::build(settings);
        blocks = 0;
        for (const BudgetReportBudget& budget : model.budgets)
            blocks += budget.blocks.size();
    }
    state.counters["blocks"] = double(blocks);
}
BENCHMARK(BM_BudgetReportModelWithHistoryAndTransactions)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_BudgetReportWithHistoryAndTransactions(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    const BudgetReportSettings settings = everyBudgetWithHistoryAndTransactions(l.context);
    ReportOutput output;
    {
        const ProcessCpu cpu(state);
        for (auto _ : state)
            output = BudgetReport::draw(BudgetReport::build(settings), l.target());
    }
    state.counters["budgets"] = double(settings.budgets.size());
    state.counters["pages"] = output.pageCount;
    state.counters["writers"] = PageWriters::sharesOfThisMachine();
}
BENCHMARK(BM_BudgetReportWithHistoryAndTransactions)->Unit(benchmark::kMillisecond)->Iterations(3);

// Three long reports one after another, as a person makes them: the time of
// each, and the memory the program holds once they have ended against what it
// held before the first (held_MB), split into what the first keeps for later
// reports and what the other two add. Run it on its own (--benchmark_filter):
// what earlier benchmarks left free in the heaps would hide what it holds.
static void BM_ThreeLongReportsHeldMemory(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    const BudgetReportSettings settings = everyBudgetWithHistoryAndTransactions(l.context);
    const qint64 before = BenchSupport::residentBytes();
    ReportOutput output;
    qint64 afterFirst = 0;
    for (auto _ : state) {
        {
            // As the report screens hold it: the job's end is where its data is freed.
            const ProcessHeap::LongJob report;
            output = BudgetReport::draw(BudgetReport::build(settings), l.target());
        }
        if (afterFirst == 0)
            afterFirst = BenchSupport::residentBytes();
    }
    const qint64 after = BenchSupport::residentBytes();
    constexpr double kMB = 1024.0 * 1024.0;
    state.counters["before_MB"] = double(before) / kMB;
    state.counters["after_MB"] = double(after) / kMB;
    state.counters["held_MB"] = double(after - before) / kMB;
    // What the first report leaves for the ones after it (fonts, their glyphs,
    // the PDF writer's tables) against what the two after it add.
    state.counters["first_kept_MB"] = double(afterFirst - before) / kMB;
    state.counters["later_held_MB"] = double(after - afterFirst) / kMB;
    state.counters["pages"] = output.pageCount;
}
BENCHMARK(BM_ThreeLongReportsHeldMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

int measureBudgetReportInThisProcess(int cores, const char* path)
{
    cpu_set_t usable;
    CPU_ZERO(&usable);
    if (sched_getaffinity(0, sizeof usable, &usable) != 0)
        return 1;
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &usable)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    }
    if (sched_setaffinity(0, sizeof kept, &kept) != 0)
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "zentrova-bench";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv); // the report's fonts

    Context context(ZentrovaModel::shared());
    if (!context.open(QString::fromUtf8(path)))
        return 1;
    ZVNormalClass zvnc;
    zvnc.setCurrenyStrBySettings(nullptr);
    Clock::setFixedNow(QDateTime(QDate(2026, 11, 15), QTime(12, 0)));
    QTemporaryDir documents;
    ReportTarget target;
    target.documentsFolder = documents.path();
    target.device = ReportDevice::Tablet;
    target.zvnc = &zvnc;
    const BudgetReportSettings settings = everyBudgetWithHistoryAndTransactions(context);

    QElapsedTimer timer;
    timer.start();
    ReportOutput output;
    {
        const ProcessHeap::LongJob report; // as the report screens hold it
        output = BudgetReport::draw(BudgetReport::build(settings), target);
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!output.written)
        return 1;
    std::printf("report of %d pages by %d writers in %.3f s, peak %.1f MB\n", output.pageCount,
                PageWriters::sharesOfThisMachine(), seconds,
                double(BenchSupport::peakResidentBytes()) / (1024.0 * 1024.0));
    return 0;
}

// The peak resident memory (VmHWM) of a process that opens the ledger and
// draws the budget report of every budget with history and transactions
// once, as a person's program does, with one, two and four page writers (the
// cores it may use), and the report's time in each, the medians of three runs.
static void BM_BudgetReportPeakInAFreshProcess(benchmark::State& state)
{
    std::map<int, QList<double>> megabytes;
    std::map<int, QList<double>> seconds;
    const int usable = PageWriters::sharesOfThisMachine();
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            for (int cores : {1, 2, 4}) {
                if (cores > usable)
                    continue;
                const BenchSupport::ChildRun run = BenchSupport::runChild(
                    QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--measure-budget-report"), QString::number(cores), BenchSupport::ledgerPath()}, {},
                    QStringLiteral("report of"));
                if (!run.ok)
                    return state.SkipWithError("the budget report failed in a child process");
                megabytes[cores] << run.output.section(QLatin1String("peak "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
                seconds[cores] << run.output.section(QLatin1String(" in "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
            }
        }
    }
    for (const auto& [cores, values] : megabytes) {
        state.counters[std::to_string(cores) + "_writers_MB"] = BenchSupport::median(values);
        state.counters[std::to_string(cores) + "_writers_s"] = BenchSupport::median(seconds[cores]);
    }
}
BENCHMARK(BM_BudgetReportPeakInAFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_BillReportOfTheLedger(benchmark::State& state)
{
    const ReportLedger l;
    if (!l.opened)
        return state.SkipWithError("cannot open the ledger");
    BillReportSettings settings;
    settings.categories = l.context.fetch<Category>();
    settings.startDate = kLedgerStart;
    settings.endDate = kLedgerEnd;
    settings.grouping = QStringLiteral("Category");
    ReportOutput output;
    for (auto _ : state)
        output = BillReport::draw(BillReport::build(l.context, settings), l.target());
    state.counters["records"] = double(l.context.count<BillRule>());
    state.counters["pages"] = output.pageCount;
}
BENCHMARK(BM_BillReportOfTheLedger)->Unit(benchmark::kMillisecond)->Iterations(3);
