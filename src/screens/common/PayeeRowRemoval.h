#pragma once

#include <QList>

#include "kit/TableViewCellEditingStyle.h"

class ActionSheetDelegate;
class Payee;
class QWidget;
class TableView;

// The removal of a payee row that the payee picker and the settings payee
// list share: by a swipe only, never from edit mode, after a "Remove" question.
namespace PayeeRowRemoval {

bool canRemove(const QList<Payee*>& payees, const TableView* tableView);
// Asks about the swiped row's payee; answers that row, or -1 when nothing is asked.
int ask(TableViewCellEditingStyle style, int row, const QList<Payee*>& payees, ActionSheetDelegate* delegate,
        QWidget* inView);

} // namespace PayeeRowRemoval
