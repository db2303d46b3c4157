#include "widgets/UICustomSwitch.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <cmath>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "widgets/WidgetArtwork.h"

namespace {

QLabel* endLabel(const QString& text, const QColor& color, const QRect& frame, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

UICustomSwitch::UICustomSwitch(const QRect& frame, QWidget* parent) : QWidget(parent)
{
    setGeometry(frame);
    awakeFromNib();
}

void UICustomSwitch::awakeFromNib()
{
    setAutoFillBackground(false);
    thumbImage = WidgetArtwork::named(QStringLiteral("switchThumb.png"));
    onTrackImage = WidgetArtwork::named(QStringLiteral("switchBlueBg.png"));
    offTrackImage = WidgetArtwork::named(QStringLiteral("switchOffPlain.png"));

    animation = new QVariantAnimation(this);
    animation->setDuration(200);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setSliderValue(value.toDouble()); });

    // The labels slide with the thumb inside the switch's own frame, which
    // cuts them off at its border.
    clippingView = new QWidget(this);
    clippingView->setAttribute(Qt::WA_TransparentForMouseEvents);
    leftLabel = endLabel(QStringLiteral("YES"), Palette::textOnColour, QRect(), clippingView);
    rightLabel = endLabel(QStringLiteral("NO"), Palette::switchOffText, QRect(), clippingView);
    layoutSubviews();
}

void UICustomSwitch::setOn(bool on)
{
    setOn(on, false);
}

void UICustomSwitch::setOn(bool on, bool animated)
{
    this->on = on;
    const double target = on ? 1 : 0;
    animation->stop();
    if (!animated) {
        setSliderValue(target);
        return;
    }
    animation->setStartValue(sliderValue);
    animation->setEndValue(target);
    animation->start();
}

void UICustomSwitch::setSliderValue(double value)
{
    sliderValue = value;
    layoutSubviews();
    update();
}

double UICustomSwitch::thumbWidth() const
{
    return thumbImage.deviceIndependentSize().width();
}

double UICustomSwitch::travel() const
{
    return width() - thumbWidth();
}

QRectF UICustomSwitch::thumbFrame() const
{
    return QRectF(travel() * sliderValue, 0, thumbWidth(), height());
}

void UICustomSwitch::layoutSubviews()
{
    clippingView->setGeometry(rect());
    clippingView->raise();
    // Each label fills the track beside the thumb: "YES" left of it, "NO" right of it.
    const double w = width();
    const double d = travel();
    const int labelWidth = int(d);
    leftLabel->setGeometry(int(std::trunc(d * sliderValue - d)), 0, labelWidth, height());
    rightLabel->setGeometry(int(std::trunc(w + d * sliderValue - d)), 0, labelWidth, height());
}

void UICustomSwitch::resizeEvent(QResizeEvent*)
{
    layoutSubviews();
}

void UICustomSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF thumb = thumbFrame();
    // The track is blue left of the thumb and plain right of it. The split
    // crosses the thumb as it moves, so that at either end the track around
    // the thumb's rounded corners is all of one colour.
    const double split = thumb.left() + thumb.width() * sliderValue;
    painter.drawPixmap(rect(), offTrackImage);
    painter.setClipRect(QRectF(0, 0, split, height()));
    painter.drawPixmap(rect(), onTrackImage);
    painter.setClipping(false);
    painter.drawPixmap(thumb, thumbImage, thumbImage.rect());
}

void UICustomSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    animation->stop();
    on = !on;
    tracking = thumbFrame().contains(event->position());
    grabOffset = event->position().x() - thumbFrame().x();
}

void UICustomSwitch::mouseMoveEvent(QMouseEvent* event)
{
    if (tracking && travel() > 0)
        setSliderValue(std::clamp((event->position().x() - grabOffset) / travel(), 0.0, 1.0));
}

void UICustomSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Wherever a drag let go, the thumb goes to the end of the state chosen
    // at touch-down, so every touch ends with one changed value.
    tracking = false;
    setOn(on, true);
    emit valueChanged();
}
