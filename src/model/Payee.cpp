/*
 * Describes the payee entity to the record store and supplies the relationship accessors that need
 * the complete related classes. description() lists attributes and relationships, and the members
 * after it reach those same relationships through the Rel indexes. The model includes give the
 * full definitions of types that the header only forward declares.
 */
#include "model/Payee.h"

#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Transaction.h"

EntityDescription Payee::description()
{
    // List positions match the header's enums: name is entry 0 and Attr::name is 0, tranMemo is
    // entry 9 and Attr::tranMemo is 9. A relationship row gives its name, the target entity, the
    // inverse's name on that target and a to-many flag.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("name"), AttributeType::Text},
            {QStringLiteral("tranType"), AttributeType::Text},
            {QStringLiteral("tranAmount"), AttributeType::Decimal},
            {QStringLiteral("memo"), AttributeType::Text},
            {QStringLiteral("tranCleared"), AttributeType::Flag},
            {QStringLiteral("phone"), AttributeType::Text},
            {QStringLiteral("others"), AttributeType::Text},
            {QStringLiteral("orderIndex"), AttributeType::Number},
            {QStringLiteral("website"), AttributeType::Text},
            {QStringLiteral("tranMemo"), AttributeType::Text},
        },
        {
            {QStringLiteral("category"), QStringLiteral("Category"), QStringLiteral("payee"), false},
            {QStringLiteral("transaction"), QStringLiteral("Transaction"), QStringLiteral("payee"), true},
            {QStringLiteral("billItem"), QStringLiteral("BillRule"), QStringLiteral("payees"), true},
        },
        RecordFactory::of<Payee>());
}

Category* Payee::category() const { return toOne<Category>(Rel::category); }
void Payee::setCategory(Category* value) { setToOneValue(Rel::category, value); }

void Payee::addTransactionObject(Transaction* value) { addToManyValue(Rel::transaction, value); }
void Payee::removeTransactionObject(Transaction* value) { removeToManyValue(Rel::transaction, value); }

void Payee::addBillItemObject(BillRule* value) { addToManyValue(Rel::billItem, value); }
void Payee::removeBillItemObject(BillRule* value) { removeToManyValue(Rel::billItem, value); }
