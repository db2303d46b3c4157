// What a user waits for: the built program started as a process on a ledger,
// from the start until its first screen is painted, beside the same start on
// an empty store, and the tablet's start on the large ledger; with the peak
// resident memory (VmHWM) of each run. Both devices also start on a second
// large ledger, kept without schedules. The runs on the stores are
// interleaved so that a busy machine slows them alike; each figure is the
// median of the runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

#include "BenchSupport.h"

namespace {

constexpr int kRounds = 21;
const QString kMarker = QStringLiteral("first screen shown");

// The program's peak resident memory in MB, from the "VmHWM: <n> kB" that its
// line carries. (The rusage of a child started from this large process would
// count this process's own peak.)
double peakMegabytes(const QString& output)
{
    const qsizetype at = output.indexOf(QLatin1String("VmHWM:"));
    return at < 0 ? 0 : output.mid(at + 6).simplified().section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
}

// A documents folder holding a copy of a ledger (or nothing: an empty store).
bool prepareDocuments(const QTemporaryDir& documents, const QString& ledger)
{
    if (ledger.isEmpty())
        return true;
    const QString store = QDir(documents.path()).filePath(QStringLiteral("Zentrova1.0.0.sqlite"));
    return QFile::copy(ledger, store)
           && QFile::setPermissions(store, QFile::ReadOwner | QFile::WriteOwner);
}

struct Start
{
    const char* name = "";
    QString ledger;
    QStringList arguments; // besides the documents folder
    QTemporaryDir documents;
    QList<double> milliseconds;
    QList<double> megabytes;
};

} // namespace

