#pragma once

class Context;
class ZVNormalClass;

// The number of bills that need a reminder now: bills with a reminder choice
// that are not fully paid and whose reminder day (the due date less the
// choice's offset) is today or has passed. It becomes the icon's count and
// decides whether the reminder screen is shown.
namespace BillReminderCount {

int count(const Context& context, const ZVNormalClass& zvnc);

} // namespace BillReminderCount
