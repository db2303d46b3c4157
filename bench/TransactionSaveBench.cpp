// The transaction editor's save on the ten-year ledger: one edited expense of a
// budgeted child category, written with its payee and the recount of its own
// and its parent's budget over every period, and stored.
#include <benchmark/benchmark.h>

#include "LedgerCopy.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "services/TransactionSaver.h"
#include "store/UnitOfWork.h"

static void BM_EditorSaveWithRecounts(benchmark::State& state)
{
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot copy or open the ledger");
        return;
    }
    // Keeps plain expenses only: no split parents or parts and nothing recurring. The colon in the
    // name marks a child category, and its budget template gives the save a budget to recount.
    const QList<Transaction*> candidates = ledger.context.fetch<Transaction>([](const Transaction* t) {
        const Category* c = t->category();
        return c && c->budgetTemplate() && c->categoryName().contains(QLatin1Char(':'))
               && t->transactionType() == QLatin1String("expense") && t->childTransactions().isEmpty()
               && !t->parTransaction() && t->recurringType() == TransactionSaver::noRecurring();
    });
    if (candidates.isEmpty()) {
        state.SkipWithError("no expense of a budgeted child category");
        return;
    }
    Transaction* t = candidates[candidates.size() / 2];
    // Every field but the amount is copied from the stored transaction, so the amount is the only
    // thing a round edits.
    TransactionDraft draft;
    draft.transaction = t;
    draft.type = TransactionDraft::Expense;
    draft.account = t->expenseAccount();
    draft.category = t->category();
    draft.payee = t->payee();
    draft.notes = t->notes();
    draft.date = t->dateTime();
    draft.recurringType = TransactionSaver::noRecurring();
    const Money amount = Money::fromAmount(t->amount());

    TransactionSaver saver(ledger.context, ledger.zvnc, ledger.zvdc);
    qint64 step = 0;
    for (auto _ : state) {
        // Odd rounds add 1.00 and even rounds restore the original: 12.50 is saved as 13.50, then
        // 12.50, then 13.50. Each save thus has a real change to write, and the amount doesn't
        // drift.
        draft.amount = amount + Money::fromCents(++step % 2 ? 100 : 0);
        UnitOfWork action(ledger.context);
        // The unit of work is opened before the saver touches any record, and its save is reached
        // only if the saver returned a transaction.
        if (!saver.save(draft, nullptr).transaction || !action.save()) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}
BENCHMARK(BM_EditorSaveWithRecounts)->Unit(benchmark::kMillisecond);