static void BM_ProcessStartToFirstScreen(benchmark::State& state)
{
    QTemporaryDir home; // the program's user defaults and caches, away from the user's
    const QStringList environment{
        QStringLiteral("QT_QPA_PLATFORM=offscreen"),
        QStringLiteral("ZENTROVA_QUIT_AFTER_FIRST_SCREEN=1"),
        QStringLiteral("XDG_CONFIG_HOME=") + home.filePath(QStringLiteral("config")),
        QStringLiteral("XDG_CACHE_HOME=") + home.filePath(QStringLiteral("cache")),
        QStringLiteral("XDG_DATA_HOME=") + home.filePath(QStringLiteral("data")),
    };
    // The build puts the program beside this one's folder.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/zentrova");
    std::vector<std::unique_ptr<Start>> starts;
    const struct
    {
        const char* name;
        QString ledger;
        QStringList arguments;
    } kinds[] = {{"empty", QString(), {}},
                 {"10k", BenchSupport::ledgerPath(10000), {}},
                 {"100k_tablet", BenchSupport::ledgerPath(), {QStringLiteral("--tablet")}},
                 {"plain_tablet", BenchSupport::ledgerWithoutSchedulesPath(), {QStringLiteral("--tablet")}},
                 {"plain", BenchSupport::ledgerWithoutSchedulesPath(), {}},
                 {"100k", BenchSupport::ledgerPath(), {}}};
    for (const auto& kind : kinds) {
        starts.push_back(std::make_unique<Start>());
        starts.back()->name = kind.name;
        starts.back()->ledger = kind.ledger;
        starts.back()->arguments = kind.arguments;
    }

    auto runOnce = [&](Start& start) {
        return BenchSupport::runChild(program,
                                      QStringList{QStringLiteral("--documents"), start.documents.path()} + start.arguments,
                                      environment, kMarker);
    };
    for (auto& start : starts) {
        // The first run seeds the empty store and brings the ledgers up to date,
        // as on any day after the first.
        if (!prepareDocuments(start->documents, start->ledger) || !runOnce(*start).ok) {
            state.SkipWithError("the program did not show its first screen");
            return;
        }
    }
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            for (auto& start : starts) {
                const BenchSupport::ChildRun run = runOnce(*start);
                if (!run.ok) {
                    state.SkipWithError("the program did not show its first screen");
                    return;
                }
                start->milliseconds << run.milliseconds;
                start->megabytes << peakMegabytes(run.output);
            }
        }
        state.SetIterationTime(BenchSupport::median(starts.back()->milliseconds) / 1000.0);
    }
    for (auto& start : starts) {
        state.counters[std::string(start->name) + "_ms"] = BenchSupport::median(start->milliseconds);
        state.counters[std::string(start->name) + "_MB"] = BenchSupport::median(start->megabytes);
    }
}
BENCHMARK(BM_ProcessStartToFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The start on the large ledger with the program's choice of heaps (each
// reader thread in a heap of its own, what the load freed handed back once
// it is read) against the heaps as the C library leaves them, in
// alternated pairs on both devices. It runs under the display of DISPLAY
// when there is one, as a person starts the program (about 5 MB more than
// offscreen), else offscreen. "_faster_pairs" counts the pairs in which the
// program's start was the quicker one.
static void BM_ProcessStartHeapsInPairs(benchmark::State& state)
{
    constexpr int kPairs = 15;
    QTemporaryDir home;
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    const QStringList environment{
        display ? QStringLiteral("QT_QPA_PLATFORM=xcb") : QStringLiteral("QT_QPA_PLATFORM=offscreen"),
        QStringLiteral("ZENTROVA_QUIT_AFTER_FIRST_SCREEN=1"),
        QStringLiteral("XDG_CONFIG_HOME=") + home.filePath(QStringLiteral("config")),
        QStringLiteral("XDG_CACHE_HOME=") + home.filePath(QStringLiteral("cache")),
        QStringLiteral("XDG_DATA_HOME=") + home.filePath(QStringLiteral("data")),
    };
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/zentrova");
    const QString asLeft = QStringLiteral("ZENTROVA_BENCH_HEAPS_AS_LEFT=1");
    for (auto _ : state) {
        for (const char* device : {"phone", "tablet"}) {
            Start start;
            start.arguments = {QStringLiteral("--") + QLatin1String(device)};
            const QStringList arguments = QStringList{QStringLiteral("--documents"), start.documents.path()} + start.arguments;
            if (!prepareDocuments(start.documents, BenchSupport::ledgerPath())
                || !BenchSupport::runChild(program, arguments, environment, kMarker).ok) {
                state.SkipWithError("the program did not show its first screen");
                return;
            }
            QList<double> ms[2];
            QList<double> mb[2];
            int faster = 0;
            for (int pair = 0; pair < kPairs; ++pair) {
                double pairMs[2] = {0, 0};
                // Which of the two goes first alternates, so neither always
                // starts on a warmer machine.
                for (int turn = 0; turn < 2; ++turn) {
                    const int heaps = (turn + pair) % 2; // 0: the program's choice, 1: as left
                    const BenchSupport::ChildRun run = BenchSupport::runChild(
                        program, arguments, heaps == 0 ? environment : environment + QStringList{asLeft}, kMarker);
                    if (!run.ok) {
                        state.SkipWithError("the program did not show its first screen");
                        return;
                    }
                    pairMs[heaps] = run.milliseconds;
                    ms[heaps] << run.milliseconds;
                    mb[heaps] << peakMegabytes(run.output);
                }
                faster += pairMs[0] <= pairMs[1] ? 1 : 0;
            }
            const std::string name(device);
            state.counters[name + "_ms"] = BenchSupport::median(ms[0]);
            state.counters[name + "_MB"] = BenchSupport::median(mb[0]);
            state.counters[name + "_glibc_ms"] = BenchSupport::median(ms[1]);
            state.counters[name + "_glibc_MB"] = BenchSupport::median(mb[1]);
            state.counters[name + "_faster_pairs"] = faster;
        }
        state.counters["display"] = display ? 1 : 0;
        state.SetIterationTime(0.001);
    }
}
BENCHMARK(BM_ProcessStartHeapsInPairs)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The memory one open ledger takes, measured in a fresh process of this
// program each time, so that nothing that ran before in this process (such as
// generating the ledger) lends it freed memory.
static void BM_OpenLedgerMemoryInAFreshProcess(benchmark::State& state)
{
    const std::map<std::string, QString> ledgers{{"10k", BenchSupport::ledgerPath(10000)},
                                                 {"100k", BenchSupport::ledgerPath()}};
    std::map<std::string, QList<double>> megabytes;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            for (const auto& [name, path] : ledgers) {
                const BenchSupport::ChildRun run = BenchSupport::runChild(
                    QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-open"), path}, {},
                    QStringLiteral("opened"));
                if (!run.ok) {
                    state.SkipWithError("the ledger did not open in a child process");
                    return;
                }
                megabytes[name] << run.output.section(QLatin1Char(' '), 1, 1).toDouble();
            }
        }
    }
    for (const auto& [name, values] : megabytes)
        state.counters[name + "_MB"] = BenchSupport::median(values);
}
BENCHMARK(BM_OpenLedgerMemoryInAFreshProcess)->Unit(benchmark::kMillisecond)->Iterations(1);
