/*
 * Runs the tablet's root screen: a column of module buttons, a top bar with title and search, and
 * a content area that displays one module at a time. loadView builds the widgets, then viewDidLoad
 * either lays the passcode lock over them or has initFrameView put the accounts module up. A
 * button's click passes through switchToModule and a queued showModule to putModuleOnDisplay,
 * which moves currentViewSelect once the new module exists. Modules are made on first need and
 * found again through moduleScreen, so turns and store changes reach just those made so far.
 * Search, settings and the reminder open as sheets over the whole.
 */
#include "app/ipad_MainViewController.h"

#include <QLabel>
#include <QTimer>

#include "accounts/ipad_AccountViewController.h"
#include "analysis/ipad_CategoryViewController.h"
#include "analysis/ipad_SearchViewController.h"
#include "app/ZentrovaAppDelegate.h"
#include "bills/ipad_BillsViewController.h"
#include "bills/ipad_RemindViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/DrawnImageView.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/Window.h"
#include "model/Setting.h"
#include "reports/ipad_ReportViewController.h"
#include "screens/TabletArt.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_PasscodeEnterViewController.h"
#include "settings/ipad_SettingViewController.h"

namespace {

using State = ImageButton::State;

// The content area starts below this strip: 20 + 748 fills the 768 points of a landscape screen,
// and 20 + 1004 the 1024 of a portrait one.
constexpr int kStatusBarHeight = 20;
// Handed to a module when it is laid out after being made, after a turn or after the settings;
// initFrameView passes 0 instead.
constexpr double kModuleLayoutDuration = 0.5;
const QColor kStatusBar = Palette::slateEdge;
const QColor kSheetBackdrop = Palette::headerTitle;

// Each module's title and button images, by currentViewSelect - 1.
struct ModuleLook
{
    // Serves both as the button's tooltip and as the top bar's title while the module is on
    // display.
    const char* title;
    const char* normalImage;
    const char* selectedImage;
};
// The order must follow the module numbers, because lookOf, moduleButtons and the column in
// loadView all find a module by its place.
constexpr ModuleLook kModules[] = {
    {"Accounts", "ipad_icon_account_54_34.png", "ipad_btn_account_sel_54_34.png"},
    {"Spending", "ipad_icon_category_54_34.png", "ipad_icon_category_sel_54_34.png"},
    {"Budgets", "ipad_icon_budget_54_34.png", "ipad_icon_budget_sel_54_34.png"},
    {"Bills", "ipad_icon_bills_54_34.png", "ipad_icon_bills_sel_54_34.png"},
    {"Reports", "ipad_icon_reports_54_34.png", "ipad_icon_reports_sel_54_34.png"},
};
const ModuleLook& lookOf(int module)
{
    // There is no range check, so callers may pass only AccountsModule to ReportsModule; module 3
    // reads entry 2, "Budgets".
    return kModules[module - 1];
}

// Where the root screen puts its pieces in each orientation as it turns.
struct TurnedLayout
{
    // Just a size: a turn resizes the content area and leaves its top left corner where it was.
    QSize content;
    QRect navImage;
    const char* navImageName;
    QRect title;
    QRect settingButton;
    QRect indicator;
    QRect passcodeBox;
};
const TurnedLayout kPortrait{QSize(768, 1024), QRect(0, 0, 768, 1004), "nav_bar_768.png", QRect(299, 8, 270, 27),
                             QRect(0, 788, 54, 50), QRect(365, 483, 37, 37), QRect(141, 185, 486, 321)};
const TurnedLayout kLandscape{QSize(1024, 748), QRect(0, 0, 1024, 748), "ipad_bg_1024_748.png", QRect(377, 8, 270, 27),
                              QRect(0, 688, 54, 50), QRect(493, 355, 37, 37), QRect(269, 85, 486, 321)};
const TurnedLayout& turnedLayout(Orientation orientation)
{
    // Returns a reference to one of the two constants, so a caller may hold on to it.
    return isPortrait(orientation) ? kPortrait : kLandscape;
}

// At launch some pieces sit elsewhere than after a turn.
const QRect kLaunchPasscodeBoxPortrait(140, 85, 486, 321);
const QRect kLaunchPasscodeBoxLandscape(269, 185, 486, 321);
const QRect kLaunchContentPortrait(0, 20, 768, 1004);

// The settings sheet: a form sheet widened by 20 points.
const QRect kSettingsSheetPortrait(110, 200, 560, 620);

QRect settingsSheetLandscape()
{
    const QSize window = Window::tabletSize(Orientation::Landscape);
    const QSize sheet = Window::formSheetSize();
    const QRect centred(QPoint((window.width() - sheet.width()) / 2, (window.height() - sheet.height()) / 2), sheet);
    // Moving the left edge by -10 and the right by +10 adds the 20 points while the sheet stays
    // centred.
    return centred.adjusted(-10, 0, 10, 0);
}

void setBackdrop(QWidget* widget, const QColor& color)
{
    // A plain child widget does not paint its palette's background by itself; without this the
    // colour set below would not show.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

QWidget* filledWidget(const QColor& color, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    setBackdrop(widget, color);
    return widget;
}

void setImage(QLabel* view, const QString& imageName)
{
    const QPixmap pixmap = Images::named(imageName);
    // A label that scales keeps a scaled copy of its picture besides the
    // picture itself: a full-screen background would be held twice.
    view->setScaledContents(pixmap.deviceIndependentSize().toSize() != view->size());
    view->setPixmap(pixmap);
}

// A full-screen background costs megabytes once drawn, and the portrait ones
// may never be seen: each label gets its picture when first shown.
QLabel* backgroundView(const QRect& frame, QWidget* parent)
{
    auto* view = new QLabel(parent);
    view->setGeometry(frame);
    return view;
}

void showBackground(QLabel* view, bool shown, const QString& imageName)
{
    // The picture is loaded at the first showing and kept after that, so hiding and showing again
    // costs no second load. A later call with another image name would not replace it.
    if (shown && view->pixmap().isNull())
        setImage(view, imageName);
    view->setVisible(shown);
}

// The sheets' navigation controllers carry the tablet's bar.
NavigationController* inSheetNavigation(ViewController* screen)
{
    auto* navigation = new NavigationController(screen);
    navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    return navigation;
}

} // namespace

ipad_MainViewController::ipad_MainViewController(ZentrovaAppDelegate& app, QObject* parent)
    : ViewController(parent)
    , m_app(app)
{
}

Orientation ipad_MainViewController::interfaceOrientation() const
{
    // Outside a window there is no orientation to ask for, and the screen counts as portrait.
    const Window* shownIn = window();
    return shownIn ? shownIn->interfaceOrientation() : Orientation::Portrait;
}

// What the screen's interface file holds: the status strip and, in the
// content area, the backgrounds, the module column, the top bar's title and
// search button, and the two hidden views that modules are stacked under.
QWidget* ipad_MainViewController::loadView()
{
    QWidget* root = filledWidget(kStatusBar, nullptr);
    statusBarBackground = filledWidget(kStatusBar, root);
    statusBarBackground->setGeometry(0, 0, 1024, kStatusBarHeight);

    // Siblings stack in the order they are made: backgrounds first, then the two hidden views,
    // then the buttons and the title. insertModuleView relies on this to put a module above the
    // backgrounds and below the controls.
    contentView = new QWidget(root);
    contentView->setGeometry(0, kStatusBarHeight, 1024, 748);
    // The full-screen background is drawn on each paint, not kept as a picture.
    navImageBg = new DrawnImageView(contentView);
    navImageBg->setGeometry(kLandscape.navImage);
    const QRect portraitModules = TabletModuleViewController::moduleFrame(Orientation::Portrait);
    mainImageBg_V = backgroundView(portraitModules, contentView);
    mainImageBg_V_Rep = backgroundView(portraitModules, contentView);
    adViewBG_H = new QWidget(contentView);
    adViewBG_V = new QWidget(contentView);

    // Pointers to the members, in module order, so that one loop can make each button and store it
    // where the rest of the class looks for it.
    ImageButton** column[] = {&accountModuleBtn, &categoryModuleBtn, &budgetModuleBtn, &billsModuleBtn, &reportModuleBtn};
    for (int module = AccountsModule; module <= ReportsModule; ++module) {
        auto* button = new ImageButton(contentView);
        // The buttons stand 50 points apart: Accounts, module 1, at y = 60 and Bills, module 4, at
        // 60 + 3 * 50 = 210.
        button->setGeometry(0, 60 + (module - 1) * 50, 54, 34);
        button->setToolTip(QString::fromLatin1(lookOf(module).title));
        *column[module - 1] = button;
    }
    connect(accountModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::accountModuleBtnAction);
    connect(categoryModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::categoryModuleBtnAction);
    connect(budgetModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::budgetModuleBtnAction);
    connect(billsModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::billsModuleBtnAction);
    connect(reportModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::reportModuleBtnAction);

    settingModuleBtn = new ImageButton(contentView);
    // The landscape places given here are provisional; layoutAtLaunch moves the gear, the title
    // and the search button to those of the real orientation.
    settingModuleBtn->setGeometry(kLandscape.settingButton);
    settingModuleBtn->setToolTip(QStringLiteral("Settings"));
    connect(settingModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::settingModuleBtnAction);
    searchModuleBtn = new ImageButton(contentView);
    searchModuleBtn->setToolTip(QStringLiteral("Search"));
    connect(searchModuleBtn, &ImageButton::clicked, this, &ipad_MainViewController::searchModuleBtnAction);

    appTitleLabel = new QLabel(QString::fromLatin1(lookOf(AccountsModule).title), contentView);
    appTitleLabel->setAlignment(Qt::AlignCenter);
    appTitleLabel->setFont(Fonts::bold(20));
    appTitleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    appTitleLabel->setGeometry(kLandscape.title);
    return root;
}

void ipad_MainViewController::viewDidLoad()
{
    adViewBG_H->hide();
    adViewBG_V->hide();
    // The desktop counts as the current platform generation: the content
    // area keeps its place under the status strip.
    oneTimesShowRemind = false;
    // With a passcode no module is made here, so nothing of the user's data is built behind the
    // lock.
    if (m_app.hasPasscode())
        layPasscodeAtLaunch();
    else
        initFrameView();
    // Comes after the branch above, since the backgrounds it places depend on currentViewSelect,
    // which initFrameView sets through putModuleOnDisplay.
    layoutAtLaunch(interfaceOrientation());

    indicatorView = new ActivityIndicatorView(contentView);
    indicatorView->setGeometry(kLandscape.indicator);

    // A store whose version text differs from the program's data version gets its budget rollovers
    // counted again, as one action of the runner. Without both shared services the step is left
    // out.
    if (m_app.zvnc && m_app.zvdc && m_app.zvnc->dbVersionStr() != QLatin1String(ZVNormalClass::kDataVersion))
        m_app.actions.perform([&] { m_app.zvdc->autoReCountBudgetRollover_V101ToV102(); });
}

QWidget* ipad_MainViewController::passcodeLockView()
{
    // Asking for the view also loads it, which is why layPasscodeAtLaunch calls this before it
    // touches passcodeBGView.
    QWidget* view = m_app.iPasscodeEnterViewController->view();
    // While it is up, nothing shows over the root screen and its lock.
    if (Window* shownIn = window())
        shownIn->setLockView(view);
    return view;
}

// The lock covers the content area until the right code; the modules are
// built only then.
void ipad_MainViewController::layPasscodeAtLaunch()
{
    ipad_PasscodeEnterViewController* lock = m_app.iPasscodeEnterViewController;
    if (!lock)
        return;
    lock->needReflashMainView = true;
    m_app.presenter().markPasscodeShown(true);
    QWidget* lockView = passcodeLockView();
    // A widget given a new parent is hidden by Qt, so it has to be shown again, and raised to
    // cover the siblings made earlier.
    lockView->setParent(contentView);
    lockView->move(0, 0);
    lockView->show();
    lockView->raise();
    const Orientation orientation = interfaceOrientation();
    lock->passcodeBGView->setGeometry(isPortrait(orientation) ? kLaunchPasscodeBoxPortrait : kLaunchPasscodeBoxLandscape);
    lock->showBackgroundFor(orientation);
    // The reminder is left for after the passcode. Setting oneTimesShowRemind as well keeps a turn
    // of the screen from bringing it up through showRemindOnceAfterRotation.
    needShowRemindAfterPWD = true;
    oneTimesShowRemind = true;
}

void ipad_MainViewController::layoutAtLaunch(Orientation orientation)
{
    placeBackground(orientation);
    // The gear stands where a turn to this orientation puts it.
    settingModuleBtn->setGeometry(turnedLayout(orientation).settingButton);
    // Only portrait needs a new frame: loadView already gave the content area its landscape size,
    // 1024 by 748 under the status strip.
    if (isPortrait(orientation))
        contentView->setGeometry(kLaunchContentPortrait);
    appTitleLabel->setGeometry(turnedLayout(orientation).title);
}

// The top bar and column background, the portrait module backgrounds and the
// search button, which keeps to the right end of the top bar.
void ipad_MainViewController::placeBackground(Orientation orientation)
{
    const TurnedLayout& layout = turnedLayout(orientation);
    navImageBg->setGeometry(layout.navImage);
    navImageBg->setImageName(QString::fromLatin1(layout.navImageName));
    showPortraitBackgrounds(currentViewSelect, orientation);
    // The button's left edge is 44 points in from the right end, at 724 in portrait and 980 in
    // landscape; being 30 wide, it leaves a margin of 14.
    searchModuleBtn->setGeometry(layout.navImage.width() - 44, 7, 30, 30);
}

void ipad_MainViewController::showPortraitBackgrounds(int module, Orientation orientation)
{
    // The two labels share one frame, so at most one may be visible: Reports has its own
    // background, the other modules share the first, and landscape hides both.
    const bool portrait = isPortrait(orientation);
    showBackground(mainImageBg_V, portrait && module != ReportsModule, TabletArt::portraitModuleBackground());
    showBackground(mainImageBg_V_Rep, portrait && module == ReportsModule, TabletArt::portraitReportBackground());
}

QList<ImageButton*> ipad_MainViewController::moduleButtons() const
{
    return {accountModuleBtn, categoryModuleBtn, budgetModuleBtn, billsModuleBtn, reportModuleBtn};
}

ImageButton* ipad_MainViewController::moduleButton(int module) const
{
    // QList::value gives null for a place outside the list, so an unknown module number yields no
    // button rather than a bad read.
    return moduleButtons().value(module - 1);
}

TabletModuleViewController* ipad_MainViewController::moduleScreen(int module) const
{
    // Null means either a number that is no module or a module not made yet; showModule takes the
    // null as the sign to make it.
    switch (module) {
    case AccountsModule:
        return iAccountViewController;
    case SpendingModule:
        return iCategoryViewController;
    case BudgetsModule:
        return iBudgetViewController;
    case BillsModule:
        return iBillsViewController;
    case ReportsModule:
        return iReportViewController;
    default:
        return nullptr;
    }
}

TabletModuleViewController* ipad_MainViewController::currentModule() const
{
    return moduleScreen(currentViewSelect);
}

// Modules not made yet are skipped, so callers can use each entry without a null check.
QList<TabletModuleViewController*> ipad_MainViewController::modules() const
{
    QList<TabletModuleViewController*> made;
    for (int module = AccountsModule; module <= ReportsModule; ++module) {
        if (TabletModuleViewController* screen = moduleScreen(module))
            made.append(screen);
    }
    return made;
}

// Makes a module with the frame and the set-up it gets when made.
TabletModuleViewController* ipad_MainViewController::makeModule(int module)
{
    // The caller must have found that the module does not exist yet: the member is overwritten
    // without a look at what it held.
    const Orientation orientation = interfaceOrientation();
    TabletModuleViewController* screen = nullptr;
    QRect frame(50, 44, 974, 708);
    switch (module) {
    case AccountsModule:
        screen = iAccountViewController = new ipad_AccountViewController(m_app.session());
        break;
    case SpendingModule:
        screen = iCategoryViewController = new ipad_CategoryViewController(m_app.session());
        break;
    case BudgetsModule:
        iBudgetViewController = new ipad_BudgetViewController(m_app.session());
        // Set before the view is first asked for below, so that the view can be built for the
        // right orientation and budget style.
        iBudgetViewController->isV = isPortrait(orientation);
        iBudgetViewController->isNewBudgetStyle = m_app.settings && m_app.settings->budgetNewStyle();
        screen = iBudgetViewController;
        frame.setWidth(970);
        break;
    case BillsModule:
        iBillsViewController = new ipad_BillsViewController(m_app.session());
        iBillsViewController->isV = isPortrait(orientation);
        screen = iBillsViewController;
        break;
    case ReportsModule:
        screen = iReportViewController = new ipad_ReportViewController(m_app.session());
        break;
    default:
        return nullptr;
    }
    // The screen becomes a child of this one before its view is loaded. The view is not in the
    // content area yet; insertModuleView puts it there.
    adoptChild(screen);
    screen->view()->setGeometry(frame);
    return screen;
}

void ipad_MainViewController::resetModuleButtonImages()
{
    for (int module = AccountsModule; module <= ReportsModule; ++module) {
        // Undoes what switchToModule and initFrameView do to a button's normal image. Without it,
        // a module left behind would keep its selected look.
        moduleButton(module)->setImage(QString::fromLatin1(lookOf(module).normalImage), State::Normal);
        moduleButton(module)->setImage(QString::fromLatin1(lookOf(module).selectedImage), State::Selected);
    }
}

void ipad_MainViewController::selectModuleButton(int module)
{
    // Exactly one button ends up selected for a valid module number; a number outside the range
    // would deselect them all.
    for (ImageButton* button : moduleButtons())
        button->setSelected(button == moduleButton(module));
}

void ipad_MainViewController::initFrameView()
{
    resetModuleButtonImages();
    selectModuleButton(AccountsModule);
    searchModuleBtn->setImage(QStringLiteral("ipad_icon_search_30_30.png"), State::Normal);
    searchModuleBtn->setImage(QStringLiteral("nav_btn_search_sel.png"), State::Highlighted);
    settingModuleBtn->setImage(QStringLiteral("ipad_icon_setting_54_34.png"), State::Normal);
    settingModuleBtn->setImage(QStringLiteral("ipad_icon_setting_sel_54_34.png"), State::Highlighted);

    // An accounts module made earlier is used again, so a second call lays out and refills the
    // same screen instead of adding another.
    if (!iAccountViewController)
        makeModule(AccountsModule);
    TabletModuleViewController* accounts = iAccountViewController;
    accounts->view()->setGeometry(50, 46, 974, 708);
    // The frame goes first, then the layout for the orientation, then the data below, so the
    // module is complete before it is put on display.
    accounts->reSetViewFrameByOrientation(interfaceOrientation(), true, 0);

    accountModuleBtn->setImage(QString::fromLatin1(lookOf(AccountsModule).selectedImage), State::Normal);
    accounts->reFlashTableViewData();
    putModuleOnDisplay(AccountsModule);
}

void ipad_MainViewController::accountModuleBtnAction()
{
    switchToModule(AccountsModule);
}

void ipad_MainViewController::categoryModuleBtnAction()
{
    switchToModule(SpendingModule);
}

void ipad_MainViewController::budgetModuleBtnAction()
{
    switchToModule(BudgetsModule);
}

void ipad_MainViewController::billsModuleBtnAction()
{
    switchToModule(BillsModule);
}

void ipad_MainViewController::reportModuleBtnAction()
{
    switchToModule(ReportsModule);
}

void ipad_MainViewController::switchToModule(int module)
{
    // A click on the module already on display does nothing: no reload and no indicator.
    if (currentViewSelect == module)
        return;
    resetModuleButtonImages();
    // The selected picture is put in the normal state too, so the button looks chosen at once,
    // although selectModuleButton runs only later in showModule.
    moduleButton(module)->setImage(QString::fromLatin1(lookOf(module).selectedImage), State::Normal);
    indicatorView->startAnimating();
    // Later, so that the indicator is drawn while the module is made.
    QTimer::singleShot(0, this, [this, module] { showModule(module); });
}

void ipad_MainViewController::showModule(int module)
{
    // Only a module made here needs laying out. One made earlier was given the right frame at each
    // turn, as willAnimateRotationToInterfaceOrientation goes through hidden modules too.
    TabletModuleViewController* to = moduleScreen(module);
    if (!to) {
        to = makeModule(module);
        to->reSetViewFrameByOrientation(interfaceOrientation(), true, kModuleLayoutDuration);
    }
    // The new module is passed by number because currentViewSelect still names the old one until
    // putModuleOnDisplay has run.
    showPortraitBackgrounds(module, interfaceOrientation());
    // The data is brought up to date before the switch; this is where a module marked by
    // storeDidChange while hidden catches up.
    to->reFlashTableViewData();
    putModuleOnDisplay(module);
    appTitleLabel->setText(QString::fromLatin1(lookOf(module).title));
    selectModuleButton(module);
    indicatorView->stopAnimating();
}

// The module on display makes way for `module`, which is made already.
void ipad_MainViewController::putModuleOnDisplay(int module)
{
    // Read before the step below changes currentViewSelect, or the module leaving could no longer
    // be found. It is null when nothing was made before, and equal to the new one when accounts is
    // put up again; neither is taken out.
    TabletModuleViewController* from = currentModule();
    TabletModuleViewController* to = moduleScreen(module);
    // The step holds references to this method's locals, so it must run before transition returns.
    transition(from, to, false, [&] {
        if (from && from != to)
            takeOutView(from);
        currentViewSelect = module;
        insertModuleView(to);
    });
}

void ipad_MainViewController::insertModuleView(TabletModuleViewController* module)
{
    QWidget* moduleView = module->view();
    // stackUnder works only between siblings, so the parent is set first; since a change of parent
    // hides the widget, show comes last. On later showings the parent is already right and is left
    // alone.
    if (moduleView->parentWidget() != contentView)
        moduleView->setParent(contentView);
    moduleView->stackUnder(adViewBG_H);
    moduleView->show();
}

QList<ViewController*> ipad_MainViewController::childrenOnDisplay() const
{
    // Hidden modules are left out although they stay children, and the list is empty while the
    // lock is up before the first module is made.
    if (TabletModuleViewController* shown = currentModule())
        return {shown};
    return {};
}

void ipad_MainViewController::reFlashShownListModule()
{
    // Reports is left out on purpose of this reload; it gets its data again in showModule, when
    // the user comes back to it.
    if (currentViewSelect != ReportsModule) {
        if (TabletModuleViewController* shown = currentModule())
            shown->reFlashTableViewData();
    }
}

void ipad_MainViewController::reFlashShownModuleAfterSettings()
{
    reFlashShownListModule();
    // The budgets module is also laid out again, as the settings may have changed more than its
    // rows.
    if (currentViewSelect == BudgetsModule && iBudgetViewController)
        iBudgetViewController->reSetViewFrameByOrientation(interfaceOrientation(), true, kModuleLayoutDuration);
}

// Only the modules whose data changed are marked; the one on display then
// reloads at once, the others when they are shown.
void ipad_MainViewController::storeDidChange(const ContextChanges& changes)
{
    // Marking has to come before the reload below, so that the shown module knows what is out of
    // date when it is asked to refresh.
    for (TabletModuleViewController* module : modules())
        module->storeDidChange(changes);
    reFlashShownListModule();
}

void ipad_MainViewController::searchModuleBtnAction()
{
    presentSheet(inSheetNavigation(new ipad_SearchViewController(m_app.session())));
}

void ipad_MainViewController::settingModuleBtnAction()
{
    auto* split = new VRSplitViewController;
    split->setMasterViewController(new NavigationController(new ipad_SettingViewController(m_app.session())));
    split->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    // Presenting can fail or end with the sheet gone, so the pointer is guarded and the members
    // below are set only if this sheet is really the one presented.
    QPointer<VRSplitViewController> guard = split;
    presentModal(split, true);
    if (!guard || presentedViewController() != split)
        return;
    splitViewController = split;
    popViewController = split;
    // Both frames are given at once, so the window has the right one for either orientation.
    window()->setSheetFrames(split, kSettingsSheetPortrait, settingsSheetLandscape());
}

void ipad_MainViewController::showRemindView()
{
    // Asked again here, so a caller that does not check first opens no empty reminder sheet.
    if (m_app.presenter().isShowRemind())
        presentSheet(inSheetNavigation(new ipad_RemindViewController(m_app.session())));
}

void ipad_MainViewController::presentSheet(ViewController* sheet)
{
    // The usual editor size, at the place the declaration gives by default.
    presentSheet(sheet, EditorPlacement::sheetSize);
}

void ipad_MainViewController::presentSheet(ViewController* sheet, const QSize& size, EditorPlacement::SheetPlace place)
{
    sheet->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    QPointer<ViewController> guard = sheet;
    presentModal(sheet, true);
    // As with the settings, a sheet that was deleted or not presented must not be recorded in
    // popViewController or given frames.
    if (!guard || presentedViewController() != sheet)
        return;
    popViewController = sheet;
    Window* shownIn = window();
    shownIn->setSheetFrames(sheet, EditorPlacement::sheetFrame(place, Orientation::Portrait, size),
                            EditorPlacement::sheetFrame(place, Orientation::Landscape, size));
    // The frame around the sheet and the sheet's own view are filled alike, so no other colour
    // shows at the edges between them.
    setBackdrop(shownIn->sheetFrame(sheet), kSheetBackdrop);
    setBackdrop(sheet->view(), kSheetBackdrop);
}

bool ipad_MainViewController::popoverControllerShouldDismissPopover(Popover*)
{
    // The presenter is told before the popover goes, and the dismissal is never refused.
    m_app.presenter().markClosed();
    return true;
}

void ipad_MainViewController::popoverControllerDidDismissPopover(Popover*)
{
    // The popover may have changed what the list shows, so it is read again once the popover is
    // gone.
    reFlashShownListModule();
}

void ipad_MainViewController::willAnimateRotationToInterfaceOrientation(Orientation toInterfaceOrientation, double)
{
    const TurnedLayout& layout = turnedLayout(toInterfaceOrientation);
    contentView->resize(layout.content);
    if (m_app.presenter().hasPWDView()) {
        if (ipad_PasscodeEnterViewController* lock = m_app.iPasscodeEnterViewController) {
            // Called for its effect: it loads the lock's view if need be, so that passcodeBGView
            // exists on the next line.
            lock->view();
            lock->passcodeBGView->setGeometry(layout.passcodeBox);
            lock->showBackgroundFor(toInterfaceOrientation);
        }
    }
    placeBackground(toInterfaceOrientation);
    appTitleLabel->setGeometry(layout.title);
    settingModuleBtn->setGeometry(layout.settingButton);
    indicatorView->setGeometry(layout.indicator);

    // Hidden modules are laid out as well, with false for their being on display, so switching to
    // one later needs no new layout.
    for (int module = AccountsModule; module <= ReportsModule; ++module) {
        if (TabletModuleViewController* screen = moduleScreen(module))
            screen->reSetViewFrameByOrientation(toInterfaceOrientation, module == currentViewSelect,
                                                kModuleLayoutDuration);
    }
    showRemindOnceAfterRotation();
}

void ipad_MainViewController::didRotateFromInterfaceOrientation(Orientation)
{
    // A second chance after willAnimateRotationToInterfaceOrientation; oneTimesShowRemind keeps
    // one turn from opening the sheet twice.
    showRemindOnceAfterRotation();
}

// Without a passcode, a reminder due at launch comes with the first turn.
void ipad_MainViewController::showRemindOnceAfterRotation()
{
    // The flag is spent only when a reminder is really shown: a turn with none due leaves it
    // false, and a later turn can still bring one.
    if (oneTimesShowRemind || !m_app.presenter().isShowRemind() || m_app.hasPasscode())
        return;
    // Set before the sheet is presented, so a turn arriving meanwhile does not open another.
    oneTimesShowRemind = true;
    showRemindView();
}
