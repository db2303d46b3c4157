/*
 * Builds the budget report: for each chosen budget, blocks that set a period's amount against its
 * transactions and transfers, plus totals over the budgets. build() sorts a budget's periods,
 * finds the current one, and lets BudgetBlocks make a block for it and, with history, for the
 * other started periods. Two things are shared to save repeated work: ReportDays caches local days
 * and their texts for the whole report, and CategoryRows holds a category's sorted transactions
 * for the periods of one budget. The totals come from the current periods, whether or not history
 * is shown.
 */
#include "reports/BudgetReport.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "model/BudgetItem.h"
#include "model/BudgetReports.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "services/BudgetActivity.h"
#include "services/BudgetAvailable.h"
#include "services/BudgetPeriodDetail.h"
#include "services/MediumDateStyle.h"
#include "services/PeriodSeconds.h"
#include "store/Clock.h"

QList<BudgetTemplate*> BudgetReportSettings::ticked(const BudgetSelectList& offered)
{
    return chosenOnTablet(offered, true);
}

// With include true this returns the ticked budgets, with false the unticked ones, in the order
// offered. Entries without a budget template are skipped in both cases.
QList<BudgetTemplate*> BudgetReportSettings::chosenOnTablet(const BudgetSelectList& offered, bool include)
{
    QList<BudgetTemplate*> chosen;
    for (const auto& entry : offered)
        if (entry->budgetTemplate && entry->isSelect == include)
            chosen.append(entry->budgetTemplate);
    return chosen;
}

BudgetReportSettings BudgetReportSettings::fromSaved(const BudgetReports* row, const BudgetSelectList& offered,
                                                     ReportDevice device)
{
    BudgetReportSettings settings;
    settings.device = device;
    settings.history = row->incHistory();
    settings.transactions = row->incTransaction();
    // When this flag is set, the offered budgets are taken whatever their ticks, in the order
    // offered, and the row's own selection is not read.
    if (row->budgetsIncOrExc()) {
        for (const auto& entry : offered)
            if (entry->budgetTemplate)
                settings.budgets.append(entry->budgetTemplate);
        return settings;
    }
    settings.budgets = row->selBudgets().toList();
    const auto nameOf = [](const BudgetTemplate* b) { return b->category() ? b->category()->categoryName() : QString(); };
    // The saved selection is put in order of category name. QString's comparison goes by character
    // code, so capitals come before small letters, and budgets without a category, whose name is
    // empty, come first.
    std::stable_sort(settings.budgets.begin(), settings.budgets.end(),
                     [&](const BudgetTemplate* a, const BudgetTemplate* b) { return nameOf(a) < nameOf(b); });
    return settings;
}

QString BudgetReportBlock::countLine() const
{
    // Inside the struct the plain name would find this member, so the free function is called by
    // its namespace.
    return BudgetReport::countLine(transactionCount, transferCount);
}

namespace BudgetReport {

namespace {

// The local days of the report's moments and their medium-style texts, each
// worked out once for the whole report.
class ReportDays
{
public:
    // An invalid date for an absent one.
    QDate dayOf(const Record* record, int attribute)
    {
        // The value is checked first, so that an absent date is not turned into a real day.
        return record->hasValue(attribute) ? m_days.dayOf(record->dateSeconds(attribute)) : QDate();
    }

    // Texts are cached by day, so records dated on the same day share one formatting, whatever
    // their time.
    QString textOf(const Record* record, int attribute)
    {
        const QDate day = dayOf(record, attribute);
        auto found = m_texts.constFind(day);
        if (found == m_texts.constEnd())
            found = m_texts.insert(day, MediumDateStyle::format(day));
        return *found;
    }

