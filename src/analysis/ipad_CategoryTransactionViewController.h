#pragma once

#include <optional>

#include "analysis/SpendingTransactionsPopover.h"
#include "services/TabletSpendingTotals.h"

// The popover of a row of the spending module's lists: the transactions of a
// top-level category, one section per category of it (a header only over a
// category with transactions), or those of one payee ("No Payee" for the
// transactions without one) in one section without a header.
class ipad_CategoryTransactionViewController : public SpendingTransactionsPopover
{
    Q_OBJECT
public:
    explicit ipad_CategoryTransactionViewController(Session& session, QObject* parent = nullptr);

    std::optional<CategoryTotal> ct; // category mode
    std::optional<PayeeTotal> pt;    // payee mode

protected:
    QList<Section> makeSections() const override;
    QString makeTitle() const override;
};
