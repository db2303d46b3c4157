/*
 * Checks the chart widget by its numbers, its geometry and its pixels. Value ranges, label texts
 * and time axis marks come from functions that are called directly with plain values. The other
 * tests fill a fake delegate, call reDraw(), which is when the chart asks for its data, and then
 * read the bounds, the child buttons, the placed labels or a rendered image. Changes to the
 * delegate therefore have to be made before reDraw().
 */
#include <QDebug>
#include <QScrollBar>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

#include "kit/Palette.h"
#include "WidgetTestSupport.h"
#include "widgets/CVButton.h"
#include "widgets/CVScrollView.h"
#include "widgets/ChartView.h"
#include "widgets/GraphView.h"

namespace {

// Rendered bars and legend samples are found by looking for runs of exactly these colours: green
// for the first component and for positive values, red for the second component and for negative
// ones.
const QColor barGreen = Palette::incomeDeep;
const QColor barRed = Palette::expenseDeep;

using Range = ChartView::ValueRange;

// Twelve values fit a delegate with 11 segments, since a plot has one point more than it has
// segments. The largest, 1200, gives an axis from 0 to 2000.
QList<float> twelveMonths()
{
    return {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200};
}

// A 600 x 200 chart over a delegate, drawn once.
struct ChartFixture
{
    explicit ChartFixture(int chartType = 1)
    {
        chart.chartType = chartType;
        chart.freezeScroll = true;
        chart.delegate = &delegate;
    }
    // Asks the delegate afresh on each call, so a test can change the delegate and draw again with
    // the same fixture.
    QImage drawn()
    {
        chart.reDraw();
        return renderOf(chart);
    }

    // Declared before the chart so that it is destroyed after it, as members go in reverse order;
    // the chart's pointer to it stays valid for the chart's whole life.
    FakeChartDelegate delegate;
    ChartView chart{QRect(0, 0, 600, 200)};
};

} // namespace

// An axis has four steps of a round size. For 120 to 986.5 a quarter of the maximum is 246.6, the
// step becomes 250 and the axis ends at 1000. A floating range with values on both sides of zero
// is made symmetric around the larger magnitude: -888.9 and 400 need 1777.8 / 4 = 444, so steps of
// 500 from -1000 to 1000. Without usable values the range falls back to 0 to 4.
TEST(ChartViewValues, RangeOfOneAxis)
{
    struct Case
    {
        const char* name;
        QList<float> values;
        bool stretch;
        bool floating;
        float min;
        float max;
    };
    const Case cases[] = {
        {"all zero, floating", {0, 0, 0}, false, true, 0, 4},
        {"2.5 to 3, plain", {2.5f, 3}, false, false, 0, 4},
        {"2.5 to 3, stretch: 2.5 to 6.5 on steps of 2", {2.5f, 3}, true, false, 2, 10},
        {"stretch skips zeros", {0, 10, 20}, true, false, 10, 20},
        {"floating spans both sides", {-10, 5}, false, true, -10, 10},
        {"floating, only negatives", {-10, -3}, false, true, -10, 0},
        {"floating, small magnitudes", {0.5f, 2.5f}, false, true, 0, 4},
        {"empty", {}, false, false, 0, 4},
        {"an odd maximum on steps of 250", {120, 986.5f}, false, false, 0, 1000},
        {"floating, odd magnitudes on steps of 500", {-888.9f, 400}, false, true, -1000, 1000},
        {"stretch from an odd minimum", {1013, 1987}, true, false, 1000, 2000},
    };
    for (const Case& c : cases) {
        // The outer list holds the components of one side, and here there is just one. The last
        // argument is the least span of a stretched range: 2.5 to 3 is widened to 6.5, while 10 to
        // 20 is already wide enough and stays.
        const Range range = ChartView::valueRangeOf({c.values}, c.stretch, c.floating, 4);
        EXPECT_FLOAT_EQ(range.min, c.min) << c.name;
        EXPECT_FLOAT_EQ(range.max, c.max) << c.name;
    }
}

