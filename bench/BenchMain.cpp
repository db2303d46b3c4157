// Runs every benchmark in each time zone, then prints the figures the program
// is held to. The fixed zone is the tests' own; the machine's own zone (TZ
// unset) is how most desktops run the program, and there every local-time
// conversion makes the C library look at /etc/localtime again, so a
// computation that converts per transaction shows there and only there.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include "BenchSupport.h"
#include "ExportBench.h"
#include "ReportsBench.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"
#include "store/ProcessHeap.h"

namespace {

// A time zone the benchmarks run in: `tz` the value of TZ, null for unset.
struct Zone
{
    // Picks the zone in "--zone=" and is appended to each benchmark's shown name, as in
    // "/TZ:fixed".
    const char* label;
    const char* tz;
};

// The array's order is the order of the runs: first the fixed zone, then the machine's own.
const Zone kZones[] = {{"fixed", "Europe/Berlin"}, {"machine", nullptr}};

// The zone for this process and the programs it starts; the C library and Qt
// read TZ again at each local-time conversion.
void useZone(const Zone& zone)
{
    // An inherited TZ is overwritten in the first case and removed in the second, so the caller's
    // environment decides neither run.
    if (zone.tz)
        setenv("TZ", zone.tz, 1);
    else
        unsetenv("TZ");
    // Makes the C library take up the changed variable at once, since not every conversion
    // function is bound to look at TZ by itself.
    tzset();
}

// Keeps each benchmark's mean real time per iteration, in milliseconds, and
// its counters, for one zone's run; the console shows the zone in each name.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    // Keyed by the library's full name without the zone, so a benchmark registered with a fixed
    // iteration count is found only with its suffix, such as "/iterations:3".
    std::map<std::string, double> milliseconds;
    std::map<std::string, double> counters; // "benchmark/counter"

    // Has to be called before each zone's run. The maps are emptied so that a benchmark that gives
    // no result in this zone cannot print the figure of the zone before.
    void startZone(const Zone& zone)
    {
        m_zone = zone.label;
        milliseconds.clear();
        counters.clear();
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The runs arrive const, so the zone is added to copies. The maps below take the name from
        // the unchanged run, which lets the print functions look up the same names in both zones.
        std::vector<Run> shown;
        for (const Run& run : runs) {
            shown.push_back(run);
            shown.back().run_name.function_name += "/TZ:" + m_zone;
            // A run without iterations is still shown on the console, but it leaves no figure, and
            // the division below never sees a zero.
            if (run.iterations <= 0)
                continue;
            const std::string name = run.benchmark_name();
            // The accumulated time is in seconds over all iterations, whatever unit the benchmark
            // displays: 2.5 s over 50 iterations gives 2.5 * 1000 / 50 = 50 ms.
            milliseconds[name] = run.real_accumulated_time * 1000.0 / double(run.iterations);
            // The counter's key keeps the name only up to its first slash: "pages" of
            // "BM_ThreeLongReportsHeldMemory/iterations:3" is stored as
            // "BM_ThreeLongReportsHeldMemory/pages". Variants of one benchmark therefore share a
            // key, and the last one reported stays.
            for (const auto& [counter, value] : run.counters)
                counters[name.substr(0, name.find('/')) + "/" + counter] = value.value;
        }
        ConsoleReporter::ReportRuns(shown);
    }

    // Gives 0 for a benchmark that has no result in this zone; the callers take that as the sign
    // to leave its line out.
    double ms(const char* name) const
    {
        auto it = milliseconds.find(name);
        return it == milliseconds.end() ? 0.0 : it->second;
    }
    // Expects the shortened key, "benchmark/counter" without arguments or iteration suffix, and
    // gives 0 when it is absent.
    double counter(const std::string& name) const
    {
        auto it = counters.find(name);
        return it == counters.end() ? 0.0 : it->second;
    }

private:
    std::string m_zone;
};

