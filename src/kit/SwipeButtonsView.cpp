/*
 * Lays out, paints and hit-tests a strip of action buttons. No positions are stored: painting and
 * taps both take them from buttonRect, so a button is hit where it is drawn.
 */
#include "kit/SwipeButtonsView.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

constexpr int padding = 15;
constexpr int minimumButtonWidth = 74;

QFont buttonFont()
{
    return Fonts::system(15);
}

} // namespace

SwipeButtonsView::SwipeButtonsView(const QList<TableViewRowAction>& actions, QWidget* parent)
    : QWidget(parent)
    , m_actions(actions)
{
    // Keeps mouse events on the buttons from travelling on to the parent widgets.
    setAttribute(Qt::WA_NoMousePropagation);
}

int SwipeButtonsView::buttonWidth(int index) const
{
    const QFontMetrics metrics(buttonFont());
    // A title 30 wide needs 60 with its padding and gets the minimum, 74; one 60 wide gets 90.
    return std::max(minimumButtonWidth, metrics.horizontalAdvance(m_actions[index].title) + 2 * padding);
}

int SwipeButtonsView::preferredWidth() const
{
    int width = 0;
    for (int i = 0; i < m_actions.size(); ++i)
        width += buttonWidth(i);
    return width;
}

QRect SwipeButtonsView::buttonRect(int index) const
{
    // Walks leftwards from the right edge: with widths 74 and 90 in a view 164 wide, button 0
    // starts at 90 and button 1 at 0.
    int right = width();
    for (int i = 0; i < index; ++i)
        right -= buttonWidth(i);
    return QRect(right - buttonWidth(index), 0, buttonWidth(index), height());
}

void SwipeButtonsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(buttonFont());
    for (int i = 0; i < m_actions.size(); ++i) {
        const QRect box = buttonRect(i);
        painter.fillRect(box, m_actions[i].backgroundColor());
        painter.setPen(Palette::textOnColour);
        painter.drawText(box, Qt::AlignCenter, m_actions[i].title);
    }
}

void SwipeButtonsView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void SwipeButtonsView::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < m_actions.size(); ++i) {
        if (buttonRect(i).contains(event->position().toPoint()) && m_handler) {
            m_handler(i);
            return;
        }
    }
}
