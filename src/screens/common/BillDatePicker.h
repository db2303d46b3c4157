#pragma once

#include <optional>

#include "screens/common/BillDateRules.h"
#include "screens/common/PickerScreen.h"

class DatePicker;
class PickerRowView;
class QLabel;

// A bill's first due date ("START") or end date ("END", with "No End Date")
// on a date wheel (BillDateRules). The phone writes the date when its back
// button is pressed; the tablet whenever the screen goes away, so closing the
// sheet around it keeps the date too.
class BillDatePicker : public PickerScreen
{
    Q_OBJECT
public:
    QString typeOfDate = QStringLiteral("START");
    DelegatePointer<BillEditorOpener> billEditViewController;

    PickerRowView* noEndDateCell = nullptr;
    PickerRowView* dateCell = nullptr;
    QLabel* dateLabel = nullptr;
    DatePicker* datePicker = nullptr;
    int selectIndex = 0;

    // A row was tapped on the end-date screen: 0 "No End Date", 1 the date.
    void didSelectRow(int row);
    void dateSelected();
    void back() override;

protected:
    BillDatePicker(Session& session, PickerDevice device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    std::optional<BillDateRules> m_rules;
};

class DatePickerViewController : public BillDatePicker
{
    Q_OBJECT
public:
    explicit DatePickerViewController(Session& session, QObject* parent = nullptr)
        : BillDatePicker(session, PickerDevice::Phone, parent)
    {
    }
};

class ipad_DatePickerViewController : public BillDatePicker
{
    Q_OBJECT
public:
    explicit ipad_DatePickerViewController(Session& session, QObject* parent = nullptr)
        : BillDatePicker(session, PickerDevice::Tablet, parent)
    {
    }
};
