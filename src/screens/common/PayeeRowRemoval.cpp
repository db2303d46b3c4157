#include "screens/common/PayeeRowRemoval.h"

#include "kit/ActionSheet.h"
#include "kit/TableView.h"
#include "screens/common/PayeePickerRules.h"

namespace PayeeRowRemoval {

bool canRemove(const QList<Payee*>& payees, const TableView* tableView)
{
    return !payees.isEmpty() && !tableView->isEditing();
}

int ask(TableViewCellEditingStyle style, int row, const QList<Payee*>& payees, ActionSheetDelegate* delegate,
        QWidget* inView)
{
    if (style != TableViewCellEditingStyle::Delete || row >= payees.size())
        return -1;
    (new ActionSheet(PayeePickerRules::deletionQuestion(payees.at(row)), delegate, QStringLiteral("Cancel"),
                     QStringLiteral("Remove")))
        ->showInView(inView);
    return row;
}

} // namespace PayeeRowRemoval
