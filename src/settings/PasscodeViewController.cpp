/*
 * Builds a table of two rows and turns a tap on either into a push of the old-code check. One
 * member, m_rows, holds the cells and serves the table as both data source and delegate; its tap
 * hook calls this class's rowTapped, which turns the section into a mode text. The check itself
 * comes from a virtual method, so a subclass can supply another screen and keep the rest of the
 * path.
 */
#include "settings/PasscodeViewController.h"

#include <QVBoxLayout>

#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "settings/AlertPasscodeViewController.h"
#include "settings/SettingsBar.h"

// The public constructor always means the phone; a subclass reaches the protected one to choose
// the other layout.
PasscodeViewController::PasscodeViewController(Session& session, QObject* parent)
    : PasscodeViewController(session, true, parent)
{
}

PasscodeViewController::PasscodeViewController(Session& session, bool phone, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_phone(phone)
{
}

QWidget* PasscodeViewController::loadView()
{
    QWidget* view = ViewController::loadView();
    SettingsBar::setTitle(this, QStringLiteral("Passcode Setting"), m_phone);
    if (m_phone) {
        BarButton* cancel = SettingsBar::cancelButton(true);
        connect(cancel, &QAbstractButton::clicked, this, &ViewController::back);
        navigationItem()->setLeftBarButton(cancel);
    } else {
        // The settings pages' light bar needs a back button that shows on it.
        SettingsBar::setTextBackButton(this);
    }

    cellPasscodeSwitch = new TableViewCell;
    cellPasscodeSwitch->setText(QStringLiteral("Turn Passcode Off"));
    cellPasscodeChange = new TableViewCell;
    cellPasscodeChange->setText(QStringLiteral("Change Passcode"));
    const int height = m_phone ? 44 : -1; // the tablet keeps its table's row height
    // Each row gets a section of its own, so the section number alone tells rowTapped which one
    // was tapped.
    m_rows.addSection();
    m_rows.addCell(cellPasscodeSwitch, height);
    m_rows.addSection();
    m_rows.addCell(cellPasscodeChange, height);
    m_rows.rowTapped = [this](TableView*, IndexPath indexPath) { rowTapped(indexPath); };

    tableView = new TableView(TableView::Style::Grouped, view);
    tableView->setDataSource(&m_rows);
    tableView->setDelegate(&m_rows);
    tableView->reloadData();
    auto* fill = new QVBoxLayout(view);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(tableView);
    return view;
}

void PasscodeViewController::rowTapped(IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // Section 0 gives "OFF" and any other gives "CHANGE", so the order of the addSection calls in
    // loadView must match this line.
    const QString openType = indexPath.section == 0 ? QStringLiteral("OFF") : QStringLiteral("CHANGE");
    if (NavigationController* navigation = navigationController())
        navigation->push(makeOldCodeCheck(openType));
}

AlertPasscodeViewController* PasscodeViewController::makeOldCodeCheck(const QString& openType)
{
    auto* check = new AlertPasscodeViewController(m_session);
    // Set before the caller pushes the check, so the mode is in place when the screen goes on the
    // stack.
    check->openType = openType;
    return check;
}
