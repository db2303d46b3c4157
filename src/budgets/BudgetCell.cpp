/*
 * Adds a line of spent, received and cycle under the bar that the base class draws. fill leaves
 * the shared parts to fillCommon, sets the texts, and lays the line out last, because the room
 * each part gets depends on the text in it.
 */
#include "budgets/BudgetCell.h"

#include <QLabel>

#include "budgets/BudgetScreenParts.h"
#include "kit/FigureRow.h"
#include "kit/ImageButton.h"
#include "model/BudgetTemplate.h"
#include "services/BudgetCountClass.h"
#include "services/ZVNormalClass.h"

using namespace BudgetScreenParts;

// The track starts at y 24 and spans x 40 to 280, just above the line of figures at y 28.
BudgetCell::BudgetCell()
    : BudgetCellBase(24, 240)
{
    QWidget* content = contentView();
    spentImage = imageView(content, QRect(40, 35, 12, 12), QStringLiteral("icon_expense.png"));
    spentLabel = figure(content, QRect(56, 28, 68, 26), 12, kSpentBlue);
    incomeImage = imageView(content, QRect(124, 35, 12, 12), QStringLiteral("icon_income.png"));
    incomeLabel = figure(content, QRect(140, 28, 60, 26), 12, kIncomeGreen);
    cycleLabel = label(content, QRect(196, 28, 84, 26), 12, kLightText, Qt::AlignRight | Qt::AlignVCenter);
    FigureRow::keep(incomeLabel, {cycleLabel});
    // Later children stack above earlier ones, so the button made by the base is lifted over the
    // parts added here.
    editBudgetBtn->raise();
}

void BudgetCell::fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc)
{
    fillCommon(row, index);
    spentLabel->setText(zvnc.formatterString(row.btTotalExpense));
    incomeLabel->setText(zvnc.formatterString(row.btTotalIncome));
    avaLabel->setText(zvnc.formatterString(row.available()));
    // The figures first; the cycle's name gives way to them.
    cycleLabel->setText(row.bt->cycleType());
    layOutSpentAndIncome(spentLabel, incomeImage, incomeLabel, cycleLabel, 124, 280, 280);
}
