#pragma once

#include <QDateTime>
#include <QString>

// The period the phone's spending tab shows: this week, month or year, stepped
// back and forth, or a custom range of whole days.
class SpendingPeriod
{
public:
    enum Type { Week = 1, Month = 2, Year = 3, Custom = 4 };

    // This month, from its first second to its last.
    SpendingPeriod();

    int dateType() const { return m_type; }
    QDateTime startDate() const { return m_start; }
    QDateTime endDate() const { return m_end; }

    // The current week, month or year (types 1 to 3); any other type keeps the
    // dates and becomes custom.
    void choose(int type);
    // Moves by one week, month or year (negative: back). The end follows from
    // the new start, so March stepped back ends on February's last day. A
    // custom range does not step.
    void step(int direction);
    // A custom range from the first second of `from`'s day to the last of
    // `to`'s day. Answers the alert text that refuses it, else "" and takes it.
    QString chooseCustom(const QDateTime& from, const QDateTime& to);

    // "Dec 06 ~ Dec 12", "Dec 2026", "2026" or "Dec 01, 2026 ~ Dec 24, 2026".
    QString caption() const;
    // The period button's title and image for a type.
    static QString buttonTitle(int type);
    static QString buttonImage(int type);

private:
    int m_type = Month;
    QDateTime m_start;
    QDateTime m_end;
};
