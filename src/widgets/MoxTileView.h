#pragma once

#include <QWidget>

#include "kit/FittedText.h"
#include "services/CalendarMarks.h"
#include "services/MoxDate.h"

class MoneyFormatter;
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
    // A day's sum fitted to a bar of this width: the whole money text where
    // it fits at a legible size, taking a smaller size down to that one;
    // where it does not (millions in a phone's tile), three significant
    // digits in the unit of the sum's size ("$1.25M", "$10.0M"), the same
    // on every tile and in every currency, without the currency symbol where
    // that leaves too little room (MoneyFormatter::formatInUnits).
    static FittedText fittedSum(const MoneyFormatter& money, Money sum, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString backgroundImage() const;
    void drawSums(QPainter& p) const;

    const ZVNormalClass* m_zvnc;
    bool m_selected = false;
    bool m_highlighted = false;
};
