#include "screens/RegisterRowActions.h"

#include "model/Transaction.h"
#include "screens/Session.h"
#include "services/MaintenanceNotices.h"
#include "services/RegisterActions.h"
#include "store/Context.h"

namespace {

bool reported(Session& session, bool saved, const StoreError& error)
{
    if (!saved && session.notices)
        session.notices->saveFailed(error);
    return saved;
}

RegisterActions actionsOf(Session& session)
{
    return RegisterActions(*session.context, *session.zvdc, session.documentsPath);
}

} // namespace

namespace RegisterRowActions {

bool toggleCleared(Session& session, Transaction* transaction)
{
    StoreError error;
    const bool saved = actionsOf(session).setCleared(transaction, !transaction->isClear(), &error);
    return reported(session, saved, error);
}

bool duplicate(Session& session, Transaction* transaction)
{
    StoreError error;
    const bool saved = actionsOf(session).duplicate(transaction, &error) != nullptr;
    return reported(session, saved, error);
}

bool remove(Session& session, Transaction* transaction)
{
    StoreError error;
    const bool saved = actionsOf(session).remove(transaction, &error);
    return reported(session, saved, error);
}

} // namespace RegisterRowActions
