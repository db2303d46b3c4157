// Texts far longer than any field or row shows: a paste of a megabyte into the
// memo editor, and the phone's search results listing a transaction whose
// memo is ten megabytes long, on a private copy of the generated ledger.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "LedgerCopy.h"
#include "PhoneScreenHost.h"
#include "analysis/SearchViewController.h"
#include "kit/SearchBar.h"
#include "kit/TextView.h"
#include "model/Accounts.h"
#include "model/Transaction.h"
#include "screens/common/NotesEditor.h"
#include "store/UnitOfWork.h"

// The timed part is the paste, the event handling after it and one drawing of the screen; the
// ledger copy, the host and the clipboard are prepared once beforehand.
static void BM_MemoEditorPastesOneMegabyteLine(benchmark::State& state)
{
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    PhoneScreenHost host(ledger.context);
    auto* notes = new NotesViewController(host.session);
    host.show(notes);
    QApplication::clipboard()->setText(QString(1024 * 1024, QLatin1Char('m')));
    for (auto _ : state) {
        // A key event sent to the field takes the same path as a user's Ctrl+V, which setting the
        // text directly would bypass.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(notes->notesText, &paste);
        PhoneScreenHost::settle();
        host.draw();
        // Emptying the field off the clock lets each pass start alike; otherwise the text would
        // grow by a megabyte every time.
        state.PauseTiming();
        notes->notesText->setText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MemoEditorPastesOneMegabyteLine)->Unit(benchmark::kMillisecond);

static void BM_SearchListsATenMegabyteMemo(benchmark::State& state)
{
    LedgerCopy ledger;
    if (!ledger.open()) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    Context& context = ledger.context;
    {
        // The memo is saved before the screen host is built, so the timed searches include no
        // writing.
        UnitOfWork work(context);
        auto* t = context.insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        t->setAmount(12.5);
        t->setDateTime(QDateTime::currentDateTime());
        t->setExpenseAccount(context.fetch<Accounts>().value(0));
        // The prefix is the search term. Generated notes read "note" and a number, so they do not
        // match it.
        t->setNotes(QStringLiteral("zz-long ") + QString(10 * 1024 * 1024, QLatin1Char('n')));
        if (!work.save()) {
            state.SkipWithError("cannot save the long memo");
            return;
        }
    }
    PhoneScreenHost host(context);
    auto* search = new SearchViewController(host.session);
    host.show(search);
    search->searchBar->setText(QStringLiteral("zz-long"));
    for (auto _ : state) {
        // The text stays in the bar, and each press runs the same search again.
        search->searchBar->pressSearch();
        PhoneScreenHost::settle();
        host.draw();
    }
}
BENCHMARK(BM_SearchListsATenMegabyteMemo)->Unit(benchmark::kMillisecond);
