/*
 * Describes the BudgetTransfer entity and implements its two single links to budget items.
 */
#include "model/BudgetTransfer.h"

#include "model/BudgetItem.h"

// Both relationships target BudgetItem and differ only in name and inverse. For a transfer from
// item A to item B, fromBudget is A and pairs with A's fromTransfer, while toBudget is B and pairs
// with B's toTransfer.
EntityDescription BudgetTransfer::description()
{
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("amount"), AttributeType::Decimal},
            {QStringLiteral("dateTime"), AttributeType::Date},
        },
        {
            {QStringLiteral("fromBudget"), QStringLiteral("BudgetItem"), QStringLiteral("fromTransfer"), false},
            {QStringLiteral("toBudget"), QStringLiteral("BudgetItem"), QStringLiteral("toTransfer"), false},
        },
        RecordFactory::of<BudgetTransfer>());
}

BudgetItem* BudgetTransfer::fromBudget() const { return toOne<BudgetItem>(Rel::fromBudget); }
void BudgetTransfer::setFromBudget(BudgetItem* value) { setToOneValue(Rel::fromBudget, value); }

BudgetItem* BudgetTransfer::toBudget() const { return toOne<BudgetItem>(Rel::toBudget); }
void BudgetTransfer::setToBudget(BudgetItem* value) { setToOneValue(Rel::toBudget, value); }