// The last argument is the span added to the smallest value, not the number of steps. 2.5 + 3
// gives 5.5, and the axis still has four steps, from 2 to 6.
TEST(ChartViewValues, PlotRangeAddsThreeWhenStretching)
{
    // 2.5 to 5.5, on steps of 1.
    const Range range = ChartView::valueRangeOf({{2.5f, 3}}, true, false, 3);
    EXPECT_FLOAT_EQ(range.min, 2);
    EXPECT_FLOAT_EQ(range.max, 6);
}

// The minimum comes from the second component and the maximum from the first. The span of 70 over
// four steps is 17.5, which rounds up to 20, and four steps of 20 from -20 end at 60.
TEST(ChartViewValues, RangeTakesEveryComponentOfASide)
{
    // -20 to 50, on steps of 20.
    const Range range = ChartView::valueRangeOf({{10, 50}, {-20, 5}}, false, false, 4);
    EXPECT_FLOAT_EQ(range.min, -20);
    EXPECT_FLOAT_EQ(range.max, 60);
}

// Left texts keep one decimal and right texts none. The unit is picked from the magnitude before
// rounding, so 999.9 reads "1000" on the right and not "1K", and negative values get a unit as
// well.
TEST(ChartViewValues, LabelTextsStepThroughThousandsMillionsAndBillions)
{
    struct Case
    {
        float value;
        QString left;
        QString right;
    };
    const Case cases[] = {
        {0, "0.0", "0"},
        {999.9f, "999.9", "1000"},
        {1500, "1.5K", "2K"},
        {-2000000, "-2.0M", "-2M"},
        {2.4e9f, "2.4B", "2B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChartView::valueText(c.value, true), c.left) << c.value;
        EXPECT_EQ(ChartView::valueText(c.value, false), c.right) << c.value;
    }
}

// The value labels end at 7 + 168 = 175, which leaves 25 points under the baseline for the time
// labels. With no right component its column has no width, so the plot takes everything right of
// the 30-point left column: 570 points.
TEST(ChartViewLayout, OneSectionNoLegendNoRightComponent)
{
    ChartFixture f;
    f.delegate.left = {twelveMonths()};
    f.chart.reDraw();

    EXPECT_EQ(f.chart.getBorderBound(), QRectF(0, 0, 600, 200));
    EXPECT_EQ(f.chart.getHSwitcherBound().height(), 0);
    EXPECT_EQ(f.chart.getLeftTextBound(), QRectF(0, 7, 30, 168));
    EXPECT_EQ(f.chart.getRightTextBound(), QRectF(600, 0, 0, 0));
    EXPECT_EQ(f.chart.getChartBound(), QRectF(30, 0, 570, 200));
    EXPECT_EQ(f.chart.getLeftUnitBound(), QRectF(0, 181, 30, 15));
    EXPECT_EQ(f.chart.getLegendBound(), QRectF(0, 0, 0, 0));
}

// The legend takes 20 points from the bottom, so the border ends at 180, and the section buttons
// take 30 from the top. The right column is 40 wide and starts at 560, which leaves 560 - 30 = 530
// for the plot. The value labels run from 37 to 155, again 25 above the border's bottom.
TEST(ChartViewLayout, SectionsLegendAndBothSides)
{
    ChartFixture f;
    f.delegate.sections = 3;
    f.delegate.left = {twelveMonths()};
    f.delegate.right = {twelveMonths()};
    // The chart puts an optional question to the delegate only if it is listed in offered; without
    // this line there would be no legend strip.
    f.delegate.offered.insert(ChartViewDelegate::Optional::LegendOfLeftComponent);
    f.chart.reDraw();

    EXPECT_EQ(f.chart.getLegendBound(), QRectF(80, 180, 440, 20));
    EXPECT_EQ(f.chart.getBorderBound(), QRectF(0, 0, 600, 180));
    EXPECT_EQ(f.chart.getHSwitcherBound(), QRectF(100, 0, 480, 30));
    EXPECT_EQ(f.chart.getLeftTextBound(), QRectF(0, 37, 30, 118));
    EXPECT_EQ(f.chart.getRightTextBound(), QRectF(560, 30, 40, 125));
    EXPECT_EQ(f.chart.getChartBound(), QRectF(30, 30, 530, 150));
    EXPECT_EQ(f.chart.getRightUnitBound(), QRectF(560, 161, 40, 15));
}

// The baseline lies 25 points above the bottom, at 125 in a chart 150 high, just as it does with
// data.
TEST(ChartViewLayout, WithoutDelegateDrawsBorderAndBaselineOnly)
{
    ChartView chart(QRect(0, 0, 300, 150));
    chart.reDraw();
    const QImage image = renderOf(chart);

    EXPECT_TRUE(sameColor(image.pixel(0, 75), Qt::black)) << "left border";
    EXPECT_TRUE(sameColor(image.pixel(299, 75), Qt::black)) << "right border";
    EXPECT_TRUE(sameColor(image.pixel(150, 0), Qt::black)) << "top border";
    EXPECT_TRUE(sameColor(image.pixel(150, 125), Qt::black)) << "baseline";
    EXPECT_FALSE(sameColor(image.pixel(150, 60), Qt::black)) << "nothing inside";
    EXPECT_TRUE(chart.findChildren<CVButton*>().isEmpty());
}

// A chart outlives the screen that fed it (its widgets go after the screen):
// once its delegate has gone it asks no one and draws an empty chart.
TEST(ChartViewLayout, ADelegateThatHasGoneIsAskedNothing)
{
    ChartView chart(QRect(0, 0, 300, 150));
    auto gone = std::make_unique<FakeChartDelegate>();
    gone->sections = 3;
    gone->titles = {"Day", "Week", "Month"};
    gone->left = {twelveMonths()};
    chart.delegate = gone.get();
    chart.reDraw();
    // Makes sure that there are buttons to lose, as the last check would otherwise pass without
    // proving anything.
    ASSERT_EQ(chart.findChildren<CVButton*>().size(), 3);

    gone.reset();
    // The chart's delegate pointer clears itself when the object is destroyed, which is what lets
    // the next reDraw() notice that there is no one to ask.
    EXPECT_FALSE(chart.delegate);
    chart.reDraw();
    // Removed buttons wait for a deferred delete. No event loop runs in this test, so those events
    // are delivered by hand before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chart.metaDataArray.isEmpty());
    EXPECT_TRUE(chart.findChildren<CVButton*>().isEmpty());
}

TEST(ChartViewSections, OneSectionHasNoSwitchButtons)
{
    ChartFixture f;
    f.chart.reDraw();
    EXPECT_TRUE(f.chart.findChildren<CVButton*>().isEmpty());
}

TEST(ChartViewSections, TappingTheSecondOfThreeButtonsShowsSectionOne)
{
    ChartFixture f;
    f.delegate.sections = 3;
    f.delegate.titles = {"Day", "Week", "Month"};
    f.delegate.left = {twelveMonths()};
    f.chart.reDraw();
    QList<CVButton*> buttons = f.chart.findChildren<CVButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->customState, CVButton::Selected);
    EXPECT_EQ(buttons[1]->title, "Week");
    // Slots of 160 points from x 100; each button is 64 x 28 around its slot's middle.
    EXPECT_EQ(buttons[1]->geometry(), QRect(310, 0, 64, 28));

    // Forgets the questions of the first redraw, so the list below holds only what the tap caused.
    f.delegate.sectionsAskedForData.clear();
    tap(*buttons[1], QPointF(10, 10));
    // The old buttons go once the click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(f.chart.selectedSection, 1);
    EXPECT_EQ(f.delegate.sectionsAskedForData, QList<int>{1});
    // The tap rebuilt the buttons and the old ones are deleted by now, so the pointers in the list
    // are dead and have to be fetched again.
    buttons = f.chart.findChildren<CVButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->customState, CVButton::Normal);
    EXPECT_EQ(buttons[1]->customState, CVButton::Selected);
}

