/*
 * Holds the check and the question for removing a payee row. The deletion itself is left to the
 * delegate that receives the sheet's answer.
 */
#include "screens/common/PayeeRowRemoval.h"

#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "screens/common/PayeePickerRules.h"
#include "screens/common/PayeeRows.h"

namespace PayeeRowRemoval {

bool canRemove(const PayeeRows& payees, const TableView* tableView)
{
    return payees.count() > 0 && !tableView->isEditing();
}

int ask(TableViewCellEditingStyle style, int row, const PayeeRows& payees, ActionSheetDelegate* delegate,
        QWidget* inView)
{
    Payee* payee = payees.payeeAt(row);
    // The null check must precede the question, which reads the payee's name.
    if (style != TableViewCellEditingStyle::Delete || !payee)
        return -1;
    PromptPresenter::actionSheet(inView, PayeePickerRules::deletionQuestion(payee), delegate,
                                 QStringLiteral("Cancel"), QStringLiteral("Remove"));
    // Says which row was asked about, not that its removal was confirmed.
    return row;
}

} // namespace PayeeRowRemoval
