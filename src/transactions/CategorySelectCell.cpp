/*
 * Shows a category as a picture and a bold name over a background that tells whether the row is
 * chosen. The constructor places the widgets once; showChosenBackground() then stores the state
 * and asks for a repaint, and paintEvent() reads it.
 */
#include "transactions/CategorySelectCell.h"

#include <QLabel>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Images.h"

CategorySelectCell::CategorySelectCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(SelectionStyle::None);
    headImageView = new QLabel(contentView());
    headImageView->setScaledContents(true);
    headImageView->setGeometry(40, 6, 32, 32);
    nameLabel = new QLabel(contentView());
    nameLabel->setGeometry(90, 0, 220, 44);
    nameLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    nameLabel->setStyleSheet(QStringLiteral("color: rgb(220, 220, 220); background: transparent;"));
}

void CategorySelectCell::showChosenBackground(bool chosen)
{
    m_chosen = chosen;
    m_installed = true;
    update();
}

void CategorySelectCell::paintEvent(QPaintEvent* event)
{
    // Until showChosenBackground() has been called once, no background picture is drawn.
    if (m_installed) {
        QPainter painter(this);
        painter.drawPixmap(QRect(0, 0, width(), height()),
                           Images::named(m_chosen ? QStringLiteral("ipad_cell_sel_484_44.png")
                                                  : QStringLiteral("ipad_cell_484_44.png")));
    }
    // The base class paints last, so that whatever it draws lies over the picture.
    TableViewCell::paintEvent(event);
}
