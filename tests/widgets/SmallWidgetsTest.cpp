/*
 * Checks the small controls by their state, geometry and pixels. The switch is driven with
 * separate press, move and release events, because it flips on the press but reports on the
 * release, and its slide needs the event loop to run before the final position is read. The
 * remaining widgets are set up directly, then measured or rendered.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "WidgetTestSupport.h"
#include "kit/Palette.h"
#include "widgets/ClearCusBtn.h"
#include "widgets/ColorLabelView.h"
#include "widgets/SubCateRect.h"
#include "widgets/TranDataRect.h"
#include "widgets/UICustomSwitch.h"

namespace {

// A switch in a row, counting the owner's value-changed actions and the state each read.
struct SwitchFixture
{
    SwitchFixture()
    {
        // The state is read inside the signal, which proves that isOn() is already up to date when
        // the owner hears of the change.
        QObject::connect(&sw, &UICustomSwitch::valueChanged, [this] { readStates.append(sw.isOn()); });
    }

    UICustomSwitch sw{QRect(200, 3, 90, 27)};
    QList<bool> readStates;
};

} // namespace

TEST(UICustomSwitch, TapOnTheTrackFlipsAtTouchDownAndSlidesToYes)
{
    SwitchFixture f;
    // The switch is off with its thumb at the left end, so x = 70 falls on the bare track.
    sendMouse(f.sw, QEvent::MouseButtonPress, QPointF(70, 13));
    EXPECT_TRUE(f.sw.isOn()) << "flipped at touch-down";
    EXPECT_TRUE(f.readStates.isEmpty());

    sendMouse(f.sw, QEvent::MouseButtonRelease, QPointF(70, 13));
    EXPECT_EQ(f.readStates, QList<bool>{true});
    // Gives the slide time to finish. The count checked afterwards shows that its end does not
    // report a second time.
    runEventLoop(300);
    EXPECT_DOUBLE_EQ(f.sw.value(), 1);
    EXPECT_EQ(f.readStates.size(), 1);
}

TEST(UICustomSwitch, DragReleasedHalfwayStillEndsOnYes)
{
    SwitchFixture f;
    sendMouse(f.sw, QEvent::MouseButtonPress, QPointF(10, 13)); // on the thumb
    // A drag of 25 points leaves the thumb part of the way, where value() lies between 0 (no) and
    // 1 (yes).
    sendMouse(f.sw, QEvent::MouseMove, QPointF(35, 13));
    EXPECT_GT(f.sw.value(), 0.3);
    EXPECT_LT(f.sw.value(), 0.7);
    sendMouse(f.sw, QEvent::MouseButtonRelease, QPointF(35, 13));
    runEventLoop(300);

    EXPECT_TRUE(f.sw.isOn());
    EXPECT_DOUBLE_EQ(f.sw.value(), 1);
    EXPECT_EQ(f.readStates, QList<bool>{true});
}

TEST(UICustomSwitch, SetOnShowsYesOnBlueWithoutAnEvent)
{
    SwitchFixture f;
    f.sw.setOn(true);
    // Read without running the event loop: a state set in code is reached at once, not by a slide.
    EXPECT_DOUBLE_EQ(f.sw.value(), 1);
    EXPECT_TRUE(f.readStates.isEmpty());
    EXPECT_EQ(f.sw.leftLabel->text(), "YES");
    const QImage image = renderOf(f.sw);
    // Three points from the left edge at mid-height: with the thumb at the right end, the track
    // shows here.
    EXPECT_GT(qBlue(image.pixel(3, 13)), 180) << "blue track";
    EXPECT_LT(qRed(image.pixel(3, 13)), 100);

    f.sw.setOn(false);
    EXPECT_EQ(f.sw.rightLabel->text(), "NO");
    EXPECT_TRUE(f.readStates.isEmpty());
}

namespace {

// A word's geometry() is relative to its own parent inside the switch, so it is mapped to the
// switch's coordinates before the two are compared.
QRect inSwitch(const UICustomSwitch& sw, const QWidget* label)
{
    return QRect(label->mapTo(&sw, QPoint(0, 0)), label->size());
}

} // namespace

// Whichever end shows, its word fills the track beside the thumb, inside the
// switch's border and on its middle line; the other word is wholly outside.
TEST(UICustomSwitch, TheShownWordStaysInsideTheBorder)
{
    SwitchFixture f;
    for (bool on : {true, false}) {
        f.sw.setOn(on);
        const QLabel* shown = on ? f.sw.leftLabel : f.sw.rightLabel;
        const QLabel* hidden = on ? f.sw.rightLabel : f.sw.leftLabel;
        const QRect word = inSwitch(f.sw, shown);
        EXPECT_TRUE(f.sw.rect().contains(word)) << on;
        EXPECT_EQ(word.center().y(), f.sw.rect().center().y()) << on;
        EXPECT_TRUE(shown->alignment() & Qt::AlignVCenter) << on;
        EXPECT_FALSE(f.sw.rect().intersects(inSwitch(f.sw, hidden))) << on;
        // The word's parent cuts off whatever sticks out of it, so this area must itself lie
        // within the border.
        const QRect clip(shown->parentWidget()->mapTo(&f.sw, QPoint(0, 0)), shown->parentWidget()->size());
        EXPECT_TRUE(f.sw.rect().contains(clip)) << on;
    }
}

TEST(ColorLabelView, AnyFrameBecomes280By44)
{
    // The position is dropped along with the size: (15, 20) becomes (0, 0).
    ColorLabelView view(QRect(15, 20, 100, 10));
    EXPECT_EQ(view.geometry(), QRect(0, 0, 280, 44));
    EXPECT_EQ(view.colorLabel->geometry(), QRect(0, 0, 280, 44));
    EXPECT_EQ(ColorLabelView::viewWidth(), 280);
    EXPECT_EQ(ColorLabelView::viewHeight(), 44);
}

TEST(ClearCusBtn, ShowsTheSelectedStateItsOwnerSets)
{
    ClearCusBtn button;
    button.setGeometry(0, 0, 44, 44);
    int taps = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++taps; });

    EXPECT_FALSE(sameColor(renderOf(button).pixel(22, 22), Palette::incomeDeep));
    button.setSelected(true);
    // A wider tolerance than the default 8 for this one pixel.
    EXPECT_TRUE(sameColor(renderOf(button).pixel(16, 16), Palette::incomeDeep, 30));

    tap(button, QPointF(22, 22));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(button.isSelected()) << "the owner, not the button, changes the state";
}

TEST(TranDataRect, BarsScaleToTheLargestAmount)
{
    TranDataRect tile(QRect(0, 0, 100, 100));
    tile.setViewByMaxValue(200, 100, 0, false);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the line the
    // bars stand on, 80, where the caption begins.
    EXPECT_EQ(tile.incView->geometry().bottom() + 1, 80);
    // 100 is half of the maximum 200 and gives 37.5, so a full bar would be 75 high. The tolerance
    // accepts either whole number, 37 or 38.
    EXPECT_NEAR(tile.incView->height(), 37.5, 0.5);
    EXPECT_EQ(tile.incView->x(), 25);
    EXPECT_EQ(tile.incView->width(), 25);
    // An amount of zero still leaves a line one point high on the base line.
    EXPECT_EQ(tile.expView->geometry(), QRect(50, 79, 25, 1));
    EXPECT_EQ(tile.dateStringLabel->geometry(), QRect(0, 80, 100, 20));

    // With a maximum of zero there is no scale to divide by, so both bars fall back to the
    // one-point line even though their amounts are not zero.
    tile.setViewByMaxValue(0, 100, 50, false);
    EXPECT_EQ(tile.incView->geometry(), QRect(25, 79, 25, 1));
    EXPECT_EQ(tile.expView->geometry(), QRect(50, 79, 25, 1));
}

TEST(SubCateRect, SwatchShowsTheColourItsOwnerSets)
{
    SubCateRect tile(QRect(5, 30, 150, 20));
    QPalette palette = tile.colorLabel->palette();
    palette.setColor(QPalette::Window, QColor(200, 40, 40));
    tile.colorLabel->setPalette(palette);
    tile.nameLabel->setText("Food");
    tile.perLabel->setText("12.50%");
    // The pixel is counted from the tile's own corner; the (5, 30) of its frame plays no part in
    // the rendering.
    EXPECT_TRUE(sameColor(renderOf(tile).pixel(8, 8), QColor(200, 40, 40)));
}

// A legend row: the framed swatch sits on the middle line of the name and share beside it.
TEST(SubCateRect, SwatchInLineWithItsTexts)
{
    SubCateRect tile(QRect(5, 30, 150, 20));
    // The swatch's frame has no member to reach it by here, so it is found as the label that
    // carries a pixmap. The assertion stops the test if there is none, before the pointer is used.
    const QLabel* frame = nullptr;
    for (const QLabel* label : tile.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            frame = label;
    ASSERT_NE(frame, nullptr);
    const int middle = tile.nameLabel->geometry().center().y();
    EXPECT_EQ(tile.perLabel->geometry().center().y(), middle);
    EXPECT_EQ(frame->geometry().center().y(), middle);
    EXPECT_TRUE(tile.rect().contains(frame->geometry()));
}
