/*
 * Builds an editor loaded with an existing transaction and pushes it onto the list's own
 * navigation stack.
 */
#include "transactions/TransactionOpening.h"

#include "kit/NavigationController.h"
#include "transactions/TransacationEditViewController.h"

void openTransactionEditor(ViewController& list, Session& session, Transaction* transaction)
{
    NavigationController* navigation = list.navigationController();
    // Checked before the editor is created, so an early return leaves nothing allocated.
    if (!navigation || !transaction)
        return;
    auto* editor = new TransacationEditViewController(session);
    editor->form.setTransactionToEdit(transaction, TransactionEditForm::kEdit);
    editor->setHidesBottomBarWhenPushed(true);
    navigation->push(editor);
}
