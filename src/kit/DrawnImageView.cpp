/*
 * Stores an image name, asks for a repaint only when that name changes, and paints nothing while
 * it is empty.
 */
#include "kit/DrawnImageView.h"

#include <QPainter>

#include "kit/Images.h"

DrawnImageView::DrawnImageView(QWidget* parent)
    : QWidget(parent)
{
}

void DrawnImageView::setImageName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    update();
}

void DrawnImageView::paintEvent(QPaintEvent*)
{
    if (m_name.isEmpty())
        return;
    QPainter painter(this);
    Images::draw(painter, m_name, rect());
}
