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
    spentLabel = label(contentView(), QRect(210, 25, 70, 26), 12, kSpentBlue, Qt::AlignRight | Qt::AlignVCenter);
    editBudgetBtn->raise();
}

void BudgetCell_NS::fill(const BudgetCountClass& row, int index, const ZVNormalClass& zvnc)
{
    fillCommon(row, index);
    avaLabel->setText(zvnc.formatterString(Money::fromAmount(row.bt->amount())));
    // Shrinks to fit its width, as large amounts would not.
    QFont font = spentLabel->font();
    const QString text = zvnc.formatterString(row.available());
    for (int points = 12; points > 1; --points) {
        font.setPixelSize(points);
        if (QFontMetricsF(font).horizontalAdvance(text) <= spentLabel->width())
            break;
    }
    spentLabel->setFont(font);
    spentLabel->setText(text);
}
