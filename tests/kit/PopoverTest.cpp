/*
 * Opens a popover over a tablet-sized window and checks where it lands, who hears about its
 * closing and what becomes of its content. The fixture builds the window, a root screen, a content
 * screen and the popover that joins them; a test then presents the popover from a rectangle of
 * some view and reads back its frames and arrow. Two records show what happened in between: the
 * delegate's list of calls, and the inherited log of the screens' appearance events. Both keep
 * growing, so tests with a second step clear them first.
 */
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "KitTest.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"

namespace {

// Puts the question and the notice into one list, so a single comparison checks which calls came
// and in what order.
class RecordingPopoverDelegate : public PopoverDelegate
{
public:
    // The answer to the question: false makes a tap outside leave the popover open.
    bool allowDismiss = true;
    QStringList calls;

    bool popoverControllerShouldDismissPopover(Popover*) override
    {
        calls.append(QStringLiteral("should"));
        return allowDismiss;
    }
    void popoverControllerDidDismissPopover(Popover*) override { calls.append(QStringLiteral("did")); }
};

// A tablet window in landscape with a root screen and a popover over it.
class PopoverTest : public KitTest
{
protected:
    void SetUp() override
    {
        window = std::make_unique<Window>(Window::tabletSize(Orientation::Landscape));
        root = screen("Root");
        showWithRoot(root);
        content = screen("Content");
        popover = new Popover(content, root);
        popover->setPopoverContentSize(QSize(320, 360));
        popover->setDelegate(&delegate);
    }

    // Maps the top left corner and keeps the size: a button's own rectangle (0, 0, 60, 30) becomes
    // a 60 by 30 rectangle at the button's place in the window. The view must lie inside the
    // window, as mapTo needs an ancestor.
    QRect inWindow(QWidget* view, const QRect& rect) const
    {
        return QRect(view->mapTo(window.get(), rect.topLeft()), rect.size());
    }

    RecordingController* root = nullptr;
    RecordingController* content = nullptr;
    Popover* popover = nullptr;
    RecordingPopoverDelegate delegate;
};

} // namespace

TEST_F(PopoverTest, OpensBesideItsRectangleWithTheArrowPointingAtIt)
{
    struct Case
    {
        const char* name;
        QRect anchor;
        Popover::ArrowDirections permitted;
        // The arrow points from the panel to the anchor, so up means that the panel lies below it
        // and left that it lies to its right.
        Popover::ArrowDirection arrow;
    };
    // The last two rows leave the choice to the popover. The anchor at y 700 has 700 pixels above
    // it for content 360 high; the one at x 900 permits two sides and has 900 pixels on its left
    // for content 320 wide.
    const Case cases[] = {
        {"below a top button", QRect(400, 10, 80, 30), Popover::ArrowDirectionUp, Popover::ArrowDirectionUp},
        {"right of a side button", QRect(240, 150, 5, 5), Popover::ArrowDirectionLeft, Popover::ArrowDirectionLeft},
        {"no room below: above", QRect(400, 700, 80, 30), Popover::ArrowDirectionAny, Popover::ArrowDirectionDown},
        {"no room on the right: left", QRect(900, 300, 80, 30),
         Popover::ArrowDirectionLeft | Popover::ArrowDirectionRight, Popover::ArrowDirectionRight},
    };
    for (const Case& c : cases) {
        popover->presentPopoverFromRect(c.anchor, root->view(), c.permitted);
        ASSERT_TRUE(popover->isPopoverVisible()) << c.name;
        EXPECT_EQ(popover->popoverArrowDirection(), c.arrow) << c.name;
        // Hides the fixture's content screen inside the loop; from here the name means a
        // rectangle.
        const QRect content = popover->contentFrame();
        EXPECT_EQ(content.size(), QSize(320, 360)) << c.name;
        EXPECT_TRUE(window->rect().contains(popover->panelFrame())) << c.name;
        // The anchor is given in the root view's coordinates and the frames in the window's, so
        // comparing them directly relies on the root view starting at the window's top left
        // corner.
        EXPECT_FALSE(content.intersects(c.anchor)) << c.name;
        switch (c.arrow) {
        case Popover::ArrowDirectionUp:
            // QRect's bottom is the last row inside: the anchor at y 10, 30 high, ends at 39, so
            // the content may start at 40 at the earliest.
            EXPECT_GT(content.top(), c.anchor.bottom()) << c.name;
            break;
        case Popover::ArrowDirectionDown:
            EXPECT_LT(content.bottom(), c.anchor.top()) << c.name;
            break;
        case Popover::ArrowDirectionLeft:
            EXPECT_GT(content.left(), c.anchor.right()) << c.name;
            break;
        default:
            EXPECT_LT(content.right(), c.anchor.left()) << c.name;
        }
        // Without this the next row would move an open popover instead of opening a closed one.
        popover->dismissPopoverAnimated(false);
    }
}

TEST_F(PopoverTest, AnchorsToARectangleOfANestedView)
{
    auto* button = new QPushButton(root->view());
    button->setGeometry(600, 200, 60, 30);
    popover->presentPopoverFromRect(button->rect(), button, Popover::ArrowDirectionUp);
    const QRect anchor = inWindow(button, button->rect());
    // The panel, arrow included, starts on the row right after the button's last one, without gap
    // or overlap.
    EXPECT_EQ(popover->panelFrame().top(), anchor.bottom() + 1);
    // Integer centres round, hence the tolerance of one pixel.
    EXPECT_NEAR(popover->contentFrame().center().x(), anchor.center().x(), 1);
}

