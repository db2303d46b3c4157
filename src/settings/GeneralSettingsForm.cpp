/*
 * Reads and writes the settings row held by the session. Each setter runs its change inside the
 * session's action runner and passes on whether that succeeded. Only after a success may it raise
 * needReflsh, which nothing here lowers again. The flag accessors share one table from flag to
 * Setting member functions, so reading and writing a flag use the same pair.
 */
#include "settings/GeneralSettingsForm.h"

#include "model/BudgetTemplate.h"
#include "model/FetchTemplates.h"
#include "model/Setting.h"
#include "screens/Session.h"
#include "services/ZVDataBaseModifyClass.h"
#include "store/Context.h"

namespace {

const QString kAscending = QStringLiteral("ASC");
const QString kDescending = QStringLiteral("DESC");

using Getter = bool (Setting::*)() const;
using Setter = void (Setting::*)(bool);

struct FlagField
{
    Getter get;
    Setter set;
    bool shownByMainScreen; // the tablet refreshes its module when it changed
};

// There is no default case, so a compiler that checks enum switches can point out a new Flag left
// without an entry.
FlagField fieldOf(GeneralSettingsForm::Flag flag)
{
    using Flag = GeneralSettingsForm::Flag;
    switch (flag) {
    case Flag::Notification:
        return {&Setting::isBefore, &Setting::setIsBefore, false};
    case Flag::PayeeName:
        return {&Setting::payeeName, &Setting::setPayeeName, true};
    case Flag::PayeeCategory:
        return {&Setting::payeeCategory, &Setting::setPayeeCategory, true};
    case Flag::PayeeTranAmount:
        return {&Setting::payeeTranAmount, &Setting::setPayeeTranAmount, true};
    case Flag::PayeeTranType:
        return {&Setting::payeeTranType, &Setting::setPayeeTranType, true};
    case Flag::PayeeMemo:
        return {&Setting::payeeMemo, &Setting::setPayeeMemo, true};
    case Flag::PayeeTranClear:
        return {&Setting::payeeTranClear, &Setting::setPayeeTranClear, true};
    }
    Q_UNREACHABLE();
}

} // namespace

GeneralSettingsForm::GeneralSettingsForm(Session& session)
    : m_session(session)
{
}

QString GeneralSettingsForm::passcodeText() const
{
    return m_session.settings->passcode().isEmpty() ? QStringLiteral("OFF") : QStringLiteral("ON");
}

QString GeneralSettingsForm::currency() const
{
    return m_session.settings->currency();
}

bool GeneralSettingsForm::flag(Flag flag) const
{
    return (m_session.settings->*fieldOf(flag).get)();
}

bool GeneralSettingsForm::setFlag(Flag flag, bool on)
{
    const FlagField field = fieldOf(flag);
    Setting* settings = m_session.settings;
    // For PayeeMemo and true this calls setPayeeMemo(true) inside the runner. A failure returns
    // before needReflsh is touched.
    if (!m_session.actions.perform([&] { (settings->*field.set)(on); }))
        return false;
    // The OR keeps an earlier true: changing Notification after PayeeName must not cancel the
    // refresh PayeeName asked for.
    needReflsh = needReflsh || field.shownByMainScreen;
    return true;
}

bool GeneralSettingsForm::sortsAscending() const
{
    // Any stored text other than exactly "ASC", an empty one included, reads as descending.
    return m_session.settings->sortType() == kAscending;
}

bool GeneralSettingsForm::setSortAscending(bool ascending)
{
    Setting* settings = m_session.settings;
    if (!m_session.actions.perform([&] { settings->setSortType(ascending ? kAscending : kDescending); }))
        return false;
    needReflsh = true;
    return true;
}

bool GeneralSettingsForm::budgetNewStyle() const
{
    return m_session.settings->budgetNewStyle();
}

bool GeneralSettingsForm::changeBudgetStyle(bool newStyle)
{
    Setting* settings = m_session.settings;
    Context& context = *m_session.context;
    const bool saved = m_session.actions.perform([&] {
        settings->setBudgetNewStyle(newStyle);
        // The query picks the style being left: newStyle true fetches the old-style budgets, false
        // the new-style ones. Setting the style and deleting share one action, so a failure is
        // reported for both together.
        const auto leftBehind = newStyle ? FetchTemplates::fetchOldStyleBudget() : FetchTemplates::fetchNewStyleBudget();
        for (BudgetTemplate* budget : context.fetch<BudgetTemplate>(leftBehind))
            m_session.zvdc->deleteBudgetRel(budget);
    });
    if (!saved)
        return false;
    needReflsh = true;
    return true;
}
