/*
 * Runs a form's save or a plain action as one unit of work and tells the user why when it can't be
 * kept. A problem text stops the run before anything is opened; otherwise the callback makes its
 * changes, the unit is saved, and a failed save is sorted into a deleted record, a deleted link or
 * a general failure. The wording helpers turn the record named by the store error into the alert's
 * text. Callers get the same verdict back as a SaveOutcome.
 */
#include "screens/ActionRunner.h"

#include "kit/PromptPresenter.h"
#include "model/BillRule.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

ActionRunner::ActionRunner(Context* const& context, MaintenanceNotices* const& notices)
    : m_context(context)
    , m_notices(notices)
{
}

SaveOutcome ActionRunner::save(const QString& problem, const std::function<SaveOutcome()>& formSave)
{
    // Units don't nest here. With asserts compiled in, the Q_ASSERT_X stops the program; without
    // them the caller gets failed() and no alert is shown.
    if (m_context->isInUnitOfWork()) {
        qWarning().noquote() << "An action was started inside another one; it was refused and ran nothing";
        Q_ASSERT_X(false, "ActionRunner", "an action started inside another one");
        return SaveOutcome::failed();
    }
    if (!checked(problem))
        return SaveOutcome::refused();
    StoreError error;
    bool editedRecordIsGone = true;
    {
        // This scope closes the unit before reported() runs, so the alert or notice comes up after
        // the unit has ended.
        UnitOfWork work(*m_context);
        const SaveOutcome outcome = formSave();
        // A form that wrote nothing has nothing to save; whatever it began
        // goes with the scope.
        if (!outcome.isSaved())
            return outcome;
        // Told before the save, whose rollback on failure takes back a record
        // the form added: that one is new, not gone.
        const Record* edited = outcome.record<Record>();
        // Must be read before save(): after a rollback `edited` may dangle and can't be
        // dereferenced.
        const bool editedWasDeleted = !edited || edited->isDeleted();
        if (work.save(&error))
            return outcome;
        editedRecordIsGone = isGone(edited, editedWasDeleted, error);
    }
    return reported(error, editedRecordIsGone);
}

// Example: a transaction form fails because its category was deleted. `edited` is the transaction
// and error.deletedRecord the category, so the pointers differ and the result is false: a lost
// link, not a lost record.
bool ActionRunner::isGone(const Record* edited, bool editedWasDeleted, const StoreError& error)
{
    // A form that names no record of its own (a plain action) cannot tell a
    // link from what it edits: whatever it changed is gone. `edited` is only
    // compared: the rollback may have let an added record go.
    return !edited || editedWasDeleted || edited == error.deletedRecord;
}

bool ActionRunner::perform(const std::function<void()>& action)
{
    // The action returns nothing, so it can't report that it wrote nothing; once it has run, the
    // unit goes on to save.
    return save([&] {
               action();
               return SaveOutcome::saved();
           })
        .isSaved();
}

SaveOutcome ActionRunner::reported(const StoreError& error, bool editedRecordIsGone)
{
    if (const Record* gone = error.deletedRecord) {
        const QString kind = kindOf(*gone);
        if (editedRecordIsGone) {
            PromptPresenter::alert(QStringLiteral("Note"), goneMessage(kind), nullptr, QStringLiteral("OK"));
            return SaveOutcome::recordGone(kind);
        }
        PromptPresenter::alert(QStringLiteral("Note"), goneLinkMessage(kind, nameOf(*gone)), nullptr,
                               QStringLiteral("OK"));
        return SaveOutcome::linkGone(kind);
    }
    // Without notices the failure shows only in the returned outcome.
    if (m_notices)
        m_notices->saveFailed(error);
    return SaveOutcome::failed();
}

bool ActionRunner::checked(const QString& problem)
{
    if (problem.isEmpty())
        return true;
    PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
    return false;
}

QString ActionRunner::goneMessage(const QString& kind)
{
    return QStringLiteral("This %1 no longer exists.").arg(kind);
}

QString ActionRunner::goneLinkMessage(const QString& kind, const QString& name)
{
    // Kinds that nameOf() doesn't list, such as a transaction or a budget, arrive here with an
    // empty name.
    if (name.isEmpty())
        return QStringLiteral("The %1 chosen here was deleted meanwhile and is no longer chosen.").arg(kind);
    // The two-argument arg() fills both places in one pass, so a name that itself contains "%1" is
    // shown as typed.
    return QStringLiteral("The %1 \u201C%2\u201D was deleted meanwhile and is no longer chosen.").arg(kind, name);
}

QString ActionRunner::nameOf(const Record& record)
{
    // The attribute that names a record of each kind, as its lists show it.
    static const QList<std::pair<QLatin1String, QString>> names = {
        {QLatin1String("Accounts"), QStringLiteral("accName")},
        {QLatin1String("AccountType"), QStringLiteral("typeName")},
        {QLatin1String("Category"), QStringLiteral("categoryName")},
        {QLatin1String("Payee"), QStringLiteral("name")},
        {QLatin1String("BillRule"), QStringLiteral("name")},
    };
    const QString entity = record.entity().name();
    for (const auto& [name, key] : names)
        if (entity == name)
            return record.valueForKey(key).toString();
    return QString();
}

QString ActionRunner::kindOf(const Record& record)
{
    const QString entity = record.entity().name();
    // Handled ahead of the table because one entity has two wordings; the entity name is what
    // justifies the unchecked cast.
    if (entity == QLatin1String(BillRule::kEntityName))
        return static_cast<const BillRule&>(record).billType() == QLatin1String("income")
                   ? QStringLiteral("income reminder")
                   : QStringLiteral("bill");
    static const QList<std::pair<QLatin1String, QString>> kinds = {
        {QLatin1String("Transaction"), QStringLiteral("transaction")},
        {QLatin1String("TransactionRule"), QStringLiteral("transaction")},
        {QLatin1String("Accounts"), QStringLiteral("account")},
        {QLatin1String("AccountType"), QStringLiteral("account type")},
        {QLatin1String("Category"), QStringLiteral("category")},
        {QLatin1String("Payee"), QStringLiteral("payee")},
        {QLatin1String("BudgetTemplate"), QStringLiteral("budget")},
        {QLatin1String("BudgetItem"), QStringLiteral("budget")},
        {QLatin1String("BudgetTransfer"), QStringLiteral("budget transfer")},
    };
    for (const auto& [name, kind] : kinds)
        if (entity == name)
            return kind;
    // An unlisted entity still gets a word, but run together: "SomeItem" would read "someitem".
    return entity.toLower();
}
