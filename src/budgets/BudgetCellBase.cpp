/*
 * Builds the parts both row kinds share and refills them for each row. Subclasses pass the bar's
 * place to the constructor, and call fillCommon from their own fill. Cells are reused, so
 * fillCommon sets each part anew, and the edit button carries the row number it was last given.
 */
#include "budgets/BudgetCellBase.h"

#include <QLabel>

#include "budgets/BudgetBarView.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/FigureRow.h"
#include "kit/ImageButton.h"
#include "kit/RowText.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "screens/common/PickerArt.h"
#include "services/BudgetCountClass.h"

using namespace BudgetScreenParts;

BudgetCellBase::BudgetCellBase(int barY, int barWidth)
    : TableViewCell(CellStyle::Default, QStringLiteral("Cell"))
    , m_barWidth(barWidth)
{
    setSelectionStyle(SelectionStyle::None);
    QWidget* content = contentView();
    bgImageView = imageView(content, QRect(0, 0, 320, rowHeight), QStringLiteral("budget_cell_gray_44.png"));
    headImageViewb = imageView(content, QRect(5, 9, 32, 32), QString());
    nameLabel = label(content, QRect(40, 0, 170, 26), 12, kGreyText);
    avaLabel = figure(content, QRect(160, 0, 120, 26), 12, kGreyText, Qt::AlignRight | Qt::AlignVCenter);
    FigureRow::keep(avaLabel, {nameLabel});
    bar = new BudgetBarView(content);
    bar->setGeometry(40, barY, barWidth, BudgetProgressBar::kTrackHeight);
    editBudgetBtn = new ImageButton(content);
    editBudgetBtn->setImage(QStringLiteral("detailDisclosureBtn.png"));
    editBudgetBtn->setGeometry(283, 9, 32, 32);
    // The row is read at the moment of the click, not when the connection is made, so a reused
    // cell reports the row it shows now.
    connect(editBudgetBtn, &QAbstractButton::clicked, this,
            [this] { emit editRequested(editBudgetBtn->property("row").toInt()); });
}

void BudgetCellBase::setBarWidth(int width)
{
    m_barWidth = width;
    bar->resize(width, bar->height());
}

void BudgetCellBase::fillCommon(const BudgetCountClass& row, int index)
{
    const Category* category = row.bt->category();
    nameLabel->setText(RowText::drawable(category ? category->categoryName() : QString()));
    // A budget without a category gets an empty name and an empty pixmap, which clears what the
    // previous row left.
    headImageViewb->setPixmap(category ? PickerArt::categoryIcon(category) : QPixmap());
    BudgetScreenParts::setImage(bgImageView, index % 2 ? QStringLiteral("budget_cell_white_44.png") : QStringLiteral("budget_cell_gray_44.png"));
    // The pieces are computed for m_barWidth, so a subclass that changes the width must call
    // setBarWidth before fillCommon.
    bar->setPieces(BudgetProgressBar::piecesFor(row.base(), row.btTotalExpense, m_barWidth));
    editBudgetBtn->setProperty("row", index);
}
