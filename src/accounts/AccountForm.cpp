/*
 * Holds an account's draft between an editor's controls and its stored record. fill() loads the
 * draft from the record or with defaults, the controls then change it, validate() checks the name,
 * and save() writes everything in one go. The sign lives in `negative` and the size in the amount,
 * so save() can join them the same way for both devices. Whether a record is edited or inserted
 * depends on `accounts` alone; the mode string only decides the title.
 */
#include "accounts/AccountForm.h"

#include <QLocale>

#include "model/AccountType.h"
#include "model/Accounts.h"
#include "screens/GoneLinks.h"
#include "screens/Session.h"
#include "services/AccountRegister.h"
#include "services/MediumDateStyle.h"
#include "services/NameRule.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "store/DayMoments.h"

const QString AccountForm::kAdd = QStringLiteral("ADD");
const QString AccountForm::kEdit = QStringLiteral("EDIT");
const QString AccountForm::kIpadAdd = QStringLiteral("IPAD_ADD");
const QString AccountForm::kIpadEdit = QStringLiteral("IPAD_EDIT");
const QString AccountForm::kIpadPayAdd = QStringLiteral("IPAD_PAY_ADD");
const QString AccountForm::kDefaultTypeName = QStringLiteral("Checking");

AccountForm::AccountForm(Session& session, Device device)
    : m_session(session)
    , m_device(device)
{
}

void AccountForm::fill()
{
    if (accounts) {
        name = accounts->accName();
        // The sign is read before the amount is reduced to its size. A stored -12.50 gives the
        // tablet 12.50 with `negative` set, and save() puts the minus back from that flag.
        const Money stored = Money::fromAmount(accounts->amount());
        negative = stored.isNegative();
        // The phone edits the signed amount, the tablet its size.
        accAmount = m_device == Device::Phone ? stored : stored.abs();
        startDate = accounts->dateTime().isValid() ? accounts->dateTime() : Clock::now();
        accountType = accounts->accountType();
        reconcile = AccountRegister::isReconciled(accounts);
        // Like reconcile, auto-clear is on until switched off.
        autoClear = !accounts->hasValue(Accounts::Attr::autoClear) || accounts->autoClear();
    } else {
        name.clear();
        accAmount = Money();
        negative = false;
        startDate = Clock::now();
        accountType = defaultType();
        reconcile = true;
        autoClear = true;
    }
    countAccounts();
}

void AccountForm::countAccounts()
{
    accountCount = m_session.context ? m_session.context->count<Accounts>() : 0;
}

AccountType* AccountForm::defaultType() const
{
    if (!m_session.context)
        return nullptr;
    // Sorted by name, so the fallback below is the alphabetically first type.
    const QList<AccountType*> types = m_session.context->fetch<AccountType>({}, sortBy(&AccountType::typeName));
    for (AccountType* type : types)
        if (type->typeName() == kDefaultTypeName)
            return type;
    return types.isEmpty() ? nullptr : types.first();
}

// The pay screen's mode is not an edit mode, so it is titled as an addition.
QString AccountForm::title() const
{
    return isEditMode() ? QStringLiteral("Edit Account") : QStringLiteral("Add Account");
}

QString AccountForm::startDateText() const
{
    if (m_session.zvnc && m_session.zvnc->dateIsToday(startDate))
        return QStringLiteral("Today");
    return MediumDateStyle::rowDate(startDate);
}

QString AccountForm::typeName() const
{
    return accountType && !accountType->isDeleted() ? accountType->typeName() : QString();
}

void AccountForm::selectSign(bool toNegative)
{
    negative = toNegative;
    // Passing the amount through again gives it the new sign: on the phone 12.50 becomes -12.50,
    // on the tablet it stays 12.50. An amount of 0 can't carry a minus, so the flag alone
    // remembers it until digits come.
    takeTypedAmount(accAmount);
}

void AccountForm::takeTypedAmount(Money typed)
{
    const Money size = typed.abs();
    accAmount = m_device == Device::Phone && negative ? -size : size;
}

QString AccountForm::validate() const
{
    const QString required = m_device == Device::Phone ? QStringLiteral("Account/Nickname is needed.")
                                                       : QStringLiteral("Account is needed.");
    const bool unchanged = accounts && !accounts->isDeleted() && accounts->accName() == name;
    if (const QString problem = NameRule::problem(name, required, unchanged); !problem.isEmpty())
        return problem;
    // Exact and untrimmed: "cash" and "Cash " are other names than "Cash".
    const int taken = m_session.context->count<Accounts>(
        [this](const Accounts* other) { return other != accounts && other->accName() == name; });
    // The edited account is left out of the count by pointer, so it may keep its own name. When
    // adding, `accounts` is null and no account is left out.
    if (taken > 0)
        return QStringLiteral("Account Name already exists.");
    return QString();
}

QDateTime AccountForm::storedStartDate() const
{
    if (m_device == Device::Tablet)
        return m_session.zvnc->getFirstSecByDate(startDate);
    return DayMoments::at(startDate.date(), QTime(0, 0, 1));
}

SaveOutcome AccountForm::save()
{
    Context& context = *m_session.context;
    const bool adding = !accounts;
    Accounts* account = adding ? context.insert<Accounts>() : accounts;
    account->setAccName(name);
    // The phone's amount may already be negative. Without taking its size first, -12.50 would be
    // negated again and stored as 12.50.
    const Money size = accAmount.abs();
    account->setAmount((negative ? -size : size).toAmount());
    // A type deleted while the editor held it is refused by the store, and
    // the runner says so (SaveOutcome::LinkGone).
    account->setAccountType(accountType);
    account->setDateTime(storedStartDate());
    account->setAutoClear(autoClear);
    if (m_device == Device::Phone) {
        account->setReconcile(reconcile);
        // Only a new account gets an index: with three accounts counted it takes 3. An edited one
        // keeps its place.
        if (adding)
            account->setOrderIndex(accountCount);
    }
    // Taken once in the file: after a failed save the form holds no record
    // that the rollback took away, and the next Save adds the account again.
    context.afterSave([this, account] { accounts = account; });
    return SaveOutcome::saved(account);
}

bool AccountForm::forgetGoneLinks()
{
    return forgetGone(accountType);
}

QString AccountForm::deleteQuestion() const
{
    const QString accountName = accounts ? accounts->accName() : QString();
    // One arg() call fills both %1 marks with the name.
    return QStringLiteral("Deleting %1 will cause to also delete all its transactions, bills and income reminders. "
                          "Are you sure want to delete %1 with all its transactions, bills and income reminders?")
        .arg(accountName);
}

bool AccountForm::deleteAccount()
{
    return deleteAccount(m_session, accounts);
}

bool AccountForm::deleteAccount(Session& session, Accounts* account)
{
    // Nothing left to delete counts as success, so the editor closes as after a real delete.
    if (!account || account->isDeleted())
        return true;
    return session.actions.perform([&] { session.zvdc->deleteAccountRel(account); });
}
