/*
 * Draws one row of a period's detail, either a transaction or a transfer, in two lines: memo and
 * amount above, category and date below. The constructor lays out the labels once, and fill
 * rewrites the texts, the stripe and the amount's color for each row, since cells are reused.
 */
#include "budgets/BudgetDetailViewControllerCell.h"

#include <QLabel>

#include "budgets/BudgetScreenParts.h"
#include "kit/FigureRow.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "model/BudgetTransfer.h"
#include "model/Transaction.h"
#include "services/BudgetPeriodDetail.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"

using namespace BudgetScreenParts;

namespace {

// QLabel draws its text in the WindowText role. Starting from the label's own palette keeps its
// other colors.
void setColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

BudgetDetailViewControllerCell::BudgetDetailViewControllerCell()
    : TableViewCell(CellStyle::Default, QStringLiteral("Cell"))
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    bgImageView = imageView(content, QRect(0, 0, 320, rowHeight), QStringLiteral("budget_cell_gray_44.png"));
    // Reaches x 228 while the amount's frame begins at 110, so the two overlap until FigureRow
    // shares out the line.
    memoLabel = label(content, QRect(8, 5, 220, 20), 14, Palette::headerTitle);
    spentLabel = figure(content, QRect(110, 5, 200, 20), 14, Palette::textOnDark, Qt::AlignRight | Qt::AlignVCenter);
    nameLabel = label(content, QRect(8, 24, 200, 20), 12, Palette::memoText);
    timeLabel = label(content, QRect(110, 24, 200, 20), 12, Palette::memoText, Qt::AlignRight | Qt::AlignVCenter);
    // The amount is laid out first; the payee or memo beside it takes the rest.
    FigureRow::keep(spentLabel, {memoLabel});
}

void BudgetDetailViewControllerCell::fill(const BudgetDetailClassType& row, int index, const ZVNormalClass& zvnc)
{
    // Stripes follow the row number: row 0 is gray, row 1 white.
    BudgetScreenParts::setImage(bgImageView, index % 2 ? QStringLiteral("budget_cell_white_44.png") : QStringLiteral("budget_cell_gray_44.png"));
    memoLabel->setText(RowText::drawable(BudgetPeriodDetail::memoText(row)));
    nameLabel->setText(RowText::drawable(BudgetPeriodDetail::categoryText(row)));
    timeLabel->setText(MediumDateStyle::rowDate(row.date));
    // Each branch sets both text and color, so nothing of the previous row's kind remains. A
    // transfer shows its amount as stored, in grey, with no sign for its direction.
    if (row.dct != BudgetDetailClassType::TransactionRow) {
        spentLabel->setText(zvnc.formatterString(row.budgetTransfer->amount()));
        setColor(spentLabel, kGreyText);
    } else if (row.transaction->transactionType() == QLatin1String("income")) {
        spentLabel->setText(zvnc.formatterString(row.transaction->amount()));
        setColor(spentLabel, Palette::income);
    } else {
        // Any transaction type but "income" counts as spending and is negated: a stored 25 is
        // formatted as -25, while an income of 25 stays 25.
        spentLabel->setText(zvnc.formatterString(-row.transaction->amount()));
        setColor(spentLabel, Palette::expense);
    }
}
