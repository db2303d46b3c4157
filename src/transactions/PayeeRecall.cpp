#include "transactions/PayeeRecall.h"

#include "model/Payee.h"
#include "model/Setting.h"

void PayeeRecall::fillFrom(const Payee& payee, const Setting& settings) const
{
    if (settings.payeeName())
        payeeName = payee.name();
    if (settings.payeeCategory() && payee.category())
        category = payee.category();
    if (settings.payeeMemo())
        memo = payee.memo();
    if (settings.payeeTranClear())
        cleared = payee.hasValue(Payee::Attr::tranCleared) ? payee.tranCleared() : true;
}
