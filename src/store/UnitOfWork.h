#pragma once

struct StoreError;
class Context;

// One user action or launch step: every change made while it is open is saved
// together, in one SQLite transaction, or not at all. Scopes nest; only the
// outermost one saves. Services never open one: they change records inside
// their caller's (Context::requireUnitOfWork).
//
//     UnitOfWork work(context);
//     ... change records, call services ...
//     if (!work.save(&error)) ... alert, keep the form open ...
//
// A failed save logs "Unresolved error <message>, <detail>" and returns the
// context to its last saved state: no half of an action is ever written, and
// none is left behind for a later save. A change to a record that was already
// deleted fails the save the same way, naming that record
// (StoreError::deletedRecord). What waits for the save
// (Context::afterSave) runs after a successful one only. An outermost scope
// that ends without save() (an early return, an exception) rolls its changes
// back; an inner one leaves that to the outermost.
class UnitOfWork
{
public:
    explicit UnitOfWork(Context& context);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    // Ends the scope. The outermost scope saves and returns false when that
    // failed, with the reason in `error`; an inner scope returns true and leaves
    // the save to the outermost one. Later calls do nothing and return true.
    bool save(StoreError* error = nullptr);

    bool isOutermost() const { return m_outermost; }

private:
    bool end(StoreError* error);

    Context& m_context;
    bool m_outermost;
    bool m_open = true;
    int m_uncaughtAtStart;
};
