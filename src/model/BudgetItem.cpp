/*
 * Describes the BudgetItem entity and implements its links. An item belongs to a single
 * BudgetTemplate and has two collections of BudgetTransfer records, one for each direction, which
 * are changed one record at a time.
 */
#include "model/BudgetItem.h"

#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"

// Rows follow the header's numbering, with amount at 0 and orderIndex at 6 among the attributes.
EntityDescription BudgetItem::description()
{
    // Two links target BudgetTransfer, so the inverse name tells them apart: fromTransfer pairs
    // with fromBudget and toTransfer with toBudget. Swapping the inverses would tie outgoing
    // transfers to the receiving side.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("amount"), AttributeType::Decimal},
            {QStringLiteral("startDate"), AttributeType::Date},
            {QStringLiteral("endDate"), AttributeType::Date},
            {QStringLiteral("isRollover"), AttributeType::Flag},
            {QStringLiteral("rolloverAmount"), AttributeType::Decimal},
            {QStringLiteral("isCurrent"), AttributeType::Flag},
            {QStringLiteral("orderIndex"), AttributeType::Number},
        },
        {
            {QStringLiteral("budgetTemplate"), QStringLiteral("BudgetTemplate"), QStringLiteral("budgetItems"), false},
            {QStringLiteral("fromTransfer"), QStringLiteral("BudgetTransfer"), QStringLiteral("fromBudget"), true},
            {QStringLiteral("toTransfer"), QStringLiteral("BudgetTransfer"), QStringLiteral("toBudget"), true},
        },
        RecordFactory::of<BudgetItem>());
}

BudgetTemplate* BudgetItem::budgetTemplate() const { return toOne<BudgetTemplate>(Rel::budgetTemplate); }
void BudgetItem::setBudgetTemplate(BudgetTemplate* value) { setToOneValue(Rel::budgetTemplate, value); }

void BudgetItem::addFromTransferObject(BudgetTransfer* value) { addToManyValue(Rel::fromTransfer, value); }
void BudgetItem::removeFromTransferObject(BudgetTransfer* value) { removeToManyValue(Rel::fromTransfer, value); }

void BudgetItem::addToTransferObject(BudgetTransfer* value) { addToManyValue(Rel::toTransfer, value); }
void BudgetItem::removeToTransferObject(BudgetTransfer* value) { removeToManyValue(Rel::toTransfer, value); }
