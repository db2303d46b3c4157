#include "analysis/ipad_CategoryCmpCell.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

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
    label->setFont(ipad_CategoryCmpCell::rowFont());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Palette::css(Palette::compareText)));
    return label;
}

} // namespace

CompareColumns CompareColumns::forFigures(const QFont& font, const QList<QStringList>& figures)
{
    const QFontMetrics metrics(font);
    int need[3] = {0, 0, 0};
    for (int column = 0; column < 3 && column < figures.size(); ++column)
        for (const QString& text : figures.at(column))
            need[column] = std::max(need[column], metrics.horizontalAdvance(text) + 1);
    const int line = kWidth - 2 * kMargin;
    const int figuresNeed = need[0] + need[1] + need[2] + 2 * kGap;

    CompareColumns columns;
    // Beside the name each column keeps at least its usual width (a table of
    // small sums looks as it always has) and holds its widest figure with a
    // gap before the next; the name takes the rest, with a gap of its own.
    const int usual[3] = {70, 70, 60};
    int width[3];
    for (int column = 0; column < 3; ++column)
        width[column] = std::max(need[column] + kGap, usual[column]);
    const int nameRoom = line - (width[0] + width[1] + width[2]) - kGap;
    columns.nameOnOwnLine = nameRoom < kLeastNameRoom;
    int left = kMargin;
    int gap = 0;
    if (columns.nameOnOwnLine) {
        // The figures share the whole line, each by what it needs; what a
        // line too short for all of them lacks is taken from each alike (the
        // figures then shrink a little inside their columns).
        const int spare = line - figuresNeed;
        for (int column = 0; column < 3; ++column)
            width[column] = need[column] + spare / 3;
        width[2] = line - 2 * kGap - width[0] - width[1];
        gap = kGap;
        columns.name = QRect(kMargin, 2, line, 18);
        columns.rowHeight = 42;
    } else {
        columns.name = QRect(kMargin, 0, nameRoom, 30);
        left += nameRoom + kGap;
    }
    for (int column = 0; column < 3; ++column) {
        columns.figure[column] = QRect(left, 0, width[column], 0);
        left += width[column] + gap;
    }
    return columns;
}

QRect CompareColumns::figureAt(int column, int top, int lineHeight) const
{
    return QRect(figure[column].x(), top, figure[column].width(), lineHeight);
}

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

QFont ipad_CategoryCmpCell::rowFont()
{
    return Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 10);
}

void ipad_CategoryCmpCell::layOut(const CompareColumns& columns)
{
    nameLabel->setGeometry(columns.name);
    const int top = columns.nameOnOwnLine ? columns.name.bottom() + 1 : 0;
    const int height = columns.nameOnOwnLine ? columns.rowHeight - top - 2 : columns.rowHeight;
    QLabel* figures[] = {amount1Label, amount2Label, diffAmountLabel};
    for (int column = 0; column < 3; ++column)
        figures[column]->setGeometry(columns.figureAt(column, top, height));
}

void ipad_CategoryCmpCell::paintEvent(QPaintEvent*)
{
    // The table's own white and no separator: the labels are all the row shows.
    QPainter(this).fillRect(rect(), backgroundColor());
}
