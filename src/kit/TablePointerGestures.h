#pragma once

#include <QPoint>

#include "kit/IndexPath.h"

class TableView;

// Turns presses, drags and releases on a table's rows into what the user
// meant: a tap (on the row, its accessory or its edit control), a vertical
// drag that scrolls, a leftward swipe that uncovers the row's buttons, a drag
// by the grip that moves the row. It acts only through the table's user
// operations, the same ones tests call.
class TablePointerGestures
{
public:
    explicit TablePointerGestures(TableView* table);

    // Points in the table's viewport.
    void press(const QPoint& point);
    void move(const QPoint& point);
    void release(const QPoint& point);

private:
    enum class Gesture { None, Undecided, Scroll, Swipe, Reorder };

    void tap(const QPoint& point);

    TableView* m_table;
    Gesture m_gesture = Gesture::None;
    QPoint m_pressPoint;
    int m_pressOffset = 0;
    IndexPath m_pressedRow;
};
