#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "kit/Application.h"
#include "kit/Window.h"

namespace {

class RecordingAppDelegate : public ApplicationDelegate
{
public:
    QStringList events;

    bool willFinishLaunchingWithOptions(Application*) override { return record("willFinishLaunching"); }
    bool didFinishLaunchingWithOptions(Application*) override { return record("didFinishLaunching"); }
    void applicationWillResignActive(Application*) override { record("willResignActive"); }
    void applicationDidEnterBackground(Application*) override { record("didEnterBackground"); }
    void applicationWillEnterForeground(Application*) override { record("willEnterForeground"); }
    void applicationDidBecomeActive(Application*) override { record("didBecomeActive"); }
    void applicationWillTerminate(Application*) override { record("willTerminate"); }

private:
    bool record(const QString& event)
    {
        events.append(event);
        return true;
    }
};

const QStringList background = {"willResignActive", "didEnterBackground"};
const QStringList foreground = {"willEnterForeground", "didBecomeActive"};

} // namespace

class ApplicationTest : public ::testing::Test
{
protected:
    RecordingAppDelegate delegate;
    Application application{&delegate};
};

TEST_F(ApplicationTest, LaunchSendsBothLaunchEventsAndBecomesActive)
{
    EXPECT_EQ(Application::shared(), &application);
    EXPECT_TRUE(application.launch());
    EXPECT_EQ(delegate.events, QStringList({"willFinishLaunching", "didFinishLaunching", "didBecomeActive"}));
}

TEST_F(ApplicationTest, EachChangeIsPassedOnOnce)
{
    application.enterForeground(); // already active: nothing
    application.enterBackground();
    application.enterBackground();
    EXPECT_EQ(application.state(), Application::State::Background);
    application.enterForeground();
    application.enterForeground();
    EXPECT_EQ(delegate.events, background + foreground);
}

TEST_F(ApplicationTest, NothingFollowsTheEnd)
{
    application.enterBackground();
    application.terminate();
    application.terminate();
    application.enterForeground();
    EXPECT_EQ(delegate.events, background + QStringList({"willTerminate"}));
}

TEST_F(ApplicationTest, HidingShowingAndClosingTheWindowDriveTheEvents)
{
    Window window;
    application.watch(&window);
    window.show();
    EXPECT_TRUE(delegate.events.isEmpty());

    window.hide();
    EXPECT_EQ(delegate.events, background);
    window.show();
    EXPECT_EQ(delegate.events, background + foreground);

    delegate.events.clear();
    window.close();
    EXPECT_EQ(delegate.events, QStringList({"willTerminate"}));
}

TEST_F(ApplicationTest, MinimisingTheWindowSendsItToTheBackground)
{
    Window window;
    application.watch(&window);
    window.show();

    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(delegate.events, background);
    window.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(delegate.events, background + foreground);
}

TEST_F(ApplicationTest, TakingTheWindowDownIsNotGoingToTheBackground)
{
    {
        Window window;
        application.watch(&window);
        window.show();
    }
    EXPECT_TRUE(delegate.events.isEmpty());
}

// A menu that waits for its choice in an event loop of its own would let a
// screen released meanwhile be deleted under it: a scroll bar's right-click
// menu, the one such menu of the widgets used, does not open.
TEST_F(ApplicationTest, AScrollBarOpensNoMenuThatWaitsForItsChoice)
{
    QWidget window;
    window.resize(300, 200);
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setGeometry(280, 0, 20, 200);
    window.show();

    // At the next turn of the event loop: close any open menu, noting
    // whether that turn ran inside a loop of the menu's own.
    const int baseLevel = QThread::currentThread()->loopLevel();
    bool nested = false;
    bool sawMenu = false;
    QTimer::singleShot(0, &window, [&] {
        nested = QThread::currentThread()->loopLevel() > baseLevel;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu*>(top) && top->isVisible()) {
                sawMenu = true;
                top->close();
            }
        }
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &click);
    QCoreApplication::processEvents();
    EXPECT_FALSE(nested);
    EXPECT_FALSE(sawMenu);
}

// The program's delegate may go before the life-cycle object (the window
// closing ends it while the events of the end still come): what comes after
// it has gone is told to no one.
TEST(ApplicationDelegateGone, EventsAfterTheDelegateHasGoneAreToldToNoOne)
{
    auto gone = std::make_unique<RecordingAppDelegate>();
    Application application(gone.get());
    application.enterBackground();
    ASSERT_EQ(gone->events, background);
    gone.reset();

    ASSERT_EQ(application.delegate(), nullptr);
    application.enterForeground();
    application.terminate();
    EXPECT_EQ(application.state(), Application::State::Terminated);
}