TEST(ChartViewSections, EveryRedrawAsksTheDelegateAndReportsTheRender)
{
    ChartFixture f;
    f.delegate.left = {twelveMonths()};
    f.delegate.offered.insert(ChartViewDelegate::Optional::DidEndRender);
    f.drawn();
    f.delegate.left = {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}};
    f.drawn();
    // The latest answer replaces the earlier one: a single component of fives remains, with
    // nothing appended to the months.
    EXPECT_EQ(f.chart.metaDataArray, QList<QList<float>>{f.delegate.left});
    EXPECT_EQ(f.delegate.renders, 2);
}

TEST(ChartViewSections, AutoStretchAnswerReplacesIsStretch)
{
    ChartFixture f;
    f.delegate.autoStretch = true;
    f.delegate.offered.insert(ChartViewDelegate::Optional::AllowAutoStretchOfLeftComponent);
    f.chart.reDraw();
    EXPECT_TRUE(f.chart.isStretch);

    // Once the delegate no longer offers an answer, the chart's own flag counts. It is reset by
    // hand because the first redraw left it true.
    f.delegate.offered.erase(ChartViewDelegate::Optional::AllowAutoStretchOfLeftComponent);
    f.chart.isStretch = false;
    f.chart.reDraw();
    EXPECT_FALSE(f.chart.isStretch);
}

