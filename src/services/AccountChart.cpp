#include "services/AccountChart.h"

#include <algorithm>
#include <array>

#include "model/Accounts.h"
#include "model/Transaction.h"
#include "services/AccountRegister.h"
#include "services/RunningBalanceRegister.h"
#include "services/DateRanges.h"
#include "store/Clock.h"

namespace {

constexpr int kMonths = 12;

// The first second of each month after the window's first, in seconds: a
// moment's month is the number of these it has reached (0 for any moment
// before the window's second month, 12 for one after the window). Whole
// seconds, so that tens of thousands of rows need no calendar arithmetic.
struct MonthEdges
{
    std::array<qint64, kMonths> next{};

    explicit MonthEdges(const QDateTime& chartStartDate)
    {
        for (int i = 0; i < kMonths; ++i)
            next[i] = chartStartDate.addMonths(i + 1).toSecsSinceEpoch();
    }
    int monthOf(qint64 seconds) const
    {
        return int(std::upper_bound(next.begin(), next.end(), seconds) - next.begin());
    }
};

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
    // Every date up to the window's end: the register's query with the range
    // open at its start, read from the account's own lists.
    RegisterChoice upToTheEnd;
    upToTheEnd.endDate = chartEndDate;
    return RunningBalanceRegister::rowsOf(context, account, upToTheEnd);
}

QList<float> AccountChart::twelveValues(const QList<AccountCount>& accountArray, int indexOfAccount,
                                        const QList<Transaction*>& chartTransactionArray,
                                        const QDateTime& chartStartDate)
{
    std::array<Money, kMonths> changes{};
    if (indexOfAccount >= 0 && indexOfAccount < accountArray.size()) {
        const MonthEdges edges(chartStartDate);
        const Accounts* shown = accountArray.at(indexOfAccount).accountsItem;
        for (const AccountCount& row : accountArray) {
            const Accounts* account = row.accountsItem;
            if (!account || (shown && account != shown))
                continue;
            // An account without a start date holds its opening from the first.
            const int month = account->hasValue(Accounts::Attr::dateTime)
                ? edges.monthOf(account->dateTime().toSecsSinceEpoch()) : 0;
            if (month < kMonths)
                changes[month] += Money::fromAmount(account->amount());
        }
        for (const Transaction* t : chartTransactionArray) {
            if (t->parTransaction())
                continue;
            const int month = edges.monthOf(t->dateTimeSeconds());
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
