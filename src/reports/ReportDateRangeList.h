#pragma once

#include <QString>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/common/PickerScreen.h"

class TableView;

// What the two report date-range lists share: the ten rows of
// ReportDateRanges, the tick on the row whose name is `dateRangeString`
// (row 9 for "Custom"), `currentSelect` following it, a tap on rows 0 to 8
// moving the tick. Each device decides what a tap and closing write.
class ReportDateRangeList : public PickerScreen, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    QString moduleString;    // "REPORT_TRANSCATION", "REPORT_CASHFLOW" or "REPORT_BILL"
    QString dateRangeString; // the opener's name on entry; then the ticked row's
    int currentSelect = -1;  // the ticked row's index; -1 for "Custom" and for none

    TableView* tableView = nullptr;

    // The name of `currentSelect`.
    QString getDateRangeByIndex() const;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return m_rowHeight; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    ReportDateRangeList(Session& session, PickerDevice device, int rowHeight, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // A tap on row 0 to 8, after the tick moved; or on row 9.
    virtual void didChooseNamedRow(const QString& name) = 0;
    virtual void didChooseCustomRow() = 0;
    // Ticks a row by its name.
    void tick(const QString& name);

private:
    int m_rowHeight;
};
