// The report previews on screen, on each device, with the budget report of
// the whole ledger (every budget, its history and its transactions: about
// 3,000 pages), as a person uses them: the click to the first page on screen
// and to idle; the program's memory and threads while the report shows,
// against before it; a read from the first page to the last (the peak
// memory, and every tenth page drawn as it comes into view); the time to let
// go of the pages as the person leaves (Back on the phone, another module on
// the tablet); and what is held once left, after the first report and after
// ten in a row. Run it on its own (--benchmark_filter): what earlier
// benchmarks left free in the heaps would hide what it holds.
//
// The program's first report keeps what the program keeps for its life,
// whatever comes after it: the report's fonts and glyphs, the code of the PDF
// writer and of the PDF library mapped in (about half of it), the library's
// start. What the nine reports after it add is what leaving holds. Of what is
// held after ten, the part mapped in from files (the PDF library's code, the
// JPEG library's, the report's font files: about 4 MB) is printed apart: no
// free gives it back, the system drops it when it needs the room.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "BenchSupport.h"
#include "PhoneScreenHost.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/Orientation.h"
#include "kit/Window.h"
#include "model/ZentrovaModel.h"
#include "reports/PDFPreviewController.h"
#include "reports/PdfPageView.h"
#include "reports/RepBudgetFilterViewController.h"
#include "reports/ReportPageArea.h"
#include "reports/ReportViewController.h"
#include "reports/ipad_ReportViewController.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "widgets/UICustomSwitch.h"

namespace {

constexpr double kMB = 1024.0 * 1024.0;
constexpr int kReports = 10;
constexpr int kReadChecks = 10; // pages waited for on the read, spread over it

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Runs the event loop until `done`; false after `seconds`.
bool waitFor(const std::function<bool()>& done, double seconds = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > seconds * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(500);
    }
    return true;
}

// Runs the event loop until a zero-delay call made now has run: the window's
// thread is idle once all it had queued is done.
void untilIdle()
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    waitFor([&ran] { return ran; });
}

// Whether a page view shows its page: what it paints has ink.
bool drawn(PdfPageView* view)
{
    if (!view)
        return false;
    const QImage image = view->grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink > 20;
}

// The page views that lie in the scroll area's view, and the one of a page.
QList<PdfPageView*> viewsInView(QScrollArea* area)
{
    QWidget* surface = area->widget();
    const QRect inView(-surface->pos(), area->viewport()->size());
    QList<PdfPageView*> views;
    for (PdfPageView* view : surface->findChildren<PdfPageView*>()) {
        if (view->geometry().intersects(inView))
            views.append(view);
    }
    return views;
}

PdfPageView* viewOf(QScrollArea* area, int pageNumber)
{
    for (PdfPageView* view : area->widget()->findChildren<PdfPageView*>()) {
        if (view->pageNumber() == pageNumber)
            return view;
    }
    return nullptr;
}

bool allInViewDrawn(QScrollArea* area)
{
    const QList<PdfPageView*> views = viewsInView(area);
    return !views.isEmpty() && std::all_of(views.begin(), views.end(), drawn);
}

// One device's preview, driven by the bench: how to make a report, where its
// pages show, how to turn to a page and how to leave.
struct Preview
{
    std::function<void()> click;        // asks for the report
    std::function<QScrollArea*()> area; // the pages' area once the report shows, else null
    std::function<int()> pages;
    std::function<void(int index)> turnTo;
    std::function<void()> leave;
    std::function<void()> comeBack;
};

// The figures of one device, measured over ten reports.
void measure(benchmark::State& state, const Preview& preview)
{
    QElapsedTimer clock;
    untilIdle();
    const qint64 before = BenchSupport::residentBytes();
    const qint64 filesBefore = BenchSupport::residentFileBytes();
    const int threadsBefore = threadCount();
    double firstMs = 0, idleMs = 0, clearMs = 0, shownMB = 0, readPeakMB = 0;
    qint64 heldFirst = 0;
    int threadsShown = 0, pages = 0, notDrawn = 0;
    for (int report = 0; report < kReports; ++report) {
        preview.comeBack();
        clock.start();
        preview.click();
        if (!waitFor([&] { return preview.area() && drawn(viewOf(preview.area(), 1)); }))
            return state.SkipWithError("the first page was not drawn");
        const double first = clock.nsecsElapsed() / 1e6;
        if (!waitFor([&] { return allInViewDrawn(preview.area()); }))
            return state.SkipWithError("the pages in view were not drawn");
        untilIdle();
        const double idle = clock.nsecsElapsed() / 1e6;
        if (report == 0) {
            firstMs = first;
            idleMs = idle;
            pages = preview.pages();
            shownMB = double(BenchSupport::residentBytes() - before) / kMB;
            threadsShown = threadCount() - threadsBefore;
            qint64 peak = BenchSupport::residentBytes();
            const int every = std::max(1, pages / kReadChecks);
            for (int index = 0; index < pages; ++index) {
                preview.turnTo(index);
                QCoreApplication::processEvents();
                if (index % every != every - 1 && index != pages - 1)
                    continue;
                if (!waitFor([&] { return drawn(viewOf(preview.area(), index + 1)); }, 5))
                    ++notDrawn;
                peak = std::max(peak, BenchSupport::residentBytes());
            }
            readPeakMB = double(peak - before) / kMB;
            preview.turnTo(0);
            untilIdle();
        }
        clock.start();
        preview.leave();
        const double clear = clock.nsecsElapsed() / 1e6;
        untilIdle();
        if (report == 0) {
            clearMs = clear;
            heldFirst = BenchSupport::residentBytes();
        }
    }
    state.counters["pages"] = pages;
    state.counters["first_page_ms"] = firstMs;
    state.counters["idle_ms"] = idleMs;
    state.counters["shown_MB"] = shownMB;
    state.counters["shown_threads"] = threadsShown;
    state.counters["read_peak_MB"] = readPeakMB;
    state.counters["read_not_drawn"] = notDrawn;
    state.counters["checked"] = kReadChecks;
    state.counters["clear_ms"] = clearMs;
    const qint64 heldTen = BenchSupport::residentBytes();
    state.counters["held_first_MB"] = double(heldFirst - before) / kMB;
    state.counters["held_ten_MB"] = double(heldTen - before) / kMB;
    state.counters["held_later_MB"] = double(heldTen - heldFirst) / kMB;
    state.counters["held_ten_files_MB"] = double(BenchSupport::residentFileBytes() - filesBefore) / kMB;
}

} // namespace

