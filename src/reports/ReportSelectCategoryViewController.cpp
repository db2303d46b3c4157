/*
 * Sets up the tablet's category picker on top of ReportPickerScreen, for either of two lists the
 * opener keeps. Both iReportViewController and selectType must be set before selection() is asked
 * for. Ticks change the opener's holders directly, so closing has nothing to hand back.
 */
#include "reports/ReportSelectCategoryViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"

ReportSelectCategoryViewController::ReportSelectCategoryViewController(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Tablet, QStringLiteral("selectCategoryCell"), parent)
{
}

ReportSelection ReportSelectCategoryViewController::selection() const
{
    // Checked first because both branches below go through the opener.
    if (!iReportViewController)
        return ReportSelection::categories({});
    // A selectType that is unset or misspelt falls to the transaction categories, since only the
    // exact text picks the bill list.
    return ReportSelection::categories(selectType == QLatin1String("BILLCATEGORY")
                                           ? iReportViewController->billCategorySelection()
                                           : iReportViewController->tranCategorySelection());
}

void ReportSelectCategoryViewController::viewDidLoad()
{
    BarButton* done = BarButton::withImage(QStringLiteral("btn_done.png"));
    done->setFixedSize(46, 28);
    connect(done, &QAbstractButton::clicked, this, &ReportSelectCategoryViewController::cancel);
    navigationItem()->setLeftBarButton(done);
    ReportPickerScreen::viewDidLoad();
}

void ReportSelectCategoryViewController::cancel()
{
    // Closes only; ticks made so far stay.
    closePopover(false);
}
