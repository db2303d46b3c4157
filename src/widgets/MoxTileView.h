#pragma once

#include <QWidget>

#include "kit/FittedText.h"
#include "services/CalendarMarks.h"
#include "services/MoxDate.h"

class ZVNormalClass;

// One day of the month calendar, drawn by itself: its background by state
// (today, selected, a day of the month, of an adjacent month), the day
// number, and its marks: the day's expense and income bars with their sums,
// or the icons of the bills due that day.
class MoxTileView : public QWidget
{
    Q_OBJECT
public:
    enum Type { MonthDay = 0, AdjacentDay = 1, Today = 2 };

    MoxTileView(bool isIpadShow, const ZVNormalClass* zvnc, QWidget* parent = nullptr);

    MoxDate date;
    int type = MonthDay;
    bool showOutDate = false; // only the shown month's days draw their number
    bool isTran = true;       // marks: true the day's sums, false bill states
    bool isIpadShow = false;
    CalendarMarks::DayFlow sums;
    CalendarMarks::BillStates states;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHighlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);
    bool isAdjacent() const { return type == AdjacentDay; }

    // No day, nothing marked, not selected (the mode and device stay).
    void reset();
    // The icons a bill-mode tile draws, in order.
    QStringList billIcons() const;
    // A day's sum fitted to a bar of this width: a long sum takes a smaller
    // size, down to one that stays legible, and only a sum in the millions
    // goes smaller still; it is never shortened.
    static FittedText fittedSum(const QString& money, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString backgroundImage() const;
    void drawSums(QPainter& p) const;

    const ZVNormalClass* m_zvnc;
    bool m_selected = false;
    bool m_highlighted = false;
};
