#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include "services/MoxDate.h"

// The month a calendar shows and the days of its grid: the month's own days,
// and the days of the month before and after that share its first and last
// week rows, so that the three lists fill whole weeks (28, 35 or 42 days).
// Weeks start on the locale's first weekday. Widget-free: the overview's day
// picker and the bill screens of both devices show it through MoxView.
class MoxLogic
{
public:
    // On the current month.
    explicit MoxLogic(Qt::DayOfWeek firstWeekday = QLocale().firstDayOfWeek());

    Qt::DayOfWeek firstWeekday() const { return m_firstWeekday; }
    // 1 for the week's first day to 7 for its last.
    int weekdayOrdinal(const QDate& day) const;

    // The month's first day at 00:00:00, and its first and last day as dates.
    QDateTime baseDate() const { return m_baseDate; }
    QDateTime fromDate() const { return daysInSelectedMonth.first().NSDate(); }
    QDateTime toDate() const { return daysInSelectedMonth.last().NSDate(); }
    // "MMMM yyyy", the month's full name and year.
    QString selectedMonthNameAndYear() const;

    // `date`'s month (callers pass a month's first day).
    void moveToMonthForDate(const QDate& date);
    void retreatToPreviousMonth();
    void advanceToFollowingMonth();
    void moveToTodaysMonth();

    QList<MoxDate> daysInFinalWeekOfPreviousMonth;
    QList<MoxDate> daysInSelectedMonth;
    QList<MoxDate> daysInFirstWeekOfFollowingMonth;
    // The three lists in grid order.
    QList<MoxDate> visibleDays() const;

    bool isIpadShow = false; // the owner's device; the model does not read it

private:
    void recalculateVisibleDays();

    Qt::DayOfWeek m_firstWeekday;
    QDateTime m_baseDate;
};
