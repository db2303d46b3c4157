#pragma once

#include <QLineF>
#include <QList>
#include <QPen>
#include <QRectF>

class QPainter;

// The rules a report page has drawn but not yet handed to the PDF writer.
// The writer writes the pen again whenever it changes, and a report of
// thousands of rows alternates text and rule on each of them; held here, the
// rules of one pen go out one after another, at the same places. Nothing is
// drawn over a held rule that it overlaps before the rule is written, so
// what lies on top stays on top.
class PendingInk
{
public:
    explicit PendingInk(QPainter& painter) : m_painter(painter) {}

    void addRule(const QLineF& line, const QPen& pen);
    // Before anything else is drawn over `area`, writes the rules under it.
    void writeUnder(const QRectF& area);
    // Writes every rule held (at the end of a page).
    void write();

private:
    QPainter& m_painter;
    QPen m_pen;
    QList<QLineF> m_rules;
    QList<QRectF> m_areas;
};
