// While the passcode lock is up, nothing over the root screen shows.
#include <QDialog>
#include <QPointer>

#include "KitTest.h"
#include "kit/AlertView.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"

namespace {

// A tablet window with a sheet, a popover and an alert open over its root,
// and a lock laid either as an overlay (the phone's) or inside the root
// screen's view (the tablet's).
class WindowLockTest : public KitTest
{
protected:
    // The two ways put the lock view on the window by different calls, so a test that passes for
    // one says nothing about the other.
    enum class Laid { AsOverlay, InsideRoot };

    // Opens the sheet, the popover and the alert before any lock is laid. The lock view is only
    // named to the window here; lay() puts it up, so each test starts unlocked and chooses its own
    // moment.
    void SetUp() override
    {
        window = std::make_unique<Window>(Window::tabletSize(Orientation::Landscape));
        root = screen("Root");
        showWithRoot(root);
        sheet = screen("Sheet");
        sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
        root->presentModal(sheet, false);
        popover = new Popover(screen("Content"), root);
        popover->presentPopoverFromRect(QRect(300, 100, 40, 30), root->view(), Popover::ArrowDirectionUp);
        alert = &PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Before the lock."), nullptr,
                                        QStringLiteral("OK"));
        lockView = std::make_unique<QWidget>();
        window->setLockView(lockView.get());
    }

    void TearDown() override
    {
        // The lock view goes before the base class tears anything down. Laid inside the root it is
        // a Qt child of that view, and a parent destroyed first would delete it and leave the
        // unique_ptr to delete it again.
        lockView.reset();
        KitTest::TearDown();
    }

    void lay(Laid laid)
    {
        if (laid == Laid::AsOverlay) {
            window->addOverlay(lockView.get());
        } else {
            // No call to the window is made on this path, so isLocked() has to follow from where
            // the lock view is and whether it shows. Qt hides a widget when its parent changes,
            // hence the show(), and raise() puts it above the views already there.
            lockView->setParent(root->view());
            lockView->show();
            lockView->raise();
        }
    }
    void takeAway(Laid laid)
    {
        if (laid == Laid::AsOverlay) {
            window->removeOverlay(lockView.get());
        } else {
            lockView->hide();
            // Without a parent the view belongs to the unique_ptr alone again, and the next lay()
            // can place it anew.
            lockView->setParent(nullptr);
        }
    }

    // Read from the content's view, because a Qt widget counts as visible only while its ancestors
    // are shown too.
    QWidget* popoverView() const { return popover->contentViewController()->view(); }

    RecordingController* root = nullptr;
    RecordingController* sheet = nullptr;
    Popover* popover = nullptr;
    AlertView* alert = nullptr;
    std::unique_ptr<QWidget> lockView;
};

} // namespace

TEST_F(WindowLockTest, WhatIsOpenHidesUnderTheLockAndWhatIsStillOpenShowsAfterIt)
{
    // Both rounds use the same window, so the second also shows that a full lock and unlock leaves
    // everything fit to be locked again.
    for (Laid laid : {Laid::AsOverlay, Laid::InsideRoot}) {
        const char* name = laid == Laid::AsOverlay ? "overlay" : "inside the root";
        lay(laid);
        EXPECT_TRUE(window->isLocked()) << name;
        EXPECT_TRUE(lockView->isVisible()) << name;
        EXPECT_TRUE(root->view()->isVisible()) << name;
        EXPECT_FALSE(sheet->view()->isVisible()) << name;
        EXPECT_FALSE(popoverView()->isVisible()) << name;
        EXPECT_FALSE(alert->isVisible()) << name;

        // Opened while locked: read after the unlock.
        AlertView& note = PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("While locked."), nullptr,
                                                 QStringLiteral("OK"));
        EXPECT_FALSE(note.isVisible()) << name;
        EXPECT_TRUE(note.isOpen()) << name;

        takeAway(laid);
        EXPECT_FALSE(window->isLocked()) << name;
        EXPECT_TRUE(sheet->view()->isVisible()) << name;
        EXPECT_TRUE(popoverView()->isVisible()) << name;
        // One prompt at a time: the newest, then the one it covered.
        EXPECT_TRUE(note.isVisible()) << name;
        EXPECT_FALSE(alert->isVisible()) << name;
        EXPECT_TRUE(alert->isOpen()) << name;
        note.dismiss();
        EXPECT_TRUE(alert->isVisible()) << name;
        flushDeletes();
    }
}

TEST_F(WindowLockTest, WhatClosesWhileLockedStaysClosed)
{
    lay(Laid::AsOverlay);
    // All three are closed while hidden, and without animation where there is a choice, so that
    // the unlock has nothing left to bring back.
    alert->dismiss();
    popover->dismissPopoverAnimated(false);
    root->dismissModal(false);
    takeAway(Laid::AsOverlay);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_FALSE(sheet->view()->isVisible());
    // An empty list shows the sheet was really dismissed and not just left hidden.
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
}

TEST_F(WindowLockTest, ADialogOverTheWindowHidesUnderTheLockToo)
{
    // The sheet's view owns the dialog. The QPointer turns null if locking deletes it, which the
    // ASSERT after the unlock catches before the pointer is used.
    QPointer<QDialog> dialog = new QDialog(sheet->view());
    dialog->open();
    ASSERT_TRUE(dialog->isVisible());
    lay(Laid::InsideRoot);
    EXPECT_FALSE(dialog->isVisible());
    takeAway(Laid::InsideRoot);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    // open() sets the result to 0, and an accepted dialog would read 1.
    EXPECT_EQ(dialog->result(), 0) << "still waiting for its answer";
}
