#pragma once

#include <QDateTime>
#include <QString>

class BillReports;
class BudgetReports;
class CashFlowReports;
class TransactionReports;

// One saved report as a tile of the report home shows it: its name, when it
// was made, its kind ("Transaction", "CashFlow", "Bill" or "Budget") and the
// stored row of that kind.
struct RepPreview
{
    QString repName;
    QDateTime repDateTime;
    QString repType;
    TransactionReports* tranRep = nullptr;
    CashFlowReports* cfRep = nullptr;
    BillReports* billRep = nullptr;
    BudgetReports* budgetRep = nullptr;
};
