/*
 * Paints equal slots and reports the one in which the mouse is released. A tap only emits its
 * index; the highlight moves when setSelectedIndex is called.
 */
#include "kit/TabBar.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

TabBar::TabBar(QWidget* parent)
    : QWidget(parent)
{
    resize(320, barHeight);
}

void TabBar::setTitles(const QStringList& titles)
{
    m_titles = titles;
    update();
}

void TabBar::setSelectedIndex(int index)
{
    // The index is stored unchecked; one that matches no title, such as -1, lights no slot.
    m_selected = index;
    update();
}

void TabBar::setBackgroundImage(const QPixmap& image)
{
    m_background = image;
    update();
}

QRect TabBar::slot(int index) const
{
    const int count = qMax(1, int(m_titles.size()));
    // Both edges are rounded from the full width, so slots meet without gaps: 3 tabs in 320 have
    // edges at 0, 106, 213 and 320.
    const int left = width() * index / count;
    const int right = width() * (index + 1) / count;
    return QRect(left, 0, right - left, height());
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(rect(), m_background.isNull() ? Images::named(QStringLiteral("tabbar.png")) : m_background);
    p.setFont(Fonts::bold(11));
    for (int i = 0; i < m_titles.size(); ++i) {
        const QRect area = slot(i).adjusted(2, 3, -2, -3);
        if (i == m_selected)
            p.fillRect(area, Palette::glow);
        p.setPen(i == m_selected ? Palette::textOnColour : Palette::idleText);
        p.drawText(area, Qt::AlignCenter, m_titles.at(i));
    }
}

void TabBar::mouseReleaseEvent(QMouseEvent* event)
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (slot(i).contains(event->position().toPoint())) {
            emit tapped(i);
            return;
        }
    }
}
