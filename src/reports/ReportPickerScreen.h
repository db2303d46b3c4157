#pragma once

#include "kit/DelegatePointer.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "reports/ReportControlPanelRefresh.h"
#include "reports/ReportSelection.h"
#include "screens/common/PickerScreen.h"

class TableView;

// What the six report pickers share: a plain list of one section over the
// opener's selection list (ReportSelection: the "All" row for two or more,
// ticks changed in place at each tap), rows 44 high. Each picker names the
// opener's list it works on and its close control.
//
// Tablet pickers sit in a popover: opened from the report screen they close
// the first-level popover; opened from the portrait control panel
// (`isSubPop`, `ipadReportControlPanelView`) they close the second-level one
// and refresh the panel.
class ReportPickerScreen : public PickerScreen, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    // Tablet only.
    bool isSubPop = false;
    DelegatePointer<ReportControlPanelRefresh> ipadReportControlPanelView;

    TableView* tableView = nullptr;
    bool isSelectAll() const { return m_rows.isSelectAll; }
    const ReportSelection& rows() const { return m_rows; }

    static QSize contentSizeForViewInPopover() { return QSize(320, 416); }

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

protected:
    ReportPickerScreen(Session& session, PickerDevice device, const QString& reuseIdentifier, QObject* parent);

    // The opener's list, made into rows when the view loads.
    virtual ReportSelection selection() const = 0;

    QWidget* loadView() override;
    void viewDidLoad() override;

    // The phone's bar: its title and the back button.
    void installPhoneBar(const QString& title);
    // Tablet: closes the popover. `refreshPanelFirst`: the control panel hears
    // of it before the popover goes, rather than after.
    void closePopover(bool refreshPanelFirst);

private:
    QString m_reuseIdentifier;
    ReportSelection m_rows;
};
