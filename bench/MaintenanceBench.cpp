// The data maintenance on the ten-year ledger: the daily recalculation
// (budget periods, recurring copies and the reminder count) when nothing is
// due, beside a plain scan of the same transactions; its first run after years;
// and one cascading delete.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchSupport.h"
#include "LedgerCopy.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

// A moment two weeks after the ledger's last day.
const QDateTime kNow(QDate(2026, 12, 15), QTime(9, 0));

} // namespace

static void BM_DailyRecalculationWithNothingDue(benchmark::State& state)
{
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot copy or open the ledger");
        return;
    }
    ZVDataBaseModifyClass& zvdc = ledger.zvdc;
    Clock::setFixedNow(kNow);
    ledger.perform([&] { zvdc.recalculateDaily(false); }); // brings the ledger up to date once

    for (auto _ : state) {
        ledger.perform([&] { zvdc.recalculateDaily(false); });
        benchmark::DoNotOptimize(zvdc.getNeedRemindCount());
    }
    Clock::release();
    if (ledger.context.hasChanges())
        state.SkipWithError("a run with nothing due changed the store");
}
BENCHMARK(BM_DailyRecalculationWithNothingDue)->Unit(benchmark::kMillisecond);

// The first recalculation after years: the ledger's recurring rules make their
// copies for the whole span and the budgets get their missing period.
static void BM_DailyRecalculationCatchingUp(benchmark::State& state)
{
    std::unique_ptr<LedgerCopy> ledger;
    Clock::setFixedNow(kNow);
    for (auto _ : state) {
        state.PauseTiming();
        ledger = std::make_unique<LedgerCopy>(); // the previous copy goes while paused
        const bool opened = ledger->open();
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("cannot copy or open the ledger");
            break;
        }
        ledger->perform([&] { ledger->zvdc.recalculateDaily(false); });
    }
    Clock::release();
}
BENCHMARK(BM_DailyRecalculationCatchingUp)->Unit(benchmark::kMillisecond)->Iterations(3);

// Deleting one expense of a child category recounts two budgets over ten
// years of periods and saves.
static void BM_DeleteOneBudgetedExpense(benchmark::State& state)
{
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot copy or open the ledger");
        return;
    }
    const QList<Transaction*> expenses = ledger.context.fetch<Transaction>([](const Transaction* t) {
        return t->category() && t->category()->categoryName().contains(QLatin1Char(':'))
               && t->childTransactions().isEmpty() && !t->parTransaction();
    });
    int next = 0;
    for (auto _ : state) {
        if (next >= expenses.size()) {
            state.SkipWithError("ran out of expenses");
            break;
        }
        ledger.perform([&] { ledger.zvdc.deleteTransactionRel(expenses[next++ * 7919 % expenses.size()]); });
    }
}
BENCHMARK(BM_DeleteOneBudgetedExpense)->Unit(benchmark::kMillisecond);

// Reads the amount and date of every transaction once.
static void BM_PlainScanOfTheTransactions(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    for (auto _ : state) {
        double sum = 0;
        const int dated = context.count<Transaction>([&sum](const Transaction* t) {
            sum += t->amount();
            return t->dateTimeSeconds() > 0;
        });
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(dated);
    }
}
BENCHMARK(BM_PlainScanOfTheTransactions)->Unit(benchmark::kMillisecond);
