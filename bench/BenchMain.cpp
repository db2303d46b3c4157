// Runs every benchmark, then prints the figures the store is held to.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"

namespace {

// Keeps each benchmark's mean real time per iteration, in milliseconds.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> milliseconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0)
                milliseconds[run.benchmark_name()] = run.real_accumulated_time * 1000.0 / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

// Measured before anything else runs, so that freed memory is not reused.
double openedLedgerMegabytes(int* transactions)
{
    const qint64 before = BenchSupport::residentBytes();
    Context context(ZentrovaModel::shared());
    context.open(BenchSupport::ledgerPath());
    *transactions = context.count<Transaction>();
    return double(BenchSupport::residentBytes() - before) / (1024.0 * 1024.0);
}

void printStoreFigures(const RecordingReporter& reporter, double megabytes, int transactions)
{
    auto ms = [&](const char* name) {
        auto it = reporter.milliseconds.find(name);
        return it == reporter.milliseconds.end() ? 0.0 : it->second;
    };
    const double open = ms("BM_OpenLedgerIntoContext");
    const double plain = ms("BM_PlainSqliteReadOfTheSameRows");
    if (open > 0 && plain > 0)
        std::printf("store: open %.1f ms, plain read %.1f ms, ratio open/plain %.2f (target <= 2)\n", open, plain, open / plain);
    if (ms("BM_SaveOneEditedTransaction") > 0)
        std::printf("store: one edited transaction saved in %.2f ms (target < 5)\n", ms("BM_SaveOneEditedTransaction"));
    std::printf("store: memory of the opened ledger %.1f MB for %d transactions (target <= 150)\n",
                megabytes, transactions);
}

// The data maintenance's figures (MaintenanceBench.cpp).
void printMaintenanceFigures(const RecordingReporter& reporter)
{
    auto ms = [&](const char* name) {
        auto it = reporter.milliseconds.find(name);
        return it == reporter.milliseconds.end() ? 0.0 : it->second;
    };
    const double recalculation = ms("BM_DailyRecalculationWithNothingDue");
    if (recalculation > 0)
        std::printf("maintenance: daily recalculation with nothing due %.2f ms (target < 20), plain scan of the transactions %.2f ms\n",
                    recalculation, ms("BM_PlainScanOfTheTransactions"));
}

// The phone program's start on the ledger (LaunchBench.cpp).
void printLaunchFigures(const RecordingReporter& reporter)
{
    auto it = reporter.milliseconds.find("BM_PhoneLaunchOnTheLedger/iterations:5");
    if (it != reporter.milliseconds.end())
        std::printf("launch: phone program ready on the ledger in %.0f ms\n", it->second);
}

// The table kit's figures (TableBench.cpp).
void printTableFigures(const RecordingReporter& reporter)
{
    auto ms = [&](const char* name) {
        auto it = reporter.milliseconds.find(name);
        return it == reporter.milliseconds.end() ? 0.0 : it->second;
    };
    if (ms("BM_TableViewAppearsOver100000Rows") > 0)
        std::printf("table: 100,000 rows on screen in %.2f ms (target < 50), one screen scrolled in %.2f ms (target < 8)\n",
                    ms("BM_TableViewAppearsOver100000Rows"), ms("BM_TableViewScrollsOneScreen"));
}

// The bills and budgets figures (BillsBudgetsBench.cpp).
void printBillsBudgetsFigures(const RecordingReporter& reporter)
{
    for (const char* name : {"BM_BillOccurrencesOfOneMonth", "BM_BudgetListOfSixtyBudgets"}) {
        auto it = reporter.milliseconds.find(name);
        if (it != reporter.milliseconds.end())
            std::printf("bills and budgets: %s %.2f ms (target < 20)\n", name + 3, it->second);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The launch benchmark builds the real screens, off any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchSupport::ledgerPath(); // generate before anything is timed
    int transactions = 0;
    const double megabytes = openedLedgerMegabytes(&transactions);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printStoreFigures(reporter, megabytes, transactions);
    printMaintenanceFigures(reporter);
    printLaunchFigures(reporter);
    printTableFigures(reporter);
    printBillsBudgetsFigures(reporter);
    benchmark::Shutdown();
    return 0;
}
