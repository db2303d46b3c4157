#include "analysis/ipad_CategoryCellDetail.h"

#include <QLabel>

#include "kit/FigureText.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

QLabel* textLabel(QWidget* parent, const QRect& frame, Qt::Alignment alignment, const QColor& color)
{
    auto* label = new QLabel(parent);
    label->setGeometry(frame);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 12));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

} // namespace

ipad_CategoryCellDetail::ipad_CategoryCellDetail(const QString& reuseIdentifier)
    : TableViewCell(CellStyle::Default, reuseIdentifier)
{
    setSelectionStyle(SelectionStyle::None);
    // The page shows through the row.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    QWidget* content = contentView();
    const QColor light = Palette::textOnDark;
    colorLabel = new QLabel(content);
    colorLabel->setGeometry(12, 7, 13, 13);
    nameLabel = textLabel(content, QRect(40, 0, 140, 25), Qt::AlignLeft, light);
    percentLabel = textLabel(content, QRect(180, 0, 90, 25), Qt::AlignRight, light);
    spentLabel = FigureText::keepWhole(textLabel(content, QRect(270, 0, 100, 25), Qt::AlignRight, Palette::rowText));
}

void ipad_CategoryCellDetail::paintEvent(QPaintEvent*)
{
    // Nothing: the labels draw themselves over the page.
}