// Eleven segments give twelve marks, counted back from the end date, so June 2014 comes last and
// July 2013 first. On a fixed plot the width is shared out evenly: 550 / 11 = 50 points a month.
// Labels sit 2 points below the grid's bottom at 175.
TEST(ChartViewTimeAxis, TwelveMonthsOnAFixedPlot)
{
    const QRectF grid(12, 0, 550, 175);
    const QList<GraphView::AxisMark> marks =
        GraphView::timeAxisMarks(3, grid, true, 11, 1, QDateTime(QDate(2014, 6, 30), QTime(23, 59, 59)));
    ASSERT_EQ(marks.size(), 12);
    const QStringList expected = {"Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec ",
                                  "Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun "};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(marks[i].label, expected[i]);
        EXPECT_DOUBLE_EQ(marks[i].x, 12 + 50.0 * i);
        EXPECT_DOUBLE_EQ(marks[i].labelTop, 177);
    }
    // The first label is moved 2 points right of its mark at 12, while the sixth starts exactly at
    // its mark, 12 + 5 * 50 = 262.
    EXPECT_DOUBLE_EQ(marks[0].labelX, 14);
    EXPECT_DOUBLE_EQ(marks[5].labelX, 262);
}

// A scrolling plot uses a set distance of 45 points a day instead of dividing its width, which
// would give 1360 / 30 = 45.33. The first and last labels carry the month and the second shows
// only its day. The last label is pulled 17 points left of its mark.
TEST(ChartViewTimeAxis, ThirtyDaysScrolling)
{
    const QRectF grid(12, 0, 1360, 175);
    const QList<GraphView::AxisMark> marks =
        GraphView::timeAxisMarks(1, grid, false, 30, 1, QDateTime(QDate(2014, 3, 31), QTime(12, 0)));
    ASSERT_EQ(marks.size(), 31);
    EXPECT_EQ(marks.first().label, "Mar 1");
    EXPECT_EQ(marks[1].label, "2");
    EXPECT_EQ(marks.last().label, "Mar 31");
    EXPECT_DOUBLE_EQ(marks[1].x - marks[0].x, 45);
    EXPECT_DOUBLE_EQ(marks.last().labelX, 12 + 45 * 30 - 17);
}

