/*
 * Paints a pixmap across the row and then lets the base cell draw its content on top. The cell's
 * own background is transparent and it has no selection style.
 */
#include "screens/common/ImageBackedCell.h"

#include <QPainter>

ImageBackedCell::ImageBackedCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
}

void ImageBackedCell::setBackgroundImage(const QPixmap& image, const QRect& frame)
{
    m_background = image;
    m_frame = frame;
    update();
}

void ImageBackedCell::drawContent(QPainter& painter, const QRect& contentRect)
{
    // A null image is skipped; otherwise it is scaled to its frame.
    if (!m_background.isNull())
        painter.drawPixmap(m_frame.isEmpty() ? rect() : m_frame, m_background);
    TableViewCell::drawContent(painter, contentRect);
}
