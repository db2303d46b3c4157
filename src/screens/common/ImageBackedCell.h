#pragma once

#include <QPixmap>
#include <QRect>

#include "kit/TableViewCell.h"

// A table row drawn over a background image (`bgImageView` of the rows): the
// image goes under the row's accessory and edit controls, which the table
// draws, and under the labels the row holds.
class ImageBackedCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit ImageBackedCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QPixmap backgroundImage() const { return m_background; }
    // An empty frame covers the whole row.
    void setBackgroundImage(const QPixmap& image, const QRect& frame = QRect());

protected:
    void drawContent(QPainter& painter, const QRect& contentRect) override;

private:
    QPixmap m_background;
    QRect m_frame;
};
