/*
 * Maps one date and time onto a set of wheels and back. rebuild picks the wheels for the mode and
 * locale, rowOf turns the value into rows, and withRow turns a chosen row into a new value. A turn
 * arrives in didSelectRow and goes through userChose, which clamps it, shows it again and signals
 * a change; the setters clamp and show without a signal. Year and day-of-range rows count from
 * earliest(), so a new bound needs a rebuild.
 */
#include "kit/DatePicker.h"

#include <QLocale>

#include "kit/PickerView.h"
#include "store/DayMoments.h"

namespace {

const QDateTime& defaultDate()
{
    // Built once, on first use, and shared by every picker.
    static const QDateTime date = DayMoments::first(QDate(2001, 1, 1));
    return date;
}

bool localeUsesTwelveHours()
{
    // Qt marks a 12-hour format with AP or ap, as in "h:mm AP".
    return QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1String("ap"), Qt::CaseInsensitive);
}

QDate dayInMonth(int year, int month, int day)
{
    // 31 January turned to February 2001 gives min(31, 28), the 28th.
    return QDate(year, month, qMin(day, QDate(year, month, 1).daysInMonth()));
}

} // namespace

DatePicker::DatePicker(Mode mode, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_date(defaultDate())
    , m_wheels(new PickerView(this))
{
    m_wheels->setDelegate(this);
    rebuild();
}

void DatePicker::setDatePickerMode(Mode mode)
{
    m_mode = mode;
    rebuild();
}

void DatePicker::setDate(const QDateTime& date, bool)
{
    if (!date.isValid())
        return;
    m_date = clamped(date);
    showDate();
}

void DatePicker::setMinimumDate(const QDateTime& date)
{
    m_minimum = date;
    // Clamped before the rebuild, which shows m_date in rows counted from the new bounds.
    m_date = clamped(m_date);
    rebuild();
}

void DatePicker::setMaximumDate(const QDateTime& date)
{
    m_maximum = date;
    m_date = clamped(m_date);
    rebuild();
}

// Takes the same path as a turned wheel, so unlike setDate it emits valueChanged when the value
// changes.
void DatePicker::spinToDate(const QDateTime& date)
{
    if (date.isValid())
        userChose(date);
}

void DatePicker::resizeEvent(QResizeEvent*)
{
    m_wheels->setGeometry(rect());
}

QDateTime DatePicker::earliest() const
{
    return m_minimum.isValid() ? m_minimum : DayMoments::first(QDate(1900, 1, 1));
}

QDateTime DatePicker::latest() const
{
    return m_maximum.isValid() ? m_maximum : DayMoments::lastSecond(QDate(2100, 12, 31));
}

// With crossed bounds the minimum wins. No moment is invalid here (a
// composed one is made whole first), and none is ever taken for a bound.
QDateTime DatePicker::clamped(const QDateTime& date) const
{
    if (!date.isValid())
        return m_date;
    if (date < earliest())
        return earliest();
    // With a minimum of 10 May and a maximum of 1 May, 20 May gives the later of the two, 10 May.
    if (date > latest())
        return qMax(latest(), earliest());
    return date;
}

void DatePicker::rebuild()
{
    // Read again at each rebuild, so a changed default locale shows only after the next one.
    m_twelveHour = localeUsesTwelveHours();
    const QList<Part> clock = m_twelveHour ? QList<Part>{Part::Hour, Part::Minute, Part::Meridiem}
                                           : QList<Part>{Part::Hour, Part::Minute};
    switch (m_mode) {
    case Mode::Date:
        m_parts = {Part::Month, Part::Day, Part::Year};
        break;
    case Mode::DateAndTime:
        m_parts = QList<Part>{Part::DayOfRange} + clock;
        break;
    case Mode::Time:
        m_parts = clock;
        break;
    }
    // The parts and the 12-hour flag are set by now, because the answers to the view's questions
    // are read from them.
    m_wheels->setDataSource(this);
    showDate();
}

void DatePicker::showDate()
{
    // Sets every wheel, since turning one can move another: 31 January turned to February also
    // moves the day wheel.
    for (int component = 0; component < m_parts.size(); ++component)
        m_wheels->selectRow(rowOf(m_parts[component], m_date), component);
}

void DatePicker::userChose(const QDateTime& date)
{
    const QDateTime before = m_date;
    m_date = clamped(date);
    // Shown even when the value ends up unchanged, so that a wheel turned past a bound goes back;
    // the signal is left out then.
    showDate();
    if (m_date != before)
        emit valueChanged(m_date);
}

int DatePicker::numberOfRowsInComponent(PickerView*, int component)
{
    switch (m_parts.value(component)) {
    case Part::Month:
        return 12;
    case Part::Day:
        // The same for all months; isRowEnabled greys the days that the shown month lacks.
        return 31;
    case Part::Year:
        // Both end years count: 1900 to 2100 gives 201 rows.
        return latest().date().year() - earliest().date().year() + 1;
    case Part::DayOfRange:
        return int(earliest().date().daysTo(latest().date())) + 1;
    case Part::Hour:
        return m_twelveHour ? 12 : 24;
    case Part::Minute:
        return 60;
    case Part::Meridiem:
        return 2;
    }
    return 0;
}

int DatePicker::rowOf(Part part, const QDateTime& date) const
{
    const QDate day = date.date();
    const int hour = date.time().hour();
    switch (part) {
    case Part::Month:
        return day.month() - 1;
    case Part::Day:
        return day.day() - 1;
    case Part::Year:
        return day.year() - earliest().date().year();
    case Part::DayOfRange:
        return int(earliest().date().daysTo(day));
    case Part::Hour:
        // Row 0 is 1 o'clock and row 11 is 12: hours 0 and 12 both give row 11, and hour 13 gives
        // row 0.
        return m_twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) - 1 : hour;
    case Part::Minute:
        return date.time().minute();
    case Part::Meridiem:
        return hour >= 12 ? 1 : 0;
    }
    return 0;
}

