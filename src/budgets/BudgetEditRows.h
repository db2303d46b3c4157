#pragma once

class QWidget;
class TableViewCell;
class TextField;
class UICustomSwitch;

// The five rows of the old-style budget editor, in table order: category,
// amount (with its field), cycle, start date and rollover (with its switch).
// The captions sit on the left, the values on the right.
struct BudgetEditRows
{
    TableViewCell* nameCell = nullptr;
    TableViewCell* amountCell = nullptr;
    TableViewCell* cycleCell = nullptr;
    TableViewCell* dateCell = nullptr;
    TableViewCell* rolloverCell = nullptr;
    TextField* amountText = nullptr;
    UICustomSwitch* rolloverSwitch = nullptr;

    // The rows, hidden until their table shows them, owned by `page`.
    static BudgetEditRows make(QWidget* page);
    // Row 0 to 4; a row out of range reads as the nearest one.
    TableViewCell* at(int row) const;
};
