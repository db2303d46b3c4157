#pragma once

#include <QPointer>

#include "kit/Orientation.h"
#include "kit/PopoverDelegate.h"
#include "kit/ViewController.h"
#include "screens/TabletRoot.h"

class ActivityIndicatorView;
class DrawnImageView;
class ImageButton;
class QLabel;
class TabletModuleViewController;
struct ContextChanges;
class VRSplitViewController;
class ZentrovaAppDelegate;
class ipad_AccountViewController;
class ipad_BillsViewController;
class ipad_BudgetViewController;
class ipad_CategoryViewController;
class ipad_ReportViewController;

// The tablet's root screen. A column of buttons on the left switches the
// content area between five modules (accounts, spending, budgets, bills,
// reports), each made on first use and kept; two more buttons present the
// search and the settings sheets, and the bill reminder sheet comes over it
// too. It lays everything out again when the interface turns, hosts the
// passcode lock at launch, and answers popovers that are given to it.
//
// It is the TabletRoot the tablet's screens ask, and makes them with the
// delegate's session.
class ipad_MainViewController : public ViewController,
                                public InterfaceRotation,
                                public PopoverDelegate,
                                public TabletRoot
{
    Q_OBJECT
public:
    // Values of currentViewSelect.
    enum Module { NoModule = 0, AccountsModule = 1, SpendingModule, BudgetsModule, BillsModule, ReportsModule };

    explicit ipad_MainViewController(ZentrovaAppDelegate& app, QObject* parent = nullptr);

    Orientation interfaceOrientation() const;

    // The lock's view, loaded the first time the lock is laid (a launch
    // without a passcode has no need of it before its first window), and
    // made the window's lock.
    QWidget* passcodeLockView();

    // The first build, with Accounts on display: at launch, or after the
    // right passcode when the lock was laid at launch.
    void initFrameView() override;

    void accountModuleBtnAction();
    void categoryModuleBtnAction();
    void budgetModuleBtnAction();
    void billsModuleBtnAction();
    void reportModuleBtnAction();
    void searchModuleBtnAction();
    void settingModuleBtnAction();
    // Presents the reminder sheet when a reminder is due; nothing otherwise.
    void showRemindView() override;

    // Presents a sheet of the tablet over the root screen: a form sheet of
    // 502 x 564 at its place for each orientation, on grey, recorded as
    // popViewController. A sheet refused because another is on display is
    // not recorded.
    void presentSheet(ViewController* sheet);
    // The same for a module's sheet of another size, at the place its opener
    // asks for.
    void presentSheet(ViewController* sheet, const QSize& size,
                      EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation) override;

    // The module on display, or null before the first build.
    TabletModuleViewController* currentModule() const;
    // The modules made so far.
    QList<TabletModuleViewController*> modules() const;
    // Refreshes the module on display unless it is Reports (whose pages are
    // made on request).
    void reFlashShownListModule() override;
    void reFlashShownModuleAfterSettings() override;
    // The store changed: the modules made so far that show what changed are
    // marked for refreshing, and the module on display refreshes now if marked.
    void storeDidChange(const ContextChanges& changes);

    // PopoverDelegate, for popovers given to the root screen.
    bool popoverControllerShouldDismissPopover(Popover* popover) override;
    void popoverControllerDidDismissPopover(Popover* popover) override;

    // InterfaceRotation.
    void willAnimateRotationToInterfaceOrientation(Orientation toInterfaceOrientation, double duration) override;
    void didRotateFromInterfaceOrientation(Orientation fromInterfaceOrientation) override;

    int currentViewSelect = NoModule;
    ipad_AccountViewController* iAccountViewController = nullptr;
    ipad_CategoryViewController* iCategoryViewController = nullptr;
    ipad_BudgetViewController* iBudgetViewController = nullptr;
    ipad_BillsViewController* iBillsViewController = nullptr;
    ipad_ReportViewController* iReportViewController = nullptr;

    QPointer<ViewController> popViewController;              // the sheet last presented over this screen
    QPointer<VRSplitViewController> splitViewController; // the settings sheet's container
    bool oneTimesShowRemind = false;     // the reminder was offered once since launch

    // The screen's widgets, made with its view.
    ImageButton* accountModuleBtn = nullptr;
    ImageButton* categoryModuleBtn = nullptr;
    ImageButton* budgetModuleBtn = nullptr;
    ImageButton* billsModuleBtn = nullptr;
    ImageButton* reportModuleBtn = nullptr;
    ImageButton* searchModuleBtn = nullptr;
    ImageButton* settingModuleBtn = nullptr;
    QLabel* appTitleLabel = nullptr;
    QWidget* contentView = nullptr; // holds the module, the indicator and the lock at launch
    ActivityIndicatorView* indicatorView = nullptr;
    DrawnImageView* navImageBg = nullptr; // the top bar and the button column
    QLabel* mainImageBg_V = nullptr;     // portrait, behind the modules but Reports
    QLabel* mainImageBg_V_Rep = nullptr; // portrait, behind Reports
    QWidget* adViewBG_H = nullptr;       // hidden; modules go just below it
    QWidget* adViewBG_V = nullptr;       // hidden
    QWidget* statusBarBackground = nullptr;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    QList<ViewController*> childrenOnDisplay() const override;

private:
    ZentrovaAppDelegate& m_app;

    QList<ImageButton*> moduleButtons() const;
    ImageButton* moduleButton(int module) const;
    TabletModuleViewController* moduleScreen(int module) const;
    TabletModuleViewController* makeModule(int module);

    void resetModuleButtonImages();
    void selectModuleButton(int module);
    void switchToModule(int module);
    void showModule(int module);
    void putModuleOnDisplay(int module);
    void insertModuleView(TabletModuleViewController* module);
    void showPortraitBackgrounds(int module, Orientation orientation);

    void layPasscodeAtLaunch();
    void layoutAtLaunch(Orientation orientation);
    void placeBackground(Orientation orientation);
    void showRemindOnceAfterRotation();
};
