/*
 * Keeps the store's records in memory, gathers the changed ones in one list, and either writes
 * that list or undoes it. Each entity has an arena, an owned list where a record's ordinal is its
 * index, and a live list that fetches walk. A delete only marks a record: the next successful save
 * or rollback drops it from the live list, while the owned list keeps the object. To-many lists
 * mirror the to-one links and are rebuilt from them after a rollback.
 */
#include "store/Context.h"

#include "store/SqliteStore.h"

#include <QtDebug>

#include <utility>

QString unresolvedErrorText(const StoreError& error)
{
    return QStringLiteral("Unresolved error %1, %2").arg(error.message, error.detail);
}

Context::Context(const ObjectModel& model)
    : m_model(model)
    , m_records(noRecords(model))
{
}

std::vector<Context::EntityRecords> Context::noRecords(const ObjectModel& model)
{
    std::vector<EntityRecords> records;
    records.reserve(size_t(model.entities().size()));
    for (const EntityDescription& entity : model.entities())
        records.emplace_back(entity);
    return records;
}

Context::~Context() = default;

bool Context::open(const QString& path, StoreError* error)
{
    auto store = std::make_unique<SqliteStore>(m_model);
    if (!store->open(path, error) || !store->load(*this, error)) {
        // load() may have made some records before it failed. The change list goes with them
        // because it holds bare pointers to records. The new store, still local, is destroyed on
        // return, and m_store keeps its old value.
        m_records = noRecords(m_model);
        m_changes.clear();
        m_texts = KeptTexts();
        return false;
    }
    store->settle();
    m_store = std::move(store);
    m_path = path;
    m_closed = false;
    return true;
}

bool Context::backUpTo(const QString& path, StoreError* error)
{
    if (!m_store) {
        if (error)
            *error = {QStringLiteral("The store is not open."), QString()};
        return false;
    }
    return m_store->backUp(path, error);
}

std::unique_ptr<SqliteStore> Context::releaseStore()
{
    // Tells a released store from one never opened, since m_store is null in both: save() refuses
    // changes after a release, but without any store it settles them in memory only.
    m_closed = true;
    return std::move(m_store);
}

bool Context::reopenStore(StoreError* error)
{
    auto store = std::make_unique<SqliteStore>(m_model);
    if (!store->open(m_path, error))
        return false;
    store->settle();
    m_store = std::move(store);
    m_closed = false;
    return true;
}

bool Context::isOpen() const
{
    return m_store != nullptr;
}

QString Context::readOnlyReason() const
{
    return m_store ? m_store->readOnlyReason() : QString();
}

Context::OwnedRecord Context::makeIn(RecordArena& arena, const EntityDescription& entity, qint64 id, quint32 ordinal)
{
    std::byte* block = arena.allocate();
    OwnedRecord record(entity.make(block));
    record->attach(this, &entity, id, ordinal);
    return record;
}

Record* Context::make(int entityIndex, qint64 id)
{
    EntityRecords& records = m_records[size_t(entityIndex)];
    // The ordinal is the size of the owned list before the push, hence the record's index in it:
    // after three records the next gets 3. ListSizes and reserveLists() find records by it.
    records.owned.push_back(makeIn(records.arena, m_model.entities()[entityIndex], id, quint32(records.owned.size())));
    records.live.push_back(records.owned.back().get());
    return records.owned.back().get();
}

Record* Context::RecordBatch::make(Context& context, qint64 id)
{
    // The 0 only holds the place: by the time of adopt() the ordinal must be the record's index in
    // the entity's owned list.
    records.push_back(context.makeIn(arena, *entity, id, 0));
    return records.back().get();
}

void Context::adopt(RecordBatch& batch)
{
    EntityRecords& records = m_records[size_t(batch.entity->index())];
    records.arena.adopt(batch.arena);
    records.owned.reserve(records.owned.size() + batch.records.size());
    records.live.reserve(records.live.size() + batch.records.size());
    for (OwnedRecord& record : batch.records) {
        // With 5 records owned, the batch's first record must carry ordinal 5 and its second 6, so
        // batches have to be adopted in the order they were numbered in.
        Q_ASSERT(record->m_ordinal == records.owned.size());
        records.live.push_back(record.get());
        records.owned.push_back(std::move(record));
    }
    batch.records.clear();
}

