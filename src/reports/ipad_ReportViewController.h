#pragma once

#include <QDateTime>

#include "screens/TabletModuleViewController.h"
#include "services/AccountSelect.h"
#include "services/BudgetSelect.h"
#include "services/CategorySelect.h"
#include "screens/common/PickerOpeners.h"

class QLabel;

// The tablet's Reports module: the report settings beside the report pages.
//
// What the pickers and date-range lists of both report screens work on lives
// here (the screen's own layout is built on these members):
// - the pick lists `tranAccountSelectArray`, `tranCategorySelectArray`,
//   `billCategorySelectArray` (categories with bills) and
//   `budgetSelectArray`, rebuilt (every entry ticked) by
//   reFlashTableViewData(); the tablet pickers (ReportSelect*ViewController)
//   tick them in place;
// - per dated kind, the range name as the text of `tranDateTypeString`,
//   `cashDateTypeString` or `billDateTypeString` (a name of the range table,
//   or "Custom"), its dates `tranStartDate`/`tranEndDate`, ... and the range
//   as text in `tranDateRangeString`, ... ("%@ ~ %@", long date style).
//   SetDateRangeViewController writes the name on "Done" and calls
//   reFlashTableViewData(); its custom row calls
//   showCustomDateRangeViewByModule(), whose popover writes the dates and
//   "Custom" through the ReportDateRangeOwner calls.
class ipad_ReportViewController : public TabletModuleViewController, public ReportDateRangeOwner
{
    Q_OBJECT
public:
    explicit ipad_ReportViewController(Session& session, QObject* parent = nullptr);

    AccountSelectList tranAccountSelectArray;
    CategorySelectList tranCategorySelectArray;
    CategorySelectList billCategorySelectArray;
    BudgetSelectList budgetSelectArray;

    // Made with the view (hidden until the screen's layout places them); the
    // name labels start at "This Month".
    QLabel* tranDateTypeString = nullptr;
    QLabel* cashDateTypeString = nullptr;
    QLabel* billDateTypeString = nullptr;
    QLabel* tranDateRangeString = nullptr;
    QLabel* cashDateRangeString = nullptr;
    QLabel* billDateRangeString = nullptr;
    QDateTime tranStartDate;
    QDateTime tranEndDate;
    QDateTime cashStartDate;
    QDateTime cashEndDate;
    QDateTime billStartDate;
    QDateTime billEndDate;

    // Rebuilds the four pick lists (every entry ticked again) and, for each
    // dated kind whose name is not "Custom", the dates of the name; then shows
    // every range as text.
    void reFlashTableViewData() override;
    // The custom range popover for "REPORT_TRANSCATION", "REPORT_CASHFLOW" or
    // "REPORT_BILL", anchored beside that kind's range row; another name
    // shows nothing.
    void showCustomDateRangeViewByModule(const QString& module);

    // The range name label of a module ("REPORT_TRANSCATION", ...), or null.
    QLabel* dateTypeLabel(const QString& module) const;

    void setReportRange(Report report, const QDateTime& start, const QDateTime& end) override;
    void setDateTypeCaption(Report report, const QString& text) override;

protected:
    QWidget* loadView() override;
    void reloadFromStore() override { reFlashTableViewData(); }
};
