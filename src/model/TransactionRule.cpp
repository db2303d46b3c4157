/*
 * Describes the TransactionRule entity to the store and passes changes of its to-many link on to
 * Record.
 */
#include "model/TransactionRule.h"

#include "model/Transaction.h"

EntityDescription TransactionRule::description()
{
    // The lists follow the order of Attr and Rel; keep them in step, since accessors pass a
    // number, not a name.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("cycleType"), AttributeType::Text},
            {QStringLiteral("recordDate"), AttributeType::Date},
        },
        {
            {QStringLiteral("transactions"), QStringLiteral("Transaction"), QStringLiteral("transactionRule"), true},
        },
        RecordFactory::of<TransactionRule>());
}

void TransactionRule::addTransactionsObject(Transaction* value) { addToManyValue(Rel::transactions, value); }
void TransactionRule::removeTransactionsObject(Transaction* value) { removeToManyValue(Rel::transactions, value); }
