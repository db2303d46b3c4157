/*
 * Stores the options and the budget selection of a report as a record. Flags, date and name go
 * through the Record helper for their kind, and the selection is a to-many link to BudgetTemplate,
 * not to the individual BudgetItem periods.
 */
#pragma once

#include "store/Record.h"

class BudgetTemplate;

// Saved settings of a budget report.
class BudgetReports : public Record
{
public:
    static constexpr const char* kEntityName = "BudgetReports";
    static EntityDescription description();

    struct Attr
    {
        // Numbered in the order of the attribute rows in description(); change both together.
        enum : int {
            incHistory,
            genDateTime,
            reportName,
            budgetsIncOrExc,
            incTransaction,
        };
    };
    struct Rel
    {
        enum : int {
            selBudgets,
        };
    };

    bool incHistory() const { return flagValue(Attr::incHistory); }
    void setIncHistory(bool value) { setFlagValue(Attr::incHistory, value); }
    QDateTime genDateTime() const { return dateValue(Attr::genDateTime); }
    void setGenDateTime(const QDateTime& value) { setDateValue(Attr::genDateTime, value); }
    QString reportName() const { return textValue(Attr::reportName); }
    void setReportName(const QString& value) { setTextValue(Attr::reportName, value); }
    // A single flag that applies to the record as a whole, while selBudgets holds the budgets
    // concerned.
    bool budgetsIncOrExc() const { return flagValue(Attr::budgetsIncOrExc); }
    void setBudgetsIncOrExc(bool value) { setFlagValue(Attr::budgetsIncOrExc, value); }
    bool incTransaction() const { return flagValue(Attr::incTransaction); }
    void setIncTransaction(bool value) { setFlagValue(Attr::incTransaction, value); }

    // The getter is inline, but the add and remove methods sit in the source file, where
    // BudgetTemplate is fully defined.
    ToMany<BudgetTemplate> selBudgets() const { return toMany<BudgetTemplate>(Rel::selBudgets); }
    void addSelBudgetsObject(BudgetTemplate* value);
    void removeSelBudgetsObject(BudgetTemplate* value);
};
