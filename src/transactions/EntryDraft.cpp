/*
 * Saves through a short-lived TransactionSaver; the session's context, zvnc and zvdc must be set.
 */
#include "transactions/EntryDraft.h"

#include "screens/Session.h"

SavedTransaction saveEntry(Session& session, const TransactionDraft& draft)
{
    TransactionSaver saver(*session.context, *session.zvnc, *session.zvdc);
    return saver.save(draft, session.settings);
}
