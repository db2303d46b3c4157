#include "services/AccountChart.h"

#include <algorithm>
#include <array>

#include "model/Accounts.h"
#include "model/Transaction.h"
#include "services/AccountRegister.h"
#include "services/DateRanges.h"
#include "store/Clock.h"

namespace {

constexpr int kMonths = 12;

// The window's month (0 to 11) a date ends up in: dates before the window in
// the first, none for a date after it.
int monthIndex(const QDate& date, const QDate& windowStart)
{
    const int months = (date.year() - windowStart.year()) * 12 + (date.month() - windowStart.month());
    return std::max(months, 0);
}

} // namespace

QDateTime AccountChart::getChartStartDate()
{
    return DateRanges::monthStart(Clock::now()).addMonths(-(kMonths - 1));
}

QDateTime AccountChart::getChartEndDate(const QDateTime& chartStartDate)
{
    return DateRanges::dayEnd(chartStartDate.addYears(1).addDays(-1));
}

QList<Transaction*> AccountChart::transactionsOf(const Context& context, const Accounts* account,
                                                 const QDateTime& chartEndDate)
{
    const qint64 end = chartEndDate.toSecsSinceEpoch();
    QList<Transaction*> rows = AccountRegister::transactionsOf(context, account);
    rows.removeIf([end](const Transaction* t) {
        return !t->hasValue(Transaction::Attr::dateTime) || t->dateTimeSeconds() > end;
    });
    return rows;
}

QList<float> AccountChart::twelveValues(const QList<AccountCount>& accountArray, int indexOfAccount,
                                        const QList<Transaction*>& chartTransactionArray,
                                        const QDateTime& chartStartDate)
{
    std::array<Money, kMonths> changes{};
    if (indexOfAccount >= 0 && indexOfAccount < accountArray.size()) {
        const QDate windowStart = chartStartDate.date();
        const Accounts* shown = accountArray.at(indexOfAccount).accountsItem;
        for (const AccountCount& row : accountArray) {
            const Accounts* account = row.accountsItem;
            if (!account || (shown && account != shown))
                continue;
            // An account without a start date holds its opening from the first.
            const int month = account->hasValue(Accounts::Attr::dateTime)
                ? monthIndex(account->dateTime().date(), windowStart) : 0;
            if (month < kMonths)
                changes[month] += Money::fromAmount(account->amount());
        }
        for (const Transaction* t : chartTransactionArray) {
            if (t->parTransaction())
                continue;
            const int month = monthIndex(t->dateTime().date(), windowStart);
            if (month < kMonths)
                changes[month] += AccountRegister::effectOn(t, shown);
        }
    }
    QList<float> values;
    Money running;
    for (const Money change : changes) {
        running += change;
        values.append(float(running.toAmount()));
    }
    return values;
}
