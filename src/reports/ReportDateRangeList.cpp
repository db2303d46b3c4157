/*
 * Shows the report date ranges as a list with a single tick, for a subclass that decides what a
 * choice writes. `dateRangeString` drives the tick: drawing a row compares its name with that
 * string and sets `currentSelect` on a match. A tap on a named row updates both, reloads the table
 * and then calls the subclass.
 */
#include "reports/ReportDateRangeList.h"

#include <QVBoxLayout>

#include "kit/TableView.h"
#include "reports/ReportDateRanges.h"
#include "reports/ReportListCell.h"

ReportDateRangeList::ReportDateRangeList(Session& session, PickerDevice device, int rowHeight, QObject* parent)
    : PickerScreen(session, device, parent)
    , m_rowHeight(rowHeight)
{
}

QWidget* ReportDateRangeList::loadView()
{
    QWidget* view = PickerScreen::loadView();
    tableView = new TableView(TableView::Style::Plain);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (device() == PickerDevice::Phone)
        tableView->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tableView);
    return view;
}

void ReportDateRangeList::viewDidLoad()
{
    // Starts with nothing chosen; drawing the row that matches `dateRangeString` sets the index.
    currentSelect = -1;
    tableView->setDataSource(this);
    tableView->setDelegate(this);
}

void ReportDateRangeList::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    // Reloading on each appearance moves the tick to a `dateRangeString` written since the rows
    // were last drawn.
    tableView->reloadData();
}

QString ReportDateRangeList::getDateRangeByIndex() const
{
    return ReportDateRanges::getDateRangeByIndex(currentSelect);
}

int ReportDateRangeList::numberOfRowsInSection(TableView*, int)
{
    return ReportDateRanges::kRowCount;
}

TableViewCell* ReportDateRangeList::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    const QString identifier = QStringLiteral("transcationCell");
    auto* cell = static_cast<ReportListCell*>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ReportListCell(identifier, device() == PickerDevice::Phone);
    // `at()` needs a valid row, so `kRowCount` must equal the size of the table in
    // ReportDateRanges.
    const ReportDateRanges::Row& row = ReportDateRanges::rows().at(indexPath.row);
    const bool ticked = dateRangeString == row.name;
    if (ticked)
        currentSelect = row.index;
    cell->show(row.caption, ticked);
    return cell;
}

void ReportDateRangeList::tick(const QString& name)
{
    dateRangeString = name;
    const int row = ReportDateRanges::rowOfName(name);
    // "Last Month" gives 1, while "Custom" is found at row 9 but gives its index, -1. An unknown
    // name also gives -1, and the test keeps that -1 away from `at()`.
    currentSelect = row < 0 ? -1 : ReportDateRanges::rows().at(row).index;
    tableView->reloadData();
}

void ReportDateRangeList::didSelectRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    table->deselectRowAtIndexPath(indexPath);
    // The custom row leaves the tick and `dateRangeString` as they were; changing them is up to
    // the subclass.
    if (indexPath.row == ReportDateRanges::kCustomRow) {
        didChooseCustomRow();
        return;
    }
    const QString name = ReportDateRanges::rows().value(indexPath.row).name;
    tick(name);
    didChooseNamedRow(name);
}
