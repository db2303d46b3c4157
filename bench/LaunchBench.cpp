// Starting the phone program on a ten-year ledger: the store opened, the launch
// repairs, the first overview with its daily recalculation, all until the
// program waits for the user. The ledger's periods and copies are already up
// to date (the first run brings them there), as on any day after the first.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "app/AppDelegate_iPhone.h"
#include "app/Vostrel.h"
#include "kit/Application.h"
#include "kit/UserDefaults.h"
#include "store/Clock.h"

namespace {

void runUntilIdle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void launchAndQuit(const QString& documents)
{
    AppDelegate_iPhone app(documents);
    Application lifeCycle(&app);
    lifeCycle.launch();
    runUntilIdle();
    lifeCycle.terminate();
}

} // namespace

static void BM_PhoneLaunchOnTheLedger(benchmark::State& state)
{
    QTemporaryDir documents;
    QFile::copy(BenchSupport::ledgerPath(), QDir(documents.path()).filePath(QStringLiteral("Zentrova1.0.0.sqlite")));
    QFile::setPermissions(QDir(documents.path()).filePath(QStringLiteral("Zentrova1.0.0.sqlite")),
                          QFile::ReadOwner | QFile::WriteOwner);
    UserDefaults::useFile(QDir(documents.path()).filePath(QStringLiteral("defaults.ini")));
    Vostrel::setRouteTest([] { return false; }); // no network check from a benchmark
    Clock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    launchAndQuit(documents.path()); // brings the ledger up to date once
    for (auto _ : state)
        launchAndQuit(documents.path());
    Vostrel::waitForNetworkTests();
    Clock::release();
    UserDefaults::useFile(QString());
}
BENCHMARK(BM_PhoneLaunchOnTheLedger)->Unit(benchmark::kMillisecond)->Iterations(5);
