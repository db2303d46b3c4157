/*
 * Checks how a tab controller loads, shows and switches its tabs, and how its bar and a bar laid
 * over it follow pushes and pops. The fixture puts two recording screens, each the root of its own
 * navigation controller, under one tab controller shown as the root. Tests then act on the tabs or
 * on a navigation controller and read the result from the shared call log, from geometry, or from
 * which widget the window finds at a point.
 */
#include <QWidget>

#include "KitTest.h"
#include "kit/NavigationController.h"
#include "kit/TabBar.h"
#include "kit/TabBarController.h"

class TabBarControllerTest : public KitTest
{
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        a = screen("A");
        b = screen("B");
        tabs = new TabBarController;
        tabs->setViewControllers({new NavigationController(a), new NavigationController(b)});
        showWithRoot(tabs);
    }

    RecordingController* a = nullptr;
    RecordingController* b = nullptr;
    TabBarController* tabs = nullptr;
};

TEST_F(TabBarControllerTest, OnlyTheFirstTabLoadsAndAppearsAtFirst)
{
    EXPECT_EQ(tabs->selectedIndex(), 0);
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Shown);
    // B's view is built on its first selection, which is why the switching test expects "B load"
    // at the head of its log.
    EXPECT_FALSE(b->isViewLoaded());
    EXPECT_EQ(a->tabBarController(), tabs);
    EXPECT_EQ(tabs->tabBar()->titles(), QStringList({"A", "B"}));
}

TEST_F(TabBarControllerTest, SwitchingTellsTheScreenGoingOffAndTheOneComingOn)
{
    int changes = 0;
    QObject::connect(tabs, &TabBarController::selectedIndexChanged, [&] { ++changes; });
    tabs->setSelectedIndex(1);
    // B loads before either screen is told of the change; then both "will" calls come before both
    // "did" calls, with the outgoing screen first in each pair. The list is compared whole, so the
    // calls from A's first appearance must already be gone when SetUp ends.
    EXPECT_EQ(log, QStringList({"B load", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear"}));
    EXPECT_EQ(tabs->selectedViewController(), b->navigationController());
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(a->view()->isVisible());
    EXPECT_TRUE(b->view()->isVisible());
}

TEST_F(TabBarControllerTest, ChoosingTheTabAlreadyShownOrNoTabChangesNothing)
{
    int changes = 0;
    QObject::connect(tabs, &TabBarController::selectedIndexChanged, [&] { ++changes; });
    tabs->setSelectedIndex(0);
    // Two tabs make 0 and 1 the valid indexes. An index off either end is ignored rather than
    // clamped: clamping 7 to 1 would select B and fill the log.
    tabs->setSelectedIndex(7);
    tabs->setSelectedIndex(-1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(changes, 0);
}

TEST_F(TabBarControllerTest, TappingTheTabBarSelectsATab)
{
    // Emitting the signal by hand tests the link from bar to controller, not how the bar turns a
    // touch into an index.
    emit tabs->tabBar()->tapped(1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(tabs->tabBar()->selectedIndex(), 1);
}

TEST_F(TabBarControllerTest, ContentSitsAboveTheBarAndUnderWidgetsLaidOverIt)
{
    // The bar takes 49 of the 568 pixels, which leaves 519 for the content and puts the bar's top
    // at 519.
    EXPECT_EQ(a->navigationController()->view()->geometry(), QRect(0, 0, 320, 519));
    EXPECT_EQ(tabs->tabBar()->geometry(), QRect(0, 519, 320, 49));

    auto* customBar = new QWidget(tabs->view());
    customBar->setGeometry(0, 568 - 49, 320, 49);
    customBar->show();
    // Switching brings B's view on screen, and that must not lift the content or the tab bar above
    // customBar. The probe at y 540 lies inside the bar's strip, 519 to 567.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(window->childAt(100, 540), customBar);
}

TEST_F(TabBarControllerTest, PushedScreenThatAsksHidesTheTabBarUntilPopped)
{
    NavigationController* navigation = a->navigationController();
    RecordingController* detail = screen("Detail");
    detail->setHidesBottomBarWhenPushed(true);

    navigation->push(detail);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(navigation->view()->geometry(), QRect(0, 0, 320, 568));

    navigation->pop();
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_EQ(navigation->view()->geometry(), QRect(0, 0, 320, 519));
}

// The program's own bar over the tab bar goes and comes back with it, and
// stays hidden while the program keeps it hidden. A screen in another tab
// hides nothing.
TEST_F(TabBarControllerTest, ABarLaidOverTheTabBarHidesWithItWhileAPushedScreenAsks)
{
    auto* customBar = new QWidget(tabs->view());
    customBar->setGeometry(0, 568 - 49, 320, 49);
    tabs->setOverlayBar(customBar);
    EXPECT_TRUE(customBar->isVisible());
    EXPECT_EQ(window->childAt(100, 540), customBar);

    NavigationController* navigation = a->navigationController();
    RecordingController* editor = screen("Editor");
    editor->setHidesBottomBarWhenPushed(true);
    navigation->push(editor);
    EXPECT_FALSE(customBar->isVisible());
    EXPECT_NE(window->childAt(100, 540), customBar);

    tabs->setOverlayBarShown(true); // a screen asking for the bar while the editor is up
    EXPECT_FALSE(customBar->isVisible());
    navigation->pop();
    EXPECT_TRUE(customBar->isVisible());
    EXPECT_EQ(window->childAt(100, 540), customBar);

    // Detail does not ask to hide the bar, so this push and pop checks that returning to A does
    // not by itself turn the overlay back on.
    tabs->setOverlayBarShown(false);
    navigation->push(screen("Detail"));
    navigation->pop();
    EXPECT_FALSE(customBar->isVisible());
    tabs->setOverlayBarShown(true);
    EXPECT_TRUE(customBar->isVisible());
}