static void BM_PhoneReportPreviewOnScreen(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    const std::string failure = BenchSupport::openFailure(context, BenchSupport::ledgerPath());
    if (!failure.empty())
        return state.SkipWithError(failure.c_str());
    Clock::setFixedNow(QDateTime(QDate(2026, 11, 15), QTime(12, 0)));
    PhoneScreenHost host(context);
    auto* home = new ReportViewController(host.session);
    host.show(home);
    home->budgetBtnAction();
    host.settle();
    auto* filter = qobject_cast<RepBudgetFilterViewController*>(host.navigation->topViewController());
    if (!filter)
        return state.SkipWithError("no budget filter");
    filter->incHistroySwitch->setOn(true);
    filter->incTranSwitch->setOn(true);
    const auto shown = [&] { return qobject_cast<PDFPreviewController*>(host.navigation->topViewController()); };
    Preview preview;
    preview.click = [&] { filter->generateReportBtn(); };
    preview.area = [&]() -> QScrollArea* {
        PDFPreviewController* p = shown();
        return p && p->pdfPageCount > 0 ? p->theScrollView : nullptr;
    };
    preview.pages = [&] { return shown() ? shown()->pdfPageCount : 0; };
    preview.turnTo = [&](int index) {
        shown()->theScrollView->horizontalScrollBar()->setValue(index * PDFPreviewController::kPageStride);
    };
    preview.leave = [&] {
        host.navigation->pop(false);
        host.settle();
    };
    preview.comeBack = [] {};
    for (auto _ : state)
        measure(state, preview);
}
BENCHMARK(BM_PhoneReportPreviewOnScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

static void BM_TabletReportPreviewOnScreen(benchmark::State& state)
{
    Context context(ZentrovaModel::shared());
    const std::string failure = BenchSupport::openFailure(context, BenchSupport::ledgerPath());
    if (!failure.empty())
        return state.SkipWithError(failure.c_str());
    Clock::setFixedNow(QDateTime(QDate(2026, 11, 15), QTime(12, 0)));
    PhoneScreenHost host(context); // its session; the tablet screen has a window of its own
    Window window(Window::tabletSize(Orientation::Landscape));
    auto* screen = new ipad_ReportViewController(host.session);
    window.setRootViewController(screen);
    window.show();
    screen->reSetViewFrameByOrientation(Orientation::Landscape, true, 0.5);
    screen->reFlashTableViewData();
    screen->budgetBtnAction();
    screen->budgetIncHistoryBtn->setSelected(true);
    screen->budgetIncTranBtn->setSelected(true);
    host.settle();
    Preview preview;
    preview.click = [&] { screen->budgetGenReportBtnAction(); };
    preview.area = [&]() -> QScrollArea* {
        return screen->pdfBudgetPageCount > 0 && !screen->indicatorView->isAnimating() ? screen->theScrollView
                                                                                       : nullptr;
    };
    preview.pages = [&] { return screen->pdfBudgetPageCount; };
    preview.turnTo = [&](int index) {
        screen->theScrollView->verticalScrollBar()->setValue(ReportPageArea::pageFrame(false, index).y());
    };
    // As the root screen takes one module's view out for another's.
    preview.leave = [&] {
        screen->view()->hide();
        host.settle();
    };
    preview.comeBack = [&] {
        screen->view()->show();
        host.settle();
    };
    for (auto _ : state)
        measure(state, preview);
}
BENCHMARK(BM_TabletReportPreviewOnScreen)->Unit(benchmark::kMillisecond)->Iterations(1);
