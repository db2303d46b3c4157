/*
 * Lets the user pick either a bill's due date or its end date on one wheel and hands the result to
 * the bill editor. Each appearance builds new BillDateRules and fills rows, bounds and wheel from
 * their setup. After that, taps and wheel turns stay on this screen until it is left, except "No
 * End Date", which changes the bill at once. typeOfDate and billEditViewController must be set
 * before the screen appears, as the rules take them then.
 */
#include "screens/common/BillDatePicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "kit/DatePicker.h"
#include "kit/NavigationController.h"
#include "screens/common/PickerRowView.h"

BillDatePicker::BillDatePicker(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
}

QWidget* BillDatePicker::loadView()
{
    QWidget* view = PickerScreen::loadView();
    const int rowHeight = m_device == PickerDevice::Phone ? 51 : 44;
    noEndDateCell = new PickerRowView(QStringLiteral("No End Date"), view);
    dateCell = new PickerRowView(QString(), view);
    dateLabel = dateCell->valueLabel();
    datePicker = new DatePicker(DatePicker::Mode::Date, view);
    datePicker->setFixedHeight(216);
    connect(datePicker, &DatePicker::valueChanged, this, &BillDatePicker::dateSelected);
    connect(noEndDateCell, &QAbstractButton::clicked, this, [this] { didSelectRow(0); });
    connect(dateCell, &QAbstractButton::clicked, this, [this] { didSelectRow(1); });

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, m_device == PickerDevice::Phone ? 50 : 10, 0, 0);
    column->setSpacing(0);
    for (PickerRowView* row : {noEndDateCell, dateCell}) {
        row->setFixedHeight(rowHeight);
        row->setFocusPolicy(Qt::NoFocus);
        column->addWidget(row);
    }
    column->addStretch(1);
    column->addWidget(datePicker);
    return view;
}

void BillDatePicker::viewDidLoad()
{
    installBackButton();
}

void BillDatePicker::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    // The rules refer to billEditViewController but copy typeOfDate, so a type changed while the
    // screen is up has no effect until the next appearance.
    m_rules.emplace(billEditViewController, m_device, typeOfDate);
    const BillDateRules::Setup setup = m_rules->setup();
    setBarTitle(setup.title);
    const bool endDate = m_rules->isEndDate() && !setup.onlyOnce;
    dateCell->setTitle(endDate ? QStringLiteral("End Date") : QStringLiteral("Due Date"));
    noEndDateCell->setVisible(endDate);
    // Both bounds are lifted before the date is set, so limits left from an earlier appearance
    // can't act on the new date.
    datePicker->setMinimumDate(QDateTime());
    datePicker->setMaximumDate(QDateTime());
    datePicker->setDate(setup.wheelDate);
    datePicker->setMinimumDate(setup.minimumDate);
    datePicker->setMaximumDate(setup.maximumDate);
    selectIndex = setup.selectIndex;
    if (endDate) {
        noEndDateCell->setCheckmark(selectIndex == 0);
        dateCell->setCheckmark(selectIndex == 1);
    }
    datePicker->setVisible(setup.wheelShown);
    dateSelected();
}

void BillDatePicker::didSelectRow(int row)
{
    // For a due date, or a bill paid once, the "No End Date" row is hidden and a tap on the date
    // row ends here.
    if (!m_rules || !m_rules->isEndDate() || !noEndDateCell->isVisible())
        return;
    selectIndex = row == 0 ? 0 : 1;
    // Row 1 only brings the wheel back; its date reaches the bill later, through writeBack.
    if (selectIndex == 0)
        m_rules->chooseNoEndDate();
    noEndDateCell->setCheckmark(selectIndex == 0);
    dateCell->setCheckmark(selectIndex == 1);
    datePicker->setVisible(selectIndex == 1);
}

void BillDatePicker::dateSelected()
{
    dateLabel->setText(BillDateRules::dateLabel(datePicker->date()));
}

void BillDatePicker::back()
{
    // Written before the pop. The tablet leaves the write to viewWillDisappear, so each device has
    // a single place that writes.
    if (m_rules && m_device == PickerDevice::Phone)
        m_rules->writeBack(selectIndex, datePicker->date());
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void BillDatePicker::viewWillDisappear(bool animated)
{
    PickerScreen::viewWillDisappear(animated);
    if (m_rules && m_device == PickerDevice::Tablet)
        m_rules->writeBack(selectIndex, datePicker->date());
}
