#pragma once

#include <QSize>

#include "screens/common/CustomDateRangeRules.h"
#include "screens/common/PickerScreen.h"

class DatePicker;
class PickerRowView;
class QLabel;

// The tablet's "Custom Date" popover: a start and an end row above one date
// wheel. "Done" writes the whole days between them into the screen that
// opened it (CustomDateRangeRules) and closes the popover.
class CustomDateRangeViewController : public PickerScreen
{
    Q_OBJECT
    CustomDateRangeOpeners m_openers;

public:
    explicit CustomDateRangeViewController(Session& session, QObject* parent = nullptr);

    static QSize contentSizeForViewInPopover() { return QSize(320, 416); }

    QString moduleString;
    DelegatePointer<DateRangeModuleOpener>& iAccountViewController = m_openers.iAccountViewController;
    DelegatePointer<DateRangeModuleOpener>& iCategoryViewController = m_openers.iCategoryViewController;
    DelegatePointer<ReportDateRangeOpener>& iReportViewController = m_openers.iReportViewController;

    QDateTime fromDate;
    QDateTime toDate;
    int selectNum = 0;

    PickerRowView* startDateCell = nullptr;
    PickerRowView* endDatecell = nullptr;
    QLabel* startDateLabel = nullptr;
    QLabel* endDateLabel = nullptr;
    DatePicker* dateSelectPick = nullptr;

    // Row 0 lets the wheel edit the start, row 1 the end.
    void didSelectRow(int row);
    void PvalueChange();
    // "Done".
    void back() override;

protected:
    // The phone's twin shares the rows, the wheel and its bounds.
    CustomDateRangeViewController(Session& session, PickerDevice device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Its tablet bar shows no shadow line.
    bool barCastsShadow() const override { return false; }

private:
    void showDates();
};
