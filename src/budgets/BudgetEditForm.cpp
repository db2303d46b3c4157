/*
 * Holds a budget's values as a draft, checks them and writes them back through the store.
 * startAdd() or startEdit() fills the draft; save() validates it, inserts a budget if there is
 * none yet, moves the category's mark and calls writePeriods(), which compares the stored start
 * and cycle with the draft before overwriting them. The rollover recount comes last, over the
 * finished periods. `device` decides how far ahead periods are made.
 */
#include "budgets/BudgetEditForm.h"

#include <algorithm>

#include "model/BudgetItem.h"
#include "screens/GoneLinks.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "services/BudgetRolloverRecount.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

BudgetEditForm::BudgetEditForm(Context& context, ZVDataBaseModifyClass& zvdc, ZVNormalClass& zvnc)
    : m_context(context)
    , m_zvdc(zvdc)
    , m_zvnc(zvnc)
{
}

void BudgetEditForm::startAdd()
{
    typeOftodo = Mode::Add;
    budgetTemplate = nullptr;
    tmpCategory = nullptr;
    budgetAmount = Money();
    lastBudgetCycleType = noCycle();
    budgetStartDate = Clock::now();
    isRollover = false;
}

void BudgetEditForm::startEdit(BudgetTemplate* budget)
{
    typeOftodo = Mode::Edit;
    budgetTemplate = budget;
    tmpCategory = budget->category();
    budgetAmount = Money::fromAmount(budget->amount());
    lastBudgetCycleType = budget->cycleType();
    budgetStartDate = budget->startDate();
    isRollover = budget->isRollover();
}

QList<Category*> BudgetEditForm::offeredCategories() const
{
    return m_context.fetch<Category>(FetchTemplates::fetchUnBudgetCategory(), sortBy(&Category::categoryName));
}

// The category is checked first, so a draft lacking both reports only the category.
QString BudgetEditForm::validate() const
{
    if (!tmpCategory)
        return QStringLiteral("Category is required.");
    if (budgetAmount.isZero())
        return QStringLiteral("Amount is required.");
    return QString();
}

SaveOutcome BudgetEditForm::save()
{
    if (!validate().isEmpty())
        return SaveOutcome::refused();
    BudgetTemplate* budget = budgetTemplate;
    const bool isNewBudget = !budget;
    // Runs before setCategory() below, while the budget still points at its old category;
    // afterwards the old one could no longer be reached to lose its mark.
    if (budget && budget->category() && budget->category() != tmpCategory)
        budget->category()->setHasBudget(false);
    if (isNewBudget) {
        budget = m_context.insert<BudgetTemplate>();
        budget->setCycleType(noCycle());
        budget->setStartDate(Clock::now());
    }
    tmpCategory->setHasBudget(true);
    if (device == Device::Tablet)
        budget->setIsNew(false);
    // Read before setAmount(), because writePeriods() compares it with the draft: a change from
    // 100 to 150 passes 100, a new budget passes zero.
    const Money oldAmount = isNewBudget ? Money() : Money::fromAmount(budget->amount());
    budget->setIsRollover(isRollover);
    budget->setCategory(tmpCategory);
    budget->setAmount(budgetAmount.toAmount());
    writePeriods(budget, isNewBudget, oldAmount);
    m_zvdc.ReCountBudgetRollover(budget);
    // From here on, a second save() edits this budget instead of inserting another.
    budgetTemplate = budget;
    typeOftodo = Mode::Edit;
    return SaveOutcome::saved(budget);
}

void BudgetEditForm::forgetUnsavedBudget()
{
    if (budgetTemplate && budgetTemplate->isDeleted()) {
        budgetTemplate = nullptr;
        typeOftodo = Mode::Add;
    }
}

bool BudgetEditForm::forgetGoneLinks()
{
    return forgetGone(tmpCategory);
}

void BudgetEditForm::writePeriods(BudgetTemplate* budget, bool isNewBudget, Money oldAmount)
{
    const QDateTime now = Clock::now();
    if (!isNewBudget) {
        // Compares with the budget's stored values, so it must come before the two setters below.
        // Clearing leaves no periods, which skips the amount step and lets the rest of the method
        // make them anew.
        if (m_zvnc.dateCompare(budget->startDate(), budgetStartDate) != 0 || lastBudgetCycleType != budget->cycleType())
            m_zvdc.ClearBudget(budget);
        if (budgetAmount != oldAmount && !budget->budgetItems().isEmpty()) {
            BudgetItem* last = BudgetRolloverRecount::periodsOldestFirst(budget).last();
            // The phone accepts a last period that starts today (0) or later; the tablet asks for
            // at least 1, a start after today.
            if (m_zvnc.dateCompare(last->startDate(), now) >= (device == Device::Tablet ? 1 : 0))
                last->setAmount(budgetAmount.toAmount());
        }
    }
    budget->setStartDate(budgetStartDate);
    budget->setCycleType(lastBudgetCycleType);

    const QDateTime start = m_zvnc.getFirstSecByDate(budgetStartDate);
    const QDateTime end = firstPeriodEnd(m_zvnc, start, lastBudgetCycleType);
    const bool hasPeriods = !budget->budgetItems().isEmpty();
    if (!hasCycle()) {
        if (!hasPeriods) {
            m_zvdc.insertBudgetItem(budget, start, end);
            return;
        }
        BudgetItem* only = budget->budgetItems().at(0);
        only->setAmount(budget->amount());
        only->setIsRollover(budget->isRollover());
        only->setStartDate(start);
        only->setEndDate(end);
        return;
    }
    // Start and cycle are unchanged here, otherwise the periods would have been cleared above.
    if (hasPeriods)
        return;
    const int startDay = m_zvnc.dateCompare(budgetStartDate, now);
    const bool tablet = device == Device::Tablet;
    if (startDay < 0) {
        m_zvdc.autoGenCycleBudgetItem(budget, now, tablet);
        return;
    }
    if (startDay > 0 && !tablet)
        return;
    m_zvdc.insertBudgetItem(budget, start, end);
    if (startDay == 0 && tablet) {
        // With a monthly cycle from 1 March, the first period ends on 31 March and this second one
        // runs from 1 April to 30 April.
        const QDateTime nextStart = m_zvnc.getFirstSecByDate(m_zvnc.getDate(budget->startDate(), lastBudgetCycleType));
        m_zvdc.insertBudgetItem(budget, nextStart, firstPeriodEnd(m_zvnc, nextStart, lastBudgetCycleType));
    }
}

QDateTime BudgetEditForm::firstPeriodEnd(const ZVNormalClass& zvnc, const QDateTime& start, const QString& cycle)
{
    return zvnc.getLastSecByDate(zvnc.getDate(start, cycle).addDays(-1));
}
