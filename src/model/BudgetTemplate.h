/*
 * Holds the settings that a budget's periods share, such as amount, cycle and start date, and
 * links them to a category and to the BudgetItem records. A template and its items each store
 * their own amount, startDate and isRollover, and the setters here do not pass a change on to
 * existing items.
 */
#pragma once

#include "store/Record.h"

class BudgetItem;
class BudgetReports;
class Category;

// The budget of one category, with its periods.
class BudgetTemplate : public Record
{
public:
    // BudgetItem and BudgetReports name this entity as a literal in their descriptions, so the
    // strings there have to agree with it.
    static constexpr const char* kEntityName = "BudgetTemplate";
    static EntityDescription description();

    struct Attr
    {
        // One constant for each attribute row of description(), in the same order.
        enum : int {
            amount,
            cycleType,
            startDate,
            isRollover,
            isNew,
            orderIndex,
            startDateHasChange,
        };
    };
    struct Rel
    {
        enum : int {
            category,
            budgetItems,
            budgetRep,
        };
    };

    double amount() const { return decimalValue(Attr::amount); }
    void setAmount(double value) { setDecimalValue(Attr::amount, value); }
    QString cycleType() const { return textValue(Attr::cycleType); }
    void setCycleType(const QString& value) { setTextValue(Attr::cycleType, value); }
    QDateTime startDate() const { return dateValue(Attr::startDate); }
    void setStartDate(const QDateTime& value) { setDateValue(Attr::startDate, value); }
    bool isRollover() const { return flagValue(Attr::isRollover); }
    void setIsRollover(bool value) { setFlagValue(Attr::isRollover, value); }
    bool isNew() const { return flagValue(Attr::isNew); }
    void setIsNew(bool value) { setFlagValue(Attr::isNew, value); }
    double orderIndex() const { return decimalValue(Attr::orderIndex); }
    void setOrderIndex(double value) { setDecimalValue(Attr::orderIndex, value); }
    // Declared as Number instead of Flag, so it is read as a double and not as a bool.
    double startDateHasChange() const { return decimalValue(Attr::startDateHasChange); }
    void setStartDateHasChange(double value) { setDecimalValue(Attr::startDateHasChange, value); }

    Category* category() const;
    void setCategory(Category* value);
    ToMany<BudgetItem> budgetItems() const { return toMany<BudgetItem>(Rel::budgetItems); }
    void addBudgetItemsObject(BudgetItem* value);
    void removeBudgetItemsObject(BudgetItem* value);
    BudgetReports* budgetRep() const;
    void setBudgetRep(BudgetReports* value);
};
