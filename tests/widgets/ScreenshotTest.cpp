/*
 * Lays out the drawn widgets with made-up data and saves each page as a picture; nothing is
 * asserted, so a person has to judge the result. Each test creates a page, puts widgets on
 * page.widget, fills them in and calls save() last, since the picture has to show the finished
 * state. The charts get their data from a FakeChartDelegate, while the pie, legend rows and small
 * controls are filled directly.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "ScreenshotPage.h"
#include "WidgetTestSupport.h"
#include "widgets/ChartView.h"
#include "widgets/ClearCusBtn.h"
#include "widgets/ColorLabelView.h"
#include "widgets/PiChartView.h"
#include "widgets/SubCateRect.h"
#include "widgets/TranDataRect.h"
#include "widgets/UICustomSwitch.h"

// Writes pictures of the drawn widgets for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_widgets --gtest_filter='ScreenshotsTest.*'
// Without the variable these tests are skipped.

namespace {

// The parent owns the returned panel, so callers need not delete it.
QWidget* panel(const QRect& frame, const QColor& color, QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setGeometry(frame);
    // A plain child widget does not paint its own Window colour unless this is on; without it the
    // palette set below would not show.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, color);
    view->setPalette(palette);
    return view;
}

// Ten slice colours, as a spending screen would pass them in.
const QList<QColor> palette = {
    QColor(231, 76, 60),  QColor(230, 126, 34), QColor(241, 196, 15), QColor(46, 204, 113),
    QColor(26, 188, 156), QColor(52, 152, 219), QColor(41, 98, 165),  QColor(155, 89, 182),
    QColor(236, 112, 160), QColor(127, 140, 141),
};

// Adds only the suite name, which the filter in the usage line above has to match.
class ScreenshotsTest : public ScreenshotTest
{
};

} // namespace

TEST_F(ScreenshotsTest, TwelveMonthLineChart)
{
    ScreenshotPage page(QSize(720, 300));
    FakeChartDelegate delegate;
    delegate.sections = 2;
    delegate.titles = {"Monthly", "Yearly"};
    // One component of twelve values: the delegate's default axis has 11 segments, and so 12
    // points.
    delegate.left = {{1200, 1350, 980, 1500, 1620, 1480, 1750, 1900, 1820, 2100, 2300, 2250}};
    delegate.right = {{800, 950, 1100, 870, 1020, 1230, 990, 1140, 1280, 1190, 1360, 1420}};
    delegate.leftLegends = {"Income"};
    delegate.rightLegends = {"Expense"};
    delegate.leftUnit = "USD";
    delegate.rightUnit = "USD";
    using Optional = ChartViewDelegate::Optional;
    // Filling in the legends and units is not enough: respondsTo() answers yes only for what is in
    // this set. The insert keeps the end date and horizontal unit offered by default.
    delegate.offered.insert({Optional::LegendOfLeftComponent, Optional::LegendOfRightComponent,
                             Optional::UnitOfLeftComponent, Optional::UnitOfRightComponent});

    // Declared after the page and the delegate, so it is destroyed first: it leaves its parent
    // before the page goes, and its delegate is still alive until then.
    ChartView chart(QRect(10, 10, 700, 280), &page.widget);
    chart.chartType = 0;
    chart.freezeScroll = true;
    chart.delegate = &delegate;
    chart.reDraw();
    page.save("line-chart.png");
}

TEST_F(ScreenshotsTest, TwelveMonthBarChart)
{
    ScreenshotPage page(QSize(720, 260));
    FakeChartDelegate delegate; // the tablet account screen's answers
    delegate.autoStretch = true;
    // The answer in autoStretch counts only if the operation is offered as well.
    delegate.offered.insert(ChartViewDelegate::Optional::AllowAutoStretchOfLeftComponent);
    // The fifth and sixth values are negative, so the bars cross zero and come back.
    delegate.left = {{2400, 2650, 1900, 1200, -350, -820, 300, 1450, 2100, 2900, 3150, 2800}};

    ChartView chart(QRect(10, 10, 700, 240), &page.widget);
    chart.chartType = 1;
    chart.isBaselineFloating = true;
    chart.isStretch = true;
    chart.freezeScroll = true;
    chart.delegate = &delegate;
    chart.reDraw();
    page.save("bar-chart.png");
}

TEST_F(ScreenshotsTest, ScrollingDayChart)
{
    ScreenshotPage page(QSize(520, 220));
    FakeChartDelegate delegate;
    delegate.unit = 1;
    delegate.segments = 30;
    delegate.endDate = QDateTime(QDate(2014, 3, 31), QTime(12, 0));
    QList<float> days;
    // 30 segments need 31 points, hence the inclusive bound. The values jump about between 40 and
    // 129 without repeating: 40, 77, 114, 61 and so on.
    for (int i = 0; i <= 30; ++i)
        days.append(float(40 + (i * 37) % 90));
    delegate.left = {days};

    ChartView chart(QRect(10, 10, 500, 200), &page.widget);
    // Unlike the two charts above, this one leaves freezeScroll alone.
    chart.chartType = 0;
    chart.delegate = &delegate;
    chart.reDraw();
    page.save("scrolling-chart.png");
}

TEST_F(ScreenshotsTest, PieWithTenSlicesAndLegend)
{
    ScreenshotPage page(QSize(480, 320));
    const double amounts[] = {420, 310, 260, 190, 150, 120, 90, 70, 50, 40};
    double total = 0;
    for (double amount : amounts)
        total += amount;

    const char* names[] = {"Rent", "Food", "Travel", "Car", "Bills", "Health", "Gifts", "Books", "Pets", "Misc"};
    QList<PiChartViewItem> slices;
    // The names, amounts and palette are matched by index, so all three need ten entries.
    for (int i = 0; i < 10; ++i) {
        PiChartViewItem item(QString::fromLatin1(names[i]), palette[i], amounts[i]);
        // A fraction, not a percentage: the amounts total 1700, so Rent is 420 / 1700 = 0.2471,
        // which the legend below multiplies by 100 and shows as 24.71%.
        item.cPercent = amounts[i] / total;
        slices.append(item);
    }
    PiChartView pie(&page.widget);
    pie.setGeometry(10, 10, 300, 300);
    pie.allocArray();
    pie.setCanBetouch(false);
    pie.setCateData(slices);

    for (int i = 0; i < slices.size(); ++i) {
        // Rows are 30 apart, so the tenth starts at 282 and ends at 302, inside the page's 320.
        auto* tile = new SubCateRect(QRect(320, 12 + 30 * i, 150, 20), &page.widget);
        QPalette swatch = tile->colorLabel->palette();
        swatch.setColor(QPalette::Window, slices[i].cColor);
        tile->colorLabel->setPalette(swatch);
        tile->nameLabel->setText(slices[i].cName);
        tile->perLabel->setText(QString::asprintf("%.2f", slices[i].cPercent * 100) + "%");
    }
    page.save("pie.png");
}

TEST_F(ScreenshotsTest, SmallControls)
{
    ScreenshotPage page(QSize(420, 260));

    auto* off = new UICustomSwitch(QRect(10, 10, 90, 27), &page.widget);
    // setOn() moves the thumb at once, so no event loop has to run before the picture is saved.
    off->setOn(false);
    auto* on = new UICustomSwitch(QRect(110, 10, 90, 27), &page.widget);
    on->setOn(true);

    auto* uncleared = new ClearCusBtn(&page.widget);
    uncleared->setGeometry(220, 2, 44, 44);
    auto* cleared = new ClearCusBtn(&page.widget);
    cleared->setGeometry(270, 2, 44, 44);
    cleared->setSelected(true);

    // The empty frame does no harm: the view takes its fixed 280 by 44 whatever it is given, and
    // the panel is made to that size.
    auto* row = new ColorLabelView(QRect(), panel(QRect(10, 56, 280, 44), QColor(240, 240, 240), &page.widget));
    row->colorLabel->setText("US Dollar - USD");

    QWidget* bars = panel(QRect(10, 110, 400, 140), QColor(60, 66, 74), &page.widget);
    const double periods[][2] = {{1200, 800}, {600, 1500}, {0, 300}, {900, 0}};
    const char* captions[] = {"Jan 2014", "Feb 2014", "Mar 2014", "Apr 2014"};
    for (int i = 0; i < 4; ++i) {
        auto* tile = new TranDataRect(QRect(100 * i, 0, 100, 140), bars);
        tile->dateStringLabel->setText(captions[i]);
        // 1500 is the largest amount among the four periods, so the bars of all the tiles share
        // one scale. The first amount of a pair is the income, the second the expense.
        tile->setViewByMaxValue(1500, periods[i][0], periods[i][1], false);
    }
    page.save("controls.png");
}
