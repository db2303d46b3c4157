#pragma once

#include <QPointer>

#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/ViewController.h"

class BudgetEditViewController;
class DatePicker;
class PickerView;
class QLabel;

// A wheel of the old-style budget editor, pushed over it: "Select Cycle" with
// the ten budget cycles, or "Set Start Date" with a date wheel. The editor's
// current value is preselected, and the choice goes back to the editor when
// the screen is left.
class BudgetWheelViewController : public ViewController, public PickerViewDataSource, public PickerViewDelegate
{
    Q_OBJECT
public:
    enum Kind : int { pSStartDate = 0, pSCycle = 1 };

    BudgetWheelViewController(Kind pSType, BudgetEditViewController* editor, QObject* parent = nullptr);

    Kind pSType() const { return m_kind; }
    PickerView* customerPick = nullptr;
    DatePicker* datePicker = nullptr;
    QLabel* valueLabel = nullptr;

    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView*, int) override;
    QString titleForRow(PickerView*, int row, int) override;
    void didSelectRow(PickerView*, int row, int) override;
    int rowHeightForComponent(PickerView*, int) override { return 40; }

public slots:
    // Writes the choice back and goes back to the editor.
    void back() override;

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    void showValue();

    Kind m_kind;
    QPointer<BudgetEditViewController> m_editor;
};
