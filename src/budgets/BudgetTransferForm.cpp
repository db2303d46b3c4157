/*
 * Keeps the draft of a transfer between two budgets and writes it onto their current periods.
 * fillFromTransfer() sets up the draft, then setDateSource() builds the rows that pickItemArray()
 * names and chooseRow() indexes, so it must run again whenever the active side changes. save()
 * checks the draft anew, stores it and recounts the budgets it touches; forgetGoneLinks() empties
 * a side whose budget was deleted.
 */
#include "budgets/BudgetTransferForm.h"

#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/BudgetTransfer.h"
#include "model/Category.h"
#include "services/BudgetRolloverRecount.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

QString categoryName(const BudgetTemplate* budget)
{
    // Gives an empty name for no budget or a budget without a category, so an end of a transfer
    // that leads nowhere needs no check by the caller.
    return budget && budget->category() ? budget->category()->categoryName() : QString();
}

BudgetTemplate* budgetOf(const BudgetItem* period)
{
    return period ? period->budgetTemplate() : nullptr;
}

} // namespace

BudgetTransferForm::BudgetTransferForm(Context& context, Style style)
    : month(BudgetFigures::viewedMonth(0))
    , m_context(context)
    , m_style(style)
{
}

void BudgetTransferForm::fillFromTransfer(BudgetTransfer* transfer)
{
    budgetTransfer = transfer;
    from = {};
    to = {};
    amountNum = Money();
    if (!transfer)
        return;
    // The sides' available figures stay at their default here; setDateSource() fills in the active
    // side's when its budget is among the rows.
    from.budget = budgetOf(transfer->fromBudget());
    from.name = categoryName(from.budget);
    to.budget = budgetOf(transfer->toBudget());
    to.name = categoryName(to.budget);
    amountNum = Money::fromAmount(transfer->amount());
}

BudgetTransferForm::Side BudgetTransferForm::sideOf(const BudgetCountClass& row)
{
    return {row.bt, categoryName(row.bt), row.available()};
}

void BudgetTransferForm::setDateSource(const QDateTime& today)
{
    selectBudgetArray = m_style == Style::OldStyle ? BudgetFigures::currentPeriodRows(m_context, today)
                                                   : BudgetFigures::monthRows(m_context, month);
    // The other side's budget goes before the default is picked. With rows A and B and A as the
    // source, an empty target is offered B alone and takes it, so the two sides cannot default to
    // the same budget.
    if (const BudgetTemplate* taken = otherSide().budget)
        selectBudgetArray.removeIf([taken](const BudgetCountClass& row) { return row.bt == taken; });
    // A side that already has a budget keeps it, even when it is not among the offered rows; only
    // its available figure is refreshed from a matching row.
    Side& active = activeSide();
    if (!active.budget && !selectBudgetArray.isEmpty())
        active = sideOf(selectBudgetArray.first());
    else if (active.budget)
        for (const BudgetCountClass& row : std::as_const(selectBudgetArray))
            if (row.bt == active.budget)
                active.available = row.available();
}

QStringList BudgetTransferForm::pickItemArray() const
{
    QStringList names;
    for (const BudgetCountClass& row : selectBudgetArray)
        names.append(categoryName(row.bt));
    return names;
}

void BudgetTransferForm::chooseRow(int row)
{
    // A row outside the list, such as -1 when nothing is offered, leaves the side as it was.
    if (row >= 0 && row < selectBudgetArray.size())
        activeSide() = sideOf(selectBudgetArray.at(row));
}

bool BudgetTransferForm::selectSide(bool fromSide)
{
    if (selectFromBudget == fromSide)
        return false;
    selectFromBudget = fromSide;
    return true;
}

QString BudgetTransferForm::validate(const QDateTime& today) const
{
    if (!from.budget)
        return QStringLiteral("From Budget is required.");
    if (!to.budget)
        return QStringLiteral("To Budget is required.");
    if (amountNum.isZero())
        return QStringLiteral("Amount is required.");
    // A budget deleted meanwhile has no periods left; the save says it went.
    if (!from.budget->isDeleted() && !BudgetFigures::currentPeriod(from.budget, today))
        return QStringLiteral("%1 has no budget period running today to move money from.").arg(from.name);
    if (!to.budget->isDeleted() && !BudgetFigures::currentPeriod(to.budget, today))
        return QStringLiteral("%1 has no budget period running today to move money to.").arg(to.name);
    return QString();
}

SaveOutcome BudgetTransferForm::save()
{
    // One clock reading serves the check, the date and both period lookups, so a period ending in
    // between cannot pass the check and then be missing.
    const QDateTime now = Clock::now();
    if (!validate(now).isEmpty())
        return SaveOutcome::refused();
    // The transfer links the budgets' periods, not the budgets: a budget
    // deleted meanwhile fails the save as a gone link does.
    m_context.relyOn(*from.budget);
    m_context.relyOn(*to.budget);
    BudgetsToRecount touched;
    BudgetTransfer* transfer = budgetTransfer;
    if (!transfer) {
        transfer = m_context.insert<BudgetTransfer>();
    } else {
        // The old ends are noted before the setters below replace them. Changing a transfer from A
        // to B into one from A to C must recount B as well, and afterwards the transfer no longer
        // leads there.
        touched.note(budgetOf(transfer->fromBudget()));
        touched.note(budgetOf(transfer->toBudget()));
    }
    transfer->setAmount(amountNum.toAmount());
    transfer->setDateTime(now);
    // Setting each end moves the transfer out of its old period's list.
    transfer->setFromBudget(BudgetFigures::currentPeriod(from.budget, now));
    transfer->setToBudget(BudgetFigures::currentPeriod(to.budget, now));
    touched.note(from.budget);
    touched.note(to.budget);
    // Recounted last, when the amount and both ends are in place.
    touched.recountAll();
    m_context.afterSave([this, transfer] { budgetTransfer = transfer; });
    return SaveOutcome::saved(transfer);
}

bool BudgetTransferForm::forgetGoneLinks()
{
    bool forgot = false;
    // The loop goes over the addresses of the members, so the assignment empties the form's own
    // side, name and figure included. An emptied active side then takes the first row at the next
    // setDateSource().
    for (Side* side : {&from, &to}) {
        if (side->budget && side->budget->isDeleted()) {
            *side = Side();
            forgot = true;
        }
    }
    return forgot;
}
