/*
 * Shows a button as one pixmap per state. setImage fetches each pixmap from Images once and keeps
 * it; paintEvent asks shownState which one applies. The setters only call update(), so the new
 * look appears at the next paint event.
 */
#include "kit/ImageButton.h"

#include <QPainter>

#include "kit/Images.h"

ImageButton::ImageButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setImage(const QString& imageName, State state)
{
    m_names.insert(state, imageName);
    m_images.insert(state, Images::named(imageName));
    update();
}

void ImageButton::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QSize ImageButton::sizeHint() const
{
    // The normal image alone decides the size, so a state change never moves the layout; without
    // one the hint is 0 x 0.
    return m_images.value(State::Normal).deviceIndependentSize().toSize();
}

ImageButton::State ImageButton::shownState() const
{
    // Pressed outranks selected, and a state without an image falls through to the next test.
    if (isDown() && m_images.contains(State::Highlighted))
        return State::Highlighted;
    if (m_selected && m_images.contains(State::Selected))
        return State::Selected;
    return State::Normal;
}

void ImageButton::paintEvent(QPaintEvent*)
{
    const QPixmap image = m_images.value(shownState());
    if (image.isNull())
        return;
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.4);
    const QSize size = image.deviceIndependentSize().toSize();
    // A 30 x 30 image in a 44 x 44 button lands at (7, 7); a larger image gets a negative corner
    // and is cut evenly.
    p.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size), image);
}