// The child side of BM_OpenLedgerMemoryInAFreshProcess: opens the ledger in
// this fresh process and prints the resident memory it added.
int measureOpen(const char* path)
{
    // Read before the context is constructed, so that the context's own memory counts as part of
    // the opened ledger.
    const qint64 before = BenchSupport::residentBytes();
    Context context(ZentrovaModel::shared());
    if (!context.open(QString::fromUtf8(path)))
        return 1;
    // Read while the context is still alive and before the transactions are counted, so the count
    // in the line below cannot add to the figure.
    const qint64 after = BenchSupport::residentBytes();
    std::printf("opened %.2f MB for %d transactions\n", double(after - before) / (1024.0 * 1024.0),
                context.count<Transaction>());
    return 0;
}

// Each of the print functions leaves out the figures whose benchmark did not run, so a filtered
// run prints only what it measured. The targets are text in the output; nothing compares them with
// the results.
void printStoreFigures(const RecordingReporter& reporter)
{
    const double open = reporter.counter("BM_OpenAgainstPlainReadInTurns/open_ms");
    const double plain = reporter.counter("BM_OpenAgainstPlainReadInTurns/plain_ms");
    // Both medians must be there, because the line divides one by the other.
    if (open > 0 && plain > 0)
        std::printf("store: taken in turns, median open %.1f ms, plain read %.1f ms, ratio open/plain %.2f (target <= 1.2)\n",
                    open, plain, open / plain);
    if (reporter.ms("BM_SaveOneEditedTransaction") > 0)
        std::printf("store: one edited transaction saved in %.2f ms (target < 5)\n", reporter.ms("BM_SaveOneEditedTransaction"));
    const std::string memory = "BM_OpenLedgerMemoryInAFreshProcess/";
    // The difference between the two ledgers is 90 thousand transactions, hence the division by
    // 90; what a process costs with any ledger cancels out. With 60 MB and 15 MB the growth is 45
    // / 90 = 0.5 MB per thousand.
    if (reporter.counter(memory + "100k_MB") > 0)
        std::printf("store: memory of the opened ledger in a fresh process %.1f MB at 100,000 transactions, %.1f MB at 10,000: %.3f MB per thousand\n",
                    reporter.counter(memory + "100k_MB"), reporter.counter(memory + "10k_MB"),
                    (reporter.counter(memory + "100k_MB") - reporter.counter(memory + "10k_MB")) / 90.0);
}

// The whole program's start (ProcessStartBench.cpp).
void printProcessFigures(const RecordingReporter& reporter)
{
    const std::string start = "BM_ProcessStartToFirstScreen/";
    auto figure = [&](const char* counter) { return reporter.counter(start + counter); };
    // The counters looked up here belong to one benchmark, so this one stands for the whole group.
    if (figure("100k_ms") <= 0)
        return;
    std::printf("start: to the first screen, median of runs: empty store %.0f ms, 10,000 transactions %.0f ms, 100,000 transactions %.0f ms\n",
                figure("empty_ms"), figure("10k_ms"), figure("100k_ms"));
    std::printf("start: 100,000 against empty %.2f times (target <= 2.5)\n", figure("100k_ms") / figure("empty_ms"));
    std::printf("start: peak resident memory (VmHWM), phone: empty %.1f MB, 10,000 %.1f MB, 100,000 %.1f MB (target <= 90)\n",
                figure("empty_MB"), figure("10k_MB"), figure("100k_MB"));
    std::printf("start: tablet on 100,000 transactions %.0f ms, peak resident memory (VmHWM) %.1f MB (target <= 90)\n",
                figure("100k_tablet_ms"), figure("100k_tablet_MB"));
    std::printf("start: on 100,000 transactions without schedules (splits over 2-3 categories, no recurring series, "
                "budgets or bills): tablet %.0f ms, peak resident memory (VmHWM) %.1f MB (target <= 90); "
                "phone %.0f ms, %.1f MB (target <= 90)\n",
                figure("plain_tablet_ms"), figure("plain_tablet_MB"), figure("plain_ms"), figure("plain_MB"));
    // The slope between the two ledger sizes, free of the fixed cost of starting: 400 ms against
    // 220 ms gives 180 / 90 = 2 ms per thousand transactions.
    std::printf("start: growth from 10,000 to 100,000 transactions, per thousand: %.2f ms (target <= 2.5), %.3f MB (target <= 0.55)\n",
                (figure("100k_ms") - figure("10k_ms")) / 90.0, (figure("100k_MB") - figure("10k_MB")) / 90.0);
}

