#include "store/SqliteStore.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <sqlite3.h>

#include "store/Context.h"
#include "store/Record.h"
#include "store/StoreFailures.h"
#include "store/StoreInspection.h"
#include "store/StoreSchema.h"

namespace {

using StoreSchema::columnNames;
using StoreSchema::quoted;

struct PendingLink
{
    Record* source;
    int relationship;
    qint64 targetId;
};

// Finds loaded records by id: by direct index where ids are dense, as they are
// in any store this program wrote, else by binary search over the id order.
class IdIndex
{
public:
    explicit IdIndex(const std::vector<Record*>& sortedById) : m_sorted(sortedById)
    {
        const qint64 maxId = sortedById.empty() ? 0 : sortedById.back()->objectId();
        if (maxId > 0 && maxId <= 4 * qint64(sortedById.size()) + 1024) {
            m_direct.assign(size_t(maxId + 1), nullptr);
            for (Record* r : sortedById)
                if (r->objectId() > 0)
                    m_direct[size_t(r->objectId())] = r;
        }
    }

    Record* find(qint64 id) const
    {
        if (id > 0 && id < qint64(m_direct.size()))
            return m_direct[size_t(id)];
        // Ids of 0 and below are kept like any other.
        auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), id,
                                   [](const Record* r, qint64 v) { return r->objectId() < v; });
        return it != m_sorted.end() && (*it)->objectId() == id ? *it : nullptr;
    }

private:
    const std::vector<Record*>& m_sorted;
    std::vector<Record*> m_direct;
};

// Shares one QString among the many rows that hold the same short text
// ("expense", "No Recurring", ...), which saves memory and time at load. Most
// rows repeat the text of the row before in the same column: that is checked
// first. A column of texts that seldom repeat (notes) is not looked up at all.
class TextInterner
{
public:
    // Columns are those of the table read next.
    void nextTable() { m_columns.clear(); }

    QString text(int column, const char* utf8, int size)
    {
        const std::string_view key(utf8, size_t(size));
        if (size_t(column) >= m_columns.size())
            m_columns.resize(size_t(column) + 1);
        Column& c = m_columns[size_t(column)];
        if (c.previousText && c.previousKey == key)
            return *c.previousText;
        const Entry* shared = c.newTexts < kNewTextsOfAVariedColumn ? find(key, &c.newTexts) : nullptr;
        if (!shared)
            return QString::fromUtf8(utf8, size);
        c.previousKey = shared->first;
        c.previousText = &shared->second;
        return shared->second;
    }

private:
    static constexpr int kNewTextsOfAVariedColumn = 256;

    struct Column
    {
        std::string_view previousKey;
        const QString* previousText = nullptr;
        int newTexts = 0;
    };

    using Texts = std::unordered_map<std::string_view, QString>; // keys point into m_keys
    using Entry = Texts::value_type;

    const Entry* find(std::string_view key, int* newTexts)
    {
        if (key.size() > 32)
            return nullptr;
        auto it = m_texts.find(key);
        if (it != m_texts.end())
            return &*it;
        if (++*newTexts >= kNewTextsOfAVariedColumn)
            return nullptr;
        const std::string& stored = m_keys.emplace_back(key);
        return &*m_texts.emplace(std::string_view(stored), QString::fromUtf8(key.data(), qsizetype(key.size()))).first;
    }

    std::deque<std::string> m_keys;
    Texts m_texts;
    std::vector<Column> m_columns;
};

} // namespace

// What a load keeps while it reads the tables.
struct SqliteStore::Loading
{
    std::vector<std::unique_ptr<IdIndex>> indexes; // per entity, once its table is read
    std::vector<PendingLink> pending;              // links to a table not yet read
    Context::ListSizes listSizes;
    TextInterner interner;
};

SqliteStore::SqliteStore(const ObjectModel& model)
    : m_model(model)
    , m_statements(size_t(model.entities().size()))
{
}

