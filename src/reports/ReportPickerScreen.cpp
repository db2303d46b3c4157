/*
 * Shows a selection list as a table and writes each tap back through m_rows, which is filled from
 * the subclass's selection() once the view has loaded. The table asks this object for row counts
 * and cells, and closePopover ends the choice by closing the right popover level and refreshing
 * the control panel.
 */
#include "reports/ReportPickerScreen.h"

#include <QVBoxLayout>

#include "kit/TableView.h"
#include "reports/ReportListCell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"

ReportPickerScreen::ReportPickerScreen(Session& session, PickerDevice device, const QString& reuseIdentifier,
                                       QObject* parent)
    : PickerScreen(session, device, parent)
    , m_reuseIdentifier(reuseIdentifier)
{
}

QWidget* ReportPickerScreen::loadView()
{
    QWidget* view = PickerScreen::loadView();
    tableView = new TableView(TableView::Style::Plain);
    tableView->setRowHeight(44);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tableView);
    if (device() == PickerDevice::Phone)
        tableView->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    return view;
}

void ReportPickerScreen::viewDidLoad()
{
    // The rows come before the data source is set, since the table counts them through m_rows.
    // selection() is pure virtual, so the constructor could not call it.
    m_rows = selection();
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    tableView->reloadData();
}

void ReportPickerScreen::installPhoneBar(const QString& title)
{
    setBarTitle(title);
    installBackButton();
}

int ReportPickerScreen::numberOfRowsInSection(TableView*, int)
{
    return m_rows.rowCount();
}

TableViewCell* ReportPickerScreen::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    // The cast relies on this picker putting nothing but ReportListCell under its identifier.
    auto* cell = static_cast<ReportListCell*>(table->dequeueReusableCellWithIdentifier(m_reuseIdentifier));
    if (!cell)
        cell = new ReportListCell(m_reuseIdentifier, device() == PickerDevice::Phone);
    cell->show(m_rows.rowText(indexPath.row), m_rows.isTicked(indexPath.row));
    return cell;
}

void ReportPickerScreen::didSelectRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    m_rows.tap(indexPath.row);
    table->deselectRowAtIndexPath(indexPath);
    // The whole table is reloaded, as one tap can change the "All" row and other ticks too.
    table->reloadData();
}

void ReportPickerScreen::closePopover(bool refreshPanelFirst)
{
    ShellActions* shell = m_session.shell;
    // Without isSubPop the panel stays null and neither refresh runs; with it, exactly one of the
    // two does, even when there is no shell to close the popover.
    ReportControlPanelRefresh* panel = isSubPop ? ipadReportControlPanelView.get() : nullptr;
    if (panel && refreshPanelFirst)
        panel->reFlashTableViewData();
    if (shell)
        shell->presenter().close(isSubPop ? ShellPresenter::SecondLevel : ShellPresenter::FirstLevel);
    if (panel && !refreshPanelFirst)
        panel->reFlashTableViewData();
}
