// A list of 100,000 rows on the phone: how long until it is on screen, and how
// long one screen's worth of scrolling takes (cells reused, drawn again).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include "kit/TableView.h"
#include "kit/TableViewCell.h"

namespace {

constexpr int sections = 26;
// 100000 / 26 rounds down to 3846, so one more row per section gives 26 * 3847 = 100022 rows and
// the list never falls short of 100,000.
constexpr int rowsPerSection = 100000 / sections + 1;

class HundredThousandRows : public TableViewDataSource, public TableViewDelegate
{
public:
    int numberOfSections(TableView*) override { return sections; }
    int numberOfRowsInSection(TableView*, int) override { return rowsPerSection; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("row");
        // Null means no cell is free for reuse. The new cell carries the same "row" identifier so
        // that a later dequeue can find it. A reused cell still shows its earlier row, which is
        // why both texts are set again below.
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Subtitle, "row");
        cell->setText(QStringLiteral("Payee %1").arg(path.row));
        cell->setDetailText(QStringLiteral("%1 payments").arg(path.row % 40));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        return cell;
    }
    QString titleForHeaderInSection(TableView*, int section) override { return QString(QChar('A' + section)); }
    QStringList sectionIndexTitlesForTableView(TableView*) override
    {
        QStringList titles;
        for (int s = 0; s < sections; ++s)
            titles.append(QString(QChar('A' + s)));
        return titles;
    }
    // Rows 0, 5, 10 and so on are 60 high and the others 44, so a row's position can't be had by
    // multiplying its index by a single height.
    int heightForRowAtIndexPath(TableView*, IndexPath path) override { return path.row % 5 == 0 ? 60 : 44; }
};

// Draws the table with its cells, as the screen would show it.
void draw(TableView& table, QImage& image)
{
    QPainter painter(&image);
    table.render(&painter);
}

} // namespace

static void BM_TableViewAppearsOver100000Rows(benchmark::State& state)
{
    HundredThousandRows rows;
    QImage image(320, 568, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        TableView table;
        table.setDataSource(&rows);
        table.setDelegate(&rows);
        table.resize(320, 568);
        table.reloadData();
        table.show();
        draw(table, image);
        state.PauseTiming();
        table.hide();
        // No event loop runs here, so widgets waiting on deleteLater would pile up from round to
        // round; their deletion is forced now, while the clock is stopped.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableViewAppearsOver100000Rows)->Unit(benchmark::kMillisecond);

static void BM_TableViewScrollsOneScreen(benchmark::State& state)
{
    HundredThousandRows rows;
    TableView table;
    table.setDataSource(&rows);
    table.setDelegate(&rows);
    table.resize(320, 568);
    table.reloadData();
    table.show();
    QImage image(320, 568, QImage::Format_ARGB32_Premultiplied);
    int offset = 0;
    for (auto _ : state) {
        offset += 568;
        // Back to the top once the next step would reach the last screen, so the offset stays
        // inside the content however many rounds are run.
        if (offset >= table.contentHeight() - 568)
            offset = 0;
        table.setContentOffset(offset);
        draw(table, image);
    }
    state.counters["cells"] = table.numberOfCellWidgets();
}
BENCHMARK(BM_TableViewScrollsOneScreen)->Unit(benchmark::kMillisecond);
