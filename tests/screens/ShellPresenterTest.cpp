/*
 * Checks that ShellPresenter keeps two things apart: which popover a level holds, and whether that
 * popover is open. The fixture builds a popover for each level over one tablet window, and
 * openAll() hands them to the presenter and shows them. The tests then close, mark or delete
 * popovers and read the outcome back through isOpen(), pvt() and the per-level getters.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>

#include "kit/Popover.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "screens/ShellPresenter.h"

namespace {

// A tablet window with a root screen, and a popover ready for each level.
class ShellPresenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setRootViewController(root);
        window.show();
        for (Popover*& popover : popovers)
            popover = new Popover(new ViewController, root);
    }

    // Runs deletions that were only posted, while the window and presenter members still exist;
    // the test has no event loop of its own to do it.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void openAll()
    {
        // The anchors stand 200 apart, so levels 0, 1 and 2 point at x 100, 300 and 500.
        for (int level = 0; level < ShellPresenter::LevelCount; ++level) {
            presenter.hold(ShellPresenter::Level(level), popovers[level]);
            popovers[level]->presentPopoverFromRect(QRect(100 + 200 * level, 100, 20, 20), root->view(),
                                                    Popover::ArrowDirectionAny, false);
        }
    }

    Window window{Window::tabletSize(Orientation::Landscape)};
    // Takes the address of the window, so the window must stay declared before it.
    ViewController* root = new ViewController(&window);
    Popover* popovers[ShellPresenter::LevelCount] = {};
    ShellPresenter presenter;
};

} // namespace

TEST_F(ShellPresenterTest, ClosingUpToALevelLeavesTheLevelsAboveItOpenAndEveryLevelHeld)
{
    struct Case
    {
        ShellPresenter::Level last;
        bool secondOpen;
        bool thirdOpen;
    };
    const Case cases[] = {{ShellPresenter::FirstLevel, true, true},
                          {ShellPresenter::SecondLevel, false, true},
                          {ShellPresenter::ThirdLevel, false, false}};
    // A case names the last level to close: with SecondLevel the first two must be shut and the
    // third still open.
    for (const Case& k : cases) {
        openAll();
        ASSERT_TRUE(presenter.anyOpen());
        presenter.closeUpTo(k.last, false);
        EXPECT_FALSE(presenter.isOpen(ShellPresenter::FirstLevel)) << k.last;
        EXPECT_EQ(presenter.isOpen(ShellPresenter::SecondLevel), k.secondOpen) << k.last;
        EXPECT_EQ(presenter.isOpen(ShellPresenter::ThirdLevel), k.thirdOpen) << k.last;
        EXPECT_EQ(presenter.AddPopoverController(), popovers[0]) << "a closed popover stays held";
        // Shuts what the case left open, so the next round's openAll() starts with nothing on
        // display.
        presenter.closeUpTo(ShellPresenter::ThirdLevel, false);
        EXPECT_FALSE(presenter.anyOpen()) << k.last;
    }
}

TEST_F(ShellPresenterTest, TheKindShownIsForgottenOnClosingWhileTheLevelsKeepTheirPopovers)
{
    openAll();
    // The popover is already up from openAll(); this call adds the kind number 6, which pvt() must
    // give back.
    presenter.open(ShellPresenter::FirstLevel, popovers[0], 6);
    EXPECT_EQ(presenter.pvt(), 6);
    presenter.markClosed();
    EXPECT_EQ(presenter.pvt(), ShellPresenter::kNoPopover);
    EXPECT_EQ(presenter.AddSubPopoverController(), popovers[1]);
    EXPECT_TRUE(presenter.isOpen(ShellPresenter::ThirdLevel)) << "marking closes nothing";

    // A popover deleted with the screen that owned it leaves its level empty.
    delete popovers[2];
    EXPECT_EQ(presenter.AddThirdPopoverController(), nullptr);
    EXPECT_FALSE(presenter.isOpen(ShellPresenter::ThirdLevel));
    // Carries no expectation: it passes when closing a level whose popover is gone simply returns.
    presenter.close(ShellPresenter::ThirdLevel);
}
