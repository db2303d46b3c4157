/*
 * Paints a plain page with lines at table row spacing.
 */
#include "screens/EmptyListView.h"

#include <QPainter>

#include "kit/Palette.h"

namespace {
constexpr int kLineInset = 15;
const QColor kRowLine = Palette::emptyRowLine;
} // namespace

EmptyListView::EmptyListView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::surface);
    setPalette(palette);
}

void EmptyListView::setShowsRowLines(bool shows)
{
    m_showsRowLines = shows;
    update();
}

void EmptyListView::paintEvent(QPaintEvent*)
{
    if (!m_showsRowLines)
        return;
    QPainter p(this);
    p.setPen(kRowLine);
    // Each line lies on the last pixel of its row, at y 43, 87, 131 and so on; a view of 44 pixels
    // or less gets none.
    for (int y = rowHeight; y < height(); y += rowHeight)
        p.drawLine(kLineInset, y - 1, width(), y - 1);
}
