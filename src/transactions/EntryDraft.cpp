#include "transactions/EntryDraft.h"

#include "screens/Session.h"

bool saveEntry(Session& session, const TransactionDraft& draft, SavedTransaction* saved, StoreError* error)
{
    TransactionSaver saver(*session.context, *session.zvnc, *session.zvdc);
    return saver.save(draft, session.settings, saved, error);
}
