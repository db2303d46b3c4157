#pragma once

class Session;
class Transaction;

// A register row's actions as a screen runs them: each one action of the
// session's runner. Each answers whether it was saved.
namespace RegisterRowActions {

bool toggleCleared(Session& session, Transaction* transaction);
bool duplicate(Session& session, Transaction* transaction);
bool remove(Session& session, Transaction* transaction);

} // namespace RegisterRowActions
