/*
 * Drives a NavigationController in a shown phone window, 320 by 568, and checks its stack, its bar
 * and who owns the screens. Pushing and popping are followed through the life-cycle log, which
 * tests clear between steps to compare one step at a time. A popped screen is deleted on a later
 * turn of the event loop, so ownership tests hold screens in a QPointer and call flushDeletes()
 * before looking. The bar tests measure real widget geometry, with the bar 44 high and the screen
 * below it.
 */
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "KitTest.h"
#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"

using NavigationControllerTest = KitTest;

// Setting the root loads the view at once, while the appear calls wait for the window to show.
TEST_F(NavigationControllerTest, RootAppearsWhenTheWindowIsShown)
{
    auto* navigation = new NavigationController(screen("A"));
    window->setRootViewController(navigation);
    EXPECT_EQ(log, QStringList({"A load"}));

    window->show();
    EXPECT_EQ(log, QStringList({"A load", "A willAppear", "A didAppear"}));
    EXPECT_EQ(navigation->appearance(), ViewController::Appearance::Shown);
}

TEST_F(NavigationControllerTest, PushAndPopTellBothScreensInOrder)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);

    RecordingController* b = screen("B");
    navigation->push(b);
    // The new screen loads first; then the old one hears each stage, "will" and "did", before the
    // new one.
    EXPECT_EQ(log, QStringList({"B load", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear"}));
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(b->navigationController(), navigation);

    log.clear();
    navigation->pop();
    EXPECT_EQ(log, QStringList({"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController*>({a}));
    // The popped screen can still be asked here, as its deletion waits for the event loop.
    EXPECT_EQ(b->navigationController(), nullptr);
}

TEST_F(NavigationControllerTest, TheFirstScreenIsNeverPopped)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);

    // Popping the sole screen does nothing at all: no calls are logged and the stack keeps its one
    // entry.
    navigation->pop();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, PopToRootTellsOnlyTheTopAndTheRoot)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    navigation->push(screen("B"));
    navigation->push(screen("C"));
    log.clear();

    // B, in the middle, had disappeared when C was pushed, so it leaves the stack without further
    // calls.
    navigation->popToRoot();
    EXPECT_EQ(log, QStringList({"C willDisappear", "A willAppear", "C didDisappear", "A didAppear"}));
    EXPECT_EQ(navigation->topViewController(), a);
}

TEST_F(NavigationControllerTest, PoppedScreenIsDeletedUnlessSomeoneKeepsIt)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    // A screen with a parent object of its own outlives its time on the stack; one without belongs
    // to the container.
    QObject keeper;
    QPointer<RecordingController> handedOver = screen("B");
    QPointer<RecordingController> kept = new RecordingController("K", &log, &keeper);

    navigation->push(handedOver);
    navigation->pop();
    navigation->push(kept);
    navigation->pop();
    flushDeletes();

    EXPECT_TRUE(handedOver.isNull());
    ASSERT_FALSE(kept.isNull());
    // The view must survive the pop together with its screen, or the next push would have to load
    // it again.
    EXPECT_TRUE(kept->isViewLoaded());

    // A kept screen can be shown again, without loading a second time.
    log.clear();
    navigation->push(kept);
    EXPECT_EQ(log, QStringList({"A willDisappear", "K willAppear", "A didDisappear", "K didAppear"}));
}

// A screen its container let go of is deleted on the next turn unless it is
// taken up again before then: popped and pushed back in one turn, or popped
// from one stack and presented over another screen, it stays.
TEST_F(NavigationControllerTest, AScreenLetGoAndTakenUpAgainInTheSameTurnStays)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    QPointer<RecordingController> again = screen("B");
    navigation->push(again);
    // No deferred deletes run between this pop and the push, so a deletion scheduled here must be
    // called off by the push.
    navigation->pop();
    navigation->push(again);
    flushDeletes();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(navigation->topViewController(), again);

    QPointer<RecordingController> moved = screen("C");
    navigation->push(moved);
    navigation->pop();
    navigation->topViewController()->presentModal(moved);
    flushDeletes();
    ASSERT_FALSE(moved.isNull());
    // The top screen was asked to present, but the navigation controller around it is the one
    // recorded as presenting.
    EXPECT_EQ(moved->presentingViewController(), navigation);

    // Let go of for good, it goes.
    moved->dismissModal();
    flushDeletes();
    EXPECT_TRUE(moved.isNull());
}

