#pragma once

#include <optional>

#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "screens/common/PickerScreen.h"
#include "screens/common/WheelPickerRules.h"

class DatePicker;
class PickerRowView;
class PickerView;

// One value of a bill or budget field chosen on a wheel (WheelPickerRules).
// The row above the wheel follows it; leaving by the back button writes the
// row the wheel stands on into the opener.
class WheelPicker : public PickerScreen, private PickerViewDataSource, private PickerViewDelegate
{
    Q_OBJECT
    WheelPickerOpeners m_openers;

public:
    // Set by the opener before the push: one back-pointer and the kind.
    DelegatePointer<BillEditorOpener>& billEditViewController = m_openers.billEditViewController;
    DelegatePointer<BudgetEditorOpener>& budgetEditViewController = m_openers.budgetEditViewController;
    int pSType = WheelPickerRules::BillCycle;
    void setPSType(int kind) { pSType = kind; }

    PickerRowView* contextCell = nullptr;
    QLabel* contextLabel = nullptr;
    PickerView* selectPicker = nullptr;
    DatePicker* datePicker = nullptr;

    QStringList pickerArray() const { return m_rules ? m_rules->pickerArray() : QStringList(); }

    void back() override;
    // The date wheel changed.
    void dateSelected();

protected:
    WheelPicker(Session& session, PickerDevice device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView*, int) override { return int(pickerArray().size()); }
    QString titleForRow(PickerView*, int row, int) override { return pickerArray().value(row); }
    int rowHeightForComponent(PickerView*, int) override { return 40; }
    void didSelectRow(PickerView*, int row, int) override;

    std::optional<WheelPickerRules> m_rules; // made for the kind on each appearance
};

class PickerSelectViewController : public WheelPicker
{
    Q_OBJECT
public:
    explicit PickerSelectViewController(Session& session, QObject* parent = nullptr)
        : WheelPicker(session, PickerDevice::Phone, parent)
    {
    }
};

class ipad_PickerSelectViewController : public WheelPicker
{
    Q_OBJECT
public:
    explicit ipad_PickerSelectViewController(Session& session, QObject* parent = nullptr)
        : WheelPicker(session, PickerDevice::Tablet, parent)
    {
    }
};
