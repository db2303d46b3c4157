/*
 * Presents screens over others in a phone window and compares the life-cycle log, the links
 * between presenter and presented, and the geometry. RecordingController screens write their calls
 * into the fixture's log, which showWithRoot() clears, so what is compared starts at the
 * presentation. Deletion is deferred: tests that ask whether a screen is gone hold it in a
 * QPointer and run flushDeletes() first.
 */
#include <QPointer>
#include <QWidget>

#include "KitTest.h"
#include "kit/NavigationController.h"
#include "kit/TabBarController.h"

using ModalPresentationTest = KitTest;

// The view loads before anyone is told, then both screens hear "will" before either hears "did",
// the one leaving first. Dismissing runs the same order with the roles swapped, without a second
// load.
TEST_F(ModalPresentationTest, PresentedScreenCoversTheWindowAndTheCoveredScreenIsTold)
{
    RecordingController* a = screen("A");
    showWithRoot(a);

    RecordingController* m = screen("M");
    a->presentModal(m);
    EXPECT_EQ(log, QStringList({"M load", "A willDisappear", "M willAppear", "A didDisappear", "M didAppear"}));
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(m->presentingViewController(), a);
    EXPECT_EQ(m->view()->geometry(), QRect(0, 0, 320, 568));
    EXPECT_EQ(window->presentedViewControllers(), QList<ViewController*>({m}));

    log.clear();
    m->dismissModal();
    EXPECT_EQ(log, QStringList({"M willDisappear", "A willAppear", "M didDisappear", "A didAppear"}));
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
}

// The shell presents from a tab's screen; the whole tab bar controller is covered,
// and the screen inside the presented navigation controller closes it.
TEST_F(ModalPresentationTest, PresentingFromInsideContainersCoversTheOutermostOne)
{
    RecordingController* overview = screen("Overview");
    auto* tabs = new TabBarController;
    tabs->setViewControllers({new NavigationController(overview)});
    showWithRoot(tabs);

    RecordingController* entry = screen("Entry");
    auto* navigation = new NavigationController(entry);
    navigation->setNavigationBarHidden(true);
    overview->presentModal(navigation);
    // The screen inside asked, yet the presentation is recorded on the tab bar controller, the
    // outermost container.
    EXPECT_EQ(tabs->presentedViewController(), navigation);
    EXPECT_EQ(log, QStringList({"Entry load", "Overview willDisappear", "Entry willAppear",
                                "Overview didDisappear", "Entry didAppear"}));
    EXPECT_EQ(entry->navigationController(), navigation);

    log.clear();
    // The entry screen asks to be dismissed and its whole navigation controller goes; the guard
    // shows that it is deleted too, once the deferred deletes have run.
    QPointer<NavigationController> guard = navigation;
    entry->dismissModal();
    EXPECT_EQ(log, QStringList({"Entry willDisappear", "Overview willAppear", "Entry didDisappear",
                                "Overview didAppear"}));
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ModalPresentationTest, ASecondPresentationOverTheSameScreenIsRefused)
{
    RecordingController* a = screen("A");
    showWithRoot(a);
    a->presentModal(screen("First"));
    // Refusing a screen must not leak it: nobody else keeps the second one, so it is deleted
    // although it was never shown.
    QPointer<RecordingController> second = screen("Second");

    a->presentModal(second);
    EXPECT_EQ(window->presentedViewControllers().size(), 1);
    flushDeletes();
    EXPECT_TRUE(second.isNull());
}

TEST_F(ModalPresentationTest, PresentedScreenMayPresentAnotherAndDismissingTheFirstClosesBoth)
{
    RecordingController* a = screen("A");
    showWithRoot(a);
    RecordingController* m = screen("M");
    a->presentModal(m);
    RecordingController* n = screen("N");
    m->presentModal(n);
    EXPECT_EQ(window->presentedViewControllers(), QList<ViewController*>({m, n}));
    log.clear();

    // M is closed without a word in the log, since it had already disappeared when N covered it.
    // The top screen N and the uncovered A are the two that are told.
    a->dismissModal();
    EXPECT_EQ(log, QStringList({"N willDisappear", "A willAppear", "N didDisappear", "A didAppear"}));
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
}

