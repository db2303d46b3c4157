#include "services/BillReminderCount.h"

#include "model/BillRule.h"
#include "services/BillItemClass.h"
#include "services/Money.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

#include <optional>

namespace {

// How many days before the due date a reminder choice starts to count; no
// value for "No Reminder" (or none), 0 for "on date of event" and any other text.
std::optional<int> daysAheadOf(const QString& remind)
{
    if (remind.isEmpty() || remind == QLatin1String("No Reminder"))
        return std::nullopt;
    if (remind == QLatin1String("1 day before"))
        return 1;
    if (remind == QLatin1String("2 days before"))
        return 2;
    if (remind == QLatin1String("3 days before"))
        return 3;
    if (remind == QLatin1String("1 week before"))
        return 7;
    if (remind == QLatin1String("2 weeks before"))
        return 14;
    return 0;
}

// Whether anything is still owed, in cents as amounts are shown: payments
// summed in binary (10.10 + 20.20) may fall a hair short of what they paid.
bool owesMoney(const BillRule* bill)
{
    return Money::fromAmount(bill->amountPaid()) < Money::fromAmount(bill->amountDue());
}

// A series whose end lies before its start has no occurrence left; without
// this it would stay reminded for ever.
bool isFinishedSeries(const BillRule* bill)
{
    const QDateTime end = bill->endDate();
    return bill->isRule() && end.isValid() && end.date() < bill->startDate().date();
}

} // namespace

namespace BillReminderCount {

QList<BillItemClass> reminded(const Context& context, const ZVNormalClass& zvnc)
{
    const QDateTime now = Clock::now();
    QList<BillItemClass> entries;
    for (BillRule* bill : context.fetch<BillRule>({}, sortBy(&BillRule::startDate))) {
        const std::optional<int> daysAhead = daysAheadOf(bill->remind());
        if (!daysAhead || !owesMoney(bill) || isFinishedSeries(bill))
            continue;
        // Each bill record is reminded once, for its own start date; the later
        // occurrences of a series become records of their own when paid.
        const QDateTime firstDue = bill->startDate();
        const QDateTime reminderDay = firstDue.addDays(-*daysAhead);
        if (reminderDay.isValid() && zvnc.dateCompare(reminderDay, now) <= 0)
            entries.append(BillItemClass(bill, firstDue));
    }
    return entries;
}

int count(const Context& context, const ZVNormalClass& zvnc)
{
    return static_cast<int>(reminded(context, zvnc).size());
}

} // namespace BillReminderCount
