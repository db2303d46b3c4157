#include "analysis/ipad_CategoryCellDetail.h"

#include <QLabel>

#include <algorithm>

#include "kit/FigureText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

const QRect kPercentFrame(180, 0, 90, 25);
const QRect kSpentFrame(270, 0, 100, 25);
constexpr int kGap = 6; // between the share and the amount

QLabel* textLabel(QWidget* parent, const QRect& frame, Qt::Alignment alignment, const QColor& color)
{
    // A name longer than its box shrinks and then ends in "…", never cut.
    auto* label = new FittingLabel(QString(), parent);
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
    percentLabel = textLabel(content, kPercentFrame, Qt::AlignRight, light);
    spentLabel = FigureText::keepWhole(textLabel(content, kSpentFrame, Qt::AlignRight, Palette::rowText));
}

void ipad_CategoryCellDetail::placeShareAndAmount()
{
    const int right = kSpentFrame.right() + 1;
    const int share = percentLabel->fontMetrics().horizontalAdvance(percentLabel->text());
    const int amount = spentLabel->fontMetrics().horizontalAdvance(spentLabel->text());
    // The amount's box: its own, or as wide as its text where the share
    // leaves that room; past that the figure is drawn smaller (FigureText).
    const int most = std::max(kSpentFrame.width(), right - kPercentFrame.left() - share - kGap);
    const int width = std::clamp(amount, kSpentFrame.width(), most);
    spentLabel->setGeometry(right - width, kSpentFrame.y(), width, kSpentFrame.height());
    const int amountLeft = right - std::min(amount, width);
    const int shareRight = std::min(kPercentFrame.right() + 1, amountLeft - kGap);
    percentLabel->setGeometry(kPercentFrame.left(), kPercentFrame.y(), shareRight - kPercentFrame.left(),
                              kPercentFrame.height());
    // The name takes the room left of the share's text, with the same gap.
    const QRect name = nameLabel->geometry();
    nameLabel->setGeometry(name.left(), name.y(), shareRight - share - kGap - name.left(), name.height());
}

void ipad_CategoryCellDetail::paintEvent(QPaintEvent*)
{
    // Nothing: the labels draw themselves over the page.
}