SqliteStore::~SqliteStore()
{
    for (Statements& s : m_statements) {
        sqlite3_finalize(s.insert);
        sqlite3_finalize(s.update);
        sqlite3_finalize(s.remove);
    }
    if (m_db)
        sqlite3_close(m_db);
}

bool SqliteStore::fail(StoreError* error, const QString& message)
{
    if (error) {
        error->message = message;
        error->detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    }
    return false;
}

bool SqliteStore::exec(const QString& sql)
{
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStore::failForCode(StoreError* error, const QString& otherwise)
{
    return fail(error, StoreFailures::forCode(sqlite3_extended_errcode(m_db), m_path, otherwise));
}

bool SqliteStore::open(const QString& path, StoreError* error)
{
    m_path = path;
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return fail(error, QStringLiteral("The store path is not a file: %1").arg(path));
    // Read before writing anything: a refused file is never opened for writing.
    StoreInspection inspection;
    if (!inspection.inspect(path, m_model, error))
        return false;

    // One connection, used from the main thread only: no locking per call.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    sqlite3_extended_result_codes(m_db, 1);
    if (rc != SQLITE_OK)
        return failForCode(error, QStringLiteral("The store cannot be opened: %1"));
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if (inspection.needsPrivateIndex() && !exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")))
        return failForCode(error, QStringLiteral("The store cannot be opened: %1"));
    // Until the records are loaded, closing must not fold the "-wal" into the file.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        // The file cannot be written: it opens for reading when nothing needs
        // writing, and every save then fails for that reason.
        m_readOnlyReason = StoreFailures::readOnlyFile(path);
        return !inspection.needsWrite() || fail(error, m_readOnlyReason);
    }
    if (!exec(QStringLiteral("PRAGMA synchronous=FULL")))
        return failForCode(error, QStringLiteral("The store cannot be opened: %1"));
    return !inspection.needsWrite() || migrate(error);
}

void SqliteStore::settle()
{
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Brings the file up to this model in one transaction: write-ahead journal,
// the missing tables and columns, the version stamp.
bool SqliteStore::migrate(StoreError* error)
{
    const QString failure = QStringLiteral("The store cannot be brought up to date: %1");
    if (!exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failForCode(error, failure);
    bool ok = exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"key\" TEXT PRIMARY KEY, \"value\" TEXT)")
                       .arg(quoted(QString::fromLatin1(kMetadataTable))));
    QStringList schemaStatements;
    ok = ok && StoreSchema::missingParts(m_db, m_model, &schemaStatements);
    for (const QString& statement : schemaStatements)
        ok = ok && exec(statement);
    ok = ok && exec(QStringLiteral("INSERT OR REPLACE INTO %1 (\"key\", \"value\") VALUES ('modelVersion', '%2')")
                        .arg(quoted(QString::fromLatin1(kMetadataTable))).arg(m_model.version()));
    if (ok && exec(QStringLiteral("COMMIT")))
        return true;
    // Read the reason before the rollback replaces it.
    failForCode(error, failure);
    exec(QStringLiteral("ROLLBACK"));
    return false;
}

// Reads every table, then fills the to-many ends from the to-one ends in
// one pass. A reference to a row that no longer exists reads as no reference.
bool SqliteStore::load(Context& context, StoreError* error)
{
    Loading loading;
    loading.indexes.resize(size_t(m_model.entities().size()));
    loading.listSizes.counts.resize(size_t(m_model.entities().size()));
    for (const EntityDescription& entity : m_model.entities()) {
        if (!loadRows(context, entity, loading))
            return failForCode(error, QStringLiteral("The store cannot be read: %1"));
        loading.indexes[size_t(entity.index())] = std::make_unique<IdIndex>(context.m_records[size_t(entity.index())].live);
    }
    for (const PendingLink& link : loading.pending) {
        const RelationshipDescription& rel = link.source->entity().relationships()[link.relationship];
        linkLoaded(link.source, rel, loading.indexes[size_t(rel.destinationEntity)]->find(link.targetId), loading);
    }
    context.fillLists(loading.listSizes);
    return true;
}

// Makes the records of one table. A link to a table already read is tied at
// once; the others wait until every table is in.
bool SqliteStore::loadRows(Context& context, const EntityDescription& entity, Loading& loading)
{
    const QStringList columns = columnNames(entity);
    QStringList selected{QStringLiteral("\"id\"")};
    for (const QString& c : columns)
        selected << quoted(c);
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\"")
                               .arg(selected.join(QLatin1String(", ")), quoted(entity.name()))
                               .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return false;

    const QList<AttributeDescription>& attributes = entity.attributes();
    const QList<RelationshipDescription>& relationships = entity.relationships();
    reserveRecords(context, entity);
    loading.interner.nextTable();
    qint64 lastId = 0;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        lastId = sqlite3_column_int64(statement, 0);
        Record* record = context.make(entity.index(), lastId);
        record->m_persisted = true;
        // One call per column for its value, then cheap reads of it.
        int column = 1;
        for (int a = 0; a < attributes.size(); ++a, ++column) {
            sqlite3_value* value = sqlite3_column_value(statement, column);
            if (sqlite3_value_type(value) == SQLITE_NULL)
                continue;
            record->setPresent(a, true);
            switch (attributes[a].type) {
            case AttributeType::Text:
                record->text(a) = loading.interner.text(column, reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                                        sqlite3_value_bytes(value));
                break;
            case AttributeType::Decimal:
            case AttributeType::Number:
                record->number(a).decimal = sqlite3_value_double(value);
                break;
            case AttributeType::Date:
            case AttributeType::Flag:
            case AttributeType::Integer:
                record->number(a).integer = sqlite3_value_int64(value);
                break;
            }
        }
        for (int r = 0; r < relationships.size(); ++r) {
            const RelationshipDescription& rel = relationships[r];
            if (!rel.storesColumn)
                continue;
            sqlite3_value* value = sqlite3_column_value(statement, column++);
            if (sqlite3_value_type(value) == SQLITE_NULL)
                continue;
            const qint64 targetId = sqlite3_value_int64(value);
            if (const IdIndex* loaded = loading.indexes[size_t(rel.destinationEntity)].get())
                linkLoaded(record, rel, loaded->find(targetId), loading);
            else
                loading.pending.push_back({record, r, targetId});
        }
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        return false;
    context.m_records[size_t(entity.index())].nextId = lastId + 1;
    return true;
}