    // The whole days from the period's first to its last; none without an end.
    PeriodSeconds::Span wholeDaysOf(const BudgetItem* period)
    {
        if (!period->hasValue(BudgetItem::Attr::endDate))
            return {};
        // A period without a start reaches back without limit: the lowest possible number stands
        // in for its first second.
        const qint64 first = period->hasValue(BudgetItem::Attr::startDate)
            ? m_days.spanOf(period->dateSeconds(BudgetItem::Attr::startDate)).first
            : std::numeric_limits<qint64>::min();
        return {first, m_days.spanOf(period->dateSeconds(BudgetItem::Attr::endDate)).last};
    }

private:
    PeriodSeconds::LocalDays m_days;
    QHash<QDate, QString> m_texts;
};

// currentPeriod() takes the first and last of this list as the earliest and latest period, so it
// relies on this order.
QList<BudgetItem*> periodsByStart(const BudgetTemplate* budget)
{
    QList<BudgetItem*> periods = budget->budgetItems().toList();
    std::stable_sort(periods.begin(), periods.end(), [](const BudgetItem* a, const BudgetItem* b) {
        return a->dateSeconds(BudgetItem::Attr::startDate) < b->dateSeconds(BudgetItem::Attr::startDate);
    });
    return periods;
}

// The period a report without history shows: the first when today lies
// before it, the first holding today, else the last.
BudgetItem* currentPeriod(const QList<BudgetItem*>& periods, const QDate& today, ReportDays& days)
{
    const auto startDay = [&](const BudgetItem* p) { return days.dayOf(p, BudgetItem::Attr::startDate); };
    // The list must not be empty, which build() checks before calling.
    if (today < startDay(periods.first()))
        return periods.first();
    // Both ends count as inside, and where periods overlap the earlier start wins. A missing end
    // is an invalid date, which compares below today, so such a period does not match here.
    for (BudgetItem* period : periods)
        if (startDay(period) <= today && days.dayOf(period, BudgetItem::Attr::endDate) >= today)
            return period;
    // Also reached when today falls in a gap: with periods for January and March, a day in
    // February gives March.
    return periods.last();
}

// Periods that begin today count as started. The result is empty when the first period still lies
// ahead, even though currentPeriod() then returns that one.
QList<BudgetItem*> startedPeriods(const QList<BudgetItem*>& periods, const QDate& today, ReportDays& days)
{
    QList<BudgetItem*> started;
    for (BudgetItem* period : periods)
        if (days.dayOf(period, BudgetItem::Attr::startDate) <= today)
            started.append(period);
    return started;
}

QString periodTextOf(const BudgetTemplate* budget, const BudgetItem* period, ReportDays& days)
{
    const QString cycle = budget->cycleType();
    const QString start = days.textOf(period, BudgetItem::Attr::startDate);
    // These two cycles show the start alone; the others show start and end.
    if (cycle == QLatin1String("No Cycle") || cycle == QLatin1String("Daily"))
        return QStringLiteral("Start: %1").arg(start);
    // Both texts go in by one call, so a percent sign in the first is not taken for a place
    // marker.
    return QStringLiteral("%1 ~ %2").arg(start, days.textOf(period, BudgetItem::Attr::endDate));
}

// The row's moment for sorting, kept in UTC: the same instant, made without
// a local-time conversion per row.
QDateTime momentOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
}

BudgetReportRow transactionRow(Transaction* t, ReportDays& days)
{
    BudgetReportRow row;
    row.detail = {momentOf(t->dateTimeSeconds()), BudgetDetailClassType::TransactionRow, nullptr, t};
    row.text = t->notes();
    row.date = days.textOf(t, Transaction::Attr::dateTime);
    row.payee = t->payee() ? t->payee()->name() : QStringLiteral("N/A");
    const Money amount = Money::fromAmount(t->amount());
    // Expenses are shown negative: 25 spent becomes -25, while 25 of another type stays 25. A zero
    // amount is left as it is.
    row.amount = t->transactionType() == QLatin1String("expense") && !amount.isZero() ? -amount : amount;
    return row;
}

// The amount keeps its sign in both directions; whether money left or arrived is told by dct
// alone.
BudgetReportRow transferRow(BudgetTransfer* transfer, int dct, ReportDays& days)
{
    BudgetReportRow row;
    row.detail = {transfer->hasValue(BudgetTransfer::Attr::dateTime)
                      ? momentOf(transfer->dateSeconds(BudgetTransfer::Attr::dateTime)) : QDateTime(),
                  dct, transfer, nullptr};
    // memoText() works from the row's detail, so the detail has to be filled in before this call.
    row.text = BudgetPeriodDetail::memoText(row.detail);
    row.date = days.textOf(transfer, BudgetTransfer::Attr::dateTime);
    row.payee = QStringLiteral("N/A");
    row.amount = Money::fromAmount(transfer->amount());
    return row;
}

// One category's dated transactions, newest first (equal moments in the
// category's own order), read once for all the periods of a budget.
class CategoryRows
{
public:
    explicit CategoryRows(const Category* category)
    {
        // Undated transactions are dropped because they can fall in no period, and the sort and
        // searches below need a moment for each entry.
        for (Transaction* t : category->transactions())
            if (t->category() == category && t->hasValue(Transaction::Attr::dateTime))
                m_newestFirst.push_back(t);
        std::stable_sort(m_newestFirst.begin(), m_newestFirst.end(), [](const Transaction* a, const Transaction* b) {
            return a->dateTimeSeconds() > b->dateTimeSeconds();
        });
    }

