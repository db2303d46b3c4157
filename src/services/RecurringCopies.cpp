#include "services/RecurringCopies.h"

#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "services/BudgetRolloverRecount.h"
#include "services/LedgerDates.h"
#include "services/MaintenanceStore.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

namespace {

const QString kNoRecurring = QStringLiteral("No Recurring");

} // namespace

void RecurringCopies::copyDueOccurrences(Transaction* rule)
{
    const QString cycle = rule->recurringType();
    if (cycle.isEmpty() || cycle == kNoRecurring)
        return;
    const ZVNormalClass& zvnc = m_store.zvnc();
    const QDateTime now = Clock::now();
    QDateTime occurrence = rule->dateTime();
    if (!occurrence.isValid() || !LedgerDates::accept(occurrence, *rule) || zvnc.dateCompare(occurrence, now) > 0)
        return;

    // Stepping from the rule's own date copies it first, whatever day it falls
    // on (a half-month rule dated the 10th keeps the 10th before the 15th). A
    // cycle that does not advance the date makes no copies at all.
    QDateTime next = zvnc.getDate(occurrence, cycle);
    if (!(next > occurrence))
        return;
    bool copied = false;
    while (next <= now) {
        copyAt(rule, occurrence);
        copied = true;
        occurrence = next;
        next = zvnc.getDate(occurrence, cycle);
        if (!(next > occurrence))
            break;
    }
    if (copied) {
        rule->setDateTime(occurrence);
        BudgetsToRecount budgets;
        budgets.noteBudgetsOf(rule->category());
        budgets.recountAll();
    }

    const Setting* settings = m_store.settings();
    if (settings && settings->isBefore() && zvnc.dateCompare(next, now) > 0)
        announce(rule, next);
}

// A copy is a plain transaction of the rule's kind, amount, accounts, payee,
// category, notes and cleared state; split parts, the photo and a bill
// payment stay with the rule.
void RecurringCopies::copyAt(const Transaction* rule, const QDateTime& occurrence) const
{
    Transaction* copy = m_store.context().insert<Transaction>();
    copy->setDateTime(occurrence);
    copy->setAmount(rule->amount());
    copy->setNotes(rule->notes());
    copy->setTransactionType(rule->transactionType());
    copy->setIsClear(rule->isClear());
    copy->setIncomeAccount(rule->incomeAccount());
    copy->setExpenseAccount(rule->expenseAccount());
    copy->setPayee(rule->payee());
    copy->setRecurringType(kNoRecurring);
    copy->setCategory(rule->category());
}

void RecurringCopies::announce(const Transaction* rule, const QDateTime& occurrence)
{
    if (!m_announced.insert({rule, occurrence.toSecsSinceEpoch()}).second)
        return;
    const Category* category = rule->category();
    m_store.zvnc().addNotification(occurrence, rule->amount(), category ? category->categoryName() : QString());
}

void RecurringCopies::copyAllDue()
{
    const QList<Transaction*> rules = m_store.context().fetch<Transaction>(
        FetchTemplates::getAllRuleTransactions(),
        [](const Transaction* a, const Transaction* b) { return a->dateTimeSeconds() < b->dateTimeSeconds(); });
    for (Transaction* rule : rules)
        copyDueOccurrences(rule);
}
