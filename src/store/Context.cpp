#include "store/Context.h"

#include "store/SqliteStore.h"

QString unresolvedErrorText(const StoreError& error)
{
    return QStringLiteral("Unresolved error %1, %2").arg(error.message, error.detail);
}

Context::Context(const ObjectModel& model)
    : m_model(model)
    , m_records(size_t(model.entities().size()))
{
}

Context::~Context() = default;

bool Context::open(const QString& path, StoreError* error)
{
    auto store = std::make_unique<SqliteStore>(m_model);
    if (!store->open(path, error) || !store->load(*this, error)) {
        m_records = std::vector<EntityRecords>(size_t(m_model.entities().size()));
        m_changes.clear();
        return false;
    }
    store->settle();
    m_store = std::move(store);
    return true;
}

bool Context::isOpen() const
{
    return m_store != nullptr;
}

Record* Context::make(int entityIndex, qint64 id)
{
    const EntityDescription& description = m_model.entities()[entityIndex];
    std::unique_ptr<Record> record = description.make();
    record->attach(this, &description, id);
    Record* raw = record.get();
    EntityRecords& records = m_records[size_t(entityIndex)];
    records.owned.push_back(std::move(record));
    records.live.push_back(raw);
    return raw;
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
            const std::vector<Record*> members = record->toManyValue(r);
            for (Record* member : members)
                member->setToOneValue(rel.inverseIndex, nullptr);
        } else {
            record->setToOneValue(r, nullptr);
        }
    }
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

bool Context::save(StoreError* error)
{
    if (m_changes.empty())
        return true;
    if (m_store && !m_store->write(m_changes, error))
        return false; // the changes stay in the context for the next attempt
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
    return true;
}

void Context::rollback()
{
    for (Record* r : m_changes) {
        if (!r->m_persisted) {
            // Inserted since the last save: it never existed.
            std::fill(r->m_toOne.begin(), r->m_toOne.end(), nullptr);
            r->m_deleted = true;
        } else if (r->m_saved) {
            r->m_values = std::move(r->m_saved->values);
            r->m_toOne = std::move(r->m_saved->toOne);
            r->m_deleted = r->m_saved->deleted;
        }
        r->m_changed = false;
        r->m_saved.reset();
    }
    m_changes.clear();
    dropDeletedFromLive();
    rebuildToMany();
}

// To-many ends mirror the to-one ends; after a rollback they are derived again.
void Context::rebuildToMany()
{
    for (EntityRecords& records : m_records)
        for (const auto& r : records.owned)
            for (std::vector<Record*>& members : r->m_toMany)
                members.clear();
    for (EntityRecords& records : m_records) {
        for (Record* r : records.live) {
            const QList<RelationshipDescription>& relationships = r->entity().relationships();
            for (const RelationshipDescription& rel : relationships) {
                if (rel.toMany)
                    continue;
                Record* target = r->m_toOne[size_t(rel.slot)];
                if (!target)
                    continue;
                const RelationshipDescription& inv = target->entity().relationships()[rel.inverseIndex];
                if (inv.toMany)
                    target->manySlot(inv.slot).push_back(r);
            }
        }
    }
}

void Context::dropDeletedFromLive()
{
    for (EntityRecords& records : m_records)
        std::erase_if(records.live, [](Record* r) { return r->isDeleted(); });
}
