#include "screens/ActionRunner.h"

#include "kit/PromptPresenter.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

ActionRunner::ActionRunner(Context* const& context, MaintenanceNotices* const& notices)
    : m_context(context)
    , m_notices(notices)
{
}

bool ActionRunner::perform(const std::function<void()>& action)
{
    StoreError error;
    {
        UnitOfWork work(*m_context);
        action();
        if (work.save(&error))
            return true;
    }
    if (m_notices)
        m_notices->saveFailed(error);
    return false;
}

bool ActionRunner::perform(const QString& problem, const std::function<void()>& action)
{
    return checked(problem) && perform(action);
}

bool ActionRunner::checked(const QString& problem)
{
    if (problem.isEmpty())
        return true;
    PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
    return false;
}
