/*
 * Turns an opener's list of holders into picker rows and a caption. The three factories share
 * over(), which pairs a text with a pointer to the holder's own flag; taps write through that
 * pointer, while isSelectAll is kept beside the flags as separate state.
 */
#include "reports/ReportSelection.h"

#include "model/Accounts.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"

// textOf supplies the row's text, as the holder types name their things differently. Holders must
// not be null, because they are dereferenced here.
template <class List, class TextOf>
ReportSelection ReportSelection::over(const List& holders, bool accountWording, TextOf textOf)
{
    ReportSelection selection;
    selection.m_accountWording = accountWording;
    for (const auto& holder : holders) {
        // The flag shares its holder's life, so the list never outlives it.
        selection.m_holders.append({textOf(*holder), std::shared_ptr<bool>(holder, &holder->isSelect)});
        // A single unticked holder is enough to clear "All"; an empty list never gets here and
        // keeps it set.
        if (!holder->isSelect)
            selection.isSelectAll = false;
    }
    return selection;
}

ReportSelection ReportSelection::accounts(const AccountSelectList& holders)
{
    // A holder without an account still gets a row, with an empty text, so rows and holders stay
    // in step.
    return over(holders, true, [](const AccountSelect& s) { return s.accounts ? s.accounts->accName() : QString(); });
}

ReportSelection ReportSelection::categories(const CategorySelectList& holders)
{
    return over(holders, false,
                [](const CategorySelect& s) { return s.category ? s.category->categoryName() : QString(); });
}

ReportSelection ReportSelection::budgets(const BudgetSelectList& holders)
{
    return over(holders, false, [](const BudgetSelect& s) {
        // The name is two steps away, and either the template or its category may be null.
        const Category* category = s.budgetTemplate ? s.budgetTemplate->category() : nullptr;
        return category ? category->categoryName() : QString();
    });
}

int ReportSelection::rowCount() const
{
    return hasAllRow() ? holderCount() + 1 : holderCount();
}

QString ReportSelection::rowText(int row) const
{
    if (isAllRow(row))
        return QStringLiteral("All");
    // value() returns a default Holder for an index out of range, so a bad row gives an empty
    // text.
    return m_holders.value(holderOfRow(row)).text;
}

bool ReportSelection::isTicked(int row) const
{
    // While "All" is on, each valid row counts as ticked without a look at its flag.
    if (isSelectAll)
        return row >= 0 && row < rowCount();
    if (isAllRow(row))
        return false;
    const int at = holderOfRow(row);
    return at >= 0 && at < holderCount() && *m_holders.at(at).isSelect;
}

void ReportSelection::tap(int row)
{
    if (isAllRow(row)) {
        // Follows isSelectAll, not the flags. With three holders on, tapping row 2 twice leaves
        // them on but "All" off; tapping row 0 then turns "All" on and the flags stay on.
        isSelectAll = !isSelectAll;
        for (const Holder& holder : m_holders)
            *holder.isSelect = isSelectAll;
        return;
    }
    const int at = holderOfRow(row);
    if (at < 0 || at >= holderCount())
        return;
    bool& flag = *m_holders.at(at).isSelect;
    // Tested before the flip: a flag that is on now is about to be unticked.
    if (flag)
        isSelectAll = false;
    flag = !flag;
}

int ReportSelection::selectedCount() const
{
    // Counts the live flags, so changes made through another picker on the same holders are
    // included.
    int count = 0;
    for (const Holder& holder : m_holders)
        count += *holder.isSelect ? 1 : 0;
    return count;
}

QString ReportSelection::caption() const
{
    return caption(m_accountWording, selectedCount(), holderCount());
}

QString ReportSelection::caption(bool accountWording, int selected, int count)
{
    // The order decides the overlaps: one of one reads "1 Account" rather than "All", and none of
    // none reads "Select Accounts" rather than "All".
    if (selected == 1)
        return accountWording ? QStringLiteral("1 Account") : QStringLiteral("1 Category");
    if (selected == 0)
        return accountWording ? QStringLiteral("Select Accounts") : QStringLiteral("Select Categories");
    if (selected == count)
        return QStringLiteral("All");
    return (accountWording ? QStringLiteral("%1 Accounts") : QStringLiteral("%1 Categories")).arg(selected);
}
