/*
 * Shows a fixed four-row table and turns taps into actions. The rows are built once in viewDidLoad
 * and held by a static data source, which serves as both data source and delegate and passes each
 * tap to didSelectRow. From there a tap starts the feedback mail, opens the review page or swaps
 * the settings sheet for the guide.
 */
#include "settings/ipad_SettingSupportsViewController.h"

#include <QLabel>

#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "screens/Session.h"
#include "screens/TabletRoot.h"
#include "screens/common/CategoryArt.h"
#include "settings/SettingsBar.h"
#include "settings/SettingsRows.h"
#include "settings/ipad_HelpViewController.h"

namespace {

// The guide's sheet on the tablet.
constexpr QSize kHelpSheetSize(500, 544);

} // namespace

ipad_SettingSupportsViewController::ipad_SettingSupportsViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Support"));
}

// Defined here, where StaticTableDataSource is a complete type, as the unique_ptr member needs in
// order to delete it.
ipad_SettingSupportsViewController::~ipad_SettingSupportsViewController() = default;

QWidget* ipad_SettingSupportsViewController::loadView()
{
    tableView = new TableView(TableView::Style::Grouped);
    tableView->setRowHeight(SettingsRows::kRowHeight);
    return tableView;
}

void ipad_SettingSupportsViewController::viewDidLoad()
{
    SettingsBar::setTitle(this, QStringLiteral("Support"), false);
    appVerseionLabel = SettingsRows::valueLabel();
    appVerseionLabel->setText(SupportLinks::appVersion());
    feedbackCell = SettingsRows::captionedCell(QStringLiteral("Send Feedback"), {}, true);
    reviewCell = SettingsRows::captionedCell(QStringLiteral("Write a Review"), {}, true);
    appVersionCell = SettingsRows::captionedCell(QStringLiteral("Version"), {appVerseionLabel}, false);
    helpCell = SettingsRows::captionedCell(QStringLiteral("Help"), {}, true);
    m_rows = std::make_unique<StaticTableDataSource>();
    m_rows->addSection();
    // This order sets the row numbers that didSelectRow switches on: feedback 0, review 1, version
    // 2, help 3. Moving a cell means changing the cases too.
    for (TableViewCell* cell : {feedbackCell, reviewCell, appVersionCell, helpCell})
        m_rows->addCell(cell);
    m_rows->rowTapped = [this](TableView* table, IndexPath path) {
        // Clears the highlight first, so the row does not stay selected after its action.
        table->deselectRowAtIndexPath(path, true);
        didSelectRow(path.row);
    };
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());
}

void ipad_SettingSupportsViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    CategoryArt::useTabletSettingsBar(this);
}

void ipad_SettingSupportsViewController::didSelectRow(int row)
{
    switch (row) {
    case 0:
        displayComposerSheet();
        break;
    case 1:
        links.openReviewPage();
        break;
    case 3:
        openHelp();
        break;
    default: // the version row
        break;
    }
}

void ipad_SettingSupportsViewController::displayComposerSheet()
{
    links.sendFeedback(mailComposer.get(m_session.documentsPath));
}

// The settings sheet closes first (its "Done" refresh does not run); the
// guide's sheet then returns to the main screen, not to the settings.
void ipad_SettingSupportsViewController::openHelp()
{
    // Read before the dismissal, which can end this page's life with the sheet; the lines after it
    // use locals and no members.
    TabletRoot* root = m_session.tabletRoot;
    dismissModal(false);
    if (!root)
        return;
    // Neither controller gets this page as its parent, so the guide does not depend on the
    // settings sheet staying alive.
    auto* help = new NavigationController(new ipad_HelpViewController);
    help->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    root->presentSheet(help, kHelpSheetSize);
}
