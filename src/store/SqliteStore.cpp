#include "store/SqliteStore.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <memory>
#include <thread>
#include <utility>
#include <sqlite3.h>
#include <sys/stat.h>

#include "store/Context.h"
#include "store/ProcessHeap.h"
#include "store/Record.h"
#include "store/RecordArena.h"
#include "store/StoreFailures.h"
#include "store/StoreInspection.h"
#include "store/StoreSchema.h"
#include "store/UsableCores.h"
#include "store/TableReader.h"

namespace {

using StoreSchema::columnNames;
using StoreSchema::quoted;

// A table this large is read by several threads at once, each on its own
// connection and its own range of ids.
constexpr qint64 kRowsPerReader = 4096;
constexpr unsigned kMostReaders = 8;
constexpr unsigned kRangesPerReader = 4;
// Ids are dense in any store this program wrote, so a table's span of ids
// tells how many records it makes; a span this wide tells nothing.
constexpr qint64 kMostRowsInOneChunk = qint64(1) << 22;

// The store and its companions are the user's alone, however they were made:
// what others could read or write of them is taken away (a read-only store
// stays read-only). A "-wal" or "-shm" SQLite makes later takes the store's
// own mode.
void keepPrivate(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    for (const char* companion : {"", "-wal", "-shm"}) {
        const QByteArray name = file + companion;
        struct stat status{};
        if (::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
            ::chmod(name.constData(), status.st_mode & 0700);
    }
}

} // namespace

// The rows of a table and the range of their ids.
struct SqliteStore::TableSpan
{
    qint64 firstId = 0;
    qint64 lastId = -1; // none
};

// What a load keeps while it reads the tables.
struct SqliteStore::Loading
{
    // A member of a list at a target, from a link tied after every table is in.
    struct Member
    {
        Record* list;
        int listSlot;
        Record* source;
    };

