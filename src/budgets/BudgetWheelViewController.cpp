/*
 * Builds one of two wheels according to m_kind and leaves the pointer of the other null. After
 * loadView() the code asks whether customerPick is set instead of looking at the kind again, so
 * exactly one of the two must exist by then. While the user turns the wheel only valueLabel
 * follows; the editor's form is read once in viewDidLoad() and written only in back().
 */
#include "budgets/BudgetWheelViewController.h"

#include <QLabel>

#include "budgets/BudgetEditForm.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"

using namespace BudgetScreenParts;

BudgetWheelViewController::BudgetWheelViewController(Kind pSType, BudgetEditViewController* editor, QObject* parent)
    : ViewController(parent)
    , m_kind(pSType)
    , m_editor(editor)
{
}

QWidget* BudgetWheelViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, kPageBackground);
    QWidget* valueRow = plainPanel(page, Qt::white);
    valueRow->setGeometry(0, 20, 320, 44);
    valueLabel = label(valueRow, QRect(15, 0, 290, 44), 16, kGreyText, Qt::AlignCenter);
    if (m_kind == pSCycle) {
        customerPick = new PickerView(page);
        customerPick->setGeometry(0, 90, 320, 216);
        customerPick->setDataSource(this);
        customerPick->setDelegate(this);
    } else {
        datePicker = new DatePicker(DatePicker::Mode::Date, page);
        datePicker->setGeometry(0, 90, 320, 216);
        connect(datePicker, &DatePicker::valueChanged, this, &BudgetWheelViewController::showValue);
    }
    return page;
}

void BudgetWheelViewController::viewDidLoad()
{
    const auto bar = styleBar(this, m_kind == pSCycle ? QStringLiteral("Select Cycle") : QStringLiteral("Set Start Date"),
                              QStringLiteral("btn_back.png"), QString());
    connect(bar.left, &QAbstractButton::clicked, this, &BudgetWheelViewController::back);
    // The editor is held weakly. If it is gone, nothing is preselected and the label stays empty
    // until the wheel moves.
    if (!m_editor)
        return;
    const BudgetEditForm& form = m_editor->form();
    if (customerPick) {
        customerPick->reloadAllComponents();
        // A cycle that is not in the list gives index -1, which max() turns into row 0, the first
        // cycle.
        const int row = int(BudgetEditForm::budgetCycles().indexOf(form.lastBudgetCycleType));
        customerPick->selectRow(std::max(row, 0), 0);
    } else {
        datePicker->setDate(form.budgetStartDate);
    }
    // Fills the label here, so it does not depend on the wheel reporting a selection made by code.
    showValue();
}

int BudgetWheelViewController::numberOfRowsInComponent(PickerView*, int)
{
    return int(BudgetEditForm::budgetCycles().size());
}

QString BudgetWheelViewController::titleForRow(PickerView*, int row, int)
{
    return BudgetEditForm::budgetCycles().value(row);
}

void BudgetWheelViewController::didSelectRow(PickerView*, int, int)
{
    showValue();
}

void BudgetWheelViewController::showValue()
{
    // value() yields an empty string for a row outside the list, so a wheel without a selection
    // clears the label.
    if (customerPick)
        valueLabel->setText(BudgetEditForm::budgetCycles().value(customerPick->selectedRowInComponent(0)));
    else
        valueLabel->setText(datePicker->date().toString(QStringLiteral("MMM dd, yyyy")));
}

void BudgetWheelViewController::back()
{
    // The choice is read from the wheel and handed over before the base class leaves the screen.
    if (m_editor) {
        if (customerPick)
            m_editor->setLastBudgetCycleType(BudgetEditForm::budgetCycles().value(customerPick->selectedRowInComponent(0)));
        else
            m_editor->setBudgetStartDate(datePicker->date());
    }
    ViewController::back();
}
