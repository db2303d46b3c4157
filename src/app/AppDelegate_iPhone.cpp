/*
 * Builds and runs the phone's shell: a window, a tab bar controller with four tabs, and a custom
 * bar of five buttons laid over the real tab bar. The constructor makes the interface, then the
 * launch sequence opens the store and settings, styles the bar and lays the reminder and the lock
 * before the window is shown. Afterwards the bar's buttons switch tabs or present the quick entry
 * form, while the background and foreground events save, take down or bring back the reminder, and
 * lay the lock again. The reminder and lock screens are created on first need and then reused.
 */
#include "app/AppDelegate_iPhone.h"

#include <QLineEdit>
#include <QtDebug>

#include "accounts/AccountEditViewController.h"
#include "accounts/AccountsViewController.h"
#include "analysis/ExpenseViewController.h"
#include "analysis/TodayOverViewController.h"
#include "app/OneTimeUpgrade.h"
#include "app/Vostrel.h"
#include "bills/BillsViewController.h"
#include "bills/RemindViewController.h"
#include "kit/IconCountDisplay.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/PromptPresenter.h"
#include "kit/TabBarController.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/Setting.h"
#include "screens/PhoneArt.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "settings/passcodeEnterViewController.h"
#include "transactions/TranscactionQuickEditViewController.h"

namespace {

// Five buttons of 64 fill a width of 320.
constexpr int kButtonWidth = 64;

// The normal and selected images of the four tab buttons, in tab order.
struct TabButtonImages
{
    const char* normal;
    const char* selected;
};
// Indexed by the same tab number as moduleButtons(), so the two lists must keep the same order and
// length. The add button has no entry, since it belongs to no tab.
constexpr TabButtonImages kTabButtonImages[] = {
    {"btn_Overview_64_49.png", "btn_Overview_sel_64_49.png"},
    {"btn_account_64_49.png", "btn_account_sel_64_49.png"},
    {"btn_transaction_64_49.png", "btn_transaction_sel_64_49.png"},
    {"btn_bills_64_49.png", "btn_bills_sel_64_49.png"},
};

} // namespace

AppDelegate_iPhone::AppDelegate_iPhone(const QString& documentsDirectory, QObject* parent)
    : QObject(parent)
    , ZentrovaAppDelegate(documentsDirectory)
{
    // Set before the interface is built, so that screens created in loadMainInterface() already
    // find the shell.
    phoneShell = this;
    loadMainInterface();
}

AppDelegate_iPhone::~AppDelegate_iPhone() = default;

// What the phone's main interface holds: the window, the tab bar controller
// with its four tabs, and the bar of five buttons laid over its tab bar.
void AppDelegate_iPhone::loadMainInterface()
{
    m_window = std::make_unique<Window>();
    m_window->setWindowTitle(QStringLiteral("Zentrova"));
    m_window->setFixedSize(Window::phoneSize());
    window = m_window.get();
    new IconCountDisplay(m_window.get(), this);

    tabBarController = new TabBarController(m_window.get());
    // These two controllers are kept in members because later code reaches into them: the overview
    // is told to calculate, and the accounts tab is asked for its rows and its selection. The
    // other two are used only through the tab bar controller.
    todayOverViewController = new TodayOverViewController(session());
    accountsViewController = new AccountsViewController(session());
    // This order defines the tab numbers: 0 overview, 1 accounts, 2 expenses, 3 bills.
    // moduleButtons() and kTabButtonImages follow it.
    tabBarController->setViewControllers({
        new NavigationController(todayOverViewController),
        new NavigationController(accountsViewController),
        new NavigationController(new ExpenseViewController(session())),
        new NavigationController(new BillsViewController(session())),
    });
    buildCustomerTabbar();
}

