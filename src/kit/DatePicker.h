#pragma once

#include <QDateTime>
#include <QList>
#include <QWidget>

#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"

class PickerView;

// A date wheel between an optional minimum and maximum (made for 320 x 216).
//
//   auto* when = new DatePicker(DatePicker::Mode::Date, form);
//   when->setGeometry(0, 352, 320, 216);
//   when->setMinimumDate(bill->starttime());   // QDateTime() for no bound
//   when->setDate(bill->endtime());            // from code: clamped, no event
//   connect(when, &DatePicker::valueChanged, this, &Editor::dateSelected);
//   when->spinToDate(someDay);                 // as the user (tests too)
//
// Modes: Date (month, day, year), DateAndTime (day, hour, minute and, in a
// 12-hour locale, AM/PM) and Time (hour, minute, AM/PM). Turning a wheel
// changes only what it shows; the rest of the value is kept. A value turned
// past a bound springs back to the bound, and valueChanged tells the value
// that results; days and months outside the bounds are greyed. Without
// bounds the wheel spans the years 1900 to 2100. The value starts at
// 1 January 2001, midnight: screens set it.
class DatePicker : public QWidget, private PickerViewDataSource, private PickerViewDelegate
{
    Q_OBJECT
public:
    enum class Mode { Time, Date, DateAndTime };

    explicit DatePicker(Mode mode = Mode::DateAndTime, QWidget* parent = nullptr);

    Mode datePickerMode() const { return m_mode; }
    void setDatePickerMode(Mode mode);

    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date, bool animated = false);

    QDateTime minimumDate() const { return m_minimum; }
    QDateTime maximumDate() const { return m_maximum; }
    // An invalid date clears the bound. The value is moved inside the new
    // bounds without an event, as a value set from code.
    void setMinimumDate(const QDateTime& date);
    void setMaximumDate(const QDateTime& date);

    // As the user turning the wheels to this moment.
    void spinToDate(const QDateTime& date);
    // The wheels themselves, for turning one of them as the user would.
    PickerView* wheels() const { return m_wheels; }

    QSize sizeHint() const override { return QSize(320, 216); }

signals:
    void valueChanged(const QDateTime& date);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Part { Month, Day, Year, DayOfRange, Hour, Minute, Meridiem };

    int numberOfComponentsInPickerView(PickerView*) override { return int(m_parts.size()); }
    int numberOfRowsInComponent(PickerView*, int component) override;
    QString titleForRow(PickerView*, int row, int forComponent) override;
    bool isRowEnabled(PickerView*, int row, int forComponent) override;
    void didSelectRow(PickerView*, int row, int inComponent) override;
    int widthForComponent(PickerView*, int component) override;

    QDateTime earliest() const;
    QDateTime latest() const;
    QDateTime clamped(const QDateTime& date) const;
    QDateTime withRow(Part part, int row) const;
    int rowOf(Part part, const QDateTime& date) const;
    void rebuild();
    void showDate();
    void userChose(const QDateTime& date);

    Mode m_mode;
    QList<Part> m_parts;
    bool m_twelveHour = true;
    QDateTime m_date;
    QDateTime m_minimum;
    QDateTime m_maximum;
    PickerView* m_wheels;
};
