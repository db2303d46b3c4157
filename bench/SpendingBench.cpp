// The phone's spending tab and the search screen on the 100,000-transaction
// ledger: the tab coming into view over every date (groups, slices, the
// period's rows, then drawn), and a search for a common word (every category
// of one parent matches), its results drawn.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "BenchSupport.h"
#include "PhoneScreenHost.h"
#include "analysis/ExpenseViewController.h"
#include "analysis/SearchViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "kit/Window.h"
#include "screens/Session.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "kit/NavigationController.h"
#include "kit/SearchBar.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "services/SpendingByCategory.h"
#include "store/Context.h"

static void BM_SpendingAllDatesAppears(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (const std::string failure = BenchSupport::openFailure(context, BenchSupport::ledgerPath()); !failure.empty()) {
        state.SkipWithError(("cannot open the ledger: " + failure).c_str());
        return;
    }
    PhoneScreenHost host(context);
    auto* spending = new ExpenseViewController(host.session);
    host.show(spending);
    // The widest range a person can pick: every date of the ledger.
    spending->period.chooseCustom(QDateTime(QDate(1900, 1, 1), QTime()), QDateTime(QDate(2200, 12, 31), QTime()));
    for (auto _ : state) {
        state.PauseTiming();
        host.navigation->push(new ViewController, false);
        PhoneScreenHost::settle();
        state.ResumeTiming();
        host.navigation->pop(false);
        host.draw();
    }
    state.counters["slices"] = double(spending->piViewDateArray().size());
    state.counters["rows"] = double(spending->detailTranArray.size());
}
BENCHMARK(BM_SpendingAllDatesAppears)->Unit(benchmark::kMillisecond);

static void BM_SearchForACommonWord(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (const std::string failure = BenchSupport::openFailure(context, BenchSupport::ledgerPath()); !failure.empty()) {
        state.SkipWithError(("cannot open the ledger: " + failure).c_str());
        return;
    }
    PhoneScreenHost host(context);
    auto* search = new SearchViewController(host.session);
    host.show(search);
    search->searchBar->setText(QStringLiteral("food"));
    for (auto _ : state) {
        search->searchBar->pressSearch();
        host.draw();
    }
    state.counters["found"] = double(search->results ? search->results->count() : 0);
    state.counters["transactions"] = double(context.count<Transaction>());
}
BENCHMARK(BM_SearchForACommonWord)->Unit(benchmark::kMillisecond);

static void BM_SpendingFiguresAllDates(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (const std::string failure = BenchSupport::openFailure(context, BenchSupport::ledgerPath()); !failure.empty()) {
        state.SkipWithError(("cannot open the ledger: " + failure).c_str());
        return;
    }
    const QDateTime from(QDate(1900, 1, 1), QTime());
    const QDateTime to(QDate(2200, 12, 31), QTime(23, 59, 59));
    for (auto _ : state)
        benchmark::DoNotOptimize(SpendingByCategory::build(context, from, to, true));
}
BENCHMARK(BM_SpendingFiguresAllDates)->Unit(benchmark::kMillisecond);

// The tablet's Spending module over the ledger for "Yearly": a refresh fetches
// the category and payee totals, makes both pies and the five year columns,
// and the module is drawn. No settings row: the choice is not saved.
static void BM_TabletSpendingModuleYearlyRefresh(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (const std::string failure = BenchSupport::openFailure(context, BenchSupport::ledgerPath()); !failure.empty()) {
        state.SkipWithError(("cannot open the ledger: " + failure).c_str());
        return;
    }
    ZVNormalClass zvnc;
    ZVDataBaseModifyClass zvdc(context, zvnc);
    Session session;
    session.context = &context;
    session.zvnc = &zvnc;
    session.zvdc = &zvdc;
    Window window(Window::tabletSize(Orientation::Landscape));
    auto* host = new ViewController;
    window.setRootViewController(host);
    auto* module = new ipad_CategoryViewController(session, host);
    module->view()->setParent(host->view());
    module->reSetViewFrameByOrientation(Orientation::Landscape, true, 0);
    module->view()->show();
    window.show();
    module->dataRangeBtnAction(QStringLiteral("Yearly"));
    PhoneScreenHost::settle();
    QImage image(Window::tabletSize(Orientation::Landscape), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        module->subdataRangeBtnAction(0);
        QPainter painter(&image);
        window.render(&painter);
    }
    state.counters["slices"] = double(module->piViewExpDateArray.size());
    state.counters["columns"] = double(module->bars.columns.size());
}
BENCHMARK(BM_TabletSpendingModuleYearlyRefresh)->Unit(benchmark::kMillisecond);
