/*
 * Represents a dated slice of a budget with its own amount, rollover values and transfers. The
 * owning template is reached through a single link, while transfers are split into two collections
 * according to which end this item takes. Values are stored and returned as given, with nothing
 * calculated from the transfers.
 */
#pragma once

#include "store/Record.h"

class BudgetTemplate;
class BudgetTransfer;

// One period of a budget.
class BudgetItem : public Record
{
public:
    static constexpr const char* kEntityName = "BudgetItem";
    static EntityDescription description();

    struct Attr
    {
        // Must match the attribute rows in description() one for one, starting at 0.
        enum : int {
            amount,
            startDate,
            endDate,
            isRollover,
            rolloverAmount,
            isCurrent,
            orderIndex,
        };
    };
    struct Rel
    {
        enum : int {
            budgetTemplate,
            fromTransfer,
            toTransfer,
        };
    };

    double amount() const { return decimalValue(Attr::amount); }
    void setAmount(double value) { setDecimalValue(Attr::amount, value); }
    QDateTime startDate() const { return dateValue(Attr::startDate); }
    void setStartDate(const QDateTime& value) { setDateValue(Attr::startDate, value); }
    QDateTime endDate() const { return dateValue(Attr::endDate); }
    void setEndDate(const QDateTime& value) { setDateValue(Attr::endDate, value); }
    // Kept apart from rolloverAmount: clearing the flag does not reset the amount, and setting an
    // amount does not raise the flag.
    bool isRollover() const { return flagValue(Attr::isRollover); }
    void setIsRollover(bool value) { setFlagValue(Attr::isRollover, value); }
    double rolloverAmount() const { return decimalValue(Attr::rolloverAmount); }
    void setRolloverAmount(double value) { setDecimalValue(Attr::rolloverAmount, value); }
    // A stored flag, not worked out from startDate and endDate, so it stays as set until
    // setIsCurrent is called again.
    bool isCurrent() const { return flagValue(Attr::isCurrent); }
    void setIsCurrent(bool value) { setFlagValue(Attr::isCurrent, value); }
    double orderIndex() const { return decimalValue(Attr::orderIndex); }
    void setOrderIndex(double value) { setDecimalValue(Attr::orderIndex, value); }

    BudgetTemplate* budgetTemplate() const;
    void setBudgetTemplate(BudgetTemplate* value);
    // Transfers that have this item as fromBudget; those that have it as toBudget are in
    // toTransfer.
    ToMany<BudgetTransfer> fromTransfer() const { return toMany<BudgetTransfer>(Rel::fromTransfer); }
    void addFromTransferObject(BudgetTransfer* value);
    void removeFromTransferObject(BudgetTransfer* value);
    ToMany<BudgetTransfer> toTransfer() const { return toMany<BudgetTransfer>(Rel::toTransfer); }
    void addToTransferObject(BudgetTransfer* value);
    void removeToTransferObject(BudgetTransfer* value);
};
