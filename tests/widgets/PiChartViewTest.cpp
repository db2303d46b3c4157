/*
 * Checks a pie both by the pixels it draws and by the taps it answers. PieFixture sets up a pie
 * with its slices and a delegate that logs the indexes it is told. A test names a point by clock
 * angle and distance, then reads the colour there or taps it and compares clickIndex() with the
 * log. The pie is sized and allocArray() is called before the slices go in.
 */
#include <QtMath>
#include <gtest/gtest.h>

#include <memory>

#include "WidgetTestSupport.h"
#include "widgets/PiChartView.h"
#include "widgets/PiChartViewDelegate.h"

namespace {

const QColor first(200, 40, 40);
const QColor second(40, 160, 60);
const QColor third(40, 80, 200);
const QColor grey(150, 150, 150);

class RecordingDelegate : public PiChartViewDelegate
{
public:
    void PiChartViewDelegateByIndex(int index) override { received.append(index); }
    QList<int> received;
};

// The share is a fraction of the whole circle: 0.25 gives an amount of 25 and a cPercent of 0.25,
// not 25.
PiChartViewItem slice(const QColor& color, double share)
{
    PiChartViewItem item(QStringLiteral("Slice"), color, share * 100);
    item.cPercent = share;
    return item;
}

// A 200 x 200 pie (radius 90 around (100, 100)) with touch selection on.
struct PieFixture
{
    explicit PieFixture(const QList<PiChartViewItem>& slices)
    {
        pie.resize(200, 200);
        pie.allocArray();
        pie.setCateData(slices);
        pie.setDelegate(&delegate);
    }

    // The point at a clock angle in degrees (0 is 12 o'clock) and a distance from the centre.
    static QPointF at(double clockDegrees, double distance)
    {
        // Screen y grows downward, so the cosine is subtracted. A clock angle of 90 at distance 50
        // gives (150, 100), which is 3 o'clock.
        const double radians = qDegreesToRadians(clockDegrees);
        return QPointF(100 + distance * std::sin(radians), 100 - distance * std::cos(radians));
    }
    QRgb pixelAt(double clockDegrees, double distance)
    {
        const QPointF point = at(clockDegrees, distance);
        // The pie is rendered again on each call, so a reading taken after a tap shows the new
        // selection.
        return renderOf(pie).pixel(point.toPoint());
    }

    PiChartView pie;
    // Declared after the pie and so destroyed before it: the pie outlives its delegate for a
    // moment in each test.
    RecordingDelegate delegate;
};

} // namespace

TEST(PiChartView, WithoutSlicesShowsAGreyDisc)
{
    PieFixture f({});
    EXPECT_TRUE(sameColor(f.pixelAt(0, 0), grey));
    EXPECT_TRUE(sameColor(f.pixelAt(200, 85), grey));
    EXPECT_EQ(qAlpha(f.pixelAt(200, 95)), 0) << "outside the radius";
}

TEST(PiChartView, SharesThatAreAllZeroShowTheEmptyPie)
{
    // NaN would spread through a sum of shares, so it has to count as nothing, just as the zeros
    // do.
    PieFixture f({slice(first, 0), slice(second, 0), slice(third, qQNaN())});
    EXPECT_TRUE(sameColor(f.pixelAt(45, 50), grey));
    EXPECT_TRUE(sameColor(f.pixelAt(270, 50), grey));
}

TEST(PiChartView, SlicesRunClockwiseFromTwelve)
{
    PieFixture f({slice(first, 0.25), slice(second, 0.25), slice(third, 0.5)});
    EXPECT_TRUE(sameColor(f.pixelAt(45, 50), first)) << "12 to 3 o'clock";
    EXPECT_TRUE(sameColor(f.pixelAt(135, 50), second)) << "3 to 6 o'clock";
    EXPECT_TRUE(sameColor(f.pixelAt(225, 50), third)) << "6 to 12 o'clock";
    EXPECT_TRUE(sameColor(f.pixelAt(315, 80), third));
}

