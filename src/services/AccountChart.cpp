#include "services/AccountChart.h"

#include <array>

#include "model/Accounts.h"
#include "model/Transaction.h"
#include "services/AccountRegister.h"
#include "services/RunningBalanceRegister.h"
#include "services/DateRanges.h"
#include "services/PeriodSeconds.h"
#include "store/Clock.h"
#include "store/DayMoments.h"

namespace {

constexpr int kMonths = 12;

// The window's twelve months in seconds, the first open towards the past: a
// moment's month is its position, -1 for a moment after the window. Whole
// seconds, so that tens of thousands of rows need no calendar arithmetic.
PeriodSeconds::Buckets monthsOf(const QDateTime& chartStartDate)
{
    PeriodSeconds::Buckets months;
    const QDate first = chartStartDate.date();
    for (int i = 0; i < kMonths; ++i)
        months.add(i == 0 ? QDateTime() : DayMoments::first(first.addMonths(i)),
                   DayMoments::lastSecond(first.addMonths(i + 1).addDays(-1)));
    return months;
}

} // namespace

QDateTime AccountChart::getChartStartDate()
{
    return DateRanges::monthStart(Clock::now().addMonths(-(kMonths - 1)));
}

QDateTime AccountChart::getChartEndDate(const QDateTime& chartStartDate)
{
    return DayMoments::lastSecond(chartStartDate.date().addYears(1).addDays(-1));
}

AccountChart::Rows AccountChart::transactionsOf(const Context& context, const Accounts* account,
                                                const QDateTime& chartStartDate, const QDateTime& chartEndDate)
{
    // Every date up to the window's end: the register's query with the range
    // open at its start, read from the account's own lists.
    RegisterChoice upToTheEnd;
    upToTheEnd.endDate = chartEndDate;
    const qint64 windowStart = chartStartDate.toSecsSinceEpoch();
    Rows rows;
    for (Transaction* t : RunningBalanceRegister::rowsOf(context, account, upToTheEnd)) {
        if (t->parTransaction())
            continue;
        if (t->dateTimeSeconds() < windowStart)
            rows.changeBefore += AccountRegister::effectOn(t, account);
        else
            rows.inWindow.append(t);
    }
    return rows;
}

QList<float> AccountChart::twelveValues(const QList<AccountCount>& accountArray, int indexOfAccount,
                                        const QList<Transaction*>& chartTransactionArray, Money changeBefore,
                                        const QDateTime& chartStartDate)
{
    std::array<Money, kMonths> changes{};
    if (indexOfAccount >= 0 && indexOfAccount < accountArray.size()) {
        const PeriodSeconds::Buckets months = monthsOf(chartStartDate);
        const Accounts* shown = accountArray.at(indexOfAccount).accountsItem;
        for (const AccountCount& row : accountArray) {
            const Accounts* account = row.accountsItem;
            if (!account || (shown && account != shown))
                continue;
            // An account without a start date holds its opening from the first.
            const int month = account->hasValue(Accounts::Attr::dateTime)
                ? months.indexOf(account->dateSeconds(Accounts::Attr::dateTime)) : 0;
            if (month >= 0)
                changes[month] += Money::fromAmount(account->amount());
        }
        changes[0] += changeBefore;
        for (const Transaction* t : chartTransactionArray) {
            const int month = months.indexOf(t->dateTimeSeconds());
            if (month >= 0)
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
