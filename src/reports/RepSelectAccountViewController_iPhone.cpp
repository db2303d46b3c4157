/*
 * Feeds the shared picker with the accounts of the transaction filter that opened it, and gives it
 * the phone's bar.
 */
#include "reports/RepSelectAccountViewController_iPhone.h"


RepSelectAccountViewController_iPhone::RepSelectAccountViewController_iPhone(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Phone, QStringLiteral("selectAccountCell"), parent)
{
}

ReportSelection RepSelectAccountViewController_iPhone::selection() const
{
    // Without an opener the picker works on an empty list instead of following a null pointer.
    return ReportSelection::accounts(iReportViewController ? iReportViewController->tranAccountSelection()
                                                           : AccountSelectList());
}

void RepSelectAccountViewController_iPhone::viewDidLoad()
{
    installPhoneBar(QStringLiteral("Select Accounts"));
    ReportPickerScreen::viewDidLoad();
}