TEST(PiChartView, SharesBelowOneLeaveAGapBeforeTwelve)
{
    // The shares add up to 0.5 and are not stretched to fill the circle: drawing stops at 180
    // degrees, and 270 lies in the blank half.
    PieFixture f({slice(first, 0.25), slice(second, 0.25)});
    EXPECT_EQ(qAlpha(f.pixelAt(270, 50)), 0);

    tap(f.pie, PieFixture::at(270, 50));
    EXPECT_EQ(f.pie.clickIndex(), -1);
    EXPECT_TRUE(f.delegate.received.isEmpty());
}

TEST(PiChartView, TapSelectsASliceAndATapOnItAgainClearsIt)
{
    PieFixture f({slice(first, 0.25), slice(second, 0.25), slice(third, 0.5)});

    tap(f.pie, PieFixture::at(135, 50)); // half past four
    EXPECT_EQ(f.pie.clickIndex(), 1);
    // The slice runs from 90 to 180 degrees, so its middle, 135, points equally right and down and
    // both offsets match.
    EXPECT_EQ(f.pie.delX(), 7);
    EXPECT_EQ(f.pie.delY(), 7);
    // The selected slice is drawn 7 points right and 7 down: its edge moves out.
    EXPECT_TRUE(sameColor(f.pixelAt(135, 95), second));

    tap(f.pie, PieFixture::at(135, 50));
    EXPECT_EQ(f.pie.clickIndex(), -1);
    EXPECT_EQ(f.delegate.received, (QList<int>{1, -1}));
    EXPECT_EQ(qAlpha(f.pixelAt(135, 95)), 0);
}

TEST(PiChartView, TapsThatSelectNothing)
{
    PieFixture f({slice(first, 0.25), slice(second, 0.25), slice(third, 0.5)});
    tap(f.pie, PieFixture::at(135, 95)); // beyond half the height less 10
    EXPECT_EQ(f.pie.clickIndex(), -1);

    f.pie.setCanBetouch(false);
    tap(f.pie, PieFixture::at(135, 50));
    EXPECT_EQ(f.pie.clickIndex(), -1);
    EXPECT_TRUE(f.delegate.received.isEmpty());
}

TEST(PiChartView, TapOnABoundarySelectsTheEarlierSlice)
{
    PieFixture f({slice(first, 0.25), slice(second, 0.25), slice(third, 0.5)});
    // 90 degrees both ends the first slice and begins the second.
    tap(f.pie, QPointF(150, 100)); // exactly 3 o'clock
    EXPECT_EQ(f.pie.clickIndex(), 0);
}

TEST(PiChartView, SettingClickIndexKeepsTheOffset)
{
    PieFixture f({slice(first, 0.25), slice(second, 0.25), slice(third, 0.5)});
    tap(f.pie, PieFixture::at(135, 50));
    // The offset outlives the selection, so drawing must go by the click index and not by a
    // non-zero offset.
    f.pie.setClickIndex(-1);
    EXPECT_EQ(f.pie.delX(), 7);
    EXPECT_EQ(qAlpha(f.pixelAt(135, 95)), 0) << "no slice pushed out";
}

// The pie keeps no hold on its owner: a tap after the owner has gone selects
// the slice and tells no one.
TEST(PiChartView, ATapAfterItsOwnerHasGoneTellsNoOne)
{
    PiChartView pie;
    pie.resize(200, 200);
    pie.allocArray();
    pie.setCateData({slice(first, 0.5), slice(second, 0.5)});
    auto owner = std::make_unique<RecordingDelegate>();
    pie.setDelegate(owner.get());
    owner.reset();
    EXPECT_EQ(pie.delegate(), nullptr);
    // With two halves the first slice covers 0 to 180 degrees, so 90 is its middle.
    tap(pie, PieFixture::at(90, 50));
    EXPECT_EQ(pie.clickIndex(), 0);
}
