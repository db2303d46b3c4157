#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "DayWheel.h"
#include "KitTest.h"
#include "LocalZone.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "kit/SegmentedControl.h"

namespace {

// Two components of named rows; records the rows the user turned to.
class Rows : public PickerViewDataSource, public PickerViewDelegate
{
public:
    QList<QStringList> components = {{"Daily", "Weekly", "Monthly", "Yearly"}, {"1", "2"}};
    QStringList selections;

    int numberOfComponentsInPickerView(PickerView*) override { return int(components.size()); }
    int numberOfRowsInComponent(PickerView*, int component) override { return int(components[component].size()); }
    QString titleForRow(PickerView*, int row, int component) override { return components[component][row]; }
    void didSelectRow(PickerView* picker, int row, int component) override
    {
        selections << QStringLiteral("%1:%2").arg(component).arg(titleForRow(picker, row, component));
    }
};

void sendMouse(QWidget& widget, QEvent::Type type, const QPointF& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QDateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

} // namespace

TEST(PickerViewTest, OnlyTheUserTurningAWheelIsTold)
{
    Rows rows;
    PickerView wheel;
    wheel.setDataSource(&rows);
    wheel.setDelegate(&rows);
    EXPECT_EQ(wheel.numberOfComponents(), 2);
    EXPECT_EQ(wheel.selectedRowInComponent(0), 0);

    wheel.selectRow(2, 0);
    EXPECT_EQ(wheel.selectedRowInComponent(0), 2);
    wheel.spinToRow(3, 0);
    wheel.spinToRow(3, 0); // already there: nothing to tell
    wheel.spinToRow(9, 1); // past the end: the last row
    EXPECT_EQ(rows.selections, (QStringList{"0:Yearly", "1:2"}));
    EXPECT_EQ(wheel.selectedRowInComponent(1), 1);
}

TEST(PickerViewTest, DragsWheelNotchesAndTapsTurnTheComponentUnderThem)
{
    Rows rows;
    rows.components = {{"a", "b", "c", "d", "e", "f"}, {"1", "2", "3"}};
    PickerView wheel;
    wheel.setDataSource(&rows);
    wheel.setDelegate(&rows);
    wheel.resize(320, 216); // two components of 32-point rows, the band at y 108

    sendMouse(wheel, QEvent::MouseButtonPress, {80, 108});
    sendMouse(wheel, QEvent::MouseMove, {80, 60});
    sendMouse(wheel, QEvent::MouseMove, {80, 44}); // two rows up
    sendMouse(wheel, QEvent::MouseButtonRelease, {80, 44});

    QWheelEvent notch({240, 108}, wheel.mapToGlobal(QPointF(240, 108)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&wheel, &notch);

    sendMouse(wheel, QEvent::MouseButtonPress, {80, 140}); // the row just below the band
    sendMouse(wheel, QEvent::MouseButtonRelease, {80, 140});

    EXPECT_EQ(rows.selections, (QStringList{"0:c", "1:2", "0:d"}));
}

TEST(PickerViewTest, ReloadKeepsSelectionsThatStillFit)
{
    Rows rows;
    PickerView wheel;
    wheel.setDataSource(&rows);
    wheel.setDelegate(&rows);
    wheel.selectRow(3, 0);
    rows.components[0] = {"Only Once", "Daily"};
    wheel.reloadComponent(0);
    EXPECT_EQ(wheel.selectedRowInComponent(0), 1);

    rows.components[0].clear();
    wheel.reloadAllComponents();
    EXPECT_EQ(wheel.selectedRowInComponent(0), -1);
    wheel.spinToRow(0, 0);
    EXPECT_TRUE(rows.selections.isEmpty());
}

TEST(DatePickerTest, ValuesAreHeldWithinTheBounds)
{
    DatePicker picker(DatePicker::Mode::Date);
    QList<QDateTime> told;
    QObject::connect(&picker, &DatePicker::valueChanged, [&told](const QDateTime& date) { told << date; });
    picker.setDate(at(2014, 5, 10));
    picker.setMinimumDate(at(2014, 3, 1));
    picker.setMaximumDate(at(2014, 12, 31, 23, 59));

    picker.setDate(at(2013, 1, 1)); // from code: clamped, untold
    EXPECT_EQ(picker.date(), at(2014, 3, 1));
    picker.spinToDate(at(2015, 6, 1)); // past the maximum: springs back to it
    EXPECT_EQ(picker.date(), at(2014, 12, 31, 23, 59));
    picker.spinToDate(at(2014, 7, 4));
    EXPECT_EQ(told, (QList<QDateTime>{at(2014, 12, 31, 23, 59), at(2014, 7, 4)}));

    // A new bound moves the value inside it without an event; a cleared one frees it.
    picker.setMaximumDate(at(2014, 6, 30));
    EXPECT_EQ(picker.date(), at(2014, 6, 30));
    picker.setMaximumDate(QDateTime());
    picker.spinToDate(at(2030, 1, 1));
    EXPECT_EQ(picker.date(), at(2030, 1, 1));
    EXPECT_EQ(told.size(), 3);
}

TEST(DatePickerTest, TurningOneWheelChangesOnlyItsPart)
{
    DatePicker picker(DatePicker::Mode::Date);
    picker.setMinimumDate(at(2014, 1, 1));
    picker.setDate(at(2014, 1, 31, 9, 30));
    PickerView* wheels = picker.wheels();
    ASSERT_EQ(wheels->numberOfComponents(), 3); // month, day, year

    wheels->spinToRow(1, 0); // February has no 31st: its last day
    EXPECT_EQ(picker.date(), at(2014, 2, 28, 9, 30));
    wheels->spinToRow(2, 2); // 2016, a leap year: still the 28th
    EXPECT_EQ(picker.date(), at(2016, 2, 28, 9, 30));
    wheels->spinToRow(0, 0); // January 2016 stays above the minimum
    EXPECT_EQ(picker.date(), at(2016, 1, 28, 9, 30));

    picker.setDatePickerMode(DatePicker::Mode::Time); // hour, minute, AM/PM in this locale
    ASSERT_EQ(wheels->numberOfComponents(), 3);
    wheels->spinToRow(1, 2); // PM
    wheels->spinToRow(44, 1);
    EXPECT_EQ(picker.date(), at(2016, 1, 28, 21, 44));

    picker.setDatePickerMode(DatePicker::Mode::DateAndTime);
    ASSERT_EQ(wheels->numberOfComponents(), 4);
    wheels->spinToRow(0, 0); // the first day offered is the minimum's
    EXPECT_EQ(picker.date(), at(2014, 1, 1, 21, 44));
    wheels->spinToRow(11, 1); // 12 o'clock in the PM half is noon
    EXPECT_EQ(picker.date(), at(2014, 1, 1, 12, 44));
}

// The wheels keep the clock time of the value; a day on which that time does
// not exist keeps its day, never falling to the earliest date.
TEST(DatePickerTest, ADayWithoutTheClockTimeKeepsItsDay)
{
    struct Case
    {
        const char* zone;
        QDate from;
        QTime time;
        int day;
        QDate expectedDay;
        QTime expectedTime;
    };
    const Case cases[] = {
        {"America/New_York", QDate(2026, 3, 20), QTime(2, 30), 8, QDate(2026, 3, 8), QTime(3, 0)},
        {"America/Sao_Paulo", QDate(2018, 11, 20), QTime(0, 30), 4, QDate(2018, 11, 4), QTime(1, 0)},
        {"Pacific/Apia", QDate(2011, 12, 20), QTime(9, 15), 30, QDate(2011, 12, 31), QTime(0, 0)},
    };
    for (const Case& c : cases) {
        LocalZone zone(c.zone);
        SCOPED_TRACE(c.zone);
        DatePicker picker(DatePicker::Mode::Date);
        picker.resize(320, 216);
        picker.show(); // lays the wheels out
        picker.setDate(QDateTime(c.from, c.time));
        QList<QDateTime> told;
        QObject::connect(&picker, &DatePicker::valueChanged, [&told](const QDateTime& date) { told << date; });
        turnTheDayWheelTo(&picker, c.day);

        EXPECT_TRUE(picker.date().isValid());
        EXPECT_EQ(picker.date().date(), c.expectedDay);
        EXPECT_EQ(picker.date().time(), c.expectedTime);
        EXPECT_EQ(told, QList<QDateTime>{picker.date()});
    }
}

TEST(SegmentedControlTest, NoneSelectedUntilTappedAndOnlyTapsAreTold)
{
    SegmentedControl type({"Expense", "Income", "Transfer"});
    QList<int> told;
    QObject::connect(&type, &SegmentedControl::valueChanged, [&told](int index) { told << index; });
    EXPECT_EQ(type.selectedSegmentIndex(), SegmentedControl::noSegment);

    type.tapSegment(2);
    type.tapSegment(2); // already selected
    type.tapSegment(5); // no such segment
    type.setSelectedSegmentIndex(0);
    EXPECT_EQ(told, (QList<int>{2}));
    EXPECT_EQ(type.selectedSegmentIndex(), 0);

    type.setSelectedSegmentIndex(-1);
    EXPECT_EQ(type.selectedSegmentIndex(), SegmentedControl::noSegment);
    type.setSelectedSegmentIndex(7);
    EXPECT_EQ(type.selectedSegmentIndex(), SegmentedControl::noSegment);

    type.setSelectedSegmentIndex(1);
    type.insertSegmentWithTitle("All", 0); // the selection stays on "Income"
    EXPECT_EQ(type.titleForSegmentAtIndex(type.selectedSegmentIndex()), "Income");
    type.setEnabled(false);
    type.tapSegment(0);
    EXPECT_EQ(told.size(), 1);
}
