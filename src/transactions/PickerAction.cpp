/*
 * Runs a change and saves it as one step: true means stored, false means rolled back, with the
 * failure logged and passed to the notices.
 */
#include "transactions/PickerAction.h"

#include "screens/Session.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

bool runPickerAction(Session& session, const std::function<void()>& change)
{
    Context& context = *session.context;
    change();
    StoreError error;
    if (context.save(&error))
        return true;
    qWarning("%s", qUtf8Printable(unresolvedErrorText(error)));
    context.rollback();
    if (session.notices)
        session.notices->saveFailed(error);
    return false;
}