    std::vector<std::unique_ptr<IdIndex>> indexes;   // per entity, once its table is read
    std::vector<std::unique_ptr<TableReader>> parts; // every table's, in the order read
    std::vector<PendingLink> pending;                // links tied once every table is in
    std::vector<Member> pendingMembers;
    Context::ListSizes listSizes;
    bool inParallel = false; // the file holds still while other connections read it
};

SqliteStore::SqliteStore(const ObjectModel& model)
    : m_model(model)
    , m_statements(size_t(model.entities().size()))
{
}

SqliteStore::~SqliteStore()
{
    if (m_scratchRelease.joinable())
        m_scratchRelease.join();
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
    const QString noFolder = StoreFailures::fileInPlaceOfFolder(path);
    if (!noFolder.isEmpty())
        return fail(error, noFolder);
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
    keepPrivate(path); // a new store is made before anything is written to it
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    m_privateIndex = inspection.needsPrivateIndex();
    if (m_privateIndex && !exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")))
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

// Reads every table, then ties the links that had to wait for a table read
// later and fills the to-many ends. A reference to a row that no longer
// exists reads as no reference. The tables are read in one transaction, so
// they show one state of the file.
bool SqliteStore::load(Context& context, StoreError* error)
{
    auto scratch = std::make_unique<Loading>();
    Loading& loading = *scratch;
    loading.indexes.resize(size_t(m_model.entities().size()));
    loading.listSizes.counts.resize(size_t(m_model.entities().size()));
    // Holding the write lock keeps every other program from changing the file
    // while the other connections start their reads: they all see the state
    // this one sees. Without it (a file only read, a busy writer) one
    // connection reads everything.
    loading.inParallel = m_readOnlyReason.isEmpty() && !m_privateIndex && sqlite3_threadsafe()
                         && exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!loading.inParallel && !exec(QStringLiteral("BEGIN")))
        return failForCode(error, QStringLiteral("The store cannot be read: %1"));
    for (const EntityDescription& entity : m_model.entities()) {
        if (!loadTable(context, entity, loading)) {
            failForCode(error, QStringLiteral("The store cannot be read: %1"));
            exec(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    exec(QStringLiteral("ROLLBACK")); // nothing was written
    for (const PendingLink& link : loading.pending) {
        const RelationshipDescription& rel = link.source->entity().relationships()[link.relationship];
        linkLoaded(link.source, rel, loading.indexes[size_t(rel.destinationEntity)]->find(link.targetId), loading);
    }
    // The lists at the targets of the links tied last (their readers filled
    // the others), each sized once, get these members in store order.
    context.reserveLists(loading.listSizes);
    for (const Loading::Member& m : loading.pendingMembers) {
        // A list can hold members its reader tied: each still goes in store order.
        std::vector<Record*>& list = m.list->editableManySlot(m.listSlot);
        const auto before = [](const Record* a, const Record* b) { return a->m_ordinal < b->m_ordinal; };
        list.insert(list.empty() || before(list.back(), m.source) ? list.end()
                                                                 : std::upper_bound(list.begin(), list.end(), m.source, before),
                    m.source);
    }
    // What the load kept aside touches no record: a thread of its own frees
    // it while the first screen is made, then hands what the load freed in
    // the reader threads' heaps back to the system.
    m_scratchRelease = std::thread([scratch = std::move(scratch)]() mutable {
        scratch.reset();
        ProcessHeap::giveBackFreed();
    });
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
    if (inv.toMany) {
        loading.listSizes.count(target, inv.slot);
        loading.pendingMembers.push_back({target, inv.slot, source});
    } else {
        target->oneSlot(inv.slot) = source;
    }
}

// Makes the records of one table, in id order, and indexes them.
bool SqliteStore::loadTable(Context& context, const EntityDescription& entity, Loading& loading)
{
    Context::EntityRecords& records = context.m_records[size_t(entity.index())];
    TableSpan span;
    sqlite3_stmt* statement = nullptr;
    // Two subqueries: SQLite reads a lone min() or max() of the key from the
    // end of its tree, but both in one query scan the whole table.
    const QString table = quoted(entity.name());
    const QByteArray sql = QStringLiteral("SELECT (SELECT min(\"id\") FROM %1), (SELECT max(\"id\") FROM %1)")
                               .arg(table).toUtf8();
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const bool spanned = sqlite3_step(statement) == SQLITE_ROW;
    if (spanned && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        span = {sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1)};
    sqlite3_finalize(statement);
    if (!spanned)
        return false;
    // Ids are dense in any store this program wrote: the span tells the rows.
    const __int128 ids = span.lastId < span.firstId ? 0 : __int128(span.lastId) - span.firstId + 1;
    const unsigned most = loading.inParallel ? std::min(kMostReaders, unsigned(UsableCores::count())) : 1;
    const unsigned readers = unsigned(std::clamp<__int128>(ids / kRowsPerReader, 1, most));
    const size_t before = loading.parts.size();
    if (ids > 0 && (readers == 1 || !readInParallel(context, entity, span, readers, loading))) {
        loading.parts.resize(before);
        auto& part = loading.parts.emplace_back(std::make_unique<TableReader>(context, entity, loading.indexes));
        if (!part->read(m_db, span.firstId, span.lastId))
            return false;
        part->number(quint32(records.owned.size()), context.m_texts.next());
        TableReader::fillLists(std::span(loading.parts).subspan(before), context);
    }
    std::vector<qint64> loadedIds;
    size_t made = records.owned.size();
    for (size_t i = before; i < loading.parts.size(); ++i)
        made += loading.parts[i]->batch.records.size();
    records.owned.reserve(made);
    records.live.reserve(made);
    loadedIds.reserve(made - records.owned.size());
    for (size_t i = before; i < loading.parts.size(); ++i) {
        TableReader& part = *loading.parts[i];
        context.adopt(part.batch);
        part.handTextsTo(context);
        loadedIds.insert(loadedIds.end(), part.ids.begin(), part.ids.end());
        part.ids = {};
        loading.pending.insert(loading.pending.end(), part.pending.begin(), part.pending.end());
        part.pending = {};
    }
    records.nextId = loadedIds.empty() ? 1 : loadedIds.back() + 1;
    loading.indexes[size_t(entity.index())] = std::make_unique<IdIndex>(records.live, std::move(loadedIds));
    return true;
}

// Reads the table on `readers` threads at once: this one on the store's
// connection, the others on read-only connections of their own. The ids are
// cut into several ranges per thread, which each thread takes in turn, so a
// thread the system holds back, or one that cannot open the file, leaves its
// share to the others. False when any range could not be read: the caller
// then reads the table alone.
bool SqliteStore::readInParallel(Context& context, const EntityDescription& entity, const TableSpan& span,
                                 unsigned readers, Loading& loading)
{
    const unsigned rangeCount = readers * kRangesPerReader;
    std::vector<std::pair<qint64, qint64>> ranges;
    const __int128 width = (__int128(span.lastId) - span.firstId + rangeCount) / rangeCount;
    for (unsigned i = 0; i < rangeCount; ++i) {
        const __int128 first = span.firstId + width * i;
        ranges.emplace_back(qint64(std::min<__int128>(first, span.lastId)),
                            qint64(std::min<__int128>(first + width - 1, span.lastId)));
    }
    const size_t firstPart = loading.parts.size();
    for (unsigned i = 0; i < rangeCount; ++i)
        loading.parts.push_back(std::make_unique<TableReader>(context, entity, loading.indexes));
    const std::span<const std::unique_ptr<TableReader>> parts(loading.parts.data() + firstPart, rangeCount);
    // The whole table's records in one chunk, each range's in its share of
    // it, in id order: a chunk this large lies on huge pages, so making the
    // records costs a few page faults instead of thousands.
    if (span.lastId - span.firstId < kMostRowsInOneChunk) {
        RecordArena& arena = context.m_records[size_t(entity.index())].arena;
        arena.reserve(size_t(span.lastId - span.firstId + 1));
        for (unsigned r = 0; r < rangeCount; ++r) {
            const size_t rows = size_t(ranges[r].second - ranges[r].first + 1);
            parts[r]->batch.arena.lend(arena.take(rows), rows);
        }
    }

    const QByteArray path = m_path.toUtf8();
    const quint32 before = quint32(context.m_records[size_t(entity.index())].owned.size());
    const TextRef textsBefore = context.m_texts.next();
    std::vector<char> done(rangeCount, 0);
    std::atomic<unsigned> nextRange{0};
    std::barrier allRead{std::ptrdiff_t(readers)};
    auto readRanges = [&](unsigned reader) {
        // The others open their connections at once, while this one reads.
        sqlite3* db = reader == 0 ? m_db : openReader(path);
        std::vector<unsigned> taken;
        for (unsigned r; db && (r = nextRange.fetch_add(1, std::memory_order_relaxed)) < rangeCount;) {
            done[r] = parts[r]->read(db, ranges[r].first, ranges[r].second);
            taken.push_back(r);
        }
        if (reader != 0)
            sqlite3_close(db);
        allRead.arrive_and_wait();
        // Each numbers the records it made and their texts while they are
        // still near at hand, and fills its share of the lists at the
        // targets, once every range is in: after a failure the records are
        // dropped and read again.
        for (unsigned r : taken) {
            quint32 ordinal = before;
            TextRef firstText = textsBefore;
            for (unsigned earlier = 0; earlier < r; ++earlier) {
                ordinal += quint32(parts[earlier]->batch.records.size());
                firstText += parts[earlier]->textCount();
            }
            parts[r]->number(ordinal, firstText);
        }
        if (std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; }))
            TableReader::fillLists(parts, context, reader, readers);
    };
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < readers; ++i)
        threads.emplace_back(readRanges, i);
    readRanges(0);
    for (std::thread& t : threads)
        t.join();
    return std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; });
}

// A connection of a reader thread; none when the file cannot be opened, and
// the thread then leaves its share to the others.
sqlite3* SqliteStore::openReader(const QByteArray& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Each reads its ranges once, front to back: a few pages in memory are enough.
    sqlite3_exec(db, "PRAGMA cache_size=16", nullptr, nullptr, nullptr);
    return db;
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

bool SqliteStore::backUp(const QString& path, StoreError* error)
{
    sqlite3* copy = nullptr;
    const QString failure = QStringLiteral("The store cannot be copied: %1");
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &copy,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", m_db, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    if (!ok && error) {
        error->message = StoreFailures::forCode(copy ? sqlite3_extended_errcode(copy) : SQLITE_CANTOPEN, path, failure);
        error->detail = copy ? QString::fromUtf8(sqlite3_errmsg(copy)) : QString();
    }
    sqlite3_close(copy);
    if (!ok)
        QFile::remove(path);
    return ok;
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
