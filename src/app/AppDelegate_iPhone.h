#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "app/ZentrovaAppDelegate.h"
#include "kit/AlertViewDelegate.h"
#include "kit/ApplicationDelegate.h"
#include "screens/PhoneShell.h"

class AccountsViewController;
class ImageButton;
class RemindViewController;
class TodayOverViewController;
class Window;
class passcodeEnterViewController;

// The phone's delegate. Launch finds or makes the settings row, repairs or
// seeds the store, upgrades it once, counts the bill reminders and shows the
// tab bar, with the reminder screen and the passcode lock over it when due.
// Then it carries the program through the background (save, lock, the
// recalculation marked pending), the return (reminders) and the end (the icon
// count).
//
// The root is a tab bar controller with four tabs (overview, accounts,
// spending, bills) whose own bar lies under a bar of five buttons: the four
// tabs and, in the middle, quick entry.
class AppDelegate_iPhone : public QObject,
                           public ZentrovaAppDelegate,
                           public PhoneShell,
                           public ApplicationDelegate,
                           public AlertViewDelegate
{
    Q_OBJECT
public:
    explicit AppDelegate_iPhone(const QString& documentsDirectory = QString(), QObject* parent = nullptr);
    ~AppDelegate_iPhone() override;

    Window* mainWindow() const { return m_window.get(); }

    // Life cycle. Launch comes as two events; each runs the launch sequence,
    // and the second also runs the one-time upgrade and saves.
    bool willFinishLaunchingWithOptions(Application* application) override;
    bool didFinishLaunchingWithOptions(Application* application) override;
    void applicationDidEnterBackground(Application* application) override;
    void applicationWillEnterForeground(Application* application) override;
    void applicationWillTerminate(Application* application) override;

    // Finds or makes the settings row and completes it; repairs an existing
    // store and counts its reminders, or seeds a new one.
    void afterpassword();
    void setAccountOrderIndex();
    void setTransactionType();

    // The bar over the tab bar.
    void initCustomerTabarStyle();
    void cusTabbarBtnSelect(ImageButton* button);
    void cusTabbarAddTran();

    // PhoneShell.
    void showCustomerTabbar() override;
    void hideCustomerTabbar() override;
    void setAllBtnEnableStatus(bool enabled) override;
    void focusPasscodeEntry() override;
    void startOverviewCalculation() override;

    // At launch: the reminder screen when due, and the lock over everything
    // when a passcode is set.
    void showPSDView();
    // The reminder screen in a navigation controller of its own, presented
    // over the tab bar (made when first needed; once on display, left there).
    void presentRemindController() override;

    // The "Warning" alert's only button just closes it.
    void clickedButtonAtIndex(AlertView*, int) override {}

    QWidget* customerTabbarView = nullptr;
    ImageButton* cusBudgetBtn = nullptr; // the overview
    ImageButton* cusAccountBtn = nullptr;
    ImageButton* cusTranBtn = nullptr;   // spending
    ImageButton* cusBillBtn = nullptr;
    ImageButton* cusAddTranBtn = nullptr;
    AccountsViewController* accountsViewController = nullptr;
    TodayOverViewController* todayOverViewController = nullptr;
    QPointer<RemindViewController> remindController;
    QPointer<passcodeEnterViewController> enterView;

private:
    void loadMainInterface();
    void buildCustomerTabbar();
    bool runLaunchSequence(bool secondEvent);
    QList<ImageButton*> moduleButtons() const;
    void layPasscodeOverWindow();
    void dismissRemindController(bool animated);
    bool noAccountExists();

    std::unique_ptr<Window> m_window; // it owns the tab bar controller, its root
    // The owner of the screens the delegate keeps (the lock, the reminder
    // screen): made after the window, it takes them down before it.
    QObject m_keptScreens;
};