// The data maintenance's figures (MaintenanceBench.cpp).
void printMaintenanceFigures(const RecordingReporter& reporter)
{
    const double recalculation = reporter.ms("BM_DailyRecalculationWithNothingDue");
    // The plain scan is printed beside the recalculation as a yardstick and reads 0.00 if only the
    // recalculation was run.
    if (recalculation > 0)
        std::printf("maintenance: daily recalculation with nothing due %.2f ms (target < 20), plain scan of the transactions %.2f ms\n",
                    recalculation, reporter.ms("BM_PlainScanOfTheTransactions"));
}

// The phone program's start on the ledger, in this process (LaunchBench.cpp).
void printLaunchFigures(const RecordingReporter& reporter)
{
    // The suffix belongs to the name the library reports for a fixed iteration count. If the count
    // in the benchmark's registration changes, this text must change with it, or the line silently
    // disappears.
    const double launch = reporter.ms("BM_PhoneLaunchOnTheLedger/iterations:5");
    if (launch > 0)
        std::printf("launch: phone program ready on the ledger in %.0f ms\n", launch);
    const double tabletRegister = reporter.ms("BM_TabletRegisterOfEveryAccount");
    if (tabletRegister > 0)
        std::printf("launch: tablet register of every account (%.0f rows, running balances) built in %.1f ms "
                    "(target < 25)\n",
                    reporter.counter("BM_TabletRegisterOfEveryAccount/rows"), tabletRegister);
}

// The table kit's figures (TableBench.cpp).
void printTableFigures(const RecordingReporter& reporter)
{
    auto ms = [&](const char* name) {
        auto it = reporter.milliseconds.find(name);
        return it == reporter.milliseconds.end() ? 0.0 : it->second;
    };
    // Only the first benchmark is checked; the scrolling figure shows as 0.00 when that one was
    // filtered out.
    if (ms("BM_TableViewAppearsOver100000Rows") > 0)
        std::printf("table: 100,000 rows on screen in %.2f ms (target < 50), one screen scrolled in %.2f ms (target < 8)\n",
                    ms("BM_TableViewAppearsOver100000Rows"), ms("BM_TableViewScrollsOneScreen"));
}

// The bills and budgets figures (BillsBudgetsBench.cpp).
void printBillsBudgetsFigures(const RecordingReporter& reporter)
{
    for (const char* name : {"BM_BillOccurrencesOfOneMonth", "BM_BudgetListOfSixtyBudgets"}) {
        auto it = reporter.milliseconds.find(name);
        // Adding 3 to the name skips its "BM_" prefix in the printed line.
        if (it != reporter.milliseconds.end())
            std::printf("bills and budgets: %s %.2f ms (target < 20)\n", name + 3, it->second);
    }
}