TEST_F(NavigationControllerTest, KeptScreenKeepsItsViewWhenItsNavigationControllerGoes)
{
    QObject keeper;
    QPointer<RecordingController> kept = new RecordingController("K", &log, &keeper);
    auto* navigation = new NavigationController(kept);
    showWithRoot(navigation);
    QWidget* view = kept->view();
    QPointer<QWidget> viewGuard = view;

    // Lets the navigation controller go. Its own view is destroyed with it, so the kept screen's
    // view has to be taken out of it first; the same view, not a new one, must still be there.
    window->setRootViewController(nullptr);
    flushDeletes();

    EXPECT_FALSE(viewGuard.isNull());
    EXPECT_EQ(kept->view(), view);
    EXPECT_EQ(kept->parentViewController(), nullptr);
}

TEST_F(NavigationControllerTest, TopViewFillsTheAreaBelowTheBarOrAllOfItWhenTheBarIsHidden)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);

    // The bar takes 44 of the window's 568, leaving 524 for the screen; hidden, it gives that
    // strip back.
    EXPECT_EQ(a->view()->geometry(), QRect(0, 44, 320, 524));
    EXPECT_TRUE(navigation->navigationBar()->isVisible());

    navigation->setNavigationBarHidden(true);
    EXPECT_EQ(a->view()->geometry(), QRect(0, 0, 320, 568));
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
}

// The bar's shadow image lies just under the bar, over the top screen's
// first line, and goes with the bar.
TEST_F(NavigationControllerTest, TheBarsShadowImageLiesUnderTheBarOverTheScreen)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    // Finds the shadow by where it lies: a visible label directly on the navigation view with its
    // top edge at 44, the first line below the bar. Looking at direct children alone keeps out the
    // labels inside the bar or the screen.
    const auto shownShadow = [&]() -> QLabel* {
        for (QLabel* label : navigation->view()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisible() && label->geometry().top() == 44)
                return label;
        return nullptr;
    };
    EXPECT_EQ(shownShadow(), nullptr) << "none by default";

    // Wider than the window on purpose: the label must keep to the 320 of the bar while its pixmap
    // stays the very image that was set, as the cache keys show.
    QPixmap line(502, 1);
    line.fill(Qt::red);
    navigation->navigationBar()->setShadowImage(line);
    QLabel* shadow = shownShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->geometry(), QRect(0, 44, 320, 1));
    EXPECT_EQ(shadow->pixmap().cacheKey(), line.cacheKey());
    const QList<QWidget*> stacked = navigation->view()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Among siblings the later child is painted on top, so the shadow must come after the screen's
    // view.
    EXPECT_GT(stacked.indexOf(shadow), stacked.indexOf(a->view())) << "above the screen";
    EXPECT_EQ(a->view()->geometry(), QRect(0, 44, 320, 524)) << "the screen keeps its place";

    navigation->setNavigationBarHidden(true);
    EXPECT_EQ(shownShadow(), nullptr);
    navigation->setNavigationBarHidden(false);
    // The bar is back on display here, so it is the empty image that takes the shadow away.
    navigation->navigationBar()->setShadowImage(QPixmap());
    EXPECT_EQ(shownShadow(), nullptr);
}

TEST_F(NavigationControllerTest, BarShowsTheTopScreensTitleAndButtons)
{
    RecordingController* a = screen("Accounts");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    BarButton* add = BarButton::withText("Add");
    // Set while the screen is already on display; the bar must take up the new button at once.
    a->navigationItem()->setRightBarButton(add);

    NavigationItem* item = navigation->navigationBar()->item();
    ASSERT_EQ(item, a->navigationItem());
    EXPECT_EQ(item->titleLabel()->text(), "Accounts");
    // A 200-wide label centred in 320 starts at (320 - 200) / 2 = 60.
    EXPECT_EQ(item->titleLabel()->geometry(), QRect(60, 0, 200, 44));
    EXPECT_TRUE(add->isVisible());
    // QRect::right() is the last column inside the rectangle, so a margin of 5 puts it at 320 - 5
    // - 1 = 314.
    EXPECT_EQ(add->geometry().right(), 320 - 5 - 1);

    RecordingController* b = screen("Detail");
    navigation->push(b);
    EXPECT_EQ(navigation->navigationBar()->item(), b->navigationItem());
    EXPECT_FALSE(add->isVisible());
}

