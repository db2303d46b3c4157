#include "budgets/BudgetCell_NS.h"

#include <QLabel>

#include "budgets/BudgetScreenParts.h"
#include "kit/ImageButton.h"
#include "model/BudgetTemplate.h"
#include "services/BudgetCountClass.h"
#include "services/ZVNormalClass.h"

using namespace BudgetScreenParts;

BudgetCell_NS::BudgetCell_NS()
    : BudgetCellBase(34, 160)
{
    spentLabel = figure(contentView(), QRect(210, 25, 70, 26), 12, kSpentBlue, Qt::AlignRight | Qt::AlignVCenter);
    editBudgetBtn->raise();
}

void BudgetCell_NS::fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc)
{
    fillCommon(row, index);
    avaLabel->setText(zvnc.formatterString(Money::fromAmount(row.bt->amount())));
    spentLabel->setText(zvnc.formatterString(row.available()));
}
