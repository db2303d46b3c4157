#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The day the overview shows. It starts on today and moves by the day
// buttons and the calendar. While it is today it stays today: asked again
// after midnight, it moves on to the new day.
class OverviewDay
{
public:
    OverviewDay();

    QDate day() const;
    QDateTime startDate() const; // 00:00:00
    QDateTime endDate() const;   // 23:59:59

    void setDay(const QDate& day);
    void step(int days) { setDay(day().addDays(days)); }

    // "Today"; another day of this year "MMM dd"; of another year its row date
    // (MediumDateStyle::rowDate, "Mar 05, 2025").
    QString title() const;

private:
    QDate m_day;
    bool m_isToday = true;
};
