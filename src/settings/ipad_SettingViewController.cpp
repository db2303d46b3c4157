/*
 * Drives a master list whose rows put pages into a split view's detail pane. A chosen row goes
 * from showPage to navigationFor and on to page, which makes or returns the row's controller;
 * navigationFor wraps it in a navigation controller kept for later visits, and showPage hands that
 * to the split view found among the parents. The Row enum's order is the shared key to the
 * captions, cells and navigations. On closing, cancel asks the pages made so far whether the main
 * screen needs a refresh, then dismisses the sheet.
 */
#include "settings/ipad_SettingViewController.h"

#include <QLabel>

#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "screens/TabletRoot.h"
#include "screens/common/CategoryArt.h"
#include "screens/common/ScreenOpeners.h"
#include "settings/BackUpAndRestoreViewController.h"
#include "settings/SettingsBar.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_CusSettingCell.h"
#include "settings/ipad_EmailViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"
#include "settings/ipad_SettingSupportsViewController.h"

namespace {

struct RowLook
{
    const char* reuseIdentifier;
    const char* caption;
};
// Must stay in the order of the Row enum, since the row number is the index: EmailExport is 3 and
// kRows[3] holds "Email Export".
constexpr RowLook kRows[] = {
    {"GeneralCell", "General"},   {"CategoryCell", "Categories"},    {"PayeesCell", "Payees"},
    {"EmailCell", "Email Export"}, {"BackupCell", "Backup & Restore"}, {"SupportCell", "Support"},
};

const QColor kListBackground = Palette::listBackground;

} // namespace

ipad_SettingViewController::ipad_SettingViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Settings"));
    // Fills the list with null pointers, one per page, so that navigationFor can index it by row
    // before a page has been opened.
    m_navigations.resize(RowCount);
}

ipad_SettingViewController::~ipad_SettingViewController() = default;

QWidget* ipad_SettingViewController::loadView()
{
    mytableView = new TableView(TableView::Style::Plain);
    mytableView->setAutoFillBackground(true);
    QPalette palette = mytableView->viewport()->palette();
    palette.setColor(QPalette::Base, kListBackground);
    palette.setColor(QPalette::Window, kListBackground);
    mytableView->viewport()->setPalette(palette);
    mytableView->setPalette(palette);
    return mytableView;
}

void ipad_SettingViewController::viewDidLoad()
{
    SettingsBar::setTitle(this, QStringLiteral("Settings"), false);
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    connect(done, &BarButton::clicked, this, &ipad_SettingViewController::cancel);
    navigationItem()->setLeftBarButton(done);
    // The cells are made before the table gets its data source, because cellForRowAtIndexPath only
    // looks them up in m_cells.
    initTableViewCell();
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
}

void ipad_SettingViewController::initTableViewCell()
{
    // Also in Row order, so one loop can fill the named fields and m_cells alike; row 3 sets
    // EmailCell.
    ipad_CusSettingCell** fields[] = {&GeneralCell, &CategoryCell, &PayeesCell, &EmailCell, &BackupCell, &SupportCell};
    for (int row = 0; row < RowCount; ++row) {
        auto* cell = new ipad_CusSettingCell(QString::fromLatin1(kRows[row].reuseIdentifier));
        cell->stringLabel->setText(QString::fromLatin1(kRows[row].caption));
        *fields[row] = cell;
        m_cells.append(cell);
    }
    // The first row has nothing above it to be parted from, and the last shows the extra strip at
    // its foot, for which heightForRowAtIndexPath gives it 45 instead of 44.
    GeneralCell->line1->hide();
    SupportCell->line3->show();
}

void ipad_SettingViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    CategoryArt::useTabletSettingsBar(this);
    mytableView->reloadData();
    if (mytableView->numberOfSections() > 0 && mytableView->numberOfRowsInSection(0) > 0) {
        // The highlight and the detail pane are set separately here, so both must name the same
        // row.
        mytableView->selectRowAtIndexPath(IndexPath::forRow(General, 0), false, TableView::ScrollPosition::Top);
        showPage(General);
    }
}

TableViewCell* ipad_SettingViewController::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // QList::value gives null for a row outside the list instead of failing.
    return m_cells.value(indexPath.row);
}

void ipad_SettingViewController::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    showPage(indexPath.row);
}

VRSplitViewController* ipad_SettingViewController::splitViewController() const
{
    // Starts at the parent and climbs, so the list may sit inside other controllers; the nearest
    // split view wins.
    for (ViewController* up = parentViewController(); up; up = up->parentViewController()) {
        if (auto* split = qobject_cast<VRSplitViewController*>(up))
            return split;
    }
    return nullptr;
}

// Makes a page on its first visit and returns the same one afterwards. Each is given this list as
// its parent. A row outside the enum's six gives null, which navigationFor passes on.
ViewController* ipad_SettingViewController::page(int row)
{
    switch (row) {
    case General:
        if (!generalController)
            generalController = new ipad_SettingGeneralViewController(m_session, this);
        return generalController;
    case Categories:
        if (!categoryViewController)
            categoryViewController = m_session.openers->makeCategorySettings(ScreenOpeners::Device::Tablet, this);
        return categoryViewController;
    case Payees:
        if (!payeeViewController)
            payeeViewController = m_session.openers->makePayeeSettings(ScreenOpeners::Device::Tablet, this);
        return payeeViewController;
    case EmailExport:
        if (!emailController)
            emailController = new ipad_EmailViewController(m_session, this);
        return emailController;
    case Backup:
        // Written on every visit, before the page shows.
        BackUpAndRestoreViewController::writeBackupMarker(m_session);
        if (!backUpAndRestoreViewController)
            backUpAndRestoreViewController = new BackUpAndRestoreViewController(m_session, this);
        backUpAndRestoreViewController->isIpad = true;
        return backUpAndRestoreViewController;
    case Support:
        if (!supportController)
            supportController = new ipad_SettingSupportsViewController(m_session, this);
        return supportController;
    default:
        return nullptr;
    }
}

// A page keeps its navigation for the sheet's life and shows at its root
// each time its row is chosen.
NavigationController* ipad_SettingViewController::navigationFor(int row)
{
    // Called even when the navigation already exists, because page() does work on repeat visits
    // too, such as writing the backup marker.
    ViewController* shown = page(row);
    if (!shown)
        return nullptr;
    // A reference, so the assignment below fills the slot in the list. The QPointer turns null if
    // its controller is destroyed, and the next visit then wraps the same page anew.
    QPointer<NavigationController>& navigation = m_navigations[row];
    if (!navigation) {
        navigation = new NavigationController(shown, this);
    } else {
        navigation->popToRoot(false);
    }
    return navigation;
}

void ipad_SettingViewController::showPage(int row)
{
    VRSplitViewController* split = splitViewController();
    // Runs before the check for a split view, so the page is made and its stack taken to the root
    // even when there is no pane to show it in.
    NavigationController* navigation = navigationFor(row);
    if (!split || !navigation)
        return;
    split->setDetailViewController(navigation);
}

bool ipad_SettingViewController::needsRefresh() const
{
    // A page that was never opened is still null and counts as unchanged.
    return (payeeViewController && m_session.openers->removedShownRecords(*payeeViewController))
        || (categoryViewController && m_session.openers->removedShownRecords(*categoryViewController))
        || (generalController && generalController->needReflsh);
}

void ipad_SettingViewController::cancel()
{
    // Asked before the dismissal, while the pages that hold the answer are still there.
    if (needsRefresh() && m_session.tabletRoot)
        m_session.tabletRoot->reFlashShownModuleAfterSettings();
    dismissModal(true);
}
