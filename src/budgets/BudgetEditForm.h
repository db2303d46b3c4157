#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "screens/SaveOutcome.h"
#include "services/Money.h"

class BudgetTemplate;
class Category;
class Context;
class ZVDataBaseModifyClass;
class ZVNormalClass;

// The draft of an old-style budget (category, amount per period, cycle, start
// date, rollover) and its save. The form holds what the user chose until the
// save succeeds; nothing reaches the store before. Each editor screen is a
// view over one form.
//
// The save rewrites the budget's periods to match the draft:
// - another start day or another cycle clears every period (and the transfers
//   on them), then makes the periods as for a new budget;
// - "No Cycle": one period from the start day to the day before the same date
//   99 years later, rewritten on every save;
// - a cycle starting today: the first period; starting earlier: the periods
//   from the start through the one holding today, and one more; starting
//   later: none yet (the daily recalculation makes it on its day);
// - a changed amount reaches only the last period, and only when that starts
//   today or later; earlier periods keep theirs.
// Then the budget's rollover is recounted; the caller's action saves it all.
class BudgetEditForm
{
public:
    enum class Mode { Add, Edit };
    // The tablet makes more periods ahead: a budget starting today gets its
    // second period too, one starting later its first, and the periods made
    // for an earlier start run further ahead; a changed amount reaches the
    // last period only when it starts after today.
    enum class Device { Phone, Tablet };

    static QString noCycle() { return QStringLiteral("No Cycle"); }
    // The last second of a budget's first period from `start`: the day before
    // one cycle later (99 years later for "No Cycle").
    static QDateTime firstPeriodEnd(const ZVNormalClass& zvnc, const QDateTime& start, const QString& cycle);

    BudgetEditForm(Context& context, ZVDataBaseModifyClass& zvdc, ZVNormalClass& zvnc);

    // A new budget: no category, amount 0, "No Cycle", starting now, no rollover.
    void startAdd();
    // The budget's own values.
    void startEdit(BudgetTemplate* budget);

    Mode typeOftodo = Mode::Add;
    Device device = Device::Phone;
    BudgetTemplate* budgetTemplate = nullptr; // null for a new budget until saved
    Category* tmpCategory = nullptr;
    Money budgetAmount;
    QString lastBudgetCycleType = noCycle();
    QDateTime budgetStartDate;
    bool isRollover = false;

    // The rollover row shows only for a budget with a cycle.
    bool hasCycle() const { return lastBudgetCycleType != noCycle(); }
    int numberOfRows() const { return hasCycle() ? 5 : 4; }

    // The categories a budget may be given: those without one, by name.
    QList<Category*> offeredCategories() const;

    // "Category is required." or "Amount is required."; empty when the draft
    // can be saved.
    QString validate() const;

    // Writes a valid draft in the caller's action (the session's runner
    // saves it); Refused, writing nothing, when the draft is not valid. A
    // budget deleted meanwhile is refused by the store, and the action with it.
    SaveOutcome save();
    // After an action around save() failed: the budget it made was undone
    // with the rest, so the draft is a new budget again.
    void forgetUnsavedBudget();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

private:
    void writePeriods(BudgetTemplate* budget, bool isNewBudget, Money oldAmount);

    Context& m_context;
    ZVDataBaseModifyClass& m_zvdc;
    ZVNormalClass& m_zvnc;
};
