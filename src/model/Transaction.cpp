/*
 * Describes the transaction entity to the record store, implements its links to other records and
 * builds the month label used for grouping. description() names each link together with its
 * inverse on the target, and the accessors then address the links by Rel index. Most of the
 * members are one-line calls into Record; groupByDateString() is the exception, deriving its text
 * from the stored date.
 */
#include "model/Transaction.h"

#include <QLocale>

#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/TransactionRule.h"

EntityDescription Transaction::description()
{
    // Row order equals enum order: amount is 0 and transactionBool is 12 among the attributes,
    // category is 0 and transactionRule is 7 among the relationships. The entity name uses
    // fromLatin1 because QStringLiteral accepts only a literal, not a pointer constant.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("amount"), AttributeType::Decimal},
            {QStringLiteral("dateTime"), AttributeType::Date},
            {QStringLiteral("transactionType"), AttributeType::Text},
            {QStringLiteral("isClear"), AttributeType::Flag},
            {QStringLiteral("notes"), AttributeType::Text},
            {QStringLiteral("photoName"), AttributeType::Text},
            {QStringLiteral("recurringType"), AttributeType::Text},
            {QStringLiteral("type"), AttributeType::Integer},
            {QStringLiteral("orderIndex"), AttributeType::Number},
            {QStringLiteral("others"), AttributeType::Text},
            {QStringLiteral("groupByDate"), AttributeType::Text},
            {QStringLiteral("transactionstring"), AttributeType::Text},
            {QStringLiteral("transactionBool"), AttributeType::Number},
        },
        {
            {QStringLiteral("category"), QStringLiteral("Category"), QStringLiteral("transactions"), false},
            {QStringLiteral("payee"), QStringLiteral("Payee"), QStringLiteral("transaction"), false},
            {QStringLiteral("expenseAccount"), QStringLiteral("Accounts"), QStringLiteral("expenseTransactions"), false},
            {QStringLiteral("incomeAccount"), QStringLiteral("Accounts"), QStringLiteral("incomeTransactions"), false},
            {QStringLiteral("parTransaction"), QStringLiteral("Transaction"), QStringLiteral("childTransactions"), false},
            {QStringLiteral("childTransactions"), QStringLiteral("Transaction"), QStringLiteral("parTransaction"), true},
            {QStringLiteral("billItem"), QStringLiteral("BillRule"), QStringLiteral("transaction"), false},
            {QStringLiteral("transactionRule"), QStringLiteral("TransactionRule"), QStringLiteral("transactions"), false},
        },
        RecordFactory::of<Transaction>());
}

Category* Transaction::category() const { return toOne<Category>(Rel::category); }
void Transaction::setCategory(Category* value) { setToOneValue(Rel::category, value); }

Payee* Transaction::payee() const { return toOne<Payee>(Rel::payee); }
void Transaction::setPayee(Payee* value) { setToOneValue(Rel::payee, value); }

// Both account links target Accounts but have different inverses, expenseTransactions and
// incomeTransactions. They are separate slots, so setting one does not replace the other.
Accounts* Transaction::expenseAccount() const { return toOne<Accounts>(Rel::expenseAccount); }
void Transaction::setExpenseAccount(Accounts* value) { setToOneValue(Rel::expenseAccount, value); }

Accounts* Transaction::incomeAccount() const { return toOne<Accounts>(Rel::incomeAccount); }
void Transaction::setIncomeAccount(Accounts* value) { setToOneValue(Rel::incomeAccount, value); }

// The entity points at itself: parTransaction is to-one and childTransactions is to-many, and each
// is declared as the inverse of the other.
Transaction* Transaction::parTransaction() const { return toOne<Transaction>(Rel::parTransaction); }
void Transaction::setParTransaction(Transaction* value) { setToOneValue(Rel::parTransaction, value); }

void Transaction::addChildTransactionsObject(Transaction* value) { addToManyValue(Rel::childTransactions, value); }
void Transaction::removeChildTransactionsObject(Transaction* value) { removeToManyValue(Rel::childTransactions, value); }

BillRule* Transaction::billItem() const { return toOne<BillRule>(Rel::billItem); }
void Transaction::setBillItem(BillRule* value) { setToOneValue(Rel::billItem, value); }

TransactionRule* Transaction::transactionRule() const { return toOne<TransactionRule>(Rel::transactionRule); }
void Transaction::setTransactionRule(TransactionRule* value) { setToOneValue(Rel::transactionRule, value); }

QString Transaction::groupByDateString() const
{
    // Computed from dateTime() on each call, so it follows a changed date at once. In an English
    // locale 5 March and 28 March 2014 both give "Mar 2014", while March 2015 gives a different
    // key. Sort by the date, not by this text: "Apr 2014" would come before "Jan 2014".
    return QLocale().toString(dateTime(), QStringLiteral("MMM yyyy"));
}
