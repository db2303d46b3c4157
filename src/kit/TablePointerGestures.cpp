/*
 * Follows one press until its release. The press stores the point, the scroll offset and the row,
 * and starts a reorder at once if it lands on the grip of a row being edited; otherwise the first
 * move past the threshold settles on a swipe or a scroll. That choice holds until the release,
 * which opens or closes the swipe, drops the row, or treats a press that never settled as a tap.
 */
#include "kit/TablePointerGestures.h"

#include "kit/TableView.h"
#include "kit/TableViewCell.h"

namespace {

constexpr int dragThreshold = 8;
// A swipe has to end more than this far left of the press: 31 pixels open the buttons, 30 close
// them.
constexpr int swipeOpenDistance = 30;

} // namespace

TablePointerGestures::TablePointerGestures(TableView* table)
    : m_table(table)
{
}

void TablePointerGestures::press(const QPoint& point)
{
    m_pressPoint = point;
    m_pressOffset = m_table->contentOffset();
    m_pressedRow = m_table->indexPathForRowAtPoint(point);
    m_gesture = Gesture::Undecided;
    TableViewCell* cell = m_table->cellForRowAtIndexPath(m_pressedRow);
    if (m_table->isEditing() && cell
        && cell->partAt(cell->mapFrom(m_table->viewport(), point)) == TableViewCell::Part::ReorderControl)
        m_gesture = Gesture::Reorder;
}

void TablePointerGestures::move(const QPoint& point)
{
    const QPoint delta = point - m_pressPoint;
    if (m_gesture == Gesture::Undecided) {
        // The sideways part must be strictly larger: a move of (-12, 10) is a swipe, one of (-12,
        // 12) a scroll.
        if (std::abs(delta.x()) > dragThreshold && std::abs(delta.x()) > std::abs(delta.y()) && !m_table->isEditing()) {
            m_gesture = Gesture::Swipe;
        } else if (std::abs(delta.y()) > dragThreshold) {
            m_gesture = Gesture::Scroll;
            m_table->closeSwipe();
        }
    }
    // Counted from the offset at the press, so steps do not add up: pressed at offset 100 and
    // dragged 30 up, the table stands at 130.
    if (m_gesture == Gesture::Scroll)
        m_table->setContentOffset(m_pressOffset - delta.y());
    if (m_gesture == Gesture::Reorder) {
        // The row follows the pointer until it is dropped.
        if (TableViewCell* cell = m_table->cellForRowAtIndexPath(m_pressedRow)) {
            cell->move(0, m_table->rectForRowAtIndexPath(m_pressedRow).top() - m_table->contentOffset() + delta.y());
            cell->raise();
        }
    }
}

void TablePointerGestures::release(const QPoint& point)
{
    // The state is cleared before the table acts, so a move arriving meanwhile does nothing.
    const Gesture gesture = m_gesture;
    m_gesture = Gesture::None;
    switch (gesture) {
    case Gesture::Undecided:
        tap(point);
        break;
    case Gesture::Swipe:
        if (point.x() - m_pressPoint.x() < -swipeOpenDistance)
            m_table->swipeRow(m_pressedRow);
        else
            m_table->closeSwipe();
        break;
    case Gesture::Reorder: {
        IndexPath to = m_table->indexPathForRowAtPoint(point);
        // A drop on a header or footer finds no row either and is treated the same. The row number
        // is one past the last, which dragRow brings back into range.
        if (!to.isValid()) // below the rows: the end of its own section
            to = IndexPath{m_pressedRow.section, m_table->numberOfRowsInSection(m_pressedRow.section)};
        m_table->dragRow(m_pressedRow, to);
        break;
    }
    case Gesture::None:
    case Gesture::Scroll:
        break;
    }
}

void TablePointerGestures::tap(const QPoint& point)
{
    const IndexPath row = m_table->indexPathForRowAtPoint(point);
    TableViewCell* cell = m_table->cellForRowAtIndexPath(row);
    if (!cell || m_table->swipedRow().isValid()) {
        m_table->closeSwipe(); // a tap beside open swipe buttons only closes them
        return;
    }
    switch (cell->partAt(cell->mapFrom(m_table->viewport(), point))) {
    case TableViewCell::Part::Accessory:
        m_table->tapAccessory(row);
        break;
    case TableViewCell::Part::EditingControl:
        m_table->tapEditingControl(row);
        break;
    case TableViewCell::Part::ReorderControl:
        break;
    case TableViewCell::Part::Content:
        m_table->tapRow(row);
        break;
    }
}
