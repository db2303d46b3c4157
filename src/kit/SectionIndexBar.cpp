/*
 * Draws a column of entries and turns a press or drag into the index of the entry at that height.
 * Painting and hit testing share entriesRect, so the two agree on where the column lies. The last
 * reported index is remembered, which keeps a drag within one entry from calling the handler
 * again.
 */
#include "kit/SectionIndexBar.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/TableAppearance.h"

namespace {

constexpr int entryHeight = 14;

} // namespace

SectionIndexBar::SectionIndexBar(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoMousePropagation);
}

void SectionIndexBar::setTitles(const QStringList& titles)
{
    m_titles = titles;
    setVisible(!titles.isEmpty());
    update();
}

// With 26 entries, a height of 400 gives rows of 14 starting at 18, and a height of 260 gives rows
// of 10.
QRect SectionIndexBar::entriesRect() const
{
    // Entries shrink to fit a short table; otherwise they sit centred.
    const int each = m_titles.isEmpty() ? entryHeight : std::min(entryHeight, height() / int(m_titles.size()));
    const int total = each * int(m_titles.size());
    return QRect(0, (height() - total) / 2, width(), total);
}

void SectionIndexBar::paintEvent(QPaintEvent*)
{
    if (m_titles.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(Fonts::bold(11));
    painter.setPen(TableAppearance::tint);
    const QRect area = entriesRect();
    const int each = area.height() / int(m_titles.size());
    for (int i = 0; i < m_titles.size(); ++i)
        painter.drawText(QRect(0, area.top() + i * each, width(), each), Qt::AlignCenter, m_titles[i]);
}

void SectionIndexBar::report(const QPoint& point)
{
    const QRect area = entriesRect();
    // More entries than pixels make rows of height 0, and the division below needs a height above
    // 0.
    if (m_titles.isEmpty() || area.height() <= 0)
        return;
    // A drag past either end stays on the first or last entry.
    const int index = std::clamp((point.y() - area.top()) * int(m_titles.size()) / area.height(), 0,
                                 int(m_titles.size()) - 1);
    if (index != m_lastReported && m_handler) {
        m_lastReported = index;
        m_handler(index);
    }
}

void SectionIndexBar::mousePressEvent(QMouseEvent* event)
{
    // No entry has index -1, so a new press reports even the entry reported last.
    m_lastReported = -1;
    report(event->position().toPoint());
}

void SectionIndexBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        report(event->position().toPoint());
}
