#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "reports/ReportKind.h"
#include "services/AccountSelect.h"
#include "services/CategorySelect.h"
#include "services/Money.h"

class Transaction;
class TransactionReports;

// What a transaction report covers: the type, the range, the chosen accounts
// and categories (the lists as offered; chosen entries have isSelect), the
// grouping and its order, whether transfers are included.
struct TransactionReportSettings
{
    enum class Type { All, Expense, Income };

    Type type = Type::All;
    QDateTime startDate;
    QDateTime endDate;
    AccountSelectList accounts;
    CategorySelectList categories;
    bool byAccount = true;
    bool includeTransfers = false;
    bool ascending = true;
    QString dateRangeText; // the range line under the header; none when empty
    ReportDevice device = ReportDevice::Phone;

    // A saved report: its type, range and grouping, its accounts and
    // categories (none when its include-or-exclude flag is set), ascending,
    // without transfers and without a range line.
    static TransactionReportSettings fromSaved(const TransactionReports* row, ReportDevice device);
    // "TRANALL", "TRANEXPENSE", "TRANINCOME"; All for any other code.
    static Type typeOfCode(const QString& code);
};

struct TransactionReportRow
{
    Transaction* transaction = nullptr;
    QString date;  // medium date style
    QString payee; // empty without a payee
    QString third; // the other dimension: category, account or transfer text
    QString memo;
    Money amount;  // as shown: negative for money leaving the group
    bool cleared = false;
};

struct TransactionReportGroup
{
    QString name;
    QList<TransactionReportRow> rows; // by date, oldest first
    Money total;
};

// The figures of one transaction report, apart from how it is drawn.
struct TransactionReportModel
{
    Money expenseTotal;   // positive
    Money incomeTotal;    // positive
    Money clearedTotal;   // signed
    Money unclearedTotal; // signed
    int transactionCount = 0;
    QList<TransactionReportGroup> groups; // in the name order asked for
    bool byAccount = true;

    // "1 Transaction", "%d Transactions".
    QString countText() const;
};

namespace TransactionReport {

TransactionReportModel build(const TransactionReportSettings& settings);

} // namespace TransactionReport
