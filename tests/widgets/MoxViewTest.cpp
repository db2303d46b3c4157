// The month calendar's views: the tiles of a month, what can be chosen, the
// slide between months, the marks drawn on a day and the weekday row.
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "LocalZone.h"
#include "Moments.h"
#include "WidgetTestSupport.h"
#include "kit/Palette.h"
#include "services/MoneyFormatter.h"
#include "services/MoxLogic.h"
#include "store/Clock.h"
#include "widgets/MoxGridView.h"
#include "widgets/MoxMonthView.h"
#include "widgets/MoxTileView.h"
#include "widgets/MoxView.h"
#include "widgets/MoxViewDelegate.h"

namespace {

class Owner : public MoxViewDelegate
{
public:
    void showPreviousMonth() override { calls.append(QStringLiteral("previous")); }
    void showFollowingMonth() override { calls.append(QStringLiteral("following")); }
    void didSelectDate(MoxDate date, bool showPanel) override
    {
        calls.append(QStringLiteral("picked %1 %2").arg(date.description()).arg(showPanel));
    }
    QStringList calls;
};

class MoxViewTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::setFixedNow(at("2015-02-10 12:00:00")); }
    void TearDown() override { Clock::release(); }

    MoxView& calendar(Qt::DayOfWeek firstWeekday = Qt::Sunday)
    {
        logic = std::make_unique<MoxLogic>(firstWeekday);
        view = std::make_unique<MoxView>(QRect(0, 0, 320, 454), &owner, *logic, false, nullptr);
        return *view;
    }
    MoxMonthView* month() const { return view->gridView()->frontMonthView(); }

    Owner owner;
    std::unique_ptr<MoxLogic> logic;
    std::unique_ptr<MoxView> view;
};

} // namespace

TEST_F(MoxViewTest, AFourRowMonthLeavesTwoRowsWithoutDays)
{
    calendar(); // February 2015 starts on a Sunday
    EXPECT_EQ(month()->numWeeks, 4);
    const QList<MoxTileView*>& tiles = month()->tiles();
    ASSERT_EQ(tiles.size(), 42);
    EXPECT_EQ(tiles[0]->date, MoxDate::dateForDay(1, 2, 2015));
    EXPECT_EQ(tiles[27]->date, MoxDate::dateForDay(28, 2, 2015));
    for (int i = 28; i < 42; ++i) {
        EXPECT_FALSE(tiles[i]->date.isValid());
        EXPECT_FALSE(tiles[i]->showOutDate);
    }
    EXPECT_EQ(tiles[9]->type, MoxTileView::Today);
    EXPECT_EQ(view->selectedDate(), MoxDate::dateForDay(10, 2, 2015)) << "opens on today";
}

TEST_F(MoxViewTest, OnlyTheMonthsOwnDaysCanBeChosenAndAChoiceIsReported)
{
    calendar(Qt::Monday); // Monday-first: six days of January lead
    MoxGridView* grid = view->gridView();
    MoxTileView* leading = month()->tiles()[0];
    EXPECT_EQ(leading->date, MoxDate::dateForDay(26, 1, 2015));
    EXPECT_TRUE(leading->isAdjacent());
    EXPECT_FALSE(leading->showOutDate);
    EXPECT_FALSE(grid->tapDate(MoxDate::dateForDay(26, 1, 2015)));
    EXPECT_TRUE(owner.calls.isEmpty());

    // A click on 3 February: row 1, column 1.
    const QSize tile = MoxView::tileSize(false);
    const QPoint centre(tile.width() + tile.width() / 2, tile.height() + tile.height() / 2);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, grid->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    }
    EXPECT_EQ(owner.calls, QStringList({"picked 2/3/2015 1"}));
    EXPECT_EQ(view->selectedDate(), MoxDate::dateForDay(3, 2, 2015));
    EXPECT_FALSE(grid->highlightedTile());
}

// The calendar keeps no hold on its owner: a day clicked after the owner has
// gone is chosen and told to no one.
TEST_F(MoxViewTest, ADayClickedAfterItsOwnerHasGoneTellsNoOne)
{
    auto gone = std::make_unique<Owner>();
    logic = std::make_unique<MoxLogic>(Qt::Sunday);
    view = std::make_unique<MoxView>(QRect(0, 0, 320, 454), gone.get(), *logic, false, nullptr);
    gone.reset();
    MoxGridView* grid = view->gridView();
    const QSize tile = MoxView::tileSize(false);
    const QPoint centre(tile.width() * 2 + tile.width() / 2, tile.height() + tile.height() / 2); // 10 February
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, grid->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    }
    EXPECT_EQ(view->selectedDate(), MoxDate::dateForDay(10, 2, 2015));
}