Record* Context::insert(const QString& entityName)
{
    const EntityDescription* description = m_model.entity(entityName);
    Q_ASSERT_X(description, "Context::insert", qPrintable(entityName));
    EntityRecords& records = m_records[size_t(description->index())];
    Record* record = make(description->index(), records.nextId++);
    record->willChange();
    return record;
}

void Context::deleteObject(Record* record)
{
    if (!record || record->isDeleted())
        return;
    const QList<RelationshipDescription>& relationships = record->entity().relationships();
    for (int r = 0; r < relationships.size(); ++r) {
        const RelationshipDescription& rel = relationships[r];
        if (rel.toMany) {
            // A copy, because clearing a member's to-one end takes it out of the very list being
            // walked.
            const std::vector<Record*> members = record->toManyValue(r);
            for (Record* member : members)
                member->setToOneValue(rel.inverseIndex, nullptr);
        } else {
            record->setToOneValue(r, nullptr);
        }
    }
    // Comes before the mark, as do the links cleared above: once m_deleted is set, a change to
    // this record is refused.
    record->willChange();
    record->m_deleted = true;
}

const std::vector<Record*>& Context::liveRecords(const char* entityName) const
{
    const EntityDescription* description = m_model.entity(QString::fromLatin1(entityName));
    Q_ASSERT_X(description, "Context::fetch", entityName);
    return m_records[size_t(description->index())].live;
}

QList<Record*> Context::fetch(const QString& entityName, const Predicate<Record>& predicate) const
{
    QList<Record*> result;
    const EntityDescription* description = m_model.entity(entityName);
    if (!description)
        return result;
    for (Record* r : m_records[size_t(description->index())].live)
        if (!r->isDeleted() && (!predicate || predicate(r)))
            result.append(r);
    return result;
}

void Context::noteChangeOutsideScope(const Record& record)
{
    if (m_outsideScopeAllowed)
        return;
    reportStrayChange(record);
    m_holdsChangeOutsideScope = true;
}

void Context::noteChangeToDeleted(const Record& record)
{
    qWarning().noquote() << "A change to a deleted" << record.entity().name() << "was refused";
    // Made outside any unit of work, it is told where it is made, as every
    // change there is; having changed nothing, it leaves nothing for a later
    // action to answer for.
    if (!isInUnitOfWork() && !m_outsideScopeAllowed) {
        reportStrayChange(record);
        return;
    }
    if (!m_changedDeleted)
        m_changedDeleted = &record;
}

void Context::reportStrayChange(const Record& record)
{
    ++m_changesOutsideScope;
    qWarning().noquote() << "A change to" << record.entity().name() << "was made outside any unit of work";
    Q_ASSERT_X(false, "Context", "a change made outside any unit of work");
}

void Context::relyOn(const Record& record)
{
    if (record.isDeleted())
        noteChangeToDeleted(record);
}

bool Context::requireUnitOfWork(const char* service)
{
    if (isInUnitOfWork())
        return true;
    ++m_changesOutsideScope;
    qWarning().noquote() << service << "was called outside any unit of work; it changed nothing";
    Q_ASSERT_X(false, "Context", "a service called outside any unit of work");
    return false;
}

void Context::afterSave(std::function<void()> effect)
{
    if (isInUnitOfWork())
        m_effectsAfterSave.push_back(std::move(effect));
    else
        effect();
}

void Context::runEffectsAfterSave()
{
    // An effect may start another action: it finds a list of its own.
    const std::vector<std::function<void()>> effects = std::exchange(m_effectsAfterSave, {});
    for (const auto& effect : effects)
        effect();
}

