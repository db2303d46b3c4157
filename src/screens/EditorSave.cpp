/*
 * Runs an editor's save only when the form has no problem, and passes the error that the save
 * filled in to the session's notices; without notices a failure shows only in the answer.
 */
#include "screens/EditorSave.h"

#include "kit/PromptPresenter.h"
#include "screens/Session.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

bool saveEditor(Session& session, const QString& problem, const std::function<bool(StoreError*)>& save)
{
    if (!problem.isEmpty()) {
        PromptPresenter::alert(QStringLiteral("Note"), problem, nullptr, QStringLiteral("OK"));
        return false;
    }
    StoreError error;
    if (save(&error))
        return true;
    if (session.notices)
        session.notices->saveFailed(error);
    return false;
}