TEST_F(MoxViewTest, SlidingToAMonthThatSharesAWeekStartsOneRowHigher)
{
    calendar();
    MoxGridView* grid = view->gridView();
    const int rowHeight = MoxView::tileSize(false).height();
    logic->advanceToFollowingMonth(); // March 2015 also starts on a Sunday: nothing shared
    view->slideUp();
    EXPECT_TRUE(view->isSliding());
    EXPECT_EQ(month()->y(), 4 * rowHeight);
    grid->finishSlide();
    logic->advanceToFollowingMonth(); // April starts on a Wednesday, in March's last week
    view->slideUp();
    EXPECT_EQ(month()->y(), 5 * rowHeight - rowHeight);
    grid->finishSlide();
    EXPECT_FALSE(view->isSliding());
    EXPECT_EQ(month()->y(), 0);
    EXPECT_EQ(view->selectedDate(), MoxDate::dateForDay(1, 4, 2015)) << "the new month's first day";
    EXPECT_TRUE(owner.calls.isEmpty()) << "a slide's selection is not a tap";

    logic->retreatToPreviousMonth(); // back to March, whose last week April shares
    view->slideDown();
    EXPECT_EQ(month()->y(), rowHeight - 5 * rowHeight);
    grid->finishSlide();
}

TEST_F(MoxViewTest, ADaysMarksAreDrawnOnItsTile)
{
    calendar();
    MoxTileView* tile = month()->tileForDate(MoxDate::dateForDay(12, 2, 2015));
    ASSERT_TRUE(tile);
    month()->markTransactionSums({{MoxDate::dateForDay(12, 2, 2015), {Money::fromAmount(12.5), Money::fromAmount(100)}}});
    QImage image = renderOf(*tile);
    const int b = tile->height();
    // Each bar's top row, above its text.
    EXPECT_TRUE(sameColor(image.pixel(tile->width() - 4, b - 35), Palette::expense)) << "the expense bar above";
    EXPECT_TRUE(sameColor(image.pixel(tile->width() - 4, b - 17), Palette::income)) << "the income bar below";

    CalendarMarks::BillStates states;
    states.unpaid = true;
    states.paidHalf = true;
    tile->isTran = false;
    month()->markBillStates({{MoxDate::dateForDay(12, 2, 2015), states}});
    EXPECT_EQ(tile->billIcons(), QStringList({"due_unpaid_s.png", "due_halfpaid_s.png"}));
    EXPECT_TRUE(tile->sums.expense.isZero()) << "bill mode shows no sums";
}

TEST_F(MoxViewTest, TheWeekdayRowStartsOnTheFirstWeekday)
{
    for (auto [first, name] : {std::pair{Qt::Sunday, "Sun"}, std::pair{Qt::Monday, "Mon"}}) {
        calendar(first);
        QStringList names;
        for (QLabel* label : view->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                names.append(label->text());
        ASSERT_EQ(names.size(), 7);
        EXPECT_EQ(names.first(), QString::fromLatin1(name));
    }
}

// In a locale whose short weekday names are long (ar_EG: "الاثنين"), every
// name of the row stays inside its column with a gap to its neighbours: a
// name that would touch them is written in its narrow form.
TEST_F(MoxViewTest, TheWeekdayNamesStandApartInALocaleOfLongNames)
{
    LocalLocale locale("ar_EG");
    calendar();
    QList<QLabel*> names;
    for (QLabel* label : view->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->geometry().top() <= 3)
            names.append(label);
    ASSERT_EQ(names.size(), 7);
    for (QLabel* name : names) {
        const qreal width = QFontMetricsF(name->font()).horizontalAdvance(name->text());
        EXPECT_LE(width, name->width() - 4) << name->text().toStdString() << " touches its neighbours";
    }
}

// A day's sum in a phone tile's bar (44 points for the text): a short one
// keeps the full size, a longer one gets smaller down to a legible size, and
// one that cannot be read whole there keeps three significant digits in the
// unit of its size; every text fits the bar at a legible size.
TEST(MoxTileSums, EverySumIsReadableInItsBarWholeOrToThreeDigits)
{
    const MoneyFormatter dollars(QStringLiteral("$"));
    EXPECT_EQ(MoxTileView::fittedSum(dollars, Money::fromAmount(8.5), 44).font.pixelSize(), 10);
    EXPECT_EQ(MoxTileView::fittedSum(dollars, Money::fromAmount(123.45), 44).text, QStringLiteral("$123.45"));
    struct Case { double sum; const char* shown; };
    for (const Case c : {Case{1044.37, "$1.04K"}, Case{9999999.99, "$10.0M"}, Case{123456.78, "$123K"},
                         Case{12345678.9, "$12.3M"}, Case{2500000, "$2.50M"}}) {
        SCOPED_TRACE(c.sum);
        const FittedText sum = MoxTileView::fittedSum(dollars, Money::fromAmount(c.sum), 44);
        EXPECT_EQ(sum.text, QString::fromLatin1(c.shown));
        EXPECT_GE(sum.font.pixelSize(), 9);
        EXPECT_LE(QFontMetricsF(sum.font).horizontalAdvance(sum.text), 44);
    }
}