// Ties a loaded to-one link and, for a one-to-one pair, its inverse; a list
// at the other end is counted, and filled once every table is in.
void SqliteStore::linkLoaded(Record* source, const RelationshipDescription& rel, Record* target, Loading& loading)
{
    if (!target)
        return;
    source->oneSlot(rel.slot) = target;
    const RelationshipDescription& inv = target->entity().relationships()[rel.inverseIndex];
    if (inv.toMany)
        loading.listSizes.count(target, inv.slot);
    else
        target->oneSlot(inv.slot) = source;
}

// Sizes the context's lists and the entity's arena for the rows about to be loaded.
void SqliteStore::reserveRecords(Context& context, const EntityDescription& entity)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QStringLiteral("SELECT count(*) FROM %1").arg(quoted(entity.name())).toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const size_t rows = size_t(sqlite3_column_int64(statement, 0));
        Context::EntityRecords& records = context.m_records[size_t(entity.index())];
        records.owned.reserve(rows);
        records.live.reserve(rows);
        records.arena.reserve(rows);
    }
    sqlite3_finalize(statement);
}

SqliteStore::Statements& SqliteStore::statementsFor(const EntityDescription& entity)
{
    Statements& s = m_statements[size_t(entity.index())];
    if (s.insert)
        return s;
    const QStringList columns = columnNames(entity);
    QStringList names, placeholders, assignments;
    for (const QString& c : columns) {
        names << quoted(c);
        placeholders << QStringLiteral("?");
        assignments << quoted(c) + QStringLiteral(" = ?");
    }
    const QString table = quoted(entity.name());
    const QByteArray insert = QStringLiteral("INSERT INTO %1 (%2, \"id\") VALUES (%3, ?)")
                                  .arg(table, names.join(QLatin1String(", ")), placeholders.join(QLatin1String(", ")))
                                  .toUtf8();
    const QByteArray update = QStringLiteral("UPDATE %1 SET %2 WHERE \"id\" = ?")
                                  .arg(table, assignments.join(QLatin1String(", ")))
                                  .toUtf8();
    const QByteArray remove = QStringLiteral("DELETE FROM %1 WHERE \"id\" = ?").arg(table).toUtf8();
    sqlite3_prepare_v2(m_db, insert.constData(), -1, &s.insert, nullptr);
    sqlite3_prepare_v2(m_db, update.constData(), -1, &s.update, nullptr);
    sqlite3_prepare_v2(m_db, remove.constData(), -1, &s.remove, nullptr);
    return s;
}

