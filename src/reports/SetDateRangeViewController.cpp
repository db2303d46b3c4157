/*
 * Turns the choice in the tablet's date list into calls on the report screen. "Done" and the
 * custom row share one order: copy the pointers and strings needed, close the popover levels
 * through the session's shell, then call the report screen on the copies. Without a shell nothing
 * is closed, but the report screen is still told.
 */
#include "reports/SetDateRangeViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"

SetDateRangeViewController::SetDateRangeViewController(Session& session, QObject* parent)
    : ReportDateRangeList(session, PickerDevice::Tablet, 40, parent)
{
}

void SetDateRangeViewController::viewDidLoad()
{
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    connect(done, &QAbstractButton::clicked, this, &SetDateRangeViewController::save);
    navigationItem()->setRightBarButton(done);
    ReportDateRangeList::viewDidLoad();
}

void SetDateRangeViewController::viewWillAppear(bool animated)
{
    ReportDateRangeList::viewWillAppear(animated);
    setBarTitle(QStringLiteral("Select Date"), 100);
}

void SetDateRangeViewController::save()
{
    // Closing the popover lets go of this list: what it writes is taken first.
    const DelegatePointer<ReportScreenOpener> report = iReportViewController;
    // Taken before the close as well, because the members can't be read once the list is gone. It
    // is null unless the list was opened from the control panel.
    ReportControlPanelRefresh* panel = iReportViewController_V.get();
    const QString module = moduleString;
    const QString name = getDateRangeByIndex();
    if (ShellActions* shell = m_session.shell) {
        if (!isSubPopView)
            shell->presenter().markClosed();
        shell->presenter().close(isSubPopView ? ShellPresenter::SecondLevel : ShellPresenter::FirstLevel);
    }
    // The report gets the name before the panel reloads, so the panel's refresh runs after the new
    // range is chosen.
    if (report)
        report->chooseRangeName(module, name);
    if (panel)
        panel->reFlashTableViewData();
}

void SetDateRangeViewController::didChooseCustomRow()
{
    const DelegatePointer<ReportScreenOpener> report = iReportViewController;
    const QString module = moduleString;
    // Without a report screen the tap does nothing and the popover stays open.
    if (!report)
        return;
    if (ShellActions* shell = m_session.shell) {
        shell->presenter().markClosed();
        // From the control panel the list goes with the panel it hangs from.
        if (isSubPopView)
            shell->presenter().close(ShellPresenter::SecondLevel);
        shell->presenter().close(ShellPresenter::FirstLevel);
    }
    if (report)
        report->showCustomDateRangeViewByModule(module);
}