TEST(ChartViewTimeAxis, OtherUnits)
{
    const QRectF grid(12, 0, 400, 175);
    const QDateTime end(QDate(2014, 6, 30), QTime(12, 0)); // a Monday

    // Four segments of six hours run from midnight to midnight although the end time is noon, so
    // the third mark is 12 pm and the fifth is 0 am again. Noon has a colour of its own. The last
    // label starts 10 points left of its mark at 412.
    const QList<GraphView::AxisMark> hours = GraphView::timeAxisMarks(0, grid, true, 4, 6, end);
    ASSERT_EQ(hours.size(), 5);
    EXPECT_EQ(hours[2].label, "12 pm");
    EXPECT_EQ(hours[2].color, QColor(Qt::white));
    EXPECT_EQ(hours[4].label, "0 am");
    EXPECT_EQ(hours[4].color, QColor(98, 105, 111));
    EXPECT_DOUBLE_EQ(hours[4].labelX, 402);

    // Seven days back from a Monday is a Monday again, so the eight marks begin and end on the
    // same weekday.
    const QList<GraphView::AxisMark> weekdays = GraphView::timeAxisMarks(2, grid, true, 7, 1, end);
    ASSERT_EQ(weekdays.size(), 8);
    EXPECT_EQ(weekdays[0].label, "Mon");
    EXPECT_EQ(weekdays[1].label, "Tue");

    // Here the segments are months but only every third one gets a mark: twelve months give five
    // marks, starting in June of the year before.
    const QList<GraphView::AxisMark> quarters = GraphView::timeAxisMarks(4, grid, true, 12, 1, end);
    ASSERT_EQ(quarters.size(), 5);
    EXPECT_EQ(quarters[0].label, "Jun");
    EXPECT_EQ(quarters[1].label, "Sep");

    // A unit outside the known ones yields no marks at all.
    EXPECT_TRUE(GraphView::timeAxisMarks(5, grid, true, 12, 1, end).isEmpty());
}

// With zero segments the spacing would be the width divided by zero. The single mark has to land
// on the grid's left edge instead of at an infinite or undefined place.
TEST(ChartViewTimeAxis, NoSegmentsDrawOneLineWithoutDividingByZero)
{
    const QList<GraphView::AxisMark> marks =
        GraphView::timeAxisMarks(2, QRectF(12, 0, 400, 175), true, 0, 1, QDateTime(QDate(2014, 6, 30), QTime()));
    ASSERT_EQ(marks.size(), 1);
    EXPECT_DOUBLE_EQ(marks[0].x, 12);
}

TEST(ChartViewPlot, ScrollingPlotOpensAtItsRightEnd)
{
    ChartFixture f;
    f.chart.freezeScroll = false;
    f.delegate.unit = 1;
    f.delegate.segments = 30;
    f.delegate.left = {QList<float>(31, 10)};
    // The first round redraws a chart that has never been shown, the second a visible one. The
    // scroll position has to be right in both, although a hidden scroll area has not been laid out
    // by a show.
    for (bool shown : {false, true}) {
        if (shown)
            f.chart.show();
        f.chart.reDraw();
        // Fetched in each round, because a redraw may put a new plot widget into the scroll area.
        QWidget* plot = f.chart.scrollChart->widget();
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->width(), 1384);
        // The plot is 1384 wide and 570 of it are visible, so the right end is reached at 814.
        EXPECT_EQ(f.chart.scrollChart->horizontalScrollBar()->value(), 1384 - 570) << "shown " << shown;
    }
}

TEST(ChartViewPlot, TwelveMonthBarChartDrawsTwelveBarsTenWide)
{
    ChartFixture f;
    // The range stays 0 to 2000, since a floating baseline is made symmetric only when there are
    // values below zero too.
    f.chart.isBaselineFloating = true;
    f.delegate.left = {twelveMonths()};
    const QImage image = f.drawn();

    // The plot's zero line is 25 points above its bottom; bars end 1 point above it.
    const QList<QPair<int, int>> bars = runsInRow(image, 172, barGreen);
    ASSERT_EQ(bars.size(), 12);
    for (const auto& bar : bars)
        EXPECT_NEAR(bar.second, 10, 1);
    // Bar j starts at plot x 30 + dot rect x 7 + 2 + j * (556 - 16) / 11.
    EXPECT_NEAR(bars[0].first, 39, 1);
    EXPECT_NEAR(bars[11].first, 39 + 540, 1);
    // Heights follow the values over the range 0 to 2000 (four steps of
    // 500 over the largest value, 1200) in 175 points.
    EXPECT_NEAR(countInColumn(image, bars[11].first + 5, barGreen), 175 * 1200 / 2000.0, 1);
    // 600 of 2000 over 175 points is 52.5, and the tolerance of one point absorbs the rounding to
    // whole pixels.
    EXPECT_NEAR(countInColumn(image, bars[5].first + 5, barGreen), 175 * 600 / 2000.0, 1);
}