bool Context::save(StoreError* error)
{
    // Checked first: the refused change itself left nothing to write.
    if (m_changedDeleted) {
        if (error)
            *error = {QStringLiteral("A deleted %1 was changed.").arg(m_changedDeleted->entity().name()), QString(),
                      m_changedDeleted};
        return false;
    }
    // Nothing to write counts as success ahead of the checks below, so such a save passes even
    // after releaseStore(), and observers hear nothing.
    if (m_changes.empty())
        return true;
    if (m_holdsChangeOutsideScope) {
        if (error)
            *error = {QStringLiteral("A change was made outside any action."), QString()};
        return false;
    }
    if (m_closed) {
        if (error)
            *error = {QStringLiteral("The store was closed to be replaced; restart Zentrova."), QString()};
        return false;
    }
    if (m_store && !m_store->write(m_changes, error))
        return false; // the changes stay in the context for the next attempt
    // Sorted out before the loop, which overwrites m_persisted, the flag that tells an insert from
    // an update. With no observer the work is spared and announce() gets an empty set.
    const ContextChanges saved = m_observers.empty() ? ContextChanges() : changesBeingSaved();
    bool deletedAny = false;
    for (Record* r : m_changes) {
        r->m_changed = false;
        r->m_saved.reset();
        r->m_persisted = !r->m_deleted;
        deletedAny = deletedAny || r->m_deleted;
    }
    m_changes.clear();
    // Most saves delete nothing: spare them a walk over every record.
    if (deletedAny)
        dropDeletedFromLive();
    announce(saved);
    return true;
}

void Context::rollback()
{
    // Also taken before the loop, which sets m_deleted and drops the snapshots that the sorting
    // reads.
    const ContextChanges rolledBack = m_observers.empty() ? ContextChanges() : changesBeingRolledBack();
    for (Record* r : m_changes) {
        if (!r->m_persisted) {
            // Inserted since the last save: it never existed.
            std::fill_n(r->oneSlots(), r->entity().toOneCount(), nullptr);
            // The mark keeps the record out of the lists filled below and gets it dropped from the
            // live list; code that still holds a pointer can see it by isDeleted().
            r->m_deleted = true;
        } else if (r->m_saved) {
            // A record deleted since the last save is still in the live list, which is purged only
            // after a save and further down here, so it comes back at its old place in store
            // order.
            r->restore(*r->m_saved);
        }
        r->m_changed = false;
        r->m_saved.reset();
    }
    m_changes.clear();
    m_holdsChangeOutsideScope = false;
    m_changedDeleted = nullptr;
    dropEffectsAfterSave();
    // Has to wait for the loop: earlier it would also drop the deleted records that the restore
    // brings back.
    dropDeletedFromLive();
    // The lists follow the restored to-one ends.
    for (EntityRecords& records : m_records)
        for (const auto& r : records.owned)
            for (int slot = 0; slot < r->entity().toManyCount(); ++slot)
                if (const auto& list = r->listSlot(slot))
                    list->clear(); // kept: a view of it stays valid
    // Every list is refilled, not just those of changed records, and its members then stand in
    // store order, whatever order they were linked in.
    fillLists(countListMembers());
    announce(rolledBack);
}

ContextChanges Context::changesBeingSaved() const
{
    ContextChanges changes;
    for (Record* r : m_changes) {
        if (r->m_deleted && !r->m_persisted)
            continue; // inserted and deleted again: the file never had it
        changes.entities.insert(r->entity().name());
        if (r->m_deleted)
            changes.deleted.push_back(r);
        else if (!r->m_persisted)
            changes.inserted.push_back(r);
        else
            changes.updated.push_back(r);
    }
    return changes;
}

ContextChanges Context::changesBeingRolledBack() const
{
    ContextChanges changes;
    changes.cause = ContextChanges::Cause::Rollback;
    for (Record* r : m_changes) {
        if (!r->m_persisted) {
            if (r->m_deleted)
                continue; // inserted and deleted again: nobody saw it
            changes.deleted.push_back(r);
        } else if (r->m_deleted && !(r->m_saved && r->m_saved->deleted)) {
            changes.inserted.push_back(r);
        } else {
            changes.updated.push_back(r);
        }
        changes.entities.insert(r->entity().name());
    }
    return changes;
}

int Context::addChangeObserver(ChangeObserver observer)
{
    // Ids only grow and the map is sorted by them, which gives the order of adding when announce()
    // walks it.
    const int id = m_nextObserverId++;
    m_observers.emplace(id, std::move(observer));
    return id;
}

void Context::removeChangeObserver(int id)
{
    m_observers.erase(id);
}