// The value with one wheel's part turned to the row; a day past the end of
// its month becomes the month's last day. A clock time that the day skips
// becomes the first moment after the jump, so the chosen day is kept.
QDateTime DatePicker::withRow(Part part, int row) const
{
    QDate day = m_date.date();
    QTime time = m_date.time();
    const int hour = time.hour();
    switch (part) {
    case Part::Month:
        day = dayInMonth(day.year(), row + 1, day.day());
        break;
    case Part::Day:
        day = dayInMonth(day.year(), day.month(), row + 1);
        break;
    case Part::Year:
        // 29 February 2024 turned to 2023 becomes 28 February.
        day = dayInMonth(earliest().date().year() + row, day.month(), day.day());
        break;
    case Part::DayOfRange:
        day = earliest().date().addDays(row);
        break;
    case Part::Hour:
        // The half of the day is kept: row 11 gives 0 in the morning and 12 in the afternoon, and
        // row 0 in the afternoon gives 13.
        time.setHMS(m_twelveHour ? (row + 1) % 12 + (hour >= 12 ? 12 : 0) : row, time.minute(), time.second());
        break;
    case Part::Minute:
        time.setHMS(hour, row, time.second());
        break;
    case Part::Meridiem:
        // 15:00 turned to row 0 becomes 3:00, and 0:00 turned to row 1 becomes 12:00.
        time.setHMS(hour % 12 + 12 * row, time.minute(), time.second());
        break;
    }
    return DayMoments::at(day, time);
}

QString DatePicker::titleForRow(PickerView*, int row, int forComponent)
{
    const QLocale locale;
    switch (m_parts.value(forComponent)) {
    case Part::Month:
        return locale.monthName(row + 1);
    case Part::Day:
        return QString::number(row + 1);
    case Part::Hour:
        return QString::number(m_twelveHour ? row + 1 : row);
    case Part::Year:
        return QString::number(earliest().date().year() + row);
    case Part::DayOfRange:
        return locale.toString(earliest().date().addDays(row), QStringLiteral("ddd MMM d"));
    case Part::Minute:
        return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
    case Part::Meridiem:
        return row == 0 ? locale.amText() : locale.pmText();
    }
    return QString();
}

// Whole days and months outside the bounds; the clock wheels stay enabled, the
// spring back to a bound tells the rest.
bool DatePicker::isRowEnabled(PickerView*, int row, int forComponent)
{
    const QDate shown = m_date.date();
    QDate first;
    QDate last;
    switch (m_parts.value(forComponent)) {
    case Part::Month:
        first = QDate(shown.year(), row + 1, 1);
        // A month counts up to its last day, so a minimum of 20 March leaves March enabled.
        last = first.addMonths(1).addDays(-1);
        break;
    case Part::Day:
        // Row 30 in April stops here, before an invalid 31 April is built.
        if (row + 1 > shown.daysInMonth())
            return false;
        first = last = QDate(shown.year(), shown.month(), row + 1);
        break;
    default:
        return true;
    }
    // One shared day is enough; clock times at the bounds are not looked at.
    return last >= earliest().date() && first <= latest().date();
}

void DatePicker::didSelectRow(PickerView*, int row, int inComponent)
{
    userChose(withRow(m_parts.value(inComponent), row));
}

int DatePicker::widthForComponent(PickerView*, int component)
{
    switch (m_parts.value(component)) {
    case Part::Day:
        return 56;
    case Part::Year:
        return 84;
    case Part::Hour:
    case Part::Minute:
    case Part::Meridiem:
        // The clock wheels ask for a width only when they stand beside the day wheel.
        return m_mode == Mode::DateAndTime ? 52 : 0;
    case Part::Month:
    case Part::DayOfRange:
        break;
    }
    return 0;
}
