/*
 * Reports the first failed check of an entry, so the order of the tests decides which text wins.
 */
#include "transactions/TransactionEntryCheck.h"

QString TransactionEntryCheck::problem() const
{
    if (amountTooLarge)
        return QStringLiteral("Amount is too large.");
    if (!hasAmount)
        return QStringLiteral("Amount is required.");
    if (!transfer && account.isEmpty())
        return QStringLiteral("Account is required.");
    if (transfer && fromAccount.isEmpty())
        return QStringLiteral("From Account is required.");
    if (transfer && toAccount.isEmpty())
        return QStringLiteral("To Account is required.");
    // Reached only when both accounts are named, so two empty captions are reported as missing,
    // not as the same.
    if (transfer && sameAccounts)
        return QStringLiteral("Accounts can not be same.");
    if (!transfer && category.isEmpty())
        return QStringLiteral("Category is required.");
    return QString();
}
