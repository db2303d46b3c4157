/*
 * Describes the BillRule entity to the store and implements its links to categories, payees,
 * accounts, transactions and other bill rules. The description fixes whether each link is single
 * or a collection, and the methods below have to use the matching helper: toOne and setToOneValue
 * where the last value of the row is false, addToManyValue and removeToManyValue where it is true.
 * Only transaction is a collection.
 */
#include "model/BillRule.h"

#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"

// The rows match Attr and Rel by position alone. Attributes run from name at 0 to dayInMonth at
// 17, and relationships from category at 0 to childBillRule at 6.
EntityDescription BillRule::description()
{
    // The third value of a relationship row must name the link as the other entity spells it. Here
    // fromAccount names fromBill, and the fromBill row of Accounts names fromAccount in return.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("name"), AttributeType::Text},
            {QStringLiteral("billType"), AttributeType::Text},
            {QStringLiteral("amountDue"), AttributeType::Decimal},
            {QStringLiteral("amountPaid"), AttributeType::Decimal},
            {QStringLiteral("hasPaid"), AttributeType::Flag},
            {QStringLiteral("paidDate"), AttributeType::Date},
            {QStringLiteral("cycle"), AttributeType::Text},
            {QStringLiteral("isRule"), AttributeType::Flag},
            {QStringLiteral("remind"), AttributeType::Text},
            {QStringLiteral("startDate"), AttributeType::Date},
            {QStringLiteral("endDate"), AttributeType::Date},
            {QStringLiteral("notes"), AttributeType::Text},
            {QStringLiteral("recordDate"), AttributeType::Date},
            {QStringLiteral("status"), AttributeType::Text},
            {QStringLiteral("dayInWeek"), AttributeType::Number},
            {QStringLiteral("weekInMonth"), AttributeType::Number},
            {QStringLiteral("monthInYear"), AttributeType::Number},
            {QStringLiteral("dayInMonth"), AttributeType::Number},
        },
        {
            {QStringLiteral("category"), QStringLiteral("Category"), QStringLiteral("billItem"), false},
            {QStringLiteral("payees"), QStringLiteral("Payee"), QStringLiteral("billItem"), false},
            {QStringLiteral("fromAccount"), QStringLiteral("Accounts"), QStringLiteral("fromBill"), false},
            {QStringLiteral("toAccount"), QStringLiteral("Accounts"), QStringLiteral("toBill"), false},
            {QStringLiteral("transaction"), QStringLiteral("Transaction"), QStringLiteral("billItem"), true},
            {QStringLiteral("parentBillRule"), QStringLiteral("BillRule"), QStringLiteral("childBillRule"), false},
            {QStringLiteral("childBillRule"), QStringLiteral("BillRule"), QStringLiteral("parentBillRule"), false},
        },
        RecordFactory::of<BillRule>());
}

Category* BillRule::category() const { return toOne<Category>(Rel::category); }
void BillRule::setCategory(Category* value) { setToOneValue(Rel::category, value); }

// Despite the plural name this is a single link, declared with false, so a bill rule has at most
// one payee.
Payee* BillRule::payees() const { return toOne<Payee>(Rel::payees); }
void BillRule::setPayees(Payee* value) { setToOneValue(Rel::payees, value); }

Accounts* BillRule::fromAccount() const { return toOne<Accounts>(Rel::fromAccount); }
void BillRule::setFromAccount(Accounts* value) { setToOneValue(Rel::fromAccount, value); }

Accounts* BillRule::toAccount() const { return toOne<Accounts>(Rel::toAccount); }
void BillRule::setToAccount(Accounts* value) { setToOneValue(Rel::toAccount, value); }

void BillRule::addTransactionObject(Transaction* value) { addToManyValue(Rel::transaction, value); }
void BillRule::removeTransactionObject(Transaction* value) { removeToManyValue(Rel::transaction, value); }

// Parent and child are both single links to the same entity and are each other's inverse, so
// linked rules form a chain, not a tree. With A, B and C in a row, B has A as its parent and C as
// its child.
BillRule* BillRule::parentBillRule() const { return toOne<BillRule>(Rel::parentBillRule); }
void BillRule::setParentBillRule(BillRule* value) { setToOneValue(Rel::parentBillRule, value); }

BillRule* BillRule::childBillRule() const { return toOne<BillRule>(Rel::childBillRule); }
void BillRule::setChildBillRule(BillRule* value) { setToOneValue(Rel::childBillRule, value); }
