/*
 * Turns the saved or chosen settings of a bill report into a model of grouped rows. build() reads
 * the clock once, asks occurrences() for the due dates that pass the filters, and hands them to
 * the grouping named in the settings. The groupers make their rows through rowOf(), which also
 * picks the state image. Totals are filled in by the status grouping alone.
 */
#include "reports/BillReport.h"

#include <QHash>
#include <QLocale>
#include <QMap>

#include <algorithm>

#include "model/BillReports.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "reports/PsuedoNumericCompare.h"
#include "services/BillOccurrences.h"
#include "services/MediumDateStyle.h"
#include "store/Clock.h"
#include "store/Context.h"

// Copies a saved row into settings; the row is read at once and must not be null.
BillReportSettings BillReportSettings::fromSaved(const BillReports* row)
{
    BillReportSettings settings;
    const QString type = row->billRepType();
    // The match is exact and case-sensitive; other text, an empty one included, falls back to All.
    // Type::None does not come from a saved row.
    settings.type = type == QLatin1String("Expense") ? Type::Expense
                    : type == QLatin1String("Income") ? Type::Income
                                                      : Type::All;
    settings.categories = row->selCategories().toList();
    settings.startDate = row->startDate();
    settings.endDate = row->endDate();
    // Taken over unchecked: a text other than the three that build() knows gives a report without
    // groups.
    settings.grouping = row->sortByType();
    settings.ascending = row->sortByAsc();
    return settings;
}

// Segment numbers other than 1 and 2 count as all.
BillReportSettings::Type BillReportSettings::typeOfSegment(int segment)
{
    return segment == 1 ? Type::Expense : segment == 2 ? Type::Income : Type::All;
}

QList<Category*> BillReportSettings::ticked(const CategorySelectList& offered)
{
    QList<Category*> chosen;
    for (const auto& holder : offered) {
        if (holder->isSelect)
            chosen.append(holder->category);
    }
    return chosen;
}