TEST_F(NavigationControllerTest, BackButtonCallsTheScreensBackAction)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    // The first screen has nothing to go back to, so it gets no back button.
    EXPECT_EQ(navigation->topViewController()->navigationItem()->backButton(), nullptr);

    RecordingController* b = screen("B");
    // Makes the screen take the click without leaving, which shows that the button asks the screen
    // and does not pop by itself.
    b->popsOnBack = false;
    navigation->push(b);
    BarButton* back = b->navigationItem()->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->size(), QSize(50, 30));

    back->click();
    EXPECT_EQ(b->backCalls, 1);
    EXPECT_EQ(navigation->topViewController(), b);

    b->popsOnBack = true;
    back->click();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, ScreensOwnLeftButtonReplacesTheBackButton)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    RecordingController* b = screen("B");
    // Set before the push, so the bar sees the screen's own button from the first layout on.
    b->navigationItem()->setLeftBarButton(BarButton::withImage("btn_back.png"));
    navigation->push(b);

    EXPECT_TRUE(b->navigationItem()->leftBarButton()->isVisible());
    // Either outcome is accepted: a back button that was never made, or one that is made but not
    // visible.
    EXPECT_TRUE(!b->navigationItem()->backButton() || !b->navigationItem()->backButton()->isVisible());
}

namespace {

// Where a title label's text is drawn: centred in the label, as wide as the
// text in the label's font.
QRect drawnText(const QLabel* title)
{
    // Measured from the font and text as they are now, so the result follows any shrinking or
    // eliding done by the bar. The label's box alone would say too little, since it may be much
    // wider than its text.
    const int width = QFontMetrics(title->font()).horizontalAdvance(title->text());
    const QRect box = title->geometry();
    return QRect(box.center().x() - width / 2, box.y(), width, box.height());
}

QLabel* titleLabel(const QString& text, int width, int pixels)
{
    auto* label = new QLabel(text);
    // The fixed width is the size the screen asks for; the bar may move the label, and the tests
    // compare its place with this width.
    label->setFixedSize(width, 44);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // Set in pixels, because the tests compare pixelSize(), which is -1 for a font sized in
    // points.
    font.setPixelSize(pixels);
    label->setFont(font);
    return label;
}

} // namespace

