#pragma once

#include <QObject>

#include <memory>

#include "app/ZentrovaAppDelegate.h"
#include "kit/ApplicationDelegate.h"
#include "kit/Orientation.h"

class IconCountDisplay;
class Window;
class ipad_MainViewController;

// The tablet's delegate. Launch finds or makes the settings row, repairs an
// existing store and brings its budget periods and recurring copies up to
// date (or seeds a new one), upgrades it once and shows the root screen, with
// the passcode lock over it when a passcode is set. Going to the background
// finishes pending edits, closes the open sheet, counts the reminders and
// lays the lock; coming back closes the popovers, brings the store up to date
// again and shows a due reminder.
//
// The window is 768 x 1024 in portrait and 1024 x 768 in landscape; turning
// it (resizing across the diagonal) runs the root screen's rotation.
class AppDelegate_iPad : public QObject, public ZentrovaAppDelegate, public ApplicationDelegate
{
    Q_OBJECT
public:
    // The orientation whose window fits the screen: portrait when it is tall
    // enough, landscape otherwise.
    static Orientation orientationFittingScreen();

    explicit AppDelegate_iPad(const QString& documentsDirectory = QString(),
                              Orientation orientation = orientationFittingScreen(), QObject* parent = nullptr);
    ~AppDelegate_iPad() override;

    Window* mainWindow() const { return m_window.get(); }

    bool didFinishLaunchingWithOptions(Application* application) override;
    void applicationDidEnterBackground(Application* application) override;
    void applicationWillEnterForeground(Application* application) override;
    void applicationWillTerminate(Application* application) override;

    // Finds or makes the settings row and completes it; repairs an existing
    // store, counts its reminders and brings it up to date, or seeds a new
    // one; then sets the icon count.
    void afterpassword_IPAD();

    ipad_MainViewController* mainViewController = nullptr;

private:
    void copyTransactionConfig() const;
    void finishPendingEdits();
    void dismissOpenSheet();
    void countRemindersForReturn();
    void layPasscodeForReturn();
    void followStoreChanges();

    // The tablet's navigation bars for the delegate's life; declared first, so
    // that the phone's come back only after the window has gone.
    struct TabletBars
    {
        TabletBars();
        ~TabletBars();
    };
    TabletBars m_tabletBars;
    std::unique_ptr<Window> m_window; // it owns the root screen
    // The owner of the lock: made after the window, it takes the lock down
    // before the window whose root screen may hold its view.
    QObject m_keptScreens;
    int m_storeObserver = 0;
    IconCountDisplay* m_iconCountDisplay = nullptr;
};