    // The transactions in the period, newest first.
    std::span<Transaction* const> within(const PeriodSeconds::Span& period) const
    {
        // Two binary searches on the newest-first list: one skips what is later than the period,
        // the next finds where entries become earlier than it. Both ends are included. For moments
        // 50, 40, 30, 20 and a period of 25 to 45, the result is 40 and 30.
        const auto first = std::partition_point(m_newestFirst.begin(), m_newestFirst.end(),
                                                [&](const Transaction* t) { return t->dateTimeSeconds() > period.last; });
        const auto end = std::partition_point(first, m_newestFirst.end(),
                                              [&](const Transaction* t) { return t->dateTimeSeconds() >= period.first; });
        // A view into m_newestFirst, not a copy; it holds as long as this object lives and its
        // list is unchanged.
        return {first, end};
    }

private:
    std::vector<Transaction*> m_newestFirst;
};

// A budget's blocks: the counted categories and their transactions are
// worked out once, then each period takes its slice of them.
class BudgetBlocks
{
public:
    explicit BudgetBlocks(const BudgetTemplate* budget, ReportDays& days)
        : m_budget(budget)
        , m_days(days)
    {
        // The budget core's rule of what a category's activity takes in: the
        // category, then for a top-level one its children, here by name.
        const Category* category = budget->category();
        // Without a category nothing is counted, so the blocks get their transfers but no
        // transactions.
        if (!category)
            return;
        QList<const Category*> counted = BudgetActivity::countedCategories(category);
        // The sort begins at the second entry so that the budget's own category stays in front,
        // where blockOf() takes it from.
        std::stable_sort(counted.begin() + 1, counted.end(), [](const Category* a, const Category* b) {
            return a->categoryName() < b->categoryName();
        });
        for (const Category* c : counted)
            m_counted.emplace_back(c);
    }

    // Rows are added in a fixed order: the own category's transactions, transfers out, transfers
    // in, then the children's transactions by category. The sums grow in step with the rows, so
    // each row is counted as it is added.
    BudgetReportBlock blockOf(BudgetItem* period)
    {
        BudgetReportBlock block;
        const Category* category = m_budget->category();
        block.categoryName = category ? category->categoryName() : QString();
        block.periodText = periodTextOf(m_budget, period, m_days);
        block.rolloverText = m_budget->isRollover() ? QStringLiteral("Rollover: On") : QStringLiteral("Rollover: Off");
        block.amount = Money::fromAmount(period->amount());
        // With rollover switched off, an amount stored on the period is ignored and zero is used.
        block.rollover = m_budget->isRollover() ? Money::fromAmount(period->rolloverAmount()) : Money();

        // Built from the period's own start and end and used for transactions; transfers are
        // tested against a separate span below.
        const PeriodSeconds::Span span = PeriodSeconds::Span::of(period->startDate(), period->endDate());
        const auto addTransactions = [&](const CategoryRows& rows) {
            for (Transaction* t : rows.within(span)) {
                const BudgetActivity::Flow flow = BudgetActivity::flowOf(t);
                // A transaction's effect on the sums comes from flowOf(), not from the signed
                // amount shown in its row.
                block.used += flow.spent;
                block.income += flow.income;
                block.rows.append(transactionRow(t, m_days));
                ++block.transactionCount;
            }
        };
        // The list is empty when the budget has no category, and front() on an empty vector is
        // undefined.
        if (!m_counted.empty())
            addTransactions(m_counted.front());

        // Transfers count on the whole days of the period.
        const PeriodSeconds::Span days = m_days.wholeDaysOf(period);
        const auto datedWithin = [&](const BudgetTransfer* transfer) {
            return transfer->hasValue(BudgetTransfer::Attr::dateTime)
                && days.contains(transfer->dateSeconds(BudgetTransfer::Attr::dateTime));
        };
        // Money moved out counts as used and money moved in as income: 30 out and 20 in raise used
        // by 30 and income by 20.
        for (BudgetTransfer* out : period->fromTransfer())
            if (datedWithin(out)) {
                block.used += Money::fromAmount(out->amount());
                block.rows.append(transferRow(out, BudgetDetailClassType::TransferOut, m_days));
            }
        for (BudgetTransfer* in : period->toTransfer())
            if (datedWithin(in)) {
                block.income += Money::fromAmount(in->amount());
                block.rows.append(transferRow(in, BudgetDetailClassType::TransferIn, m_days));
            }
        // Counts both relationships in full, whether or not datedWithin() gave a transfer a row.
        block.transferCount = period->fromTransfer().size() + period->toTransfer().size();

        // Starts at 1 because the own category was added before the transfers.
        for (size_t i = 1; i < m_counted.size(); ++i)
            addTransactions(m_counted[i]);

        // Has to come last, since it needs the finished sums of income and used.
        block.available = BudgetAvailable::available(block.amount, block.rollover, block.income, block.used);
        return block;
    }

private:
    // Not owned; the budget must outlive this object, as must the ReportDays it refers to.
    const BudgetTemplate* m_budget;
    ReportDays& m_days;
    std::vector<CategoryRows> m_counted;
};

} // namespace

