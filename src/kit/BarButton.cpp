/*
 * Draws a button either as a bare image or as text on a rounded plate. The two factories set the
 * content and then the size, and both sizeHint() and paintEvent() choose the form by whether the
 * image is null.
 */
#include "kit/BarButton.h"

#include <QFontMetrics>
#include <QPainter>

#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"

namespace {
constexpr int textButtonHeight = 30;
constexpr int textPadding = 10;
} // namespace

BarButton::BarButton(QWidget* parent)
    : QAbstractButton(parent)
{
    // A click leaves the keyboard focus where it was, for example in a text field being edited.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

BarButton* BarButton::withImage(const QString& imageName, QWidget* parent)
{
    auto* button = new BarButton(parent);
    button->m_imageName = imageName;
    button->m_image = Images::named(imageName);
    button->resize(button->sizeHint());
    return button;
}

BarButton* BarButton::withText(const QString& text, QWidget* parent)
{
    auto* button = new BarButton(parent);
    button->setText(text);
    button->setFont(Fonts::bold(12));
    // Follows the text and the font, because the size hint is measured from both.
    button->resize(button->sizeHint());
    return button;
}

QSize BarButton::sizeHint() const
{
    // A pixmap 48 pixels wide with a device pixel ratio of 2 gives a width of 24.
    if (!m_image.isNull())
        return m_image.deviceIndependentSize().toSize();
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text());
    return QSize(textWidth + 2 * textPadding, textButtonHeight);
}

void BarButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        p.setOpacity(0.6);
    else if (!isEnabled())
        p.setOpacity(0.4);

    if (!m_image.isNull()) {
        p.drawPixmap(rect(), m_image);
        return;
    }
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // widget.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Palette::barButtonText);
    p.setBrush(Palette::barButton);
    p.drawRoundedRect(plate, 5, 5);
    p.setPen(Palette::textOnColour);
    p.drawText(rect(), Qt::AlignCenter, text());
}
