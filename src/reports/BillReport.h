#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "reports/ReportKind.h"
#include "services/BillItemClass.h"
#include "services/CategorySelect.h"
#include "services/Money.h"

class BillReports;
class Category;
class Context;

// What a bill report covers: the bill type, the chosen categories, the range,
// the grouping ("Status", "Category" or "Date") and its order.
struct BillReportSettings
{
    enum class Type { All, Expense, Income, None }; // None: the tablet with no type chosen

    Type type = Type::All;
    QList<Category*> categories;
    QDateTime startDate;
    QDateTime endDate;
    QString grouping = QStringLiteral("Status");
    bool ascending = true;

    static BillReportSettings fromSaved(const BillReports* row);
    // The phone's type segment: 0 all, 1 expense, 2 income.
    static Type typeOfSegment(int segment);
    // The ticked categories of a category list, in its order.
    static QList<Category*> ticked(const CategorySelectList& offered);
};

struct BillReportRow
{
    BillItemClass occurrence;
    QString categoryName;
    QString dueDate;   // medium date style
    QString notes;
    QString typeWord;  // "Expense", "Income" or nothing
    Money amountDue;
    QString stateImage;
};

struct BillReportGroup
{
    QString caption; // a section ("Overdue:"), a category name or a date
    QList<BillReportRow> rows;
};

// The occurrences of one bill report, grouped, apart from how they are drawn.
struct BillReportModel
{
    enum class Grouping { Status, Category, Date, None };

    Grouping grouping = Grouping::Status;
    // The state grouping's summary.
    Money overdueTotal;
    Money planTotal;
    Money paidTotal;
    QList<BillReportGroup> groups;
};

namespace BillReport {

// Every due date of the records that pass the type and category filters,
// from the bill core's occurrence generator over the report's range.
QList<BillItemClass> occurrences(const Context& context, const BillReportSettings& settings);

BillReportModel build(const Context& context, const BillReportSettings& settings);

// "overdue_unpaid.png", "due_unpaid.png", "due_paid.png",
// "overdue_halfpaid.png" or "due_halfpaid.png"; overdue by calendar day.
QString stateImage(const BillItemClass& occurrence, const QDateTime& now);

} // namespace BillReport