// A title keeps clear of the buttons beside it: centred where it fits, moved
// aside where that is enough, its text shrunk where it is wider than the room
// between them and elided past the smallest face; a new text set on the
// title later is fitted too.
TEST_F(NavigationControllerTest, ATitleFitsBetweenItsButtonsWhateverItsLength)
{
    // The inputs and the expected outcome of one layout. A rightWidth of 0 means no right button;
    // with moved, shrinks and elided all false, the label must sit exactly in the centre.
    struct Case
    {
        const char* name;
        QString title;
        int labelWidth;
        int pixels;
        int leftWidth;
        int rightWidth;
        bool moved;
        bool shrinks;
        bool elided;
    };
    // A 250-wide label centred in 320 would start at 35, beneath a button 46 wide, so it has to
    // move. One of 200 would start at 60, too close to a button 60 wide. With 60 on both sides at
    // most 320 - 120 - 12 = 188 remains once a gap of 6 is kept at each button, less than the 200
    // asked for, so moving is not enough.
    const Case cases[] = {
        {"fits centred", "Accounts", 200, 16, 46, 46, false, false, false},
        {"moved clear of a wide button", "Feb 01, 2026 ~ Feb 28, 2026", 250, 13, 46, 0, true, false, false},
        {"moved clear of the Cancel button", "Re-enter Passcode", 200, 20, 60, 0, true, false, false},
        {"shrunk between two buttons", "Export Transactions", 200, 20, 60, 60, false, true, false},
        {"elided past the smallest face", "A title far too long to be read whole on a bar this narrow", 200, 16, 60,
         60, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingController* a = screen("A");
        auto* navigation = new NavigationController(a);
        // Each case gets a new root in the same window, so no button or title of the previous case
        // is left in the bar.
        showWithRoot(navigation);
        NavigationItem* item = a->navigationItem();
        BarButton* left = BarButton::withText("Back");
        left->setFixedSize(c.leftWidth, 30);
        item->setLeftBarButton(left);
        BarButton* right = nullptr;
        if (c.rightWidth > 0) {
            right = BarButton::withText("Next");
            right->setFixedSize(c.rightWidth, 30);
            item->setRightBarButton(right);
        }
        QLabel* title = titleLabel(c.title, c.labelWidth, c.pixels);
        item->setTitleView(title);

        const QRect text = drawnText(title);
        // Checks the drawn text and not the label's box: what must stay clear of the buttons is
        // what the reader sees.
        EXPECT_GE(text.left() - left->geometry().right(), 6) << text.left();
        if (right) {
            EXPECT_GE(right->geometry().left() - text.right(), 6) << text.right();
        }
        EXPECT_LE(text.width(), title->width());
        EXPECT_EQ(title->font().pixelSize() < c.pixels, c.shrinks) << title->font().pixelSize();
        // U+2026 is the ellipsis character; the titles given don't end in it, so finding it means
        // the text was cut.
        EXPECT_EQ(title->text().endsWith(QChar(0x2026)), c.elided) << title->text().toStdString();
        if (!c.elided) {
            EXPECT_EQ(title->text(), c.title);
        }
        if (c.moved) {
            // right() is the button's last column: one more is the first free column, and six more
            // make the gap.
            EXPECT_EQ(title->x(), left->geometry().right() + 1 + 6) << "just clear of the button";
        } else if (!c.shrinks) {
            EXPECT_EQ(title->geometry(), QRect((320 - c.labelWidth) / 2, 0, c.labelWidth, 44)) << "centred";
        }
    }

    // A text set on the title after it was laid out is fitted as well.
    RecordingController* b = screen("B");
    auto* navigation = new NavigationController(b);
    showWithRoot(navigation);
    BarButton* cancel = BarButton::withText("Cancel");
    cancel->setFixedSize(60, 30);
    b->navigationItem()->setLeftBarButton(cancel);
    QLabel* title = titleLabel("Passcode", 200, 20);
    b->navigationItem()->setTitleView(title);
    // Longer than the "Passcode" the label was laid out with, and at 20 pixels too wide for the
    // room beside the button, so the font must get smaller.
    title->setText("Export Transactions Now");
    // Lets pending events run before measuring, so a refit that comes through the event loop is
    // counted.
    QCoreApplication::processEvents();
    EXPECT_GT(drawnText(title).left(), cancel->geometry().right());
    EXPECT_LT(title->font().pixelSize(), 20);
}

// A screen may fix its title label's size after handing it to the bar (a
// 200-point title beside a "Done" button): the label still keeps clear of the
// button, so a click on the button's centre reaches it.
TEST_F(NavigationControllerTest, ATitleSizedAfterItIsHandedOverLeavesItsButtonClickable)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    NavigationItem* item = a->navigationItem();
    // Leaves "Done" as the sole button, so a shift of the title can have no other cause.
    item->setHidesBackButton(true);
    BarButton* done = BarButton::withText("Done");
    done->setFixedSize(60, 30);
    item->setRightBarButton(done);
    auto* title = new QLabel;
    item->setTitleView(title);
    // Centred, the 200-wide label would cover columns 60 to 259. The 60-wide button with a margin
    // of 5 at the right begins at 255, so the two would overlap; the title must move left, and its
    // width must stay 200.
    title->setFixedSize(200, 44);
    title->setText("Custom Date");
    showWithRoot(navigation);
    QCoreApplication::processEvents();

    EXPECT_GE(done->geometry().left() - title->geometry().right(), 6) << title->geometry().right();
    EXPECT_EQ(title->width(), 200);
    int clicks = 0;
    QObject::connect(done, &BarButton::clicked, [&] { ++clicks; });
    const QPoint centre = done->mapTo(window.get(), done->rect().center());
    // The topmost widget at that point must be the button itself, not a label lying over it.
    EXPECT_EQ(window->childAt(centre), done);
    // Clicks through the window and not on the button directly, so the event goes to whichever
    // widget is on top there, as a real click would.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(NavigationControllerTest, PushingAScreenThatIsShownElsewhereIsRefused)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    // Parented to the first controller so that it is deleted with it, as it is never shown or
    // pushed itself.
    auto* other = new NavigationController(screen("X"), navigation);

    // X still belongs to the other stack. Taking it would leave one screen in two containers, so
    // the push must change nothing.
    navigation->push(other->topViewController());
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController*>({a}));
}
