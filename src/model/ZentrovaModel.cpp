/*
 * Gathers the descriptions of the entities into one ObjectModel, stamped with kVersion, and hands
 * out that single instance.
 */
#include "model/ZentrovaModel.h"

#include "model/Accounts.h"
#include "model/AccountType.h"
#include "model/ApplicationDBVersion.h"
#include "model/BillReports.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetReports.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/CashFlowReports.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/TransactionReports.h"
#include "model/TransactionRule.h"
#include "model/ZFacebook.h"
#include "model/ZTwitter.h"
#include "store/ObjectModel.h"

const ObjectModel& ZentrovaModel::shared()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good and later calls cost nothing. C++ makes this first construction happen once even when
    // threads race for it. A new entity must be listed here as well as having its own
    // description().
    static const ObjectModel model(kVersion, {
        Accounts::description(),
        AccountType::description(),
        Category::description(),
        Payee::description(),
        Transaction::description(),
        BillRule::description(),
        BudgetTemplate::description(),
        BudgetItem::description(),
        BudgetTransfer::description(),
        Setting::description(),
        ApplicationDBVersion::description(),
        TransactionReports::description(),
        BillReports::description(),
        BudgetReports::description(),
        CashFlowReports::description(),
        TransactionRule::description(),
        ZFacebook::description(),
        ZTwitter::description(),
    });
    return model;
}
