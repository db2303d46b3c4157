// The figures the bills and budgets screens show: one month of bill
// occurrences from 500 bills paid for ten years, and the budget list of 60
// budgets with ten years of periods on the ten-year ledger.
#include <benchmark/benchmark.h>

#include <array>

#include "BenchSupport.h"
#include "LedgerCopy.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "services/BillOccurrences.h"
#include "services/CycleSteps.h"
#include "services/BudgetFigures.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

namespace {

const QDateTime kFirstDue(QDate(2016, 12, 3), QTime(9, 0));
const QDateTime kShownMonthStart(QDate(2026, 11, 1), QTime(0, 0));
const QDateTime kShownMonthEnd(QDate(2026, 11, 30), QTime(23, 59, 59));

// Bills paid at every occurrence for ten years, as payments leave them: one
// record per paid occurrence carrying its payment, and the series going on
// from the occurrence after the last one paid.
void fillPaidBills(Context& c, int count)
{
    const std::array<const char*, 6> cycles{"Monthly", "Monthly", "Weekly", "Semimonthly", "Every 3 Months", "Every Year"};
    const QDateTime paidUntil = kShownMonthStart.addMonths(-1);
    for (int i = 0; i < count; ++i) {
        const QString cycle = QString::fromLatin1(cycles[size_t(i) % cycles.size()]);
        const QDateTime start = kFirstDue.addDays(i % 28);
        const double amount = 20 + i % 200 + 0.15;
        QDateTime due = start;
        for (int n = 1; due < paidUntil; due = CycleSteps::nthBillDate(start, cycle, n++)) {
            BillRule* paid = c.insert<BillRule>();
            paid->setName(QStringLiteral("Bill %1").arg(i));
            paid->setBillType(i % 5 ? QStringLiteral("expense") : QStringLiteral("income"));
            paid->setCycle(cycle);
            paid->setIsRule(false);
            paid->setStartDate(due);
            paid->setAmountDue(amount);
            paid->setAmountPaid(amount);
            paid->setHasPaid(true);
            Transaction* payment = c.insert<Transaction>();
            payment->setAmount(amount);
            payment->setDateTime(due);
            payment->setTransactionType(paid->billType());
            payment->setBillItem(paid);
        }
        BillRule* series = c.insert<BillRule>();
        series->setName(QStringLiteral("Bill %1").arg(i));
        series->setBillType(i % 5 ? QStringLiteral("expense") : QStringLiteral("income"));
        series->setCycle(cycle);
        series->setIsRule(true);
        series->setStartDate(due);
        series->setAmountDue(amount);
    }
}

// A monthly budget for every category that has none, with a period for each
// month the ledger's budgets cover and a transfer in every fourth one.
void addBudgetsToEveryCategory(Context& c)
{
    const QList<BudgetItem*> existing = c.fetch<BudgetItem>();
    const QList<Category*> categories = c.fetch<Category>(FetchTemplates::fetchUnBudgetCategory());
    BudgetItem* giver = existing.isEmpty() ? nullptr : existing.first();
    for (Category* category : categories) {
        BudgetTemplate* budget = c.insert<BudgetTemplate>();
        budget->setCategory(category);
        category->setHasBudget(true);
        budget->setAmount(150.25);
        budget->setCycleType(QStringLiteral("Monthly"));
        budget->setStartDate(QDateTime(QDate(2016, 12, 1), QTime(0, 0)));
        budget->setIsRollover(true);
        int index = 0;
        for (QDate month(2016, 12, 1); month < QDate(2026, 12, 1); month = month.addMonths(1), ++index) {
            BudgetItem* item = c.insert<BudgetItem>();
            item->setBudgetTemplate(budget);
            item->setAmount(150.25);
            item->setRolloverAmount(index * 1.5);
            item->setStartDate(QDateTime(month, QTime(0, 0)));
            item->setEndDate(QDateTime(month.addMonths(1).addDays(-1), QTime(23, 59, 59)));
            if (giver && index % 4 == 0) {
                BudgetTransfer* transfer = c.insert<BudgetTransfer>();
                transfer->setAmount(12.5);
                transfer->setDateTime(item->startDate().addDays(3));
                transfer->setFromBudget(giver);
                transfer->setToBudget(item);
            }
        }
    }
}

} // namespace

static void BM_BillOccurrencesOfOneMonth(benchmark::State& state)
{
    // A context of its own, with no file: the bills are made as one action.
    Context context(ZentrovaModel::shared());
    UnitOfWork filling(context);
    fillPaidBills(context, 500);
    if (!filling.save()) {
        state.SkipWithError("cannot make the bills");
        return;
    }
    BillOccurrences occurrences;
    for (auto _ : state) {
        occurrences.generate(context, kShownMonthStart, kShownMonthEnd);
        benchmark::DoNotOptimize(occurrences.unpaid.size());
    }
    state.counters["records"] = double(context.count<BillRule>());
    state.counters["occurrences"] = double(occurrences.unpaid.size() + occurrences.paid.size());
}
BENCHMARK(BM_BillOccurrencesOfOneMonth)->Unit(benchmark::kMillisecond);

static void BM_BudgetListOfSixtyBudgets(benchmark::State& state)
{
    // On a private copy: the shared ledger stays as generated.
    LedgerCopy ledger;
    if (!ledger.open() || !ledger.perform([&] { addBudgetsToEveryCategory(ledger.context); })) {
        state.SkipWithError("cannot prepare the ledger");
        return;
    }
    Context& context = ledger.context;
    const QDateTime today(QDate(2026, 11, 15), QTime(12, 0));
    BudgetListFigures list;
    for (auto _ : state) {
        list = BudgetFigures::oldStyleList(context, today);
        benchmark::DoNotOptimize(list.totalAvailable);
    }
    state.counters["budgets"] = double(list.rows.size());
    state.counters["current"] = double(list.currentBudgetItem);
    state.counters["periods"] = double(context.count<BudgetItem>());
}
BENCHMARK(BM_BudgetListOfSixtyBudgets)->Unit(benchmark::kMillisecond);
