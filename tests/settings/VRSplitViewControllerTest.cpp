/*
 * Checks the split container by its numbers: where the panes, the divider and the corner pieces
 * lie, how they are stacked, and what happens to a page that is replaced. The layout is a fixed
 * 560 by 620, with the master at 0, the divider at 230 and the detail page from 231, whichever way
 * the window is turned. The corner piece is also tested alone, by asking which points its black
 * path contains.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "kit/Window.h"
#include "settings/VRSplitCornersView.h"
#include "settings/VRSplitDividerView.h"
#include "settings/VRSplitViewController.h"

namespace {

class VRSplitViewControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The container is on display before any pane is set, so a page given to it later can be
        // expected to appear at once.
        window.setRootViewController(split);
        window.show();
    }

    QRect frameOf(ViewController* pane) { return pane->view()->geometry(); }
    // The stacking order of the container's own views, bottom first.
    int stackIndex(QWidget* widget) { return int(split->view()->children().indexOf(widget)); }

    Window window{Window::tabletSize(Orientation::Landscape)};
    VRSplitViewController* split = new VRSplitViewController;
    // Has no owner until a test passes it to setMasterViewController(), so each test here does
    // that first.
    ViewController* master = new ViewController;
};

TEST_F(VRSplitViewControllerTest, BeforeAnyPageOnlyTheMasterTheDividerAndTheCornersAreLaidOut)
{
    split->setMasterViewController(master);
    // The list keeps two places, with null standing for the detail page that is not there yet.
    EXPECT_EQ(split->viewControllers(), (QList<ViewController*>{master, nullptr}));
    EXPECT_EQ(split->detailViewController(), nullptr);
    EXPECT_TRUE(split->isShowingMaster());
    EXPECT_EQ(frameOf(master), QRect(0, 0, 230, 620));
    EXPECT_EQ(split->dividerView->geometry(), QRect(230, 0, 1, 620));
    EXPECT_FALSE(split->dividerView->allowsDragging);
    ASSERT_EQ(split->cornerViews.size(), 2);
    // The piece is 11 wide, 5 on either side of the divider at 230, so it starts at 225. The lower
    // one starts at 620 - 5 = 615.
    EXPECT_EQ(split->cornerViews[0]->geometry(), QRect(225, 0, 11, 5));
    EXPECT_EQ(split->cornerViews[1]->geometry(), QRect(225, 615, 11, 5));
    EXPECT_EQ(split->cornerViews[0]->cornersPosition(), VRSplitCornersView::Top);
    EXPECT_EQ(split->cornerViews[1]->cornersPosition(), VRSplitCornersView::Bottom);
}

TEST_F(VRSplitViewControllerTest, APageGoesRightOfTheDividerUnderTheCornersAndTheSameFramesHoldWhenTurned)
{
    split->setMasterViewController(master);
    QPointer<ViewController> first = new ViewController;
    split->setDetailViewController(first);
    EXPECT_EQ(frameOf(first), QRect(231, 0, 329, 620));
    EXPECT_EQ(first->appearance(), ViewController::Appearance::Shown);

    split->setDetailViewController(first); // the same page: nothing changes
    EXPECT_EQ(split->detailViewController(), first);

    auto* second = new ViewController;
    split->setDetailViewController(second);
    // No event loop runs here, so a deletion that was merely scheduled has to be carried out by
    // hand before the pointer can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull()) << "the container owned the page it let go";
    EXPECT_EQ(frameOf(second), QRect(231, 0, 329, 620));
    // Qt lists sibling widgets from bottom to top, so a higher index lies in front. The corners
    // must stay above a newly set page, or it would cover their right half.
    EXPECT_GT(stackIndex(second->view()), stackIndex(master->view()));
    for (VRSplitCornersView* corners : split->cornerViews)
        EXPECT_GT(stackIndex(corners), stackIndex(second->view()));

    window.resize(Window::tabletSize(Orientation::Portrait));
    // Called directly, since resizing the window is not relied on to announce the turn.
    split->willAnimateRotationToInterfaceOrientation(Orientation::Portrait, 0.4);
    EXPECT_EQ(frameOf(master), QRect(0, 0, 230, 620));
    EXPECT_EQ(frameOf(second), QRect(231, 0, 329, 620));
    EXPECT_EQ(split->cornerViews[1]->geometry(), QRect(225, 615, 11, 5));
}

// The corners alone, without the container's fixture (whose master would
// have no owner here).
TEST(VRSplitCornersViewTest, TheCornersAreQuarterCirclesAgainstBlackAndNothingAtRadiusZero)
{
    VRSplitCornersView corners(nullptr);
    corners.resize(11, 5);
    EXPECT_TRUE(corners.cornersPath().isEmpty());

    corners.setCornerRadius(5);
    const QPainterPath top = corners.cornersPath();
    // Black where each pane's corner meets the divider, clear inside the
    // quarter circles and over the divider itself.
    EXPECT_TRUE(top.contains(QPointF(4.5, 0.5)));
    EXPECT_FALSE(top.contains(QPointF(0.5, 0.5)));
    EXPECT_TRUE(top.contains(QPointF(6.5, 0.5)));
    EXPECT_FALSE(top.contains(QPointF(10.5, 0.5)));
    EXPECT_FALSE(top.contains(QPointF(5.5, 2.5)));

    corners.setCornersPosition(VRSplitCornersView::Bottom);
    const QPainterPath bottom = corners.cornersPath();
    // The circle's centre moves to (0, 0), so the same distances now make the lower point black
    // and the upper one clear.
    EXPECT_TRUE(bottom.contains(QPointF(4.5, 4.5)));
    EXPECT_FALSE(bottom.contains(QPointF(4.5, 0.5)));
}

} // namespace
