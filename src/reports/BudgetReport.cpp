#include "reports/BudgetReport.h"

#include <QHash>

#include <algorithm>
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
#include "services/BudgetPeriodDetail.h"
#include "services/MediumDateStyle.h"
#include "services/PeriodSeconds.h"
#include "store/Clock.h"

QList<BudgetTemplate*> BudgetReportSettings::ticked(const BudgetSelectList& offered)
{
    return chosenOnTablet(offered, true);
}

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
    if (row->budgetsIncOrExc()) {
        for (const auto& entry : offered)
            if (entry->budgetTemplate)
                settings.budgets.append(entry->budgetTemplate);
        return settings;
    }
    settings.budgets = row->selBudgets().toList();
    const auto nameOf = [](const BudgetTemplate* b) { return b->category() ? b->category()->categoryName() : QString(); };
    std::stable_sort(settings.budgets.begin(), settings.budgets.end(),
                     [&](const BudgetTemplate* a, const BudgetTemplate* b) { return nameOf(a) < nameOf(b); });
    return settings;
}

QString BudgetReportBlock::countLine() const
{
    return BudgetReport::countLine(transactionCount, transferCount);
}

namespace BudgetReport {

namespace {

QList<BudgetItem*> periodsByStart(const BudgetTemplate* budget)
{
    QList<BudgetItem*> periods = budget->budgetItems().toList();
    std::stable_sort(periods.begin(), periods.end(), [](const BudgetItem* a, const BudgetItem* b) {
        return a->startDate() < b->startDate();
    });
    return periods;
}

// The period a report without history shows: the first when today lies
// before it, the first holding today, else the last.
BudgetItem* currentPeriod(const QList<BudgetItem*>& periods, const QDate& today)
{
    if (today < periods.first()->startDate().date())
        return periods.first();
    for (BudgetItem* period : periods)
        if (period->startDate().date() <= today && period->endDate().date() >= today)
            return period;
    return periods.last();
}

QList<BudgetItem*> startedPeriods(const QList<BudgetItem*>& periods, const QDate& today)
{
    QList<BudgetItem*> started;
    for (BudgetItem* period : periods)
        if (period->startDate().date() <= today)
            started.append(period);
    return started;
}

QString periodTextOf(const BudgetTemplate* budget, const BudgetItem* period)
{
    const QString cycle = budget->cycleType();
    if (cycle == QLatin1String("No Cycle") || cycle == QLatin1String("Daily"))
        return QStringLiteral("Start: %1").arg(MediumDateStyle::format(period->startDate()));
    return QStringLiteral("%1 ~ %2").arg(MediumDateStyle::format(period->startDate()),
                                         MediumDateStyle::format(period->endDate()));
}

// Row dates in the medium style, each day's text made once.
class RowDates
{
public:
    QString of(const Transaction* t) { return textOf(m_days.dayOf(t)); }
    QString of(const BudgetTransfer* transfer)
    {
        return transfer->hasValue(BudgetTransfer::Attr::dateTime)
            ? textOf(m_days.dayOf(transfer->dateSeconds(BudgetTransfer::Attr::dateTime))) : QString();
    }

private:
    QString textOf(const QDate& day)
    {
        auto found = m_texts.constFind(day);
        if (found == m_texts.constEnd())
            found = m_texts.insert(day, MediumDateStyle::format(day));
        return *found;
    }

