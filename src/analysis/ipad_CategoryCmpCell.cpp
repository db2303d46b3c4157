#include "analysis/ipad_CategoryCmpCell.h"

#include <QLabel>
#include <QPainter>

#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

QLabel* rowLabel(QWidget* parent, const QRect& frame, Qt::Alignment alignment)
{
    // A name longer than its box shrinks and then ends in "…", never cut.
    auto* label = new FittingLabel(QString(), parent);
    label->setGeometry(frame);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 10));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Palette::css(Palette::compareText)));
    return label;
}

} // namespace

ipad_CategoryCmpCell::ipad_CategoryCmpCell(const QString& reuseIdentifier, QWidget* parent)
    : TableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Palette::surface);
    nameLabel = rowLabel(contentView(), QRect(10, 0, 100, 30), Qt::AlignLeft);
    amount1Label = FigureText::keepWhole(rowLabel(contentView(), QRect(110, 0, 70, 30), Qt::AlignLeft));
    amount2Label = FigureText::keepWhole(rowLabel(contentView(), QRect(180, 0, 70, 30), Qt::AlignLeft));
    diffAmountLabel = FigureText::keepWhole(rowLabel(contentView(), QRect(250, 0, 60, 30), Qt::AlignRight));
}

void ipad_CategoryCmpCell::paintEvent(QPaintEvent*)
{
    // The table's own white and no separator: the labels are all the row shows.
    QPainter(this).fillRect(rect(), backgroundColor());
}