void AppDelegate_iPhone::buildCustomerTabbar()
{
    customerTabbarView = new QWidget(tabBarController->view());
    customerTabbarView->setAutoFillBackground(true);
    QPalette palette = customerTabbarView->palette();
    palette.setBrush(QPalette::Window, Images::named(QStringLiteral("tabbar.png")));
    customerTabbarView->setPalette(palette);
    // Hidden with the tab bar while a pushed screen (an editor) hides it.
    tabBarController->setOverlayBar(customerTabbarView);

    cusBudgetBtn = new ImageButton(customerTabbarView);
    cusAccountBtn = new ImageButton(customerTabbarView);
    cusAddTranBtn = new ImageButton(customerTabbarView);
    cusTranBtn = new ImageButton(customerTabbarView);
    cusBillBtn = new ImageButton(customerTabbarView);
    cusAddTranBtn->setImage(PhoneArt::addButtonImage());
    // The buttons are placed left to right at x = 0, 64, 128, 192 and 256; the add button takes
    // the middle place at 128.
    int x = 0;
    for (ImageButton* button : {cusBudgetBtn, cusAccountBtn, cusAddTranBtn, cusTranBtn, cusBillBtn}) {
        button->setGeometry(x, 0, kButtonWidth, TabBar::barHeight);
        x += kButtonWidth;
    }
    // The add button is left out here and gets its own handler, because it opens a form and never
    // becomes the selected tab.
    for (ImageButton* button : moduleButtons())
        connect(button, &QAbstractButton::clicked, this, [this, button] { cusTabbarBtnSelect(button); });
    connect(cusAddTranBtn, &QAbstractButton::clicked, this, &AppDelegate_iPhone::cusTabbarAddTran);
}

// The tag of each module button is its place in this list: the tab it shows.
QList<ImageButton*> AppDelegate_iPhone::moduleButtons() const
{
    // Places here differ from places on the bar after the add button: cusTranBtn is fourth on the
    // bar but has index 2, the expenses tab.
    return {cusBudgetBtn, cusAccountBtn, cusTranBtn, cusBillBtn};
}

bool AppDelegate_iPhone::willFinishLaunchingWithOptions(Application*)
{
    return runLaunchSequence(false);
}

bool AppDelegate_iPhone::didFinishLaunchingWithOptions(Application*)
{
    return runLaunchSequence(true);
}

// Both launch events come through here. The shared part, from the services to showing the window,
// runs each time, so its steps must bear repeating; the first event stops after that, and the
// warnings, the clean-up, the one-time upgrade and launchFinished() wait for the second.
bool AppDelegate_iPhone::runLaunchSequence(bool secondEvent)
{
    if (secondEvent)
        qInfo().noquote() << "mainPath:" + applicationDocumentsDirectory();
    isNeedCalData = true;
    // Everything below relies on the shared services, so a failure ends the launch before any
    // window is shown.
    if (!createSharedServices())
        return false;
    initCustomerTabarStyle();
    presenter().markPasscodeShown(false);
    presenter().markReminderShown(false);
    tabBarController->tabBar()->setBackgroundImage(Images::named(QStringLiteral("tabbar.png")));
    tabBarController->setHidesBottomBarWhenPushed(true);
    // Must come before showPSDView(), which asks whether a passcode is set and a reminder is due,
    // and before settings is read further down.
    afterpassword();
    m_window->setRootViewController(tabBarController);
    showPSDView();
    // Shown after the lock is laid: the desktop shows the window at once, and
    // the overview must see the lock when it first comes into view.
    m_window->show();
    rating().appLaunched();
    if (!secondEvent)
        return true;
    warnWhenStoreIsReadOnly();
    tellWhenRestoreWasUndone();
    removeLeftoversOfEndedRuns();

    qInfo().noquote() << "[settings.others20:" + settings->others20();
    if (OneTimeUpgrade::isNeeded(*settings))
        actions.perform([&] { OneTimeUpgrade::run(*managedObjectContext(), *settings, DeviceFamily::Phone); });
    launchFinished();
    return true;
}

void AppDelegate_iPhone::afterpassword()
{
    openSettingsOrSeedStore(DeviceFamily::Phone);
}

void AppDelegate_iPhone::setAccountOrderIndex()
{
    OneTimeUpgrade::setAccountOrderIndex(*managedObjectContext(), DeviceFamily::Phone);
}

void AppDelegate_iPhone::setTransactionType()
{
    OneTimeUpgrade::setTransactionType(*managedObjectContext());
}