void Context::announce(const ContextChanges& changes)
{
    if (changes.isEmpty())
        return;
    // Observers may come and go while they are told: walk by id, not by iterator.
    std::vector<int> ids;
    ids.reserve(m_observers.size());
    for (const auto& entry : m_observers)
        ids.push_back(entry.first);
    // An observer added during the walk is not among the ids and first hears the next
    // announcement; one removed before its turn is no longer found and is skipped.
    for (int id : ids) {
        auto it = m_observers.find(id);
        if (it != m_observers.end()) {
            const ChangeObserver observer = it->second; // survives its own removal
            observer(changes);
        }
    }
}

void Context::ListSizes::count(const Record* target, int listSlot)
{
    std::vector<quint32>& entityCounts = counts[size_t(target->entity().index())];
    // With 3 lists per record, list slot 1 of the record with ordinal 4 is counted at 4 * 3 + 1 =
    // 13.
    const size_t i = size_t(target->m_ordinal) * size_t(target->entity().toManyCount()) + size_t(listSlot);
    // Doubling keeps growth rare while links come in one by one: index 13 in a table of 10 makes
    // it 20, the new counts being zero.
    if (i >= entityCounts.size())
        entityCounts.resize(std::max(i + 1, entityCounts.size() * 2));
    ++entityCounts[i];
}

std::vector<std::vector<Context::Feed>> Context::feeds() const
{
    std::vector<std::vector<Feed>> feeds(m_records.size());
    for (const EntityDescription& entity : m_model.entities()) {
        for (const RelationshipDescription& rel : entity.relationships()) {
            const RelationshipDescription& inv = m_model.entities()[rel.destinationEntity].relationships()[rel.inverseIndex];
            // Only a to-one end with a list opposite feeds a list; a one-to-one link has none to
            // fill, and a to-many end is itself the filled side.
            if (!rel.toMany && inv.toMany)
                feeds[size_t(entity.index())].push_back({rel.slot, inv.slot});
        }
    }
    return feeds;
}

// Calls visit(source, target, list slot) for every link of a live record of
// one entity whose inverse end is a list, in store order.
template <class Visit>
void Context::forEachListedLink(const std::vector<Feed>& feeds, const std::vector<Record*>& live, Visit&& visit)
{
    if (feeds.empty())
        return;
    for (Record* r : live)
        if (!r->isDeleted())
            for (const Feed& feed : feeds)
                if (Record* target = r->oneSlots()[feed.toOneSlot])
                    visit(r, target, feed.listSlot);
}

Context::ListSizes Context::countListMembers() const
{
    ListSizes sizes;
    // Counts land under the target's entity, not the source's, so every entity needs its table
    // before the first link is counted.
    sizes.counts.resize(m_records.size());
    const auto listed = feeds();
    for (size_t e = 0; e < m_records.size(); ++e)
        forEachListedLink(listed[e], m_records[e].live,
                          [&](Record*, Record* target, int listSlot) { sizes.count(target, listSlot); });
    return sizes;
}

// To-many ends mirror the to-one ends: after a load or a rollback they are
// filled from them in one pass, each list sized first to what it will hold.
void Context::fillLists(const ListSizes& sizes)
{
    // Takes the lists as empty: members are appended, so one left uncleared would hold them twice.
    reserveLists(sizes);
    const auto listed = feeds();
    for (size_t e = 0; e < m_records.size(); ++e)
        forEachListedLink(listed[e], m_records[e].live, [](Record* source, Record* target, int listSlot) {
            target->editableManySlot(listSlot).push_back(source);
        });
}

void Context::reserveLists(const ListSizes& sizes)
{
    for (size_t e = 0; e < sizes.counts.size(); ++e) {
        const size_t lists = size_t(m_model.entities()[int(e)].toManyCount());
        for (size_t i = 0; i < sizes.counts[e].size(); ++i)
            if (sizes.counts[e][i] > 0) {
                // Undoes the index made by count(): with 3 lists, 13 is record 13 / 3 = 4 and list
                // slot 13 % 3 = 1. An entity without lists has no counts, so a division by zero
                // lists never happens.
                std::vector<Record*>& list = m_records[e].owned[i / lists]->editableManySlot(int(i % lists));
                list.reserve(list.size() + sizes.counts[e][i]);
            }
    }
}

void Context::dropDeletedFromLive()
{
    // The rest keep their order, and no ordinal changes, since ordinals are places in the owned
    // list.
    for (EntityRecords& records : m_records)
        std::erase_if(records.live, [](Record* r) { return r->isDeleted(); });
}
