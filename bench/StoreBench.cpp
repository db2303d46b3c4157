// The store on a ten-year ledger: opening it into the context, against a plain
// read of the same rows, and saving one edited transaction.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "BenchSupport.h"
#include "LedgerCopy.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"
#include "store/ObjectModel.h"
#include "store/UnitOfWork.h"

namespace {

// Steps through every row and column of every entity table, reading each value
// as its type, without making records, on a connection like the store's.
void readPlainly(const QByteArray& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    qint64 checksum = 0;
    for (const EntityDescription& e : ZentrovaModel::shared().entities()) {
        const QByteArray sql = "SELECT * FROM \"" + e.name().toUtf8() + "\" ORDER BY \"id\"";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        const int columns = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int col = 0; col < columns; ++col) {
                switch (sqlite3_column_type(st, col)) {
                case SQLITE_INTEGER: checksum += sqlite3_column_int64(st, col); break;
                case SQLITE_FLOAT: checksum += qint64(sqlite3_column_double(st, col)); break;
                case SQLITE_TEXT: checksum += sqlite3_column_bytes(st, col); break;
                default: break;
                }
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(checksum);
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// The open only: the context's end, which no user waits for, is not timed.
static void BM_OpenLedgerIntoContext(benchmark::State& state)
{
    const QString path = BenchSupport::ledgerPath();
    for (auto _ : state) {
        auto context = std::make_unique<Context>(ZentrovaModel::shared());
        if (const std::string failure = BenchSupport::openFailure(*context, path); !failure.empty()) {
            state.SkipWithError(("open failed: " + failure).c_str());
            break; // nothing more may be timed once skipped
        }
        benchmark::DoNotOptimize(context->count<Transaction>());
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLedgerIntoContext)->Unit(benchmark::kMillisecond);

static void BM_PlainSqliteReadOfTheSameRows(benchmark::State& state)
{
    const QByteArray path = BenchSupport::ledgerPath().toUtf8();
    for (auto _ : state)
        readPlainly(path);
}
BENCHMARK(BM_PlainSqliteReadOfTheSameRows)->Unit(benchmark::kMillisecond);

// The two above taken in turns, so that a busy machine slows both alike; the
// figures are the medians.
static void BM_OpenAgainstPlainReadInTurns(benchmark::State& state)
{
    const QString path = BenchSupport::ledgerPath();
    QList<double> opens, plains;
    for (auto _ : state) {
        for (int round = 0; round < 11; ++round) {
            auto start = std::chrono::steady_clock::now();
            readPlainly(path.toUtf8());
            plains << millisecondsSince(start);
            auto context = std::make_unique<Context>(ZentrovaModel::shared());
            start = std::chrono::steady_clock::now();
            if (const std::string failure = BenchSupport::openFailure(*context, path); !failure.empty())
                return state.SkipWithError(("open failed: " + failure).c_str());
            opens << millisecondsSince(start);
        }
        state.SetIterationTime(BenchSupport::median(opens) / 1000.0);
    }
    state.counters["open_ms"] = BenchSupport::median(opens);
    state.counters["plain_ms"] = BenchSupport::median(plains);
}
BENCHMARK(BM_OpenAgainstPlainReadInTurns)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

static void BM_SaveOneEditedTransaction(benchmark::State& state)
{
    // On a private copy: the shared ledger stays as generated.
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot copy or open the ledger");
        return;
    }
    Context& context = ledger.context;
    const QList<Transaction*> rows = context.fetch<Transaction>();
    double amount = 1;
    int i = 0;
    for (auto _ : state) {
        UnitOfWork action(context);
        rows[(i++ * 7919) % rows.size()]->setAmount(amount += 0.01);
        if (!action.save())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveOneEditedTransaction)->Unit(benchmark::kMillisecond);
