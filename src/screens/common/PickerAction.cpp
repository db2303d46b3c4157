#include "screens/common/PickerAction.h"

#include "screens/Session.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

bool runPickerAction(Session& session, const std::function<void()>& change)
{
    UnitOfWork work(*session.context);
    change();
    StoreError error;
    if (work.save(&error))
        return true;
    // The unit of work has logged the failure and rolled the context back.
    if (session.notices)
        session.notices->saveFailed(error);
    return false;
}