// The reports' figures (ReportsBench.cpp).
void printReportFigures(const RecordingReporter& reporter)
{
    const struct
    {
        // The full reported name, including the iteration suffix where the benchmark has one.
        const char* name;
        // In milliseconds, kept as a string because it is only printed.
        const char* target;
    } reports[] = {
        {"BM_TransactionReportModelOfAYear", "100"},
        {"BM_TransactionReportPdfOfAYear/iterations:3", "2000"},
        {"BM_CashFlowReportOfTheLedger/iterations:3", "2000"},
        {"BM_BudgetReportModelWithHistoryAndTransactions/iterations:3", "2000"},
        {"BM_BudgetReportWithHistoryAndTransactions/iterations:3", "1500"},
        {"BM_BillReportOfTheLedger/iterations:3", "2000"},
    };
    for (const auto& report : reports) {
        auto it = reporter.milliseconds.find(report.name);
        if (it != reporter.milliseconds.end())
            std::printf("reports: %s %.1f ms (target < %s)\n", report.name + 3, it->second, report.target);
    }
    const std::string peak = "BM_BudgetReportPeakInAFreshProcess/";
    for (const char* writers : {"1", "2", "4"}) {
        // The writer count is part of the counter's name, so "2" reads "2_writers_MB", and the
        // time beside it is "2_writers_s", in seconds, turned into milliseconds for printing.
        const double mb = reporter.counter(peak + writers + "_writers_MB");
        if (mb > 0)
            std::printf("reports: budget report in a fresh process with %s page writer(s): peak resident memory %.1f MB "
                        "(target < 120), the report %.0f ms\n",
                        writers, mb, 1000 * reporter.counter(peak + writers + "_writers_s"));
    }
    const std::string held = "BM_ThreeLongReportsHeldMemory/";
    // The time needs the name with its iteration suffix, while the counters are stored under the
    // bare name in `held`.
    if (reporter.ms("BM_ThreeLongReportsHeldMemory/iterations:3") > 0)
        std::printf("reports: three budget reports of %.0f pages, %.1f ms each, hold %.1f MB more than before them "
                    "(%.1f MB, then %.1f MB; target a few MB)\n",
                    reporter.counter(held + "pages"), reporter.ms("BM_ThreeLongReportsHeldMemory/iterations:3"),
                    reporter.counter(held + "held_MB"), reporter.counter(held + "before_MB"),
                    reporter.counter(held + "after_MB"));
}

// The report previews on screen (PreviewBench.cpp).
void printPreviewFigures(const RecordingReporter& reporter)
{
    for (const char* device : {"Phone", "Tablet"}) {
        // Gives "BM_PhoneReportPreviewOnScreen/" and the same for the tablet, the prefix of that
        // device's counters.
        const std::string name = std::string("BM_") + device + "ReportPreviewOnScreen/";
        auto figure = [&](const char* counter) { return reporter.counter(name + counter); };
        // No pages means that this device's preview was not measured; the other device is still
        // tried.
        if (figure("pages") <= 0)
            continue;
        // The figures written with a plus sign are differences, so a fall in memory or threads
        // shows as a negative number.
        std::printf("preview: %s, budget report of %.0f pages: click to first page on screen %.0f ms (target < 1000), "
                    "to idle %.0f ms (target < 1500); while it shows %+.1f MB (target <= 30) and %+.0f threads "
                    "(target <= 4); read from the first page to the last: peak %+.1f MB (target <= 30), "
                    "%.0f of %.0f pages checked not drawn as they came into view (target 0); letting go of the "
                    "pages %.1f ms (target < 50); held once left: %+.1f MB after the first report (what the "
                    "program keeps for its life: fonts, code mapped in), %+.1f MB after ten (target <= 2), of which "
                    "the nine after the first %+.1f MB and mapped in from files (code, fonts) %+.1f MB\n",
                    device, figure("pages"), figure("first_page_ms"), figure("idle_ms"), figure("shown_MB"),
                    figure("shown_threads"), figure("read_peak_MB"), figure("read_not_drawn"), figure("checked"),
                    figure("clear_ms"), figure("held_first_MB"), figure("held_ten_MB"), figure("held_later_MB"),
                    figure("held_ten_files_MB"));
    }
}

// The tablet's range choices (SpendingBench.cpp).
void printSpendingFigures(const RecordingReporter& reporter)
{
    const double yearly = reporter.ms("BM_TabletSpendingModuleYearlyRefresh");
    if (yearly > 0)
        std::printf("spending: tablet \"Yearly\" refresh %.1f ms (target < 50)\n", yearly);
}