TEST_F(PopoverTest, ATapOutsideAsksTheDelegateWhichMayKeepItOpen)
{
    popover->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    delegate.allowDismiss = false;
    popover->tapOutside();
    EXPECT_TRUE(popover->isPopoverVisible());
    // A refusal ends with the question: no notice follows, since nothing closed.
    EXPECT_EQ(delegate.calls, QStringList({"should"}));

    delegate.allowDismiss = true;
    delegate.calls.clear();
    popover->tapOutside();
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.calls, QStringList({"should", "did"}));
}

// Clicks given to the window: one on a label of the content (which takes no
// click of its own) stays with the popover; one outside the panel asks.
TEST_F(PopoverTest, OnlyAClickOutsideThePanelIsATapOutside)
{
    // Made before the popover opens, because a child added to a view already showing would stay
    // hidden and childAt would miss it.
    auto* note = new QLabel(QStringLiteral("Custom Date"), content->view());
    note->setGeometry(60, 0, 200, 44);
    popover->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    delegate.allowDismiss = true;
    const QPoint onNote = note->mapTo(window.get(), note->rect().center());
    // Proves that the click below really lands on the label; otherwise a popover that stays open
    // would show nothing.
    ASSERT_EQ(window->childAt(onNote), note);
    // Goes through the window's handle, so Qt picks the widget under the point, unlike tapOutside,
    // which skips that step.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, onNote);
    EXPECT_TRUE(popover->isPopoverVisible());
    EXPECT_TRUE(delegate.calls.isEmpty());

    const QPoint outside = popover->panelFrame().bottomRight() + QPoint(20, 20);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, outside);
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_EQ(delegate.calls, QStringList({"should", "did"}));
}

TEST_F(PopoverTest, ClosingFromCodeNeitherAsksNorTellsTheDelegate)
{
    popover->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    popover->dismissPopoverAnimated(true);
    // Holds at once even for an animated closing; the test waits for nothing.
    EXPECT_FALSE(popover->isPopoverVisible());
    EXPECT_TRUE(delegate.calls.isEmpty());
    popover->dismissPopoverAnimated(true); // closing a closed popover does nothing
    EXPECT_TRUE(popover->panelFrame().isEmpty());
}

TEST_F(PopoverTest, TheContentIsToldWhenItComesAndGoesAndCanBeShownAgain)
{
    popover->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    // The exact list also shows that the root screen logs nothing: it stays shown beneath the
    // popover.
    EXPECT_EQ(log, QStringList({"Content load", "Content willAppear", "Content didAppear"}));
    EXPECT_EQ(content->window(), window.get());
    EXPECT_EQ(root->appearance(), ViewController::Appearance::Shown);

    log.clear();
    popover->dismissPopoverAnimated(false);
    // The content must survive the pending deletions, as it is shown again below.
    flushDeletes();
    EXPECT_EQ(log, QStringList({"Content willDisappear", "Content didDisappear"}));
    EXPECT_EQ(content->window(), nullptr);

    log.clear();
    popover->presentPopoverFromRect(QRect(100, 100, 10, 10), root->view(), Popover::ArrowDirectionAny);
    // No second load: the content keeps its view between showings.
    EXPECT_EQ(log, QStringList({"Content willAppear", "Content didAppear"}));
}

TEST_F(PopoverTest, PresentingAgainWhileOpenMovesItWithoutClosing)
{
    popover->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    log.clear();
    popover->presentPopoverFromRect(QRect(100, 300, 10, 10), root->view(), Popover::ArrowDirectionLeft);
    // An empty log means the content neither left nor came back during the move.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(popover->popoverArrowDirection(), Popover::ArrowDirectionLeft);
    // The anchor covers x 100 to 109.
    EXPECT_GT(popover->contentFrame().left(), 110);
}

TEST_F(PopoverTest, ScreensInsideThePopoverCanPresentFromIt)
{
    RecordingController* picker = screen("Picker");
    auto* navigation = new NavigationController(picker);
    auto* nested = new Popover(navigation, root);
    nested->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    RecordingController* sheet = screen("Sheet");
    picker->presentModal(sheet);
    // The picker's request is taken up by the navigation controller around it, inside the popover.
    EXPECT_EQ(navigation->presentedViewController(), sheet);
    picker->dismissModal(false);
}

TEST_F(PopoverTest, TurningTheWindowKeepsAnOpenPanelInside)
{
    // Close to the right edge in landscape; the portrait window is narrower, so the panel has to
    // shift to stay inside.
    popover->presentPopoverFromRect(QRect(900, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    window->resize(Window::tabletSize(Orientation::Portrait));
    EXPECT_EQ(window->interfaceOrientation(), Orientation::Portrait);
    EXPECT_TRUE(window->rect().contains(popover->panelFrame()));
    EXPECT_EQ(popover->contentFrame().size(), QSize(320, 360));
}

TEST_F(PopoverTest, DeletingAnOpenPopoverTakesItOffTheWindow)
{
    QPointer<RecordingController> guard = content;
    popover->presentPopoverFromRect(QRect(400, 10, 80, 30), root->view(), Popover::ArrowDirectionUp);
    delete popover;
    flushDeletes();
    // The guard clears itself when its object dies, so the content goes with its popover.
    EXPECT_TRUE(guard.isNull());
    // A visible child widget other than the root's view would be a leftover of the popover;
    // children that are not widgets don't count.
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        EXPECT_TRUE(!widget || widget == root->view() || !widget->isVisible());
    }
}

TEST_F(PopoverTest, NothingOpensForAViewOutsideAnyWindow)
{
    QWidget loose;
    popover->presentPopoverFromRect(QRect(0, 0, 10, 10), &loose, Popover::ArrowDirectionAny);
    EXPECT_FALSE(popover->isPopoverVisible());
    // The content isn't even loaded when the popover declines to open.
    EXPECT_TRUE(log.isEmpty());
}