TEST_F(ModalPresentationTest, ScreenPresentedBeforeTheWindowShowsAppearsWithIt)
{
    RecordingController* a = screen("A");
    window->setRootViewController(a);
    // M is loaded by now, but nothing appears until the window shows. A is covered from the start,
    // so it is skipped and stays Hidden.
    a->presentModal(screen("M"));
    log.clear();

    window->show();
    EXPECT_EQ(log, QStringList({"M willAppear", "M didAppear"}));
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Hidden);
}

TEST_F(ModalPresentationTest, DismissingWhileTheWindowIsHiddenStillUncoversTheScreen)
{
    RecordingController* a = screen("A");
    showWithRoot(a);
    a->presentModal(screen("M"));
    window->hide();

    // The window is still hidden at this point; A must count as Shown again all the same, or it
    // would stay marked as covered.
    a->dismissModal(false);
    EXPECT_EQ(a->appearance(), ViewController::Appearance::Shown);
}

TEST_F(ModalPresentationTest, OverlaysStayAbovePresentedScreens)
{
    RecordingController* a = screen("A");
    showWithRoot(a);
    // Lives on the stack, so the window must not be left owning it; removing the overlay has to
    // clear its parent.
    QWidget lock;
    window->addOverlay(&lock);
    EXPECT_EQ(lock.geometry(), QRect(0, 0, 320, 568));

    RecordingController* m = screen("M");
    a->presentModal(m);
    // Qt keeps sibling widgets in stacking order, so a later index means further up.
    const QObjectList children = window->children();
    EXPECT_GT(children.indexOf(&lock), children.indexOf(m->view()));

    // Added again: still one overlay, still on top.
    window->addOverlay(&lock);
    EXPECT_EQ(window->childAt(10, 300), &lock);
    window->removeOverlay(&lock);
    EXPECT_FALSE(window->hasOverlay(&lock));
    EXPECT_EQ(lock.parentWidget(), nullptr);
}

TEST_F(ModalPresentationTest, SheetLeavesThePresenterOnDisplayInAMovableFrame)
{
    window->resize(768, 1024);
    RecordingController* a = screen("A");
    showWithRoot(a);
    RecordingController* sheet = screen("Sheet");
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);

    a->presentModal(sheet);
    EXPECT_EQ(log, QStringList({"Sheet load", "Sheet willAppear", "Sheet didAppear"}));
    QWidget* frame = sheet->view()->parentWidget();
    // The sheet's 540 by 620 is centred in the window: (768 - 540) / 2 = 114 and (1024 - 620) / 2
    // = 202. The presenter stays visible around it and so gets no calls.
    EXPECT_EQ(frame->geometry(), QRect(114, 202, 540, 620));

    // The view has to follow its frame's new size, at the frame's own origin.
    frame->setGeometry(134, 200, 502, 564);
    EXPECT_EQ(sheet->view()->geometry(), QRect(0, 0, 502, 564));

    log.clear();
    sheet->dismissModal();
    EXPECT_EQ(log, QStringList({"Sheet willDisappear", "Sheet didDisappear"}));
}

TEST_F(ModalPresentationTest, DeletingThePresenterTakesThePresentedViewOffTheWindow)
{
    RecordingController* a = screen("A");
    showWithRoot(a);
    // Keeps K alive when its presenter is deleted. K's view must then have no parent, or it would
    // be destroyed along with the window.
    QObject keeper;
    QPointer<RecordingController> kept = new RecordingController("K", &log, &keeper);
    a->presentModal(kept);

    window->setRootViewController(nullptr);
    flushDeletes();
    ASSERT_FALSE(kept.isNull());
    EXPECT_EQ(kept->presentingViewController(), nullptr);
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
    EXPECT_EQ(kept->view()->parentWidget(), nullptr);
}
