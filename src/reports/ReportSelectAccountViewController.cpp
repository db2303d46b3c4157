/*
 * Sets up the tablet's account picker on top of ReportPickerScreen, which gets its rows from
 * selection(). The rows share their flags with the opener's list, so ticks take effect at once and
 * closing has nothing to save. The opener has to be set before the rows are asked for.
 */
#include "reports/ReportSelectAccountViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"

ReportSelectAccountViewController::ReportSelectAccountViewController(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Tablet, QStringLiteral("selectAccountCell"), parent)
{
}

ReportSelection ReportSelectAccountViewController::selection() const
{
    // Without an opener the picker gets an empty list and so shows no rows.
    return ReportSelection::accounts(iReportViewController ? iReportViewController->tranAccountSelection()
                                                           : AccountSelectList());
}

void ReportSelectAccountViewController::viewDidLoad()
{
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    done->setFixedSize(46, 28);
    connect(done, &QAbstractButton::clicked, this, &ReportSelectAccountViewController::cancel);
    // The button is put in the bar before the base class does its own loading.
    navigationItem()->setLeftBarButton(done);
    ReportPickerScreen::viewDidLoad();
}

void ReportSelectAccountViewController::cancel()
{
    // Closes without undoing anything: the ticks already stand in the opener's holders.
    closePopover(false);
}
