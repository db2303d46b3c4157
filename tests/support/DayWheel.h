#pragma once

#include <QCoreApplication>
#include <QWheelEvent>

#include "kit/DatePicker.h"
#include "kit/PickerView.h"

// A person turning the mouse wheel over a date wheel's day column (month,
// day, year: the day's 56 points before the year's 84) until it shows `day`.
// As with a table, the turn goes to the wheels themselves rather than up
// through the window.
inline void turnTheDayWheelTo(DatePicker* picker, int day)
{
    PickerView* wheels = picker->wheels();
    const QPointF overTheDays(wheels->width() - 8 - 84 - 4 - 28, wheels->height() / 2.0);
    const int notches = wheels->selectedRowInComponent(1) - (day - 1);
    QWheelEvent turn(overTheDays, wheels->mapToGlobal(overTheDays), {}, {0, 120 * notches}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(wheels, &turn);
}
