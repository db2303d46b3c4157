// The phone's overview on the ten-year ledger: the screen coming back into
// view on the ledger's busiest recent day (its rows, the totals of every
// account and the budget bar, then drawn), and its calendar fetching and
// marking that day's month, then drawn.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <vector>

#include "BenchSupport.h"
#include "PhoneScreenHost.h"
#include "analysis/OvreDaySelMoxViewController.h"
#include "analysis/TodayOverViewController.h"
#include "kit/NavigationController.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "services/MoxLogic.h"
#include "store/Context.h"
#include "widgets/MoxView.h"

namespace {

// A day of the ledger's recent past, nine tenths of the way through its
// dates: a day and a month as busy as the ledger's usual ones.
QDate latestDay(const Context& context)
{
    std::vector<qint64> dates;
    for (const Transaction* t : context.fetch<Transaction>())
        dates.push_back(t->dateTimeSeconds());
    if (dates.empty())
        return QDate::currentDate();
    const auto at = dates.begin() + std::ptrdiff_t(dates.size() * 9 / 10);
    std::nth_element(dates.begin(), at, dates.end());
    return QDateTime::fromSecsSinceEpoch(*at).date();
}

struct PhoneOverview : PhoneScreenHost
{
    explicit PhoneOverview(Context& context)
        : PhoneScreenHost(context)
    {
        overview = new TodayOverViewController(session);
        show(overview);
        overview->setShownDay(latestDay(context));
    }

    TodayOverViewController* overview = nullptr;
};

} // namespace

static void BM_OverviewScreenAppears(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    PhoneOverview screen(context);
    for (auto _ : state) {
        state.PauseTiming();
        screen.navigation->push(new ViewController, false);
        PhoneOverview::settle();
        state.ResumeTiming();
        screen.navigation->pop(false);
        screen.draw();
    }
    state.counters["rows"] = screen.overview->rowCount();
    state.counters["transactions"] = double(context.count<Transaction>());
}
BENCHMARK(BM_OverviewScreenAppears)->Unit(benchmark::kMillisecond);

static void BM_OverviewCalendarMarksAMonth(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    if (!context.open(BenchSupport::ledgerPath())) {
        state.SkipWithError("cannot open the ledger");
        return;
    }
    PhoneOverview screen(context);
    auto* calendar = new OvreDaySelMoxViewController(screen.session);
    screen.overview->presentModal(new NavigationController(calendar), false);
    PhoneOverview::settle();
    const QDate latest = latestDay(context);
    calendar->logic().moveToMonthForDate(QDate(latest.year(), latest.month(), 1));
    calendar->calendarView->jumpToSelectedMonth();
    for (auto _ : state) {
        calendar->getDataSouce();
        calendar->fetchDataForCurrentMonth();
        screen.draw();
    }
    state.counters["month transactions"] = double(calendar->tranArray.size());
}
BENCHMARK(BM_OverviewCalendarMarksAMonth)->Unit(benchmark::kMillisecond);
