#include "settings/ipad_CurrencyCell.h"

#include "kit/Palette.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>

ipad_CurrencyCell::ipad_CurrencyCell(const QString& reuseIdentifier, QWidget* parent)
    : CurrencyCell(reuseIdentifier, Palette::rowTextLight, parent)
{
    setBackgroundColor(Qt::transparent);
    bgImageView = new QLabel(this);
    bgImageView->setGeometry(0, 0, 540, 50);
    bgImageView->lower();
    // The content area narrows for the chosen row's tick.
    contentView()->installEventFilter(this);
}

bool ipad_CurrencyCell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentView() && event->type() == QEvent::Resize)
        layoutName();
    return CurrencyCell::eventFilter(watched, event);
}

// The name runs to the content area's end, short of the tick, with a gap.
void ipad_CurrencyCell::layoutName()
{
    constexpr int kEndGap = 8;
    const QRect frame = nameFrame();
    const int end = contentView()->geometry().right() + 1 - kEndGap;
    nameLabel->setGeometry(frame.left(), frame.top(), std::max(0, end - frame.left()), frame.height());
    showName();
}

// The symbol keeps its frame whatever the row's width; the name takes the
// row's width.
void ipad_CurrencyCell::resizeEvent(QResizeEvent* event)
{
    CurrencyCell::resizeEvent(event);
    symbolLabel->setGeometry(symbolFrame());
    layoutName();
    bgImageView->setGeometry(0, 0, 540, 50);
}
