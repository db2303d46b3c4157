#include <QStringList>
#include <gtest/gtest.h>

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
