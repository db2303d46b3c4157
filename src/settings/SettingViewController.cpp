/*
 * Builds the phone's settings menu as a static table and turns taps into pushed screens or support
 * actions. viewDidLoad dresses the bar and hands the cells to m_rows, whose rowTapped callback
 * passes the tapped path to didSelectRowAtIndexPath. That method sees section and row numbers, not
 * cells, so the order in which rows are added and the cases of its switch must agree. Screens go
 * through push onto the navigation controller holding the menu, while feedback and review are left
 * to `links`.
 */
#include "settings/SettingViewController.h"

#include <QLabel>

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "screens/Session.h"
#include "screens/common/ScreenOpeners.h"
#include "settings/BackUpAndRestoreViewController.h"
#include "settings/EmailViewController.h"
#include "settings/HelpViewController.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/SettingsBar.h"
#include "settings/SettingsRows.h"

SettingViewController::SettingViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Setting"));
}

// Defined here, where StaticTableDataSource is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
SettingViewController::~SettingViewController() = default;

NavigationController* SettingViewController::inNavigation(Session& session)
{
    auto* navigation = new NavigationController(new SettingViewController(session));
    navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    return navigation;
}

QWidget* SettingViewController::loadView()
{
    tableView = new TableView(TableView::Style::Grouped);
    tableView->setRowHeight(SettingsRows::kRowHeight);
    return tableView;
}

void SettingViewController::viewDidLoad()
{
    SettingsBar::setTitle(this, QStringLiteral("Setting"), true);
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    done->setFixedSize(46, 30);
    connect(done, &BarButton::clicked, this, &SettingViewController::back);
    navigationItem()->setLeftBarButton(done);
    BarButton* help = BarButton::withText(QStringLiteral("Help"));
    help->setFixedSize(46, 30);
    connect(help, &BarButton::clicked, this, &SettingViewController::showhHelp);
    navigationItem()->setRightBarButton(help);

    using SettingsRows::captionedCell;
    // Made before the Version row, which takes the label into its own layout.
    appVerseionLabel = SettingsRows::valueLabel();
    appVerseionLabel->setText(SupportLinks::appVersion());
    generalCell = captionedCell(QStringLiteral("General"), {}, true);
    payeeCell = captionedCell(QStringLiteral("Payees"), {}, true);
    categoryCell = captionedCell(QStringLiteral("Categories"), {}, true);
    backUpCell = captionedCell(QStringLiteral("Backup & Restore"), {}, true);
    exportCell = captionedCell(QStringLiteral("Email Export"), {}, true);
    feedbackCell = captionedCell(QStringLiteral("Send Feedback"), {}, true);
    reviewCell = captionedCell(QStringLiteral("Write a Review"), {}, true);
    appVersionCell = captionedCell(QStringLiteral("Version"), {appVerseionLabel}, false);
    m_rows = std::make_unique<StaticTableDataSource>();
    m_rows->addSection(QStringLiteral("Settings"));
    for (TableViewCell* cell : {generalCell, payeeCell, categoryCell})
        m_rows->addCell(cell);
    m_rows->addSection(QStringLiteral("Data"));
    for (TableViewCell* cell : {backUpCell, exportCell})
        m_rows->addCell(cell);
    m_rows->addSection(QStringLiteral("Support"));
    for (TableViewCell* cell : {feedbackCell, reviewCell, appVersionCell})
        m_rows->addCell(cell);
    m_rows->rowTapped = [this](TableView* table, IndexPath path) {
        table->deselectRowAtIndexPath(path, true);
        didSelectRowAtIndexPath(path);
    };
    // The table gets plain pointers; m_rows keeps ownership, so it has to stay alive for as long
    // as the table asks it for rows.
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());
}

void SettingViewController::push(ViewController* screen)
{
    navigationController()->push(screen, true);
}

// A new screen on every selection, pushed on the menu's own stack.
void SettingViewController::didSelectRowAtIndexPath(IndexPath indexPath)
{
    // Without a navigation controller the tap is dropped altogether, even for the feedback and
    // review rows, which push nothing.
    if (!navigationController())
        return;
    // Section and row are packed into one number: Email Export, row 1 of section 1, gives 11, and
    // Version, row 2 of section 2, gives 22 and ends in the default. The numbers stay distinct
    // only while a section has at most ten rows, and inserting a row or a section means
    // renumbering the cases behind it.
    switch (indexPath.section * 10 + indexPath.row) {
    case 0:
        push(new SettingGeneralViewController(m_session));
        break;
    case 1:
        push(m_session.openers->makePayeeSettings(ScreenOpeners::Device::Phone));
        break;
    case 2:
        push(m_session.openers->makeCategorySettings(ScreenOpeners::Device::Phone));
        break;
    case 10:
        // The marker is written on each tap of this row, before the screen is constructed.
        BackUpAndRestoreViewController::writeBackupMarker(m_session);
        push(new BackUpAndRestoreViewController(m_session));
        break;
    case 11:
        push(new EmailViewController(m_session));
        break;
    case 20:
        displayComposerSheet();
        break;
    case 21:
        links.openReviewPage();
        break;
    default: // the version row
        break;
    }
}

void SettingViewController::back()
{
    dismissModal(true);
}

void SettingViewController::showhHelp()
{
    if (!navigationController())
        return;
    push(new HelpViewController);
}

void SettingViewController::displayComposerSheet()
{
    // The composer is fetched before sendFeedback looks at the address. The returned flag is
    // dropped, so a missing address or a composer that cannot send leaves the tap without visible
    // effect.
    links.sendFeedback(mailComposer.get(m_session.documentsPath));
}
