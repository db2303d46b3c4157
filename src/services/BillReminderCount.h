#pragma once

#include <QList>

class BillItemClass;
class Context;
class ZVNormalClass;

// The bills that need a reminder now: bill records with a reminder choice that
// are not fully paid and whose reminder day (the due date less the choice's
// offset) is today or has passed. The reminder screens list them; their number
// becomes the icon's count and decides whether a reminder screen is shown.
namespace BillReminderCount {

// One entry per reminded record, due on the record's start date, earliest
// start first.
QList<BillItemClass> reminded(const Context& context, const ZVNormalClass& zvnc);
// The number of entries of `reminded`.
int count(const Context& context, const ZVNormalClass& zvnc);

} // namespace BillReminderCount