// Binds the row's columns from index 1 on, and the id after them.
void SqliteStore::bindRow(sqlite3_stmt* statement, const Record* record)
{
    int index = 1;
    const QList<AttributeDescription>& attributes = record->entity().attributes();
    for (int a = 0; a < attributes.size(); ++a, ++index) {
        if (!record->hasValue(a)) {
            sqlite3_bind_null(statement, index);
            continue;
        }
        switch (attributes[a].type) {
        case AttributeType::Text: {
            const QByteArray utf8 = record->text(a).toUtf8();
            sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case AttributeType::Decimal:
        case AttributeType::Number:
            sqlite3_bind_double(statement, index, record->number(a).decimal);
            break;
        case AttributeType::Date:
        case AttributeType::Flag:
        case AttributeType::Integer:
            sqlite3_bind_int64(statement, index, record->number(a).integer);
            break;
        }
    }
    for (const RelationshipDescription& r : record->entity().relationships()) {
        if (!r.storesColumn)
            continue;
        const Record* target = record->oneSlot(r.slot);
        if (target)
            sqlite3_bind_int64(statement, index, target->objectId());
        else
            sqlite3_bind_null(statement, index);
        ++index;
    }
    sqlite3_bind_int64(statement, index, record->objectId());
}

// SQLITE_DONE when the row was written. An update or delete that finds no
// row (another program removed it) is a failure too, never a silent success.
int SqliteStore::writeOne(Record* record)
{
    if (record->isDeleted() && !record->m_persisted)
        return SQLITE_DONE; // inserted and deleted again before any save
    Statements& s = statementsFor(record->entity());
    sqlite3_stmt* statement = record->isDeleted() ? s.remove : record->m_persisted ? s.update : s.insert;
    if (!statement)
        return SQLITE_ERROR;
    if (record->isDeleted())
        sqlite3_bind_int64(statement, 1, record->objectId());
    else
        bindRow(statement, record);
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE && record->m_persisted && sqlite3_changes(m_db) == 0)
        rc = SQLITE_NOTFOUND;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc;
}

bool SqliteStore::write(const std::vector<Record*>& changes, StoreError* error)
{
    if (!m_readOnlyReason.isEmpty())
        return fail(error, m_readOnlyReason);
    const QString failure = QStringLiteral("The changes could not be saved: %1");
    if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failForCode(error, failure);
    int rc = SQLITE_DONE;
    Record* failed = nullptr;
    for (auto it = changes.begin(); rc == SQLITE_DONE && it != changes.end(); ++it) {
        rc = writeOne(*it);
        failed = *it;
    }
    if (rc == SQLITE_DONE && exec(QStringLiteral("COMMIT")))
        return true;
    // Read the reason before the rollback replaces it.
    if (rc == SQLITE_NOTFOUND) {
        fail(error, QStringLiteral("The changes could not be saved, a record is no longer in the store: %1").arg(m_path));
        if (error)
            error->detail = QStringLiteral("no %1 row with id %2").arg(failed->entity().name()).arg(failed->objectId());
    } else {
        failForCode(error, failure);
    }
    exec(QStringLiteral("ROLLBACK"));
    return false;
}