void AppDelegate_iPhone::initCustomerTabarStyle()
{
    const QList<ImageButton*> buttons = moduleButtons();
    // Puts the highlight on the first tab, matching the tab shown at launch; later changes go
    // through cusTabbarBtnSelect().
    for (int tab = 0; tab < buttons.size(); ++tab) {
        buttons[tab]->setImage(QString::fromLatin1(kTabButtonImages[tab].normal));
        buttons[tab]->setImage(QString::fromLatin1(kTabButtonImages[tab].selected), ImageButton::State::Selected);
        buttons[tab]->setSelected(tab == 0);
    }
    // The bar sits flush with the bottom edge of the window: its top is the window's height less
    // the bar's own, at the full phone width.
    const int windowHeight = m_window->height();
    customerTabbarView->setGeometry(0, windowHeight - TabBar::barHeight, Window::phoneSize().width(), TabBar::barHeight);
    showCustomerTabbar();
}

void AppDelegate_iPhone::cusTabbarBtnSelect(ImageButton* button)
{
    const int tab = moduleButtons().indexOf(button);
    // indexOf gives -1 for a button that is not a module button; that, and a tap on the tab
    // already shown, change nothing.
    if (tab < 0 || tab == tabBarController->selectedIndex())
        return;
    // The buttons are not tied together as a group, so each one is set here to leave exactly one
    // highlighted.
    for (ImageButton* each : moduleButtons())
        each->setSelected(each == button);
    tabBarController->setSelectedIndex(tab);
}

void AppDelegate_iPhone::cusTabbarAddTran()
{
    // A transaction needs an account to belong to, so without one the user gets the warning and no
    // form is created.
    if (noAccountExists()) {
        PromptPresenter::alert(QStringLiteral("Warning"),
                               QStringLiteral("In order to add transactions you need to add an account first."), this,
                               QStringLiteral("Ok"));
        return;
    }
    auto* quickEntry = new TranscactionQuickEditViewController(session());
    // The form calls this when it needs an account editor. A new editor in adding mode is built
    // per call, and the cast to the base class gives the lambda its return type.
    quickEntry->makeAccountAdder = [this] {
        auto* editor = new AccountEditViewController(session());
        editor->form.typeOftodo = AccountForm::kAdd;
        return static_cast<ViewController*>(editor);
    };
    // The account selected in the accounts tab is preset in the form. The index is checked against
    // the rows first: with three rows, 0 to 2 are usable, while -1 or 3 leaves the form without a
    // preset.
    const int selected = accountsViewController->selAccountIndex;
    if (selected >= 0 && selected < accountsViewController->accountArray.size()) {
        // The row that sums up all accounts presets nothing.
        if (Accounts* account = accountsViewController->accountArray.at(selected).accountsItem) {
            quickEntry->form.accounts = account;
            quickEntry->form.fromAccounts = account;
        }
    }
    auto* navigation = new NavigationController(quickEntry);
    tabBarController->selectedViewController()->presentModal(navigation, true);
    navigation->setNavigationBarHidden(true);
}

// The accounts tab's rows when it has loaded them, otherwise the store.
bool AppDelegate_iPhone::noAccountExists()
{
    // Before that tab's view has loaded, its array says nothing about the store, so the accounts
    // are counted there instead. No context counts as no account.
    if (accountsViewController->hasBeenViewDidLoad)
        return accountsViewController->accountArray.isEmpty();
    Context* context = managedObjectContext();
    return !context || context->count<Accounts>() == 0;
}

void AppDelegate_iPhone::showCustomerTabbar()
{
    if (tabBarController)
        tabBarController->setOverlayBarShown(true);
}

void AppDelegate_iPhone::hideCustomerTabbar()
{
    if (tabBarController)
        tabBarController->setOverlayBarShown(false);
}

void AppDelegate_iPhone::focusPasscodeEntry()
{
    // Does nothing unless the lock is up, so callers need not check first.
    if (presenter().hasPWDView() && enterView)
        enterView->txtPasscode->setFocus();
}

void AppDelegate_iPhone::startOverviewCalculation()
{
    if (todayOverViewController)
        todayOverViewController->calDataBaseData();
}

