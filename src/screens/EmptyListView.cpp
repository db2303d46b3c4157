#include "screens/EmptyListView.h"

#include <QPainter>

namespace {
constexpr int kLineInset = 15;
const QColor kRowLine(224, 226, 230);
} // namespace

EmptyListView::EmptyListView(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void EmptyListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(kRowLine);
    for (int y = rowHeight; y < height(); y += rowHeight)
        p.drawLine(kLineInset, y - 1, width(), y - 1);
}
