/*
 * Shares one line between the progress bar and the available amount, whose widths are worked out
 * anew for each row. The amount is measured first, the bar gets the rest, and then the base class
 * draws the bar's pieces at that width.
 */
#include "budgets/BudgetCell_NS.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "budgets/BudgetScreenParts.h"
#include "kit/ImageButton.h"
#include "model/BudgetTemplate.h"
#include "services/BudgetCountClass.h"
#include "services/ZVNormalClass.h"

using namespace BudgetScreenParts;

namespace {

constexpr int kBarLeft = 40;
constexpr int kLineEnd = 280;
constexpr int kGapBeforeFigure = 10;
constexpr int kLeastFigureWidth = 70;
constexpr int kLeastBarWidth = 60;

} // namespace

// The bar starts at its widest: 280 - 70 - 10 - 40 = 160.
BudgetCell_NS::BudgetCell_NS()
    : BudgetCellBase(34, kLineEnd - kLeastFigureWidth - kGapBeforeFigure - kBarLeft)
{
    spentLabel = figure(contentView(), QRect(kLineEnd - kLeastFigureWidth, 25, kLeastFigureWidth, 26), 12, kSpentBlue,
                        Qt::AlignRight | Qt::AlignVCenter);
    editBudgetBtn->raise();
}

// The figure beside the bar is laid out first, as wide as it is at its size;
// the bar takes what is left of the line.
void BudgetCell_NS::fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc)
{
    const QString available = zvnc.formatterString(row.available());
    const int needed = QFontMetrics(spentLabel->font()).horizontalAdvance(available) + 2;
    // The figure gets 70 to 170 points, the upper limit being 280 - 40 - 10 - 60. A text needing
    // 100 leaves the bar 280 - 100 - 10 - 40 = 130; a longer one than 170 stops there, so the bar
    // keeps its 60.
    const int width = std::clamp(needed, kLeastFigureWidth, kLineEnd - kBarLeft - kGapBeforeFigure - kLeastBarWidth);
    spentLabel->setGeometry(kLineEnd - width, spentLabel->y(), width, spentLabel->height());
    setBarWidth(kLineEnd - width - kGapBeforeFigure - kBarLeft);
    // Has to follow setBarWidth, whose width it uses for the pieces.
    fillCommon(row, index);
    avaLabel->setText(zvnc.formatterString(Money::fromAmount(row.bt->amount())));
    spentLabel->setText(available);
}