void AppDelegate_iPhone::setAllBtnEnableStatus(bool enabled)
{
    for (ImageButton* button : {cusBudgetBtn, cusAccountBtn, cusTranBtn, cusBillBtn, cusAddTranBtn})
        button->setEnabled(enabled);
}

void AppDelegate_iPhone::showPSDView()
{
    // The due mark is cleared before presenting, so that the same reminder is not shown again on
    // its account. The reminder goes up before the lock, which must end up covering it.
    if (presenter().isShowRemind()) {
        presenter().markReminderDue(false);
        presentRemindController();
    }
    if (!hasPasscode())
        return;
    layPasscodeOverWindow();
    presenter().markPasscodeShown(true);
}

void AppDelegate_iPhone::presentRemindController()
{
    if (!remindController)
        remindController = new RemindViewController(session(), &m_keptScreens);
    // The reminder screen may already be on display; presenting it a second time is avoided by
    // checking that its navigation controller is still presented.
    const NavigationController* shownIn = remindController->navigationController();
    if (shownIn && shownIn->presentingViewController())
        return;
    // A fresh navigation controller is made for each showing, since the earlier one goes away with
    // its dismissal while the reminder screen itself is kept.
    auto* navigation = new NavigationController(remindController);
    remindController->initNavbarStyle();
    tabBarController->presentModal(navigation, true);
}

void AppDelegate_iPhone::dismissRemindController(bool animated)
{
    if (!remindController)
        return;
    // A reminder screen that exists but is not presented is left alone; only one on display is
    // dismissed.
    NavigationController* shownIn = remindController->navigationController();
    if (!shownIn || !shownIn->presentingViewController())
        return;
    shownIn->presentingViewController()->dismissModal(animated);
    // Out of its navigation controller (which goes later) now, so that the
    // screen can be shown again at once.
    remindController->removeFromParentViewController();
}

// Lays the lock over the whole window, reminder screen included. A lock that
// is up already is emptied and laid again.
void AppDelegate_iPhone::layPasscodeOverWindow()
{
    // A half-typed code must not survive into the next showing, and the view has to come off the
    // window before it is added again below.
    if (presenter().hasPWDView() && enterView) {
        enterView->clearEntry();
        m_window->removeOverlay(enterView->view());
    }
    if (!enterView)
        enterView = new passcodeEnterViewController(session(), &m_keptScreens);
    // While it is up, nothing else shows over the window.
    m_window->setLockView(enterView->view());
    m_window->addOverlay(enterView->view());
}

void AppDelegate_iPhone::applicationDidEnterBackground(Application*)
{
    // Saved first, while the user's edits are still at hand; the program may not come back from
    // the background.
    saveContext();
    isNeedCalData = true;
    // Taken down without animation, as the screen is leaving; the foreground event decides afresh
    // from a new count whether to show it.
    dismissRemindController(false);
    presenter().markReminderShown(false);
    // Laid now rather than on return, so that the contents are already covered when the window
    // comes back.
    if (hasPasscode())
        layPasscodeOverWindow();
}

void AppDelegate_iPhone::applicationWillEnterForeground(Application*)
{
    // Counted anew on every return, because reminders can fall due while the program is away; a
    // count of 0 also clears an old due mark.
    presenter().setRemindCount(zvdc->getNeedRemindCount());
    if (presenter().remindCount() != 0) {
        presenter().markReminderDue(true);
        if (!remindController)
            remindController = new RemindViewController(session(), &m_keptScreens);
        // With a passcode, the lock shows the reminder after the right code.
        if (!hasPasscode()) {
            presentRemindController();
            presenter().markReminderShown(true);
        }
    } else {
        presenter().markReminderDue(false);
    }
    rating().appLaunched();
}

void AppDelegate_iPhone::applicationWillTerminate(Application*)
{
    // Whatever is still unsaved goes to the store before the program ends.
    saveContext();
    // Without zvdc, as when the shared services were never created, the count is taken as 0. It is
    // stored before the badge is updated.
    presenter().setRemindCount(zvdc ? zvdc->getNeedRemindCount() : 0);
    updateScheduleBadge();
}
