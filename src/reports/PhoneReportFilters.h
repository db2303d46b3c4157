#pragma once

#include "kit/GuardedDelegate.h"

class QString;
struct BillReportSettings;
struct BudgetReportSettings;
struct CashFlowReportSettings;
struct TransactionReportSettings;

// The phone's four report filter screens as the preview they open reads them
// (`repTranFilterVC`, `repCashFlowFilterVC`, `repBudgetFilterVC`,
// `repBillFilterVC`), each time it draws: the settings chosen on the screen
// now. The report code the preview was opened with stays the preview's.

class TransactionReportFilter : public GuardedDelegate
{
public:
    // Everything but the type, which the code gives.
    virtual TransactionReportSettings transactionReportSettings() const = 0;

protected:
    ~TransactionReportFilter() = default;
};

class CashFlowReportFilter : public GuardedDelegate
{
public:
    // Everything but the flows, which the code gives.
    virtual CashFlowReportSettings cashFlowReportSettings() const = 0;
    // The range line under the report's header.
    virtual QString cashFlowRangeText() const = 0;

protected:
    ~CashFlowReportFilter() = default;
};

class BudgetReportFilter : public GuardedDelegate
{
public:
    virtual BudgetReportSettings budgetReportSettings() const = 0;

protected:
    ~BudgetReportFilter() = default;
};

class BillReportFilter : public GuardedDelegate
{
public:
    virtual BillReportSettings billReportSettings() const = 0;

protected:
    ~BillReportFilter() = default;
};
