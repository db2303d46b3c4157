#include "app/AppDelegate_iPad.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtDebug>

#include "app/OneTimeUpgrade.h"
#include "app/Vostrel.h"
#include "app/ipad_MainViewController.h"
#include "kit/IconCountDisplay.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/PromptView.h"
#include "kit/Window.h"
#include "model/Setting.h"
#include "screens/TabletModuleViewController.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "settings/ipad_PasscodeEnterViewController.h"

namespace {

const QString kConfigFile = QStringLiteral("transacationConfig.plist");
const QString kConfigResource = QStringLiteral(":/app/transacationConfig.plist");

// The lock's box when the program comes back.
const QRect kReturnPasscodeBoxPortrait(104, 153, 560, 358);
const QRect kReturnPasscodeBoxLandscape(230, 23, 560, 358);

// Every navigation bar of the tablet: its bar image one point wider than a
// bar wider than the phone's, nothing on a narrower one. Leaving the tablet
// puts back the phone's bars.
void useTabletBars(bool tablet)
{
    if (tablet) {
        NavigationBar::setDefaultBackground([](QPainter& p, const QRect& bar) {
            if (bar.width() <= 320)
                return;
            const QPixmap image = Images::named(QStringLiteral("ipad_nav_502_44.png"));
            p.drawPixmap(QRect(0, 0, bar.width() + 1, bar.height()), image);
        });
        NavigationBar::setBackImageName(QStringLiteral("ipad_btn_back.png"));
    } else {
        NavigationBar::setDefaultBackground(
            [](QPainter& p, const QRect& bar) { p.drawPixmap(bar, Images::named(QStringLiteral("nav_bar.png"))); });
        NavigationBar::setBackImageName(QStringLiteral("btn_back.png"));
    }
}

} // namespace

Orientation AppDelegate_iPad::orientationFittingScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int tall = Window::tabletSize(Orientation::Portrait).height();
    return screen && screen->availableGeometry().height() >= tall ? Orientation::Portrait : Orientation::Landscape;
}

AppDelegate_iPad::AppDelegate_iPad(const QString& documentsDirectory, Orientation orientation, QObject* parent)
    : QObject(parent)
    , ZentrovaAppDelegate(documentsDirectory)
{
    m_window = std::make_unique<Window>(Window::tabletSize(orientation));
    m_window->setWindowTitle(QStringLiteral("Zentrova"));
    window = m_window.get();
    m_iconCountDisplay = new IconCountDisplay(m_window.get(), this);
}

AppDelegate_iPad::~AppDelegate_iPad()
{
    if (m_storeObserver)
        managedObjectContext()->removeChangeObserver(m_storeObserver);
}

AppDelegate_iPad::TabletBars::TabletBars()
{
    useTabletBars(true);
}

AppDelegate_iPad::TabletBars::~TabletBars()
{
    useTabletBars(false);
}

bool AppDelegate_iPad::didFinishLaunchingWithOptions(Application*)
{
    qInfo().noquote() << "mainPath:" + applicationDocumentsDirectory();
    presenter().markClosed();
    iPasscodeEnterViewController = new ipad_PasscodeEnterViewController(session(), &m_keptScreens);
    mainViewController = new ipad_MainViewController(*this, m_window.get());
    tabletRoot = mainViewController;
    iPasscodeEnterViewController->iMainViewController = mainViewController;
    copyTransactionConfig();
    if (!createSharedServices())
        return false;
    followStoreChanges();
    afterpassword_IPAD();
    iPasscodeEnterViewController->setting = settings;

    // The root screen's view loads now: it lays the lock or builds its first
    // module.
    m_window->setRootViewController(mainViewController);
    m_window->show();
    rating().appLaunched();
    warnWhenStoreIsReadOnly();
    tellWhenRestoreWasUndone();
    removeLeftoversOfEndedRuns();

    if (OneTimeUpgrade::isNeeded(*settings)) {
        actions.perform([&] { OneTimeUpgrade::run(*managedObjectContext(), *settings, DeviceFamily::Tablet); });
    }
    launchFinished();
    return true;
}

