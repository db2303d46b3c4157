/*
 * Shows a text wheel or a date wheel under a label row and hands the chosen value to the opener on
 * leaving. Both wheels are built in loadView; each appearance then makes new rules from the
 * openers and pSType, and these decide which wheel shows, its rows and where it starts. Turning a
 * wheel changes only the label, and back() does the writing.
 */
#include "screens/common/WheelPicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "kit/DatePicker.h"
#include "kit/NavigationController.h"
#include "kit/PickerView.h"
#include "screens/Session.h"
#include "screens/common/PickerRowView.h"

WheelPicker::WheelPicker(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
}

QWidget* WheelPicker::loadView()
{
    QWidget* view = PickerScreen::loadView();
    contextCell = new PickerRowView(QString(), view);
    contextCell->setFixedHeight(m_device == PickerDevice::Phone ? 51 : 44);
    contextCell->setFocusPolicy(Qt::NoFocus);
    contextLabel = contextCell->valueLabel();

    selectPicker = new PickerView(view);
    selectPicker->setDataSource(this);
    selectPicker->setDelegate(this);
    datePicker = new DatePicker(DatePicker::Mode::Date, view);
    connect(datePicker, &DatePicker::valueChanged, this, &WheelPicker::dateSelected);

    // The row of the choice on top; the wheels at the foot of the screen,
    // where the keyboard would be.
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(0);
    column->addWidget(contextCell);
    column->addStretch(1);
    // Both wheels join the column, but viewWillAppear hides one of them, and a hidden widget takes
    // no room in the layout, so the other stands at the foot.
    for (QWidget* wheel : {static_cast<QWidget*>(selectPicker), static_cast<QWidget*>(datePicker)}) {
        wheel->setFixedHeight(216);
        column->addWidget(wheel);
    }
    return view;
}

void WheelPicker::viewDidLoad()
{
    installBackButton();
}

void WheelPicker::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    // The new rules read the opener again, so a choice not yet written back is dropped when the
    // screen reappears.
    m_rules.emplace(m_openers, m_device, pSType);
    setBarTitle(m_rules->title());
    m_rules->load(*m_session.context);
    const bool dates = m_rules->usesDateWheel();
    selectPicker->setVisible(!dates);
    datePicker->setVisible(dates);
    // The row count comes from the loaded rules, so the wheel reloads after load() and before a
    // row is selected.
    selectPicker->reloadAllComponents();
    if (dates)
        datePicker->setDate(m_rules->startDate());
    else if (m_rules->initialRow() >= 0)
        selectPicker->selectRow(m_rules->initialRow(), 0, animated);
    if (!m_rules->initialLabel().isEmpty())
        contextLabel->setText(m_rules->initialLabel());
}

void WheelPicker::didSelectRow(PickerView*, int row, int)
{
    if (m_rules && !m_rules->pickerArray().isEmpty())
        contextLabel->setText(m_rules->labelForRow(row));
}

void WheelPicker::dateSelected()
{
    contextLabel->setText(WheelPickerRules::dateText(datePicker->date()));
}

void WheelPicker::back()
{
    // Both wheels are read, and the rules take the value that fits the kind.
    if (m_rules)
        m_rules->writeBack(selectPicker->selectedRowInComponent(0), datePicker->date());
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
