#include "settings/VRSplitCornersView.h"

#include <QPainter>

VRSplitCornersView::VRSplitCornersView(VRSplitViewController* splitViewController, QWidget* parent)
    : QWidget(parent)
    , splitViewController(splitViewController)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void VRSplitCornersView::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    update();
}

void VRSplitCornersView::setCornersPosition(Position position)
{
    if (position == m_cornersPosition)
        return;
    m_cornersPosition = position;
    update();
}

void VRSplitCornersView::setCornerBackgroundColor(const QColor& color)
{
    if (color == m_cornerBackgroundColor)
        return;
    m_cornerBackgroundColor = color;
    update();
}

// Drawn for the top; the bottom is the same mirrored top to bottom. Each
// wedge lies between the view's outer edge, the line x = r (or W - r) and the
// quarter circle about the point on the side edge one radius down.
QPainterPath VRSplitCornersView::cornersPath() const
{
    QPainterPath path;
    const double r = m_cornerRadius;
    if (r <= 0)
        return path;
    const double w = width();
    path.moveTo(0, 0);
    path.lineTo(r, 0);
    path.lineTo(r, r);
    path.arcTo(QRectF(-r, 0, 2 * r, 2 * r), 0, 90);
    path.closeSubpath();
    path.moveTo(w, 0);
    path.lineTo(w - r, 0);
    path.lineTo(w - r, r);
    path.arcTo(QRectF(w - r, 0, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    if (m_cornersPosition == Bottom)
        return QTransform(1, 0, 0, -1, 0, height()).map(path);
    return path;
}

void VRSplitCornersView::paintEvent(QPaintEvent*)
{
    const QPainterPath path = cornersPath();
    if (path.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, m_cornerBackgroundColor);
}
