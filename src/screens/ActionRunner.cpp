#include "screens/ActionRunner.h"

#include "kit/AlertView.h"
#include "screens/Session.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

ActionRunner::ActionRunner(Session& session)
    : m_session(session)
{
}

bool ActionRunner::perform(const std::function<void()>& action)
{
    StoreError error;
    {
        UnitOfWork work(*m_session.context);
        action();
        if (work.save(&error))
            return true;
    }
    if (m_session.notices)
        m_session.notices->saveFailed(error);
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
    (new AlertView(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK")))->show();
    return false;
}
