/*
 * Copies a payee's remembered values straight into the form's fields through the references the
 * struct holds. Only the category is protected from being overwritten here: name and memo are
 * replaced whenever their setting is on, even by an empty text.
 */
#include "transactions/PayeeRecall.h"

#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"

void PayeeRecall::fillFrom(const Payee& payee, const Setting& settings) const
{
    if (settings.payeeName())
        payeeName = payee.name();
    if (settings.payeeCategory() && payee.category() && isEmptyCategory(category))
        category = payee.category();
    if (settings.payeeMemo())
        memo = payee.memo();
    if (settings.payeeTranClear())
        cleared = payee.hasValue(Payee::Attr::tranCleared) ? payee.tranCleared() : true;
}

bool PayeeRecall::fillsAmount(const Setting& settings, bool amountEntered)
{
    return settings.payeeTranAmount() && !amountEntered;
}

bool PayeeRecall::isEmptyCategory(const Category* category)
{
    // A deleted category counts as empty, so the payee's own can replace it.
    return !category || category->isDeleted() || category->isDefault();
}
