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
    if (m_context->isInUnitOfWork()) {
        qWarning().noquote() << "An action was started inside another one; it was refused and ran nothing";
        Q_ASSERT_X(false, "ActionRunner", "an action started inside another one");
        return SaveOutcome::failed();
    }
    if (!checked(problem))
        return SaveOutcome::refused();
    StoreError error;
    {
        UnitOfWork work(*m_context);
        const SaveOutcome outcome = formSave();
        // A form that wrote nothing has nothing to save; whatever it began
        // goes with the scope.
        if (!outcome.isSaved())
            return outcome;
        if (work.save(&error))
            return outcome;
    }
    return reported(error);
}

bool ActionRunner::perform(const std::function<void()>& action)
{
    return save([&] {
               action();
               return SaveOutcome::saved();
           })
        .isSaved();
}

SaveOutcome ActionRunner::reported(const StoreError& error)
{
    if (error.deletedRecord) {
        const QString kind = kindOf(*error.deletedRecord);
        PromptPresenter::alert(QStringLiteral("Note"), goneMessage(kind), nullptr, QStringLiteral("OK"));
        return SaveOutcome::recordGone(kind);
    }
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

QString ActionRunner::kindOf(const Record& record)
{
    const QString entity = record.entity().name();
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
    return entity.toLower();
}
