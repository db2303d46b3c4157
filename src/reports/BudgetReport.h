#pragma once

#include <QList>
#include <QString>

#include "reports/ReportKind.h"
#include "services/BudgetDetailClassType.h"
#include "services/BudgetSelect.h"
#include "services/Money.h"

class BudgetReports;
class BudgetTemplate;

// What a budget report covers: the chosen budgets in order, every started
// period (history) or only the current one, and whether rows are listed.
struct BudgetReportSettings
{
    QList<BudgetTemplate*> budgets;
    bool history = false;
    bool transactions = false;
    ReportDevice device = ReportDevice::Phone;

    // The phone's ticked budgets; the tablet's ticked ones to include, or its
    // unticked ones to exclude the rest.
    static QList<BudgetTemplate*> ticked(const BudgetSelectList& offered);
    static QList<BudgetTemplate*> chosenOnTablet(const BudgetSelectList& offered, bool include);
    // A saved report: with its include-or-exclude flag every offered budget,
    // else its own budgets (by category name, as the store keeps no order).
    static BudgetReportSettings fromSaved(const BudgetReports* row, const BudgetSelectList& offered,
                                          ReportDevice device);
};

struct BudgetReportRow
{
    BudgetDetailClassType detail;
    QString text;  // memo: notes, "XFER To %@" or "XFER From %@"
    QString date;  // medium date style
    QString payee; // "N/A" without a payee and for transfers
    Money amount;  // an expense shows negative
};

// One shown period of one budget with its figures and rows.
struct BudgetReportBlock
{
    QString categoryName;
    QString periodText;   // "Start: %@" or "%@ ~ %@"
    QString rolloverText; // "Rollover: On" or "Rollover: Off"
    Money amount;
    Money rollover;
    Money used;
    Money income;
    Money available;
    int transactionCount = 0;
    int transferCount = 0;
    QList<BudgetReportRow> rows;

    // "1 transaction", "2 transactions 1 transfer", ...; empty for none.
    QString countLine() const;
};

struct BudgetReportBudget
{
    QString categoryName;
    QList<BudgetReportBlock> blocks; // with history, none when no period has started
};

// The figures of one budget report, apart from how it is drawn. Budgets
// without periods are left out.
struct BudgetReportModel
{
    Money totalBudget;
    Money totalAvailable;
    bool history = false;
    bool transactions = false;
    QList<BudgetReportBudget> budgets;
};

namespace BudgetReport {

BudgetReportModel build(const BudgetReportSettings& settings);

// "1 transaction", "%d transactions", "1 transfer", "%d transfer", ...
QString countLine(int transactions, int transfers);

} // namespace BudgetReport
