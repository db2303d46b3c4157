/*
 * Feeds the shared picker with categories from one of two openers, the bill filter or the
 * transaction filter, as selectType says.
 */
#include "reports/RepSelectCategoryViewController_iPhone.h"


RepSelectCategoryViewController_iPhone::RepSelectCategoryViewController_iPhone(Session& session, QObject* parent)
    : ReportPickerScreen(session, PickerDevice::Phone, QStringLiteral("selectCategoryCell"), parent)
{
}

ReportSelection RepSelectCategoryViewController_iPhone::selection() const
{
    // The type and its matching opener must be set together. With only iBillReportViewController
    // set and selectType left empty, the code goes on to the transaction opener, finds none and
    // gives an empty list.
    if (selectType == QLatin1String("BILLCATEGORY"))
        return ReportSelection::categories(iBillReportViewController ? iBillReportViewController->billCategorySelection()
                                                                     : CategorySelectList());
    return ReportSelection::categories(iTranReportViewController ? iTranReportViewController->tranCategorySelection()
                                                                 : CategorySelectList());
}

void RepSelectCategoryViewController_iPhone::viewDidLoad()
{
    installPhoneBar(QStringLiteral("Select categories"));
    ReportPickerScreen::viewDidLoad();
}
