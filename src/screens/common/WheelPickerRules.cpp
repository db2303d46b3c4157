/*
 * Supplies the rows, title and starting point of a wheel for one kind of field, and writes the
 * final choice to the bill or budget editor. load() has to run first, because it fills the titles
 * that the labels, the starting row and writeBack() all depend on. The openers are held by
 * reference and asked again on each use, so they must outlive the rules, and an opener that is
 * gone is skipped.
 */
#include "screens/common/WheelPickerRules.h"

#include <QLocale>

#include "model/Accounts.h"
#include "services/MediumDateStyle.h"
#include "store/Context.h"

// The text itself goes to the opener, not the row number, and load() looks it up again by exact
// match. Rewording an entry therefore sends values held under the old wording to row 0.
const QStringList& WheelPickerRules::budgetCycles()
{
    static const QStringList list{"No Cycle",     "Daily",   "Weekly",         "Every 2 Weeks",  "Every 4 Weeks",
                                  "Semimonthly",  "Monthly", "Every 3 Months", "Every 6 Months", "Every Year"};
    return list;
}

// Row 0 has to stay the unrepeated choice, since writeBack() tests for that position when it sets
// the end date.
const QStringList& WheelPickerRules::billCycles()
{
    static const QStringList list{"Only Once", "Weekly",         "Two Weeks",      "Every 4 Weeks", "Semimonthly",
                                  "Monthly",   "Every 2 Months", "Every 3 Months", "Every Year"};
    return list;
}

const QStringList& WheelPickerRules::reminders()
{
    static const QStringList list{"No Reminder",   "1 day before",   "2 days before",   "3 days before",
                                  "1 week before", "2 weeks before", "on date of event"};
    return list;
}

QString WheelPickerRules::dateText(const QDateTime& date)
{
    return MediumDateStyle::rowDate(date);
}

QString WheelPickerRules::title() const
{
    switch (m_kind) {
    case StartDate: return QStringLiteral("Set Start Date");
    case BudgetCycle: return QStringLiteral("Select Cycle");
    case BillCycle: return QStringLiteral("Set Recurring");
    case Reminder: return QStringLiteral("Set Reminder");
    case Account: return QStringLiteral("Select Account");
    }
    // The kind is a plain int, so a value outside the enum, such as 4, ends here with no title;
    // load() then leaves the list empty and writeBack() writes nothing.
    return QString();
}

void WheelPickerRules::load(const Context& context)
{
    m_titles.clear();
    m_accounts.clear();
    m_initialRow = -1;
    m_initialLabel.clear();
    BillEditorOpener* bill = m_openers.billEditViewController.get();
    BudgetEditorOpener* budget = m_openers.budgetEditViewController.get();

    // A current value that the list does not hold shows the first row, so
    // that the label always tells what leaving would write.
    auto startAt = [this](const QString& current) {
        // A text that is not found gives -1, which is raised to 0: among the reminders "2 days
        // before" starts on row 2, and an empty text on row 0, "No Reminder".
        m_initialRow = std::max(0, int(m_titles.indexOf(current)));
        m_initialLabel = m_titles.value(m_initialRow);
    };
    switch (m_kind) {
    case BudgetCycle:
        m_titles = budgetCycles();
        startAt(budget ? budget->lastBudgetCycleType() : QString());
        break;
    case BillCycle:
        m_titles = billCycles();
        startAt(bill ? bill->cycleText() : QString());
        break;
    case Reminder:
        m_titles = reminders();
        startAt(bill ? bill->remindText() : QString());
        break;
    case Account:
        // One title is added per account in the same order, so a row number means the same account
        // in both lists.
        m_accounts = context.fetch<Accounts>({}, sortBy(&Accounts::accName));
        for (const Accounts* account : m_accounts)
            m_titles.append(account->accName());
        // With no accounts the starting row stays -1 and the label text empty, which tells the
        // screen to select nothing.
        if (!m_accounts.isEmpty()) {
            Accounts* current = bill ? bill->accounts() : nullptr;
            // The search goes by pointer, so two accounts with the same name are still told apart.
            m_initialRow = std::max(0, int(m_accounts.indexOf(current)));
            m_initialLabel = m_titles.at(m_initialRow);
        }
        break;
    case StartDate:
        m_initialLabel = dateText(startDate());
        break;
    }
}

QDateTime WheelPickerRules::startDate() const
{
    BudgetEditorOpener* budget = m_openers.budgetEditViewController.get();
    // Without a budget editor the result is a null date.
    return budget ? budget->budgetStartDate() : QDateTime();
}

QString WheelPickerRules::labelForRow(int row) const
{
    return m_titles.value(row);
}

void WheelPickerRules::writeBack(int row, const QDateTime& date) const
{
    BillEditorOpener* bill = m_openers.billEditViewController.get();
    BudgetEditorOpener* budget = m_openers.budgetEditViewController.get();
    // The date kind has no titles, so it must be handled before the row check, which would
    // otherwise turn it away.
    if (m_kind == StartDate) {
        if (budget)
            budget->setBudgetStartDate(date);
        return;
    }
    // An empty wheel or a row outside the list leaves the opener as it was.
    if (row < 0 || row >= m_titles.size())
        return;
    const QString chosen = m_titles.at(row);
    switch (m_kind) {
    case BudgetCycle:
        if (budget) {
            budget->setLastBudgetCycleType(chosen);
            budget->setCycleCaption(chosen);
        }
        break;
    case BillCycle:
        if (!bill)
            break;
        bill->setCycleText(chosen);
        // A bill paid once ends on its due date; a recurring one has no end
        // until one is set, or keeps the one it had.
        if (m_device == PickerDevice::Phone)
            bill->setEndtime(row == 0 ? bill->starttime() : bill->endForRepeatingCycle());
        break;
    case Reminder:
        if (bill)
            bill->setRemindText(chosen);
        break;
    case Account:
        if (!bill)
            break;
        bill->setAccounts(m_accounts.at(row));
        if (m_device == PickerDevice::Tablet)
            bill->setAccountCaption(chosen);
        break;
    }
}
