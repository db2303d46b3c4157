/*
 * Records an amount, a date and the two budget items it runs between. The ends are independent
 * single links, so both have to be set to complete a transfer, and setting them leaves the amounts
 * of the items as they are.
 */
#pragma once

#include "store/Record.h"

class BudgetItem;

// An amount moved from one budget period to another.
class BudgetTransfer : public Record
{
public:
    static constexpr const char* kEntityName = "BudgetTransfer";
    static EntityDescription description();

    struct Attr
    {
        enum : int {
            amount,
            dateTime,
        };
    };
    struct Rel
    {
        enum : int {
            fromBudget,
            toBudget,
        };
    };

    double amount() const { return decimalValue(Attr::amount); }
    void setAmount(double value) { setDecimalValue(Attr::amount, value); }
    QDateTime dateTime() const { return dateValue(Attr::dateTime); }
    void setDateTime(const QDateTime& value) { setDateValue(Attr::dateTime, value); }

    BudgetItem* fromBudget() const;
    void setFromBudget(BudgetItem* value);
    BudgetItem* toBudget() const;
    void setToBudget(BudgetItem* value);
};