// The same bars as in the test before, but with a right component as well they shrink from 10 to 8
// points.
TEST(ChartViewPlot, BarsNarrowWhenBothSidesHaveComponents)
{
    ChartFixture f;
    f.chart.isBaselineFloating = true;
    f.delegate.left = {twelveMonths()};
    f.delegate.right = {twelveMonths()};
    const QImage image = f.drawn();
    const QList<QPair<int, int>> bars = runsInRow(image, 172, barGreen);
    // Twelve points place both sides' bars at the point, 8 wide.
    ASSERT_EQ(bars.size(), 12);
    for (const auto& bar : bars)
        EXPECT_NEAR(bar.second, 8, 1);
}

TEST(ChartViewPlot, NegativeValueHangsRedFromTheZeroLine)
{
    ChartFixture f;
    f.chart.isBaselineFloating = true;
    QList<float> values = twelveMonths();
    values[3] = -600;
    f.delegate.left = {values};
    const QImage image = f.drawn();

    // Range -2000 to 2000 (steps of 1000 over -1200 to 1200): the zero line
    // is half way down the 175-point dot area.
    const QList<QPair<int, int>> below = runsInRow(image, 90, barRed);
    ASSERT_EQ(below.size(), 1);
    // A value of -600 on a span of 4000 is 26.25 points long and hangs down from the zero line at
    // 87.5, so row 90 cuts through it.
    EXPECT_NEAR(countInColumn(image, below[0].first + 5, barRed), 175 * 600 / 4000.0, 1);
    // Row 83 still touches the shortest green bar: 100 is only 4.4 points high and reaches up to
    // about 83. A slightly higher row would miss it and count ten.
    EXPECT_EQ(runsInRow(image, 83, barGreen).size(), 11u);
}

TEST(ChartViewPlot, BarChartDrawsOnlyAWeekAMonthOrAYear)
{
    ChartFixture f;
    f.delegate.segments = 9; // ten points
    f.delegate.left = {QList<float>(10, 50)};
    EXPECT_TRUE(runsInRow(f.drawn(), 172, barGreen).isEmpty());

    // Without a floating baseline a zero value is not plotted: 11 points, no bars.
    f.delegate.segments = 11;
    QList<float> values = twelveMonths();
    // Leaves 11 plotted points out of 12, and 11 is not a count for which this chart type draws
    // bars.
    values[0] = 0;
    f.delegate.left = {values};
    EXPECT_TRUE(runsInRow(f.drawn(), 172, barGreen).isEmpty());
}

// Row 170 crosses even the shortest bar, as 100 of 2000 is 8.75 points and reaches from the
// baseline at 175 up to about 166.
TEST(ChartViewPlot, BarsAtEveryPointInModeZero)
{
    ChartFixture f(0);
    f.delegate.left = {twelveMonths()};
    const QList<QPair<int, int>> bars = runsInRow(f.drawn(), 170, barGreen);
    ASSERT_EQ(bars.size(), 12);
    for (const auto& bar : bars)
        EXPECT_NEAR(bar.second, 8, 1);
}

