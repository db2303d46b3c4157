#pragma once

#include <QObject>
#include <functional>

#include "services/Money.h"

class TextField;
class ZVNormalClass;

// Binds an amount field of a budget screen to the amount it edits: editing
// begins on the plain number ("25.00"), digits come in from the right like on
// a cash register, every change updates the amount, and editing ends on the
// money text. Owned by the field.
class BudgetAmountEntry : public QObject
{
    Q_OBJECT
public:
    using Getter = std::function<Money()>;
    using Setter = std::function<void(Money)>;

    BudgetAmountEntry(TextField* field, const ZVNormalClass& zvnc, Getter get, Setter set);

    // The money text of the amount, when the field is not being edited.
    void showAmount();
    // The tablet's editors begin editing an amount of 0 on an empty field.
    void setEmptyWhenZero(bool empty) { m_emptyWhenZero = empty; }

private:
    TextField* m_field;
    const ZVNormalClass& m_zvnc;
    Getter m_get;
    Setter m_set;
    bool m_emptyWhenZero = false;
};
