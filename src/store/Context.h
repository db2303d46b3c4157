#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "store/ContextChanges.h"
#include "store/KeptTexts.h"
#include "store/ObjectModel.h"
#include "store/RecordArena.h"
#include "store/Record.h"

class SqliteStore;

template <class T>
using Predicate = std::function<bool(const T*)>;
template <class T>
using SortOrder = std::function<bool(const T*, const T*)>;

// An order by one key read through a member function, e.g.
// sortBy(&Transaction::dateTime, false) for newest first.
template <class T, class Key>
SortOrder<T> sortBy(Key (T::*key)() const, bool ascending = true)
{
    return [key, ascending](const T* a, const T* b) {
        return ascending ? (a->*key)() < (b->*key)() : (b->*key)() < (a->*key)();
    };
}

// An order by one whole-number key of each record, for a long list: a
// fetched-results list sorted so reads each record's key once, where a
// comparison reads two records at every step of the sort.
// SortKey<Transaction>{&Transaction::dateTimeSeconds, false} is newest first.
template <class T>
struct SortKey
{
    std::function<qint64(const T*)> key;
    bool ascending = true;
};

// The outcome of a save or an open that failed: a one-line message and details.
struct StoreError
{
    QString message;
    QString detail;
    // When the save was refused because the unit of work changed a record
    // that was already deleted (or linked one to it): that record.
    const Record* deletedRecord = nullptr;
};

// The line logged for every store failure: "Unresolved error <message>, <detail>".
QString unresolvedErrorText(const StoreError& error);

// The one object context: holds every record of the store in memory, tracks what
// changed since the last save, and writes those changes in one transaction.
class Context
{
public:
    explicit Context(const ObjectModel& model);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const ObjectModel& model() const { return m_model; }

    // Loads every record of the store file at `path`, creating or extending the
    // file first. On failure the context stays empty and the file is untouched.
    bool open(const QString& path, StoreError* error = nullptr);
    bool isOpen() const;
    // Why no save can succeed, when the file could be read but not written
    // (its permissions say so); empty for a store that takes changes.
    QString readOnlyReason() const;
    // The store file the context was opened from; empty when it was never opened.
    QString path() const { return m_path; }

    // Copies the saved state of the store into a new SQLite file at `path`
    // through SQLite's backup API: one consistent file, its "-wal" folded in.
    bool backUpTo(const QString& path, StoreError* error = nullptr);
    // Lets go of the store file so that it can be replaced on disk. Until
    // reopenStore(), a save with changes fails and writes nothing: the records
    // in memory never reach the file that replaced theirs. The connection is
    // handed back, since no record reaches it: dropped, it closes the file and
    // folds its "-wal" into it, which for a large journal takes a while, so it
    // may be dropped on another thread.
    [[nodiscard]] std::unique_ptr<SqliteStore> releaseStore();
    // Opens the same file again after releaseStore(), keeping the records in
    // memory: for a file that still holds what they were loaded from.
    bool reopenStore(StoreError* error = nullptr);

    Record* insert(const QString& entityName);
    template <class T>
    T* insert() { return static_cast<T*>(insert(QString::fromLatin1(T::kEntityName))); }

    // Deletes the record and clears every reference to it.
    void deleteObject(Record* record);

    // Live records of an entity that pass `predicate`, in `order` (or in store
    // order when none is given).
    QList<Record*> fetch(const QString& entityName, const Predicate<Record>& predicate = {}) const;
    template <class T>
    QList<T*> fetch(const Predicate<T>& predicate = {}, const SortOrder<T>& order = {}) const;
    template <class T>
    int count(const Predicate<T>& predicate = {}) const;

    bool hasChanges() const { return !m_changes.empty(); }
    // Writes every change in one transaction. A failure leaves the changes in
    // the context; actions save through a UnitOfWork, which rolls them back.
    // While a change made outside any UnitOfWork is held, the save is refused.
    bool save(StoreError* error = nullptr);
    // Returns every record to its last saved state: inserted records are deleted,
    // deleted ones come back, values and relationships are restored.
    void rollback();
    // True while a UnitOfWork is open on this context.
    bool isInUnitOfWork() const { return m_workDepth > 0; }

    // Every change belongs to a UnitOfWork. One made outside any is refused:
    // it is logged and counted (and stops a debug build), and the context
    // refuses to save until a rollback has undone it, so it never reaches the
    // file unseen and never rides along with a later action's save.
    int changesOutsideScope() const { return m_changesOutsideScope; }
    // For code that builds records with no action around them, such as a
    // test's fixture: its changes are then taken as made and saved as usual.
    void allowChangesOutsideScope(bool allow) { m_outsideScopeAllowed = allow; }

    // A deleted record stays deleted: a change to one (an attribute, a link
    // from or to it) is refused and fails the unit of work it was made in,
    // which saves nothing of it and rolls back; the error names the record
    // (StoreError::deletedRecord). Made outside any unit of work, it is
    // refused and reported there as every change outside one is
    // (changesOutsideScope), and fails no later action. What a delete itself
    // clears is no such change. The first deleted record written to since
    // the last save or rollback; none when there was none.
    const Record* changedDeletedRecord() const { return m_changedDeleted; }
    // For a unit of work that relies on a record it neither changes nor links
    // (a category's parent, which a child names in its own name): refused as
    // a change to that record would be, when it was deleted meanwhile.
    void relyOn(const Record& record);

