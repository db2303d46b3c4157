#include "reports/PendingInk.h"

#include <QPainter>

#include <algorithm>

void PendingInk::addRule(const QLineF& line, const QPen& pen)
{
    if (pen != m_pen)
        write();
    m_pen = pen;
    const qreal reach = pen.widthF() / 2 + 1; // the pen's half width and a pixel of smoothing
    m_rules.append(line);
    m_areas.append(QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach));
}

void PendingInk::writeUnder(const QRectF& area)
{
    if (std::any_of(m_areas.begin(), m_areas.end(), [&](const QRectF& a) { return a.intersects(area); }))
        write();
}

void PendingInk::write()
{
    if (m_rules.isEmpty())
        return;
    m_painter.setPen(m_pen);
    for (const QLineF& line : m_rules) // one stroke each, as drawn: no two merge into one path
        m_painter.drawLine(line);
    m_rules.clear();
    m_areas.clear();
}
