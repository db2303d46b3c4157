// A list of every transaction of the ten-year ledger, newest first in sections
// by month, following one edit that moves a row into another month.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "LedgerCopy.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"
#include "store/FetchedResults.h"
#include "store/UnitOfWork.h"

namespace {

std::unique_ptr<FetchedResultsController<Transaction>> monthlyList(Context& context)
{
    return std::make_unique<FetchedResultsController<Transaction>>(
        context, Predicate<Transaction>(), sortBy(&Transaction::dateTimeSeconds, false),
        [](const Transaction* t) { return t->dateTime().toString(QStringLiteral("yyyy-MM")); });
}

// Moves the transaction 40 days back and forth, so that every edit changes its
// month; `inFile` false measures the following alone, on a context not tied to
// a file, true adds the one-row save to the file (a private copy of the
// ledger: the shared one stays as generated).
void followOneEdit(benchmark::State& state, bool inFile)
{
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot copy or open the ledger");
        return;
    }
    Context& loaded = ledger.context;
    Context memoryOnly(ZentrovaModel::shared());
    Context& context = inFile ? loaded : memoryOnly;
    if (!inFile) {
        // The same dates, in a context without a file.
        UnitOfWork copy(memoryOnly);
        for (const Transaction* t : loaded.fetch<Transaction>())
            memoryOnly.insert<Transaction>()->setDateTime(t->dateTime());
        copy.save();
    }
    auto list = monthlyList(context);
    Transaction* edited = context.fetch<Transaction>()[context.count<Transaction>() / 2];
    int moves = 0;
    for (auto _ : state) {
        UnitOfWork action(context);
        edited->setDateTime(edited->dateTime().addDays(++moves % 2 ? 40 : -40));
        action.save();
    }
    state.counters["rows"] = list->count();
    state.counters["sections"] = list->numberOfSections();
}

} // namespace

static void BM_FetchedResultsFollowOneEdit(benchmark::State& state)
{
    followOneEdit(state, false);
}
BENCHMARK(BM_FetchedResultsFollowOneEdit)->Unit(benchmark::kMillisecond);

static void BM_FetchedResultsFollowOneEditSavedToTheFile(benchmark::State& state)
{
    followOneEdit(state, true);
}
BENCHMARK(BM_FetchedResultsFollowOneEditSavedToTheFile)->Unit(benchmark::kMillisecond);

// For comparison: making the same list anew.
static void BM_FetchedResultsFetchAnew(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("open failed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(monthlyList(context)->count());
}
BENCHMARK(BM_FetchedResultsFetchAnew)->Unit(benchmark::kMillisecond);
