/*
 * Runs a register row's changes through the session's action runner, each on a RegisterActions
 * made from what the session holds at that moment.
 */
#include "screens/RegisterRowActions.h"

#include <QFile>

#include "model/Transaction.h"
#include "screens/Session.h"
#include "services/RegisterActions.h"

namespace {

RegisterActions actionsOf(Session& session)
{
    // Both pointers must be set before a row action runs.
    return RegisterActions(*session.context, *session.zvdc, session.documentsPath);
}

} // namespace

namespace RegisterRowActions {

bool toggleCleared(Session& session, Transaction* transaction)
{
    return session.actions.perform([&] { actionsOf(session).setCleared(transaction, !transaction->isClear()); });
}

bool duplicate(Session& session, Transaction* transaction)
{
    RegisterActions actions = actionsOf(session);
    // Stays empty when no copy was made or its photo name is empty; then a failed save leaves no
    // file to delete.
    QString photo;
    if (session.actions.perform([&] {
            if (const Transaction* copy = actions.duplicate(transaction))
                photo = copy->photoName();
        }))
        return true;
    // The copy was rolled back: its copy of the photo has no owner.
    if (!photo.isEmpty())
        QFile::remove(actions.photoPath(photo));
    return false;
}

bool remove(Session& session, Transaction* transaction)
{
    return session.actions.perform([&] { actionsOf(session).remove(transaction); });
}

} // namespace RegisterRowActions
