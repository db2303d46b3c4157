#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "screens/SaveOutcome.h"
#include "services/BudgetCountClass.h"
#include "services/BudgetFigures.h"
#include "services/Money.h"

class BudgetTemplate;
class BudgetTransfer;
class Context;

// A budget transfer being made or edited, without widgets: the two budgets
// (source and target), the amount, and the budgets offered to the side being
// chosen. The save moves money between the current periods of the two
// budgets: out of the source (spent there), into the target (income there).
//
// Old style offers every budget that has a current period, with its
// period's figures; new style every new-style budget, with the figures of
// the month the opener shows. A side never offers the other side's budget,
// and a side without a budget takes the first one offered.
class BudgetTransferForm
{
public:
    enum class Style { OldStyle, NewStyle };

    struct Side
    {
        BudgetTemplate* budget = nullptr;
        QString name;    // the budget's category name: what the side shows
        Money available; // its available amount when it was chosen
    };

    BudgetTransferForm(Context& context, Style style);

    Style style() const { return m_style; }
    BudgetFigures::Month month; // the month shown (new style)

    // Fills the sides and the amount from the transfer being edited; for a
    // new one (none) both sides stay empty and the amount 0.
    void fillFromTransfer(BudgetTransfer* transfer);

    // Rebuilds the budgets offered to the active side (on showing the screen
    // and after each side switch), leaves out the other side's budget and
    // gives an empty active side the first one offered.
    void setDateSource(const QDateTime& today);
    QStringList pickItemArray() const;
    // The wheel stopped on an offered row: it becomes the active side's budget.
    void chooseRow(int row);
    // Makes the source (true) or the target side active; true when it changed
    // (the offered budgets must then be rebuilt).
    bool selectSide(bool fromSide);

    // The first that fails of "From Budget is required.", "To Budget is
    // required.", "Amount is required." and, on `today`, a side whose budget
    // has no current period to move money from or to; empty when it can be
    // saved.
    QString validate(const QDateTime& today) const;

    // Stores the transfer on the current periods of both budgets, dated now;
    // an edited one leaves its old periods. Every budget on either side, old
    // and new, is recounted, in the caller's action (the session's runner
    // saves it); Refused, writing nothing, when the draft is not valid. A
    // transfer deleted meanwhile is refused by the store, and the action with
    // it. A new transfer is the form's once saved, so one that a failed save
    // undid is made anew on the next try.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

    BudgetTransfer* budgetTransfer = nullptr;
    Side from;
    Side to;
    Money amountNum;
    bool selectFromBudget = true;
    QList<BudgetCountClass> selectBudgetArray;

private:
    Side& activeSide() { return selectFromBudget ? from : to; }
    const Side& otherSide() const { return selectFromBudget ? to : from; }
    static Side sideOf(const BudgetCountClass& row);

    Context& m_context;
    Style m_style;
};
