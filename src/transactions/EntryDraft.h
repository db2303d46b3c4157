#pragma once

#include "services/TransactionSaver.h"

class Session;

// What an entry form (quick entry or the editor, on either device) hands the
// saver alike: its type, accounts, category, chosen payee, cleared state and
// committed split. The form adds what it alone holds.
template <class Form>
TransactionDraft entryDraft(const Form& form)
{
    TransactionDraft draft;
    draft.type = form.transcationClassType;
    draft.account = form.accounts;
    draft.fromAccount = form.fromAccounts;
    draft.toAccount = form.toAccounts;
    draft.category = form.categories;
    draft.payee = form.payees;
    draft.cleared = form.isClear;
    draft.splitLines = form.tranCategorySelectedArray;
    return draft;
}

// Writes an entry form's draft with the session's store and services, inside
// the caller's action.
SavedTransaction saveEntry(Session& session, const TransactionDraft& draft);
