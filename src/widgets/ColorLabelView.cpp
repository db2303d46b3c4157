/*
 * Builds a fixed-size row holding one bold label that covers it, left-aligned and centred
 * vertically.
 */
#include "widgets/ColorLabelView.h"

#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Palette.h"

ColorLabelView::ColorLabelView(const QRect& /*frame*/, QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, viewWidth(), viewHeight());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(false);

    colorLabel = new QLabel(this);
    colorLabel->setGeometry(0, 0, viewWidth(), viewHeight());
    colorLabel->setFont(Fonts::bold(17));
    colorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = colorLabel->palette();
    // A QLabel draws its text in the WindowText role; the palette is a copy, so it is set back.
    palette.setColor(QPalette::WindowText, Palette::colorLabelText);
    colorLabel->setPalette(palette);
}
