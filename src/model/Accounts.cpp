/*
 * Describes the Accounts entity to the store and implements the accessors that take or return
 * pointers to other records. Single links go through toOne and setToOneValue, collections through
 * addToManyValue and removeToManyValue, and in each case the Rel number picks the link. The full
 * headers of the related types are included here because the class header only forward declares
 * them.
 */
#include "model/Accounts.h"

#include "model/AccountType.h"
#include "model/BillRule.h"
#include "model/Transaction.h"
#include "model/TransactionReports.h"

// Returns a fresh description by value on each call. The rows carry no number, so their order has
// to follow Attr and Rel in the header: amount is the second row and Attr::amount is 1. A row
// added in one place only would put the later numbers out of step with the list.
EntityDescription Accounts::description()
{
    // A relationship row gives the link's name, the target entity, the name of the link back and
    // whether it is to-many. For example, fromBill targets BillRule, whose fromAccount points back
    // with false, so one account can have many bills.
    return EntityDescription(
        QString::fromLatin1(kEntityName),
        {
            {QStringLiteral("accName"), AttributeType::Text},
            {QStringLiteral("amount"), AttributeType::Decimal},
            {QStringLiteral("dateTime"), AttributeType::Date},
            {QStringLiteral("reconcile"), AttributeType::Flag},
            {QStringLiteral("autoClear"), AttributeType::Flag},
            {QStringLiteral("orderIndex"), AttributeType::Integer},
            {QStringLiteral("others"), AttributeType::Text},
            {QStringLiteral("iconName"), AttributeType::Text},
            {QStringLiteral("runningBalance"), AttributeType::Number},
            {QStringLiteral("dueDate"), AttributeType::Date},
            {QStringLiteral("checkNumber"), AttributeType::Text},
            {QStringLiteral("creditLimit"), AttributeType::Number},
        },
        {
            {QStringLiteral("accountType"), QStringLiteral("AccountType"), QStringLiteral("accounts"), false},
            {QStringLiteral("expenseTransactions"), QStringLiteral("Transaction"), QStringLiteral("expenseAccount"), true},
            {QStringLiteral("incomeTransactions"), QStringLiteral("Transaction"), QStringLiteral("incomeAccount"), true},
            {QStringLiteral("fromBill"), QStringLiteral("BillRule"), QStringLiteral("fromAccount"), true},
            {QStringLiteral("toBill"), QStringLiteral("BillRule"), QStringLiteral("toAccount"), true},
            {QStringLiteral("transactionRep"), QStringLiteral("TransactionReports"), QStringLiteral("selAccounts"), false},
        },
        RecordFactory::of<Accounts>());
}

AccountType* Accounts::accountType() const { return toOne<AccountType>(Rel::accountType); }
void Accounts::setAccountType(AccountType* value) { setToOneValue(Rel::accountType, value); }

void Accounts::addExpenseTransactionsObject(Transaction* value) { addToManyValue(Rel::expenseTransactions, value); }
void Accounts::removeExpenseTransactionsObject(Transaction* value) { removeToManyValue(Rel::expenseTransactions, value); }

void Accounts::addIncomeTransactionsObject(Transaction* value) { addToManyValue(Rel::incomeTransactions, value); }
void Accounts::removeIncomeTransactionsObject(Transaction* value) { removeToManyValue(Rel::incomeTransactions, value); }

void Accounts::addFromBillObject(BillRule* value) { addToManyValue(Rel::fromBill, value); }
void Accounts::removeFromBillObject(BillRule* value) { removeToManyValue(Rel::fromBill, value); }

void Accounts::addToBillObject(BillRule* value) { addToManyValue(Rel::toBill, value); }
void Accounts::removeToBillObject(BillRule* value) { removeToManyValue(Rel::toBill, value); }

TransactionReports* Accounts::transactionRep() const { return toOne<TransactionReports>(Rel::transactionRep); }
void Accounts::setTransactionRep(TransactionReports* value) { setToOneValue(Rel::transactionRep, value); }
