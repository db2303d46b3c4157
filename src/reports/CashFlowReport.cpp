/*
 * Turns a cash-flow report's settings and the stored categories into sums per category and period,
 * ready to be drawn. build() lays out the period starts first, derives each column's span of
 * seconds from two neighbouring starts, then sorts each category's flows by time and adds them to
 * the columns. Both sections get a row for each category in the order of categoryNames, so a row
 * index means the same category everywhere. The captions are read later from the same list of
 * starts.
 */
#include "reports/CashFlowReport.h"

#include <QLocale>

#include <algorithm>
#include <vector>

#include "model/CashFlowReports.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Transaction.h"
#include "services/CycleSteps.h"
#include "services/PeriodSeconds.h"
#include "store/Context.h"
#include "store/DayMoments.h"

void CashFlowReportSettings::setFlowCode(const QString& code)
{
    // Each flag is cleared only by the opposite code, so "ALLFLOW", an empty code or an unknown
    // one leaves both sections on.
    inflow = code != QLatin1String("OUTFLOW");
    outflow = code != QLatin1String("INFLOW");
}

// The row is read without a check, so it must not be null; the flow code comes from the caller,
// not from the row.
CashFlowReportSettings CashFlowReportSettings::fromSaved(const CashFlowReports* row, const QString& flowCode)
{
    CashFlowReportSettings settings;
    settings.startDate = row->startDate();
    settings.endDate = row->endDate();
    settings.columnPeriod = row->columnString();
    settings.setFlowCode(flowCode);
    return settings;
}

QString CashFlowReportModel::periodCaption(int k) const
{
    const QString format = yearCaptions ? QStringLiteral("MMM yyyy") : QStringLiteral("MMM dd");
    return QLocale().toString(periodStarts.value(k), format);
}

QString CashFlowReportModel::periodEndCaption(int k) const
{
    const QString format = yearCaptions ? QStringLiteral("MMM yyyy") : QStringLiteral("MMM dd");
    // The period ends the day before the next start, so k must stay below periodCount. Yearly
    // starts of 1 Jan 2023 and 1 Jan 2024 give "~ Dec 2023" for k = 0.
    return QStringLiteral("~ %1").arg(QLocale().toString(periodStarts.value(k + 1).addDays(-1), format));
}

namespace CashFlowReport {

namespace {

struct Dated
{
    qint64 seconds;
    bool isIncome;
    Money amount;
};

// The whole local days from `first` to `last`, in seconds.
PeriodSeconds::Span daysFrom(const QDate& first, const QDate& last)
{
    return PeriodSeconds::Span::of(DayMoments::first(first), DayMoments::lastSecond(last));
}

// A category's incomes and expenses, oldest first; transfers never count.
std::vector<Dated> flowsOf(const Category* category)
{
    std::vector<Dated> flows;
    for (const Transaction* t : category->transactions()) {
        const QString type = t->transactionType();
        const bool isIncome = type == QLatin1String("income");
        // A transaction without a date is dropped as well, since its seconds decide both its place
        // in the order and its column.
        if ((!isIncome && type != QLatin1String("expense")) || !t->hasValue(Transaction::Attr::dateTime))
            continue;
        flows.push_back({t->dateTimeSeconds(), isIncome, Money::fromAmount(t->amount())});
    }
    // build() moves its cursor only forwards, so it relies on this ascending order.
    std::stable_sort(flows.begin(), flows.end(), [](const Dated& a, const Dated& b) { return a.seconds < b.seconds; });
    return flows;
}

} // namespace

CashFlowReportModel build(const Context& context, const CashFlowReportSettings& settings)
{
    CashFlowReportModel model;
    // An end a whole period or more before the start leaves only "Total".
    model.periodCount = std::max(0, CycleSteps::countCycles(settings.startDate, settings.endDate, settings.columnPeriod));
    model.yearCaptions = settings.columnPeriod == QLatin1String("Year");
    // One start more than there are periods, so that k + 1 below is valid for the last column too.
    model.periodStarts.append(settings.startDate);
    for (int k = 0; k < model.periodCount; ++k)
        model.periodStarts.append(CycleSteps::forward(model.periodStarts.last(), settings.columnPeriod));

    // Each column takes the whole days from its start to the day before the
    // next one's; the "Total" column the days of the range.
    std::vector<PeriodSeconds::Span> columns;
    for (int k = 0; k < model.periodCount; ++k)
        columns.push_back(daysFrom(model.periodStarts.at(k).date(), model.periodStarts.at(k + 1).date().addDays(-1)));
    const PeriodSeconds::Span range = daysFrom(settings.startDate.date(), settings.endDate.date());

    CashFlowSection inflow{QStringLiteral("Inflow"), QStringLiteral("Total Inflow"), {}};
    CashFlowSection outflow{QStringLiteral("Outflow"), QStringLiteral("Total Outflow"), {}};
    const QList<Category*> categories =
        context.fetch<Category>(FetchTemplates::ipad_fetchAllHasTranCategory(),
                                [](const Category* a, const Category* b) { return a->categoryName() < b->categoryName(); });
    for (const Category* category : categories) {
        model.categoryNames.append(category->categoryName());
        const std::vector<Dated> flows = flowsOf(category);
        // The cell at index periodCount, after the period cells, is the "Total".
        QList<Money> in(model.columnCount());
        QList<Money> out(model.columnCount());

        // One cursor walks the periods: each scan starts where the last stopped.
        size_t cursor = 0;
        for (int k = 0; k < model.periodCount; ++k) {
            // Passes over flows older than this column. Without it, one flow from before the first
            // period would hold the cursor and leave all the period cells empty.
            while (cursor < flows.size() && flows[cursor].seconds < columns[k].first)
                ++cursor;
            for (; cursor < flows.size() && columns[k].contains(flows[cursor].seconds); ++cursor)
                (flows[cursor].isIncome ? in : out)[k] += flows[cursor].amount;
        }
        // "Total" is summed from the range itself, not from the cells before it, so the two can
        // differ: a flow inside the range but outside the columns counts only here.
        for (const Dated& flow : flows)
            if (range.contains(flow.seconds))
                (flow.isIncome ? in : out)[model.periodCount] += flow.amount;
        inflow.cells.append(in);
        outflow.cells.append(out);
    }
    // Both sections are computed in any case; the flags only choose which are kept, inflow first.
    if (settings.inflow)
        model.sections.append(std::move(inflow));
    if (settings.outflow)
        model.sections.append(std::move(outflow));
    return model;
}

} // namespace CashFlowReport