    PeriodSeconds::LocalDays m_days;
    QHash<QDate, QString> m_texts;
};

BudgetReportRow transactionRow(Transaction* t, RowDates& dates)
{
    BudgetReportRow row;
    row.detail = {t->dateTime(), BudgetDetailClassType::TransactionRow, nullptr, t};
    row.text = t->notes();
    row.date = dates.of(t);
    row.payee = t->payee() ? t->payee()->name() : QStringLiteral("N/A");
    const Money amount = Money::fromAmount(t->amount());
    row.amount = t->transactionType() == QLatin1String("expense") && !amount.isZero() ? -amount : amount;
    return row;
}

BudgetReportRow transferRow(BudgetTransfer* transfer, int dct, RowDates& dates)
{
    BudgetReportRow row;
    row.detail = {transfer->dateTime(), dct, transfer, nullptr};
    row.text = BudgetPeriodDetail::memoText(row.detail);
    row.date = dates.of(transfer);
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
        const auto first = std::partition_point(m_newestFirst.begin(), m_newestFirst.end(),
                                                [&](const Transaction* t) { return t->dateTimeSeconds() > period.last; });
        const auto end = std::partition_point(first, m_newestFirst.end(),
                                              [&](const Transaction* t) { return t->dateTimeSeconds() >= period.first; });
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
    explicit BudgetBlocks(const BudgetTemplate* budget, RowDates& dates)
        : m_budget(budget)
        , m_dates(dates)
    {
        // The budget core's rule of what a category's activity takes in: the
        // category, then for a top-level one its children, here by name.
        const Category* category = budget->category();
        if (!category)
            return;
        QList<const Category*> counted = BudgetActivity::countedCategories(category);
        std::stable_sort(counted.begin() + 1, counted.end(), [](const Category* a, const Category* b) {
            return a->categoryName() < b->categoryName();
        });
        for (const Category* c : counted)
            m_counted.emplace_back(c);
    }

    BudgetReportBlock blockOf(BudgetItem* period)
    {
        BudgetReportBlock block;
        const Category* category = m_budget->category();
        block.categoryName = category ? category->categoryName() : QString();
        block.periodText = periodTextOf(m_budget, period);
        block.rolloverText = m_budget->isRollover() ? QStringLiteral("Rollover: On") : QStringLiteral("Rollover: Off");
        block.amount = Money::fromAmount(period->amount());
        block.rollover = m_budget->isRollover() ? Money::fromAmount(period->rolloverAmount()) : Money();

        const PeriodSeconds::Span span = PeriodSeconds::Span::of(period->startDate(), period->endDate());
        const auto addTransactions = [&](const CategoryRows& rows) {
            for (Transaction* t : rows.within(span)) {
                const BudgetActivity::Flow flow = BudgetActivity::flowOf(t);
                block.used += flow.spent;
                block.income += flow.income;
                block.rows.append(transactionRow(t, m_dates));
                ++block.transactionCount;
            }
        };
        if (!m_counted.empty())
            addTransactions(m_counted.front());

        // Transfers count on the whole days of the period.
        const QDate firstDay = period->startDate().date();
        const QDate lastDay = period->endDate().date();
        const PeriodSeconds::Span days = lastDay.isValid()
            ? PeriodSeconds::Span::of(firstDay.startOfDay(), lastDay.addDays(1).startOfDay().addSecs(-1))
            : PeriodSeconds::Span();
        const auto datedWithin = [&](const BudgetTransfer* transfer) {
            return transfer->hasValue(BudgetTransfer::Attr::dateTime)
                && days.contains(transfer->dateSeconds(BudgetTransfer::Attr::dateTime));
        };
        for (BudgetTransfer* out : period->fromTransfer())
            if (datedWithin(out)) {
                block.used += Money::fromAmount(out->amount());
                block.rows.append(transferRow(out, BudgetDetailClassType::TransferOut, m_dates));
            }
        for (BudgetTransfer* in : period->toTransfer())
            if (datedWithin(in)) {
                block.income += Money::fromAmount(in->amount());
                block.rows.append(transferRow(in, BudgetDetailClassType::TransferIn, m_dates));
            }
        block.transferCount = period->fromTransfer().size() + period->toTransfer().size();

        for (size_t i = 1; i < m_counted.size(); ++i)
            addTransactions(m_counted[i]);

        block.available = block.amount + block.rollover + block.income - block.used;
        return block;
    }

private:
    const BudgetTemplate* m_budget;
    RowDates& m_dates;
    std::vector<CategoryRows> m_counted;
};

} // namespace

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
    model.transactions = settings.transactions;
    const QDate today = Clock::today();
    const bool isTablet = settings.device == ReportDevice::Tablet;
    RowDates dates;

    for (BudgetTemplate* budget : settings.budgets) {
        const QList<BudgetItem*> periods = periodsByStart(budget);
        if (periods.isEmpty())
            continue;
        BudgetBlocks blocks(budget, dates);

        // The totals are the current periods', with history as without it.
        BudgetItem* currentItem = currentPeriod(periods, today);
        const BudgetReportBlock current = blocks.blockOf(currentItem);
        if (isTablet) {
            const Money own = Money::fromAmount(budget->amount());
            model.totalBudget += own;
            model.totalAvailable += own + current.rollover + current.income - current.used;
        } else {
            model.totalBudget += current.amount;
            model.totalAvailable += current.available;
        }

        BudgetReportBudget entry;
        entry.categoryName = current.categoryName;
        if (settings.history) {
            for (BudgetItem* period : startedPeriods(periods, today))
                entry.blocks.append(period == currentItem ? current : blocks.blockOf(period));
        } else {
            entry.blocks.append(current);
        }
        model.budgets.append(std::move(entry));
    }
    return model;
}

} // namespace BudgetReport