    // For a service, which changes records only inside its caller's unit of
    // work and never opens or saves one. Outside any it is refused as a change
    // made there is (logged, counted, stopping a debug build), even where a
    // fixture may change records outside a scope, and answers false.
    bool requireUnitOfWork(const char* service);

    // Runs `effect` once the open unit of work is saved, and drops it when its
    // changes are rolled back instead, so a note or a notification never tells
    // of a change that did not reach the file. Outside any unit of work it
    // runs at once.
    void afterSave(std::function<void()> effect);

    // Observers hear what changed after each save and each rollback that
    // changed anything, in the order they were added. The returned id removes
    // the observer; an observer may add or remove observers while it is told.
    int addChangeObserver(ChangeObserver observer);
    void removeChangeObserver(int id);
    int changeObserverCount() const { return int(m_observers.size()); }

private:
    friend class Record;
    friend class SqliteStore;
    friend class TableReader;
    friend class UnitOfWork;

    // A record lives in its arena: its end runs its destructor and leaves the memory to the arena.
    struct EndInPlace
    {
        void operator()(Record* record) const { record->~Record(); }
    };
    using OwnedRecord = std::unique_ptr<Record, EndInPlace>;

    struct EntityRecords
    {
        explicit EntityRecords(const EntityDescription& entity) : arena(size_t(entity.blockSize())) {}

        RecordArena arena; // the records and their values; declared first, so it goes last
        std::vector<OwnedRecord> owned; // every record ever made, for pointer life
        std::vector<Record*> live;                  // in store order; may hold deleted records until the next save
        qint64 nextId = 1;
    };

    // Records of one entity made apart from the context (by a thread that
    // reads part of a table), until the context adopts them in id order.
    struct RecordBatch
    {
        explicit RecordBatch(const EntityDescription& entity) : entity(&entity), arena(size_t(entity.blockSize())) {}

        Record* make(Context& context, qint64 id);

        const EntityDescription* entity;
        RecordArena arena; // declared first, so it goes last
        std::vector<OwnedRecord> records;
    };

    static std::vector<EntityRecords> noRecords(const ObjectModel& model);
    // A record of `entity` in a block of `arena`, holding no value yet.
    OwnedRecord makeIn(RecordArena& arena, const EntityDescription& entity, qint64 id, quint32 ordinal);
    Record* make(int entityIndex, qint64 id);
    // Takes the batch's records, numbered to follow those the entity has.
    void adopt(RecordBatch& batch);
    void noteChanged(Record* record) { m_changes.push_back(record); }
    void noteChangeOutsideScope(const Record& record);
    void noteChangeToDeleted(const Record& record);
    // Logs and counts a change made outside any unit of work, and stops a debug build.
    void reportStrayChange(const Record& record);
    // The effects waiting for the unit of work that just ended.
    void runEffectsAfterSave();
    void dropEffectsAfterSave() { m_effectsAfterSave.clear(); }
    // How many members each to-many list gets: counted as the links are tied,
    // so that every list is sized once before it is filled.
    struct ListSizes
    {
        std::vector<std::vector<quint32>> counts; // per entity: [ordinal * lists + list slot]
        void count(const Record* target, int listSlot);
    };
    // The to-one ends whose inverse is a list, per entity.
    struct Feed
    {
        int toOneSlot;
        int listSlot;
    };
    std::vector<std::vector<Feed>> feeds() const;
    template <class Visit>
    static void forEachListedLink(const std::vector<Feed>& feeds, const std::vector<Record*>& live, Visit&& visit);
    ListSizes countListMembers() const;
    // Fills the empty lists from the live records' to-one ends.
    void fillLists(const ListSizes& sizes);
    void reserveLists(const ListSizes& sizes);
    void dropDeletedFromLive();
    const std::vector<Record*>& liveRecords(const char* entityName) const;
    ContextChanges changesBeingSaved() const;
    ContextChanges changesBeingRolledBack() const;
    void announce(const ContextChanges& changes);

    const ObjectModel& m_model;
    KeptTexts m_texts; // the texts of every record
    std::vector<EntityRecords> m_records;
    std::vector<Record*> m_changes;
    std::unique_ptr<SqliteStore> m_store;
    QString m_path;
    bool m_closed = false; // releaseStore() was called: saves are refused
    int m_workDepth = 0;
    bool m_outsideScopeAllowed = false;
    int m_changesOutsideScope = 0;
    bool m_holdsChangeOutsideScope = false; // until the next rollback
    const Record* m_changedDeleted = nullptr; // until the next save or rollback
    std::vector<std::function<void()>> m_effectsAfterSave;
    std::map<int, ChangeObserver> m_observers;
    int m_nextObserverId = 1;
};

template <class T>
QList<T*> Context::fetch(const Predicate<T>& predicate, const SortOrder<T>& order) const
{
    QList<T*> result;
    for (Record* r : liveRecords(T::kEntityName)) {
        T* t = static_cast<T*>(r);
        if (!r->isDeleted() && (!predicate || predicate(t)))
            result.append(t);
    }
    if (order)
        std::stable_sort(result.begin(), result.end(), order);
    return result;
}

template <class T>
int Context::count(const Predicate<T>& predicate) const
{
    int n = 0;
    for (Record* r : liveRecords(T::kEntityName))
        if (!r->isDeleted() && (!predicate || predicate(static_cast<const T*>(r))))
            ++n;
    return n;
}
