#pragma once

#include "kit/TableViewCellEditingStyle.h"

class ActionSheetDelegate;
class Payee;
class PayeeRows;
class QWidget;
class TableView;

// The removal of a payee row that the payee picker and the settings payee
// list share: by a swipe only, never from edit mode, after a "Remove" question.
namespace PayeeRowRemoval {

bool canRemove(const PayeeRows& payees, const TableView* tableView);
// Asks about the swiped row's payee; answers that row, or -1 when nothing is asked.
int ask(TableViewCellEditingStyle style, int row, const PayeeRows& payees, ActionSheetDelegate* delegate,
        QWidget* inView);

} // namespace PayeeRowRemoval
