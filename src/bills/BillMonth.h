#pragma once

#include <QString>

#include "services/BillOccurrences.h"

class ActionSheetDelegate;
class Context;
class QWidget;
class Session;
class ViewController;

// What the phone's bills tab and the tablet's Bills module share about the
// month they show: the month named in the title, its occurrences, the add
// sheet and the screen a tapped occurrence opens.
namespace BillMonth {

// The title of the month of `day` ("MMMM yyyy").
QString title(const QDate& day);
// The month of a title moved by `months`.
QString stepped(const QString& title, int months);
// The occurrences of the month a title names; none without a store.
BillOccurrences read(const Context* context, const QString& title);
enum class Device { Phone, Tablet };
// The device's pay screen, or its payment history once something is paid;
// null for a record gone meanwhile.
ViewController* occurrenceScreen(Session& session, const BillItemClass& occurrence, Device device);
// Asks "Bill" (0) or "Income Reminder" (1).
void showAddSheet(ActionSheetDelegate* delegate, QWidget* inView);

} // namespace BillMonth