namespace BillReport {

namespace {

// Bill types are compared in lower case, unlike the capitalised words that fromSaved() reads. A
// bill of some other type passes under All alone, and None lets no bill through.
bool passesType(const BillRule* bill, BillReportSettings::Type type)
{
    switch (type) {
    case BillReportSettings::Type::All:
        return true;
    case BillReportSettings::Type::Expense:
        return bill->billType() == QLatin1String("expense");
    case BillReportSettings::Type::Income:
        return bill->billType() == QLatin1String("income");
    case BillReportSettings::Type::None:
        break;
    }
    return false;
}

// A bill without a category gives an empty name instead of a null dereference.
QString categoryNameOf(const BillRule* bill)
{
    return bill->category() ? bill->category()->categoryName() : QString();
}

BillReportRow rowOf(const BillItemClass& occurrence, const QDateTime& now)
{
    const BillRule* bill = occurrence.billRule;
    BillReportRow row{occurrence, categoryNameOf(bill), MediumDateStyle::format(occurrence.dueDate), bill->notes(),
                      QString(), Money::fromAmount(bill->amountDue()), stateImage(occurrence, now)};
    // The type word stays empty for a bill that is neither an expense nor an income.
    if (bill->billType() == QLatin1String("expense"))
        row.typeWord = QStringLiteral("Expense");
    else if (bill->billType() == QLatin1String("income"))
        row.typeWord = QStringLiteral("Income");
    return row;
}

// Sorts occurrences into three sections and sums each one's money on the way; rows keep the
// due-date order of the input.
void groupByStatus(BillReportModel& model, const QList<BillItemClass>& all, const QDateTime& now)
{
    BillReportGroup overdue{QStringLiteral("Overdue:"), {}};
    BillReportGroup upcoming{QStringLiteral("Upcoming:"), {}};
    BillReportGroup paid{QStringLiteral("Paid/Received:"), {}};
    for (const BillItemClass& occurrence : all) {
        const BillRule* bill = occurrence.billRule;
        const Money paidSoFar = Money::fromAmount(bill->amountPaid());
        // Payment is tested before lateness, so even a part payment puts the occurrence under
        // Paid/Received. With 100 due and 40 paid, an overdue bill adds 40 to paidTotal and
        // nothing to overdueTotal.
        if (paidSoFar.isPositive()) {
            paid.rows.append(rowOf(occurrence, now));
            model.paidTotal += paidSoFar;
        } else if (occurrence.isOverdue(now)) {
            overdue.rows.append(rowOf(occurrence, now));
            model.overdueTotal += Money::fromAmount(bill->amountDue());
        } else {
            upcoming.rows.append(rowOf(occurrence, now));
            model.planTotal += Money::fromAmount(bill->amountDue());
        }
    }
    // Fixes the order of the sections and drops empty ones. The sections are moved from, so they
    // must not be read after this loop.
    for (BillReportGroup* section : {&overdue, &upcoming, &paid})
        if (!section->rows.isEmpty())
            model.groups.append(std::move(*section));
}

void groupByCategory(BillReportModel& model, const QList<BillItemClass>& all, bool ascending, const QDateTime& now)
{
    // Keyed by name, not by category, so two categories of the same name share one group. Rows
    // within a group stay in due-date order.
    QHash<QString, QList<BillReportRow>> byName;
    for (const BillItemClass& occurrence : all)
        byName[categoryNameOf(occurrence.billRule)].append(rowOf(occurrence, now));
    QStringList names = byName.keys();
    std::sort(names.begin(), names.end()); // a fixed start, so the name order is repeatable
    sortNames(names, ascending);
    for (const QString& name : names)
        model.groups.append({name, byName.value(name)});
}

// Groups by due day in calendar order, each captioned by its row date (MediumDateStyle::rowDate).
void groupByDate(BillReportModel& model, const QList<BillItemClass>& all, bool ascending, const QDateTime& now)
{
    QMap<QDate, QList<BillReportRow>> byDay;
    for (const BillItemClass& occurrence : all)
        byDay[occurrence.dueDate.date()].append(rowOf(occurrence, now));
    // QMap gives its keys in ascending order, so descending needs just a reversal of the days.
    QList<QDate> days = byDay.keys();
    if (!ascending)
        std::reverse(days.begin(), days.end());
    for (const QDate& day : days) {
        QList<BillReportRow> rows = byDay.value(day);
        // Within a day the rows run by category name upwards, whichever way the days run; equal
        // names keep their earlier order.
        std::stable_sort(rows.begin(), rows.end(), [](const BillReportRow& a, const BillReportRow& b) {
            return a.categoryName < b.categoryName;
        });
        model.groups.append({MediumDateStyle::rowDate(day), rows});
    }
}

} // namespace

QString stateImage(const BillItemClass& occurrence, const QDateTime& now)
{
    const Money paid = Money::fromAmount(occurrence.billRule->amountPaid());
    const Money due = Money::fromAmount(occurrence.billRule->amountDue());
    const bool overdue = occurrence.isOverdue(now);
    // Zero is tested first, so a bill with nothing due and nothing paid shows as unpaid, not as
    // paid.
    if (paid.isZero())
        return overdue ? QStringLiteral("overdue_unpaid.png") : QStringLiteral("due_unpaid.png");
    // Full payment wins over lateness. With 100 due, 100 paid gives due_paid even when overdue,
    // while 40 paid gives one of the halfpaid images.
    if (paid >= due)
        return QStringLiteral("due_paid.png");
    return overdue ? QStringLiteral("overdue_halfpaid.png") : QStringLiteral("due_halfpaid.png");
}

QList<BillItemClass> occurrences(const Context& context, const BillReportSettings& settings)
{
    QList<BillItemClass> found;
    const QList<BillRule*> bills = context.fetch<BillRule>({}, [](const BillRule* a, const BillRule* b) {
        return a->startDate() < b->startDate();
    });
    for (BillRule* bill : bills) {
        // Bills without a category are left out, and an empty category list lets nothing through.
        if (!passesType(bill, settings.type) || !bill->category() || !settings.categories.contains(bill->category()))
            continue;
        for (const QDateTime& due : BillOccurrences::dueDatesOf(bill, settings.startDate, settings.endDate))
            found.append(BillItemClass(bill, due));
    }
    // Stable, so occurrences due at the same moment keep the order of their bills' start dates
    // from the fetch.
    std::stable_sort(found.begin(), found.end(), [](const BillItemClass& a, const BillItemClass& b) {
        return a.dueDate < b.dueDate;
    });
    return found;
}

BillReportModel build(const Context& context, const BillReportSettings& settings)
{
    BillReportModel model;
    // Read once, so that the rows of one report are judged against the same moment.
    const QDateTime now = Clock::now();
    const QList<BillItemClass> all = occurrences(context, settings);
    if (settings.grouping == QLatin1String("Status")) {
        model.grouping = BillReportModel::Grouping::Status;
        groupByStatus(model, all, now);
    } else if (settings.grouping == QLatin1String("Category")) {
        model.grouping = BillReportModel::Grouping::Category;
        groupByCategory(model, all, settings.ascending, now);
    } else if (settings.grouping == QLatin1String("Date")) {
        model.grouping = BillReportModel::Grouping::Date;
        groupByDate(model, all, settings.ascending, now);
    } else {
        // An unknown grouping leaves the groups empty and the totals at their defaults.
        model.grouping = BillReportModel::Grouping::None;
    }
    return model;
}

} // namespace BillReport