// Each case must get through a full redraw and render, with indexes that could run past the values
// or the bar images and, for zero points, a spacing with nothing to divide by.
TEST(ChartViewPlot, ShortOrMissingDataDrawsAnEmptyChart)
{
    struct Case
    {
        const char* name;
        int chartType;
        int segments;
        QList<QList<float>> left;
    };
    const Case cases[] = {
        {"fewer values than points", 1, 11, {{1, 2, 3}}},
        {"no values", 1, 11, {{}}},
        {"zero points", 1, 0, {{5}}},
        {"zero points, mode 0", 0, 0, {{5}}},
        {"more components than bar images", 0, 11, {twelveMonths(), twelveMonths(), twelveMonths()}},
    };
    for (const Case& c : cases) {
        ChartFixture f(c.chartType);
        f.chart.isBaselineFloating = true;
        f.delegate.segments = c.segments;
        f.delegate.left = c.left;
        const QImage image = f.drawn();
        // Three components share two bar images: the third is left out and
        // the second (red) covers the first.
        const qsizetype expectedBars = c.left.size() > 2 ? 12 : 0;
        // Both colours are added up because the twelve bars expected for three components show as
        // red ones, while the empty cases must show neither colour.
        EXPECT_EQ(runsInRow(image, 170, barGreen).size() + runsInRow(image, 170, barRed).size(), expectedBars)
            << c.name;
    }
}

TEST(ChartViewPlot, MoreLegendEntriesThanSamplesStillDraws)
{
    ChartFixture f;
    f.delegate.offered.insert(ChartViewDelegate::Optional::LegendOfLeftComponent);
    f.delegate.left = {twelveMonths(), twelveMonths(), twelveMonths()};
    f.delegate.leftLegends = {"One", "Two", "Three"};
    // The samples are looked for in row 190, the middle of the legend strip that begins at 180,
    // where no bar can be mistaken for one.
    const QImage image = f.drawn();
    // Two samples, in the first two of three slots of 440 / 3 points from x 80.
    const QList<QPair<int, int>> samples = runsInRow(image, 190, barGreen);
    EXPECT_EQ(samples.size(), 1u);
    EXPECT_EQ(runsInRow(image, 190, barRed).size(), 1u);
}

