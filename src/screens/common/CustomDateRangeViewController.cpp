/*
 * Lets one date wheel edit two dates, with selectNum deciding which of them it writes. loadView()
 * builds the rows and the wheel, and viewDidLoad() then fills them, so it depends on the widgets
 * existing. Each turn of the wheel passes through PvalueChange() into fromDate or toDate and on to
 * the labels. back() hands both dates to CustomDateRangeRules and closes the popover.
 */
#include "screens/common/CustomDateRangeViewController.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "kit/BarButton.h"
#include "kit/DatePicker.h"
#include "kit/NavigationItem.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/common/PickerRowView.h"
#include "services/MediumDateStyle.h"
#include "store/Clock.h"

namespace {

QString mediumDate(const QDateTime& date)
{
    // The medium style: "Mar 5, 2026".
    return MediumDateStyle::format(date);
}

} // namespace

CustomDateRangeViewController::CustomDateRangeViewController(Session& session, QObject* parent)
    : CustomDateRangeViewController(session, PickerDevice::Tablet, parent)
{
}

CustomDateRangeViewController::CustomDateRangeViewController(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
}

QWidget* CustomDateRangeViewController::loadView()
{
    QWidget* view = PickerScreen::loadView();
    startDateCell = new PickerRowView(QStringLiteral("Start Date"), view);
    endDatecell = new PickerRowView(QStringLiteral("End Date"), view);
    startDateLabel = startDateCell->valueLabel();
    endDateLabel = endDatecell->valueLabel();
    dateSelectPick = new DatePicker(DatePicker::Mode::Date, view);
    dateSelectPick->setFixedHeight(216);
    connect(dateSelectPick, &DatePicker::valueChanged, this, &CustomDateRangeViewController::PvalueChange);
    connect(startDateCell, &QAbstractButton::clicked, this, [this] { didSelectRow(0); });
    connect(endDatecell, &QAbstractButton::clicked, this, [this] { didSelectRow(1); });

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(0);
    for (PickerRowView* row : {startDateCell, endDatecell}) {
        row->setFixedHeight(44);
        row->setFocusPolicy(Qt::NoFocus);
        column->addWidget(row);
    }
    // The stretch keeps the rows at the top and the wheel at the bottom: in a view 416 high, 20 +
    // 2 × 44 + 216 are taken and 92 stay empty between them.
    column->addStretch(1);
    column->addWidget(dateSelectPick);
    return view;
}

void CustomDateRangeViewController::viewDidLoad()
{
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    connect(done, &QAbstractButton::clicked, this, &CustomDateRangeViewController::back);
    navigationItem()->setRightBarButton(done);
    navigationItem()->setHidesBackButton(true);
    fromDate = Clock::now();
    // addMonths() falls back to the last day of a shorter month, so 30 November gives the end of
    // February.
    toDate = Clock::now().addMonths(3);
    showDates();
    dateSelectPick->setDate(fromDate);
}

void CustomDateRangeViewController::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    setBarTitle(QStringLiteral("Custom Date"));
    // The start row shows chosen; the wheel edits the start, without bounds,
    // until a row is tapped.
    startDateCell->setHighlightedRow(true);
    endDatecell->setHighlightedRow(false);
}

// Any row other than 0 counts as the end row. selectNum changes before the wheel is set, so a
// value change raised on the way is written to the newly chosen date.
void CustomDateRangeViewController::didSelectRow(int row)
{
    selectNum = row == 0 ? 0 : 1;
    startDateCell->setHighlightedRow(selectNum == 0);
    endDatecell->setHighlightedRow(selectNum == 1);
    // Both bounds are lifted first, because each row sets only one. After the end row set a
    // minimum of 5 March, a start edited next could otherwise not move before 5 March.
    dateSelectPick->setMinimumDate(QDateTime());
    dateSelectPick->setMaximumDate(QDateTime());
    if (selectNum == 1) {
        dateSelectPick->setDate(toDate);
        dateSelectPick->setMinimumDate(fromDate);
    } else {
        dateSelectPick->setDate(fromDate);
        dateSelectPick->setMaximumDate(toDate);
    }
}

void CustomDateRangeViewController::PvalueChange()
{
    if (selectNum != 0)
        toDate = dateSelectPick->date();
    else
        fromDate = dateSelectPick->date();
    showDates();
}

void CustomDateRangeViewController::showDates()
{
    startDateLabel->setText(mediumDate(fromDate));
    endDateLabel->setText(mediumDate(toDate));
}

// The popover closes whether or not an opener took the range, since the answer of apply() is not
// used. Without a shell the range is still handed over, but nothing is closed here.
void CustomDateRangeViewController::back()
{
    CustomDateRangeRules::apply(m_openers, moduleString, fromDate, toDate);
    if (ShellActions* shell = m_session.shell) {
        shell->presenter().markClosed();
        shell->presenter().close(ShellPresenter::FirstLevel);
    }
}