// Words the counts for display and leaves out a part that is zero: 1 and 2 give "1 transaction 2
// transfers", 3 and 0 give "3 transactions", and two zeros give an empty text.
QString countLine(int transactions, int transfers)
{
    const QString transactionPart =
        transactions == 1 ? QStringLiteral("1 transaction") : QStringLiteral("%1 transactions").arg(transactions);
    if (transfers == 0)
        return transactions == 0 ? QString() : transactionPart;
    if (transactions == 0)
        return transfers == 1 ? QStringLiteral("1 transfer") : QStringLiteral("%1 transfer").arg(transfers);
    const QString transferPart =
        transfers == 1 ? QStringLiteral("1 transfer") : QStringLiteral("%1 transfers").arg(transfers);
    return transactionPart + QLatin1Char(' ') + transferPart;
}

BudgetReportModel build(const BudgetReportSettings& settings)
{
    BudgetReportModel model;
    model.history = settings.history;
    // Passed on for the reader of the model; the blocks carry their rows and counts either way.
    model.transactions = settings.transactions;
    const QDate today = Clock::today();
    const bool isTablet = settings.device == ReportDevice::Tablet;
    // One cache for the whole report, so budgets with the same dates share its work.
    ReportDays days;

    for (BudgetTemplate* budget : settings.budgets) {
        const QList<BudgetItem*> periods = periodsByStart(budget);
        // A budget without periods adds neither an entry nor anything to the totals.
        if (periods.isEmpty())
            continue;
        BudgetBlocks blocks(budget, days);

        // The totals are the current periods', with history as without it.
        BudgetItem* currentItem = currentPeriod(periods, today, days);
        const BudgetReportBlock current = blocks.blockOf(currentItem);
        // The tablet totals use the budget's own amount, the others the current period's. If the
        // budget says 500 and its current period 450, the tablet adds 500 and the phone 450.
        // Rollover, income and used are the current period's in both cases.
        if (isTablet) {
            const Money own = Money::fromAmount(budget->amount());
            model.totalBudget += own;
            model.totalAvailable += BudgetAvailable::available(own, current.rollover, current.income, current.used);
        } else {
            model.totalBudget += current.amount;
            model.totalAvailable += current.available;
        }

        BudgetReportBudget entry;
        entry.categoryName = current.categoryName;
        if (settings.history) {
            // The current period's block is already made and is reused instead of being worked out
            // again. If no period has started, the entry stays in the report without blocks,
            // though its totals were counted above.
            for (BudgetItem* period : startedPeriods(periods, today, days))
                entry.blocks.append(period == currentItem ? current : blocks.blockOf(period));
        } else {
            entry.blocks.append(current);
        }
        model.budgets.append(std::move(entry));
    }
    return model;
}

} // namespace BudgetReport
