#include "reports/BudgetReport.h"

#include <algorithm>

#include "model/BudgetItem.h"
#include "model/BudgetReports.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "services/BudgetActivity.h"
#include "services/BudgetAvailable.h"
#include "services/BudgetPeriodDetail.h"
#include "services/MediumDateStyle.h"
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

BudgetReportRow transactionRow(Transaction* t)
{
    BudgetReportRow row;
    row.detail = {t->dateTime(), BudgetDetailClassType::TransactionRow, nullptr, t};
    row.text = t->notes();
    row.date = MediumDateStyle::format(t->dateTime());
    row.payee = t->payee() ? t->payee()->name() : QStringLiteral("N/A");
    const Money amount = Money::fromAmount(t->amount());
    row.amount = t->transactionType() == QLatin1String("expense") && !amount.isZero() ? -amount : amount;
    return row;
}

BudgetReportRow transferRow(BudgetTransfer* transfer, int dct)
{
    BudgetReportRow row;
    row.detail = {transfer->dateTime(), dct, transfer, nullptr};
    row.text = BudgetPeriodDetail::memoText(row.detail);
    row.date = MediumDateStyle::format(transfer->dateTime());
    row.payee = QStringLiteral("N/A");
    row.amount = Money::fromAmount(transfer->amount());
    return row;
}

// The category's transactions in the period, newest first.
QList<Transaction*> transactionsIn(const Category* category, const BudgetItem* period)
{
    const auto inPeriod = FetchTemplates::fetchBudgetTrsaction(category, period->startDate(), period->endDate());
    QList<Transaction*> found;
    for (Transaction* t : category->transactions())
        if (inPeriod(t))
            found.append(t);
    std::stable_sort(found.begin(), found.end(), [](const Transaction* a, const Transaction* b) {
        return a->dateTimeSeconds() > b->dateTimeSeconds();
    });
    return found;
}

BudgetReportBlock blockOf(const BudgetTemplate* budget, BudgetItem* period)
{
    BudgetReportBlock block;
    const Category* category = budget->category();
    block.categoryName = category ? category->categoryName() : QString();
    block.periodText = periodTextOf(budget, period);
    block.rolloverText = budget->isRollover() ? QStringLiteral("Rollover: On") : QStringLiteral("Rollover: Off");
    block.amount = Money::fromAmount(period->amount());
    block.rollover = budget->isRollover() ? Money::fromAmount(period->rolloverAmount()) : Money();

    // The budget core's rule of what a category's activity takes in: the
    // category, then for a top-level one its children, here by name.
    QList<const Category*> counted;
    if (category) {
        counted = BudgetActivity::countedCategories(category);
        std::stable_sort(counted.begin() + 1, counted.end(), [](const Category* a, const Category* b) {
            return a->categoryName() < b->categoryName();
        });
    }
    const auto addTransactions = [&](const Category* from) {
        for (Transaction* t : transactionsIn(from, period)) {
            const BudgetActivity::Flow flow = BudgetActivity::flowOf(t);
            block.used += flow.spent;
            block.income += flow.income;
            block.rows.append(transactionRow(t));
            ++block.transactionCount;
        }
    };
    if (category)
        addTransactions(category);

    const QDate firstDay = period->startDate().date();
    const QDate lastDay = period->endDate().date();
    const auto datedWithin = [&](const BudgetTransfer* transfer) {
        const QDate day = transfer->dateTime().date();
        return day.isValid() && day >= firstDay && day <= lastDay;
    };
    for (BudgetTransfer* out : period->fromTransfer())
        if (datedWithin(out)) {
            block.used += Money::fromAmount(out->amount());
            block.rows.append(transferRow(out, BudgetDetailClassType::TransferOut));
        }
    for (BudgetTransfer* in : period->toTransfer())
        if (datedWithin(in)) {
            block.income += Money::fromAmount(in->amount());
            block.rows.append(transferRow(in, BudgetDetailClassType::TransferIn));
        }
    block.transferCount = period->fromTransfer().size() + period->toTransfer().size();

    for (qsizetype i = 1; i < counted.size(); ++i)
        addTransactions(counted.at(i));

    block.available = BudgetAvailable::available(block.amount, block.rollover, block.income, block.used);
    return block;
}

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

    for (BudgetTemplate* budget : settings.budgets) {
        const QList<BudgetItem*> periods = periodsByStart(budget);
        if (periods.isEmpty())
            continue;

        // The totals are the current periods', with history as without it.
        const BudgetReportBlock current = blockOf(budget, currentPeriod(periods, today));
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
            for (BudgetItem* period : startedPeriods(periods, today))
                entry.blocks.append(blockOf(budget, period));
        } else {
            entry.blocks.append(current);
        }
        model.budgets.append(std::move(entry));
    }
    return model;
}

} // namespace BudgetReport