// The modules follow the store: whatever an action saves or a failed save
// rolls back, the module on display shows at once.
void AppDelegate_iPad::followStoreChanges()
{
    if (m_storeObserver)
        return;
    const QPointer<ipad_MainViewController> root = mainViewController;
    m_storeObserver = managedObjectContext()->addChangeObserver([root](const ContextChanges& changes) {
        if (root)
            root->storeDidChange(changes);
    });
}

// The file travels with the documents folder's backups; nothing reads it.
void AppDelegate_iPad::copyTransactionConfig() const
{
    const QString target = QDir(applicationDocumentsDirectory()).filePath(kConfigFile);
    if (!QFile::exists(target) && QFile::exists(kConfigResource))
        QFile::copy(kConfigResource, target);
}

void AppDelegate_iPad::afterpassword_IPAD()
{
    if (openSettingsOrSeedStore(DeviceFamily::Tablet))
        actions.perform([&] { zvdc->recalculateDaily(true); });
    updateScheduleBadge();
}

void AppDelegate_iPad::applicationDidEnterBackground(Application*)
{
    finishPendingEdits();
    dismissOpenSheet();
    countRemindersForReturn();
    if (hasPasscode())
        layPasscodeForReturn();
}

void AppDelegate_iPad::applicationWillEnterForeground(Application*)
{
    // A question asked by the sheet that closed as the program left goes
    // with it: its answer would reach no one.
    PromptView::closeThoseAnsweringNoOne();
    presenter().closeUpTo(ShellPresenter::ThirdLevel);
    actions.perform([&] { zvdc->recalculateDaily(true); });
    // The module on display shows the copies and periods just added (it
    // follows the store already, so this costs nothing).
    if (TabletModuleViewController* shown = mainViewController->currentModule())
        shown->reFlashTableViewData();

    mainViewController->needShowRemindAfterPWD = presenter().isShowRemind();
    if (presenter().isShowRemind() && !hasPasscode())
        mainViewController->showRemindView();
    rating().appLaunched();
}

// Leaving by closing the window finishes pending edits as leaving for the
// background does.
void AppDelegate_iPad::applicationWillTerminate(Application*)
{
    finishPendingEdits();
}

// Edits made in a popover that is open now are unfinished: they are dropped.
// Everything else is the user's and is saved; a save that fails is reported
// and rolled back, like any other.
void AppDelegate_iPad::finishPendingEdits()
{
    Context* context = managedObjectContext();
    if (!context || !context->hasChanges())
        return;
    if (presenter().anyOpen())
        context->rollback();
    else
        saveContext();
}

void AppDelegate_iPad::dismissOpenSheet()
{
    ViewController* sheet = mainViewController->popViewController;
    if (ViewController* presenter = sheet ? sheet->presentingViewController() : nullptr)
        presenter->dismissModal(false);
}

// The reminder state for the return comes from a count taken now.
void AppDelegate_iPad::countRemindersForReturn()
{
    const int count = zvdc->getNeedRemindCount();
    presenter().markReminderDue(count != 0);
    setScheduleBadge(QString::number(count));
}

// The lock lies over the whole root screen with the keys going to it, ready
// for the return; the modules stay as they are.
void AppDelegate_iPad::layPasscodeForReturn()
{
    ipad_PasscodeEnterViewController* lock = iPasscodeEnterViewController;
    QWidget* lockView = mainViewController->passcodeLockView();
    const bool portrait = isPortrait(mainViewController->interfaceOrientation());
    lock->passcodeBGView->setGeometry(portrait ? kReturnPasscodeBoxPortrait : kReturnPasscodeBoxLandscape);
    lock->clearEntry();
    lock->needReflashMainView = false;
    QWidget* root = mainViewController->view();
    if (lockView->parentWidget() != root)
        lockView->setParent(root);
    lockView->move(0, 0);
    lockView->show();
    lockView->raise();
    lock->showCharEnteredkeyboard();
}