// Decimals are raised for the whole axis at once, starting from one on the left and none on the
// right. From 0 to 10 the step of 2.5 would read "3", so all five texts get one decimal, "0.0"
// included. From 1000 to 1004 it takes three decimals before 1001 reads "1.001K" and differs from
// its neighbours.
TEST(ChartViewValues, AxisTextsTakeMoreDecimalsUntilEachReadsWholeAndNoTwoTheSame)
{
    struct Case
    {
        Range range;
        bool left;
        QStringList texts;
    };
    const Case cases[] = {
        {{0, 4}, true, {"0.0", "1.0", "2.0", "3.0", "4.0"}},
        {{0, 800}, false, {"0", "200", "400", "600", "800"}},
        {{0, 10}, false, {"0.0", "2.5", "5.0", "7.5", "10.0"}},
        {{0, 10000}, false, {"0.0", "2.5K", "5.0K", "7.5K", "10.0K"}},
        {{0, 1200}, false, {"0.0", "300.0", "600.0", "900.0", "1.2K"}},
        {{1000, 1004}, true, {"1.000K", "1.001K", "1.002K", "1.003K", "1.004K"}},
        {{-3000, 3000}, true, {"-3.0K", "-1.5K", "0.0", "1.5K", "3.0K"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChartView::axisTexts(c.range, c.left), c.texts) << c.texts.join(' ').toStdString();
}

namespace {

// A horizontal or vertical line makes a rectangle without height or width, which QRectF never
// reports as intersecting. Growing it by half a point on each side gives it an area, and
// normalized() handles lines drawn right to left or upwards.
bool crosses(const QRectF& rect, const QLineF& line)
{
    return rect.intersects(QRectF(line.p1(), line.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5));
}

// Gives failure messages a readable rectangle. The temporary QDebug is destroyed at the end of its
// statement, so the text is complete before it is returned.
QString named(const char* name, const QRectF& rect)
{
    QString text;
    QDebug(&text) << name << rect;
    return text;
}

} // namespace

// The frame as a person sees it: every value label inside the border and
// clear of the axis lines, no axis showing one text twice, and each legend
// sample on the line of its own text, just before it.
TEST(ChartViewFrame, LabelsAndLegendStayReadable)
{
    struct Case
    {
        const char* name;
        int chartType;
        bool floating;
        int sections;
        QList<float> left;
        QList<float> right;
    };
    // The value lists differ in length and need not match the delegate's segments, because this
    // test reads only labels, axis lines and legend and never looks at the plot.
    const Case cases[] = {
        {"months on both axes with switches", 0, false, 2,
         {1200, 1350, 980, 1500, 1620, 1480, 1750, 1900, 1820, 2100, 2300, 2250},
         {800, 950, 1100, 870, 1020, 1230, 990, 1140, 1280, 1190, 1360, 1420}},
        {"floating bars across zero", 1, true, 1, {2400, 2650, -350, -820, 3150, 2800}, {}},
        {"days up to 129", 0, false, 1, {40, 77, 114, 129, 91}, {}},
        {"millions against single figures", 1, false, 1, {-2.5e6f, 7.3e6f, 1e5f}, {0.2f, 3.9f}},
        {"thousands in a narrow range", 0, false, 2, {1000, 1003}, {99999, 100002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f(c.chartType);
        f.delegate.sections = c.sections;
        f.delegate.titles = {"Monthly", "Yearly"};
        f.delegate.left = {c.left};
        if (!c.right.isEmpty())
            f.delegate.right = {c.right};
        f.delegate.leftLegends = {"Income"};
        f.delegate.rightLegends = {"Expense"};
        f.delegate.offered.insert(
            {ChartViewDelegate::Optional::LegendOfLeftComponent, ChartViewDelegate::Optional::LegendOfRightComponent});
        f.chart.isBaselineFloating = c.floating;
        f.chart.reDraw();

        // Shrunk by one point so that a label touching the border line itself counts as outside.
        const QRectF inside = f.chart.getBorderBound().adjusted(1, 1, -1, -1);
        const QList<QLineF> axes = f.chart.axisLines();
        for (const auto& side : {f.chart.leftAxisLabels(), f.chart.rightAxisLabels()}) {
            QSet<QString> texts;
            for (const ChartView::PlacedText& label : side) {
                texts.insert(label.text);
                EXPECT_TRUE(inside.contains(label.rect)) << named(qPrintable(label.text), label.rect).toStdString();
                for (const QLineF& axis : axes)
                    EXPECT_FALSE(crosses(label.rect, axis)) << named(qPrintable(label.text), label.rect).toStdString();
            }
            // The set drops repeated texts, so equal sizes mean that no two labels on this axis
            // read the same. A side without data has no labels and passes as 0 against 0.
            EXPECT_EQ(texts.size(), side.size());
        }
        // Four steps make five labels, whatever the values are.
        EXPECT_EQ(f.chart.leftAxisLabels().size(), 5);

        const QList<ChartView::LegendEntry> legend = f.chart.legendEntries();
        // Both legends are offered in every case, but the right one gets an entry only when the
        // right side has data.
        ASSERT_EQ(legend.size(), c.right.isEmpty() ? 1 : 2);
        for (int i = 0; i < legend.size(); ++i) {
            const ChartView::LegendEntry& entry = legend[i];
            EXPECT_TRUE(QRectF(f.chart.rect()).contains(entry.label)) << qPrintable(entry.text);
            ASSERT_FALSE(entry.swatch.isEmpty()) << qPrintable(entry.text);
            EXPECT_NEAR(entry.swatch.center().y(), entry.label.center().y(), 0.5) << qPrintable(entry.text);
            EXPECT_LT(entry.swatch.right(), entry.label.left());
            EXPECT_LE(entry.label.left() - entry.swatch.right(), 20);
            // Entries run from left to right, and each text must end before the next sample
            // begins, or a sample could be read as belonging to the wrong text.
            if (i + 1 < legend.size()) {
                EXPECT_LT(entry.label.right(), legend[i + 1].swatch.left());
            }
        }
    }
}