// The e-mail export's figures (ExportBench.cpp).
void printExportFigures(const RecordingReporter& reporter)
{
    for (const char* format : {"0", "1", "2"}) {
        // The library writes a named argument into the benchmark's name as "format:0", so each
        // value has a time of its own.
        const std::string name = std::string("BM_ExportWholeLedger/format:") + format;
        if (reporter.ms(name.c_str()) > 0)
            std::printf("export: %s %.1f ms (target < 1000)\n", name.c_str() + 3, reporter.ms(name.c_str()));
    }
    const std::string peak = "BM_ExportPeakInAFreshProcess/";
    // The HTML figure stands for all three, which are counters of the same benchmark.
    if (reporter.counter(peak + "html_MB") > 0)
        std::printf("export: peak resident memory of the whole ledger exported in a fresh process: CSV %.1f MB (target < 100), "
                    "HTML %.1f MB (target < 120), QIF %.1f MB (target < 100)\n",
                    reporter.counter(peak + "csv_MB"), reporter.counter(peak + "html_MB"), reporter.counter(peak + "qif_MB"));
}

// "--zone=fixed" or "--zone=machine" runs in that zone only; both by default.
std::vector<Zone> zonesFromArguments(int& argc, char** argv)
{
    std::vector<Zone> zones(std::begin(kZones), std::end(kZones));
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--zone=", 7) != 0)
            continue;
        // The text after the 7 characters of "--zone=" is compared with each label, and the zones
        // that differ are dropped. A label matching neither leaves the list empty, and then no
        // benchmark runs. This must come before the shift below, which overwrites argv[i].
        std::erase_if(zones, [&](const Zone& z) { return std::strcmp(z.label, argv[i] + 7) != 0; });
        // Closes the gap, moving the terminating null pointer along too: with argc 3, {program,
        // --zone=fixed, x, null} becomes {program, x, null} and argc 2. As argc is a reference,
        // the caller sees the shorter list.
        std::copy(argv + i + 1, argv + argc + 1, argv + i);
        --argc;
        // Only the first such option is taken; going on would also skip the argument just moved
        // into this place.
        break;
    }
    return zones;
}

} // namespace

// Either one measurement for a parent process or the whole benchmark run. The measuring modes
// return before the application object and the ledgers are made, so that neither weighs on the
// memory they report.
int main(int argc, char** argv)
{
    // Stands ahead of the branches below, so it holds for the measuring modes as well as for the
    // benchmarks.
    ProcessHeap::keepTheRule();
    if (argc == 3 && std::strcmp(argv[1], "--measure-open") == 0)
        return measureOpen(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--measure-export") == 0)
        return measureExportInThisProcess(std::atoi(argv[2]), argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--measure-budget-report") == 0)
        return measureBudgetReportInThisProcess(std::atoi(argv[2]), argv[3]);
    // The launch benchmark builds the real screens, off any display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt chooses its platform plugin while this object is constructed, so the variable has to be
    // set by now.
    QApplication app(argc, argv);
    BenchSupport::ledgerPath(); // generate before anything is timed
    BenchSupport::ledgerPath(10000);
    BenchSupport::ledgerWithoutSchedulesPath();
    // Takes the zone option out of the arguments before the benchmark library parses what is left.
    const std::vector<Zone> zones = zonesFromArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    // One reporter serves every zone; startZone empties it between the runs.
    RecordingReporter reporter;
    for (const Zone& zone : zones) {
        useZone(zone);
        reporter.startZone(zone);
        // Returns when the selected benchmarks have finished, so the maps are complete for the
        // figures printed below. The same selection runs again in the next zone.
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("figures with TZ %s:\n", zone.tz ? zone.tz : "unset (the machine's own zone)");
        printStoreFigures(reporter);
        printProcessFigures(reporter);
        printMaintenanceFigures(reporter);
        printLaunchFigures(reporter);
        printTableFigures(reporter);
        printBillsBudgetsFigures(reporter);
        printReportFigures(reporter);
        printPreviewFigures(reporter);
        printSpendingFigures(reporter);
        printExportFigures(reporter);
    }
    benchmark::Shutdown();
    // A missed target does not change the exit code; it can be seen only in the printed figures.
    return 0;
}
