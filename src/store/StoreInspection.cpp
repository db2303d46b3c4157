#include "store/StoreInspection.h"

#include <QFileInfo>

#include <limits>
#include <sqlite3.h>

#include "store/Context.h"
#include "store/SqliteStore.h"
#include "store/StoreFailures.h"
#include "store/StoreSchema.h"

namespace {

// A prepared statement that finalizes itself.
class Query
{
public:
    Query(sqlite3* db, const QString& sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        m_ok = sqlite3_prepare_v2(db, utf8.constData(), -1, &m_statement, nullptr) == SQLITE_OK;
    }
    ~Query() { sqlite3_finalize(m_statement); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQLITE_ROW, SQLITE_DONE or the error.
    int step() { return m_ok ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    QString text(int column) const
    {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)));
    }
    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_ok = false;
};

// A version stamp is a plain decimal integer, nothing else.
bool parseStamp(const QString& text, qint64* version)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    *version = text.toLongLong();
    return true;
}

} // namespace

bool StoreInspection::inspect(const QString& path, const ObjectModel& model, StoreError* error)
{
    m_path = path;
    m_error = error;
    m_needsWrite = true;
    m_privateIndex = false;
    if (!QFileInfo::exists(path))
        return true;
    bool ok = openReadOnly(path) && run(model);
    if (!ok && m_db && StoreFailures::meansNoSpace(sqlite3_extended_errcode(m_db))) {
        sqlite3_close(m_db);
        m_privateIndex = true;
        ok = openReadOnly(path) && run(model);
    }
    sqlite3_close(m_db);
    m_db = nullptr;
    return ok;
}

// A connection that writes nothing. SQLite cannot read a write-ahead store
// read-only with an index in memory, so that one is a writable connection
// that is asked for nothing but reads and never folds the "-wal" in.
bool StoreInspection::openReadOnly(const QString& path)
{
    const int flags = (m_privateIndex ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK)
        return refuse(QStringLiteral("The store file cannot be read: %1").arg(path)); // there, but not readable
    sqlite3_extended_result_codes(m_db, 1);
    // A momentary lock held by another program is waited out, not taken for a broken file.
    sqlite3_busy_timeout(m_db, SqliteStore::kBusyTimeoutMs);
    if (!m_privateIndex)
        return true;
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return sqlite3_exec(m_db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool StoreInspection::run(const ObjectModel& model)
{
    QStringList tables;
    {
        Query query(m_db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
        int rc;
        while ((rc = query.step()) == SQLITE_ROW)
            tables << query.text(0);
        if (rc != SQLITE_DONE)
            return refuseForCode(QStringLiteral("The store cannot be read: %1"));
    }
    if (tables.isEmpty())
        return true; // an empty file becomes a new store
    if (!checkStamp(tables, model) || !checkIdsLeaveRoom(tables, model))
        return false;
    QStringList schemaStatements;
    if (!StoreSchema::missingParts(m_db, model, &schemaStatements))
        return refuseForCode(QStringLiteral("The store cannot be read: %1"));
    if (!schemaStatements.isEmpty() || !journalIsWriteAhead())
        m_needsWrite = true;
    // Only a store about to be changed pays for a look at every page first.
    return !m_needsWrite || rowsAreReadable();
}

// The stamp decides: a newer model's file, or a stamp that is no plain version,
// is refused; an older one is brought up to date. A file without a stamp is
// the first model's store, unless none of its tables is one of ours.
bool StoreInspection::checkStamp(const QStringList& tables, const ObjectModel& model)
{
    const QString metadata = QString::fromLatin1(SqliteStore::kMetadataTable);
    qint64 version = 0;
    if (tables.contains(metadata)) {
        Query query(m_db, QStringLiteral("SELECT \"value\" FROM %1 WHERE \"key\" = 'modelVersion'").arg(StoreSchema::quoted(metadata)));
        const int rc = query.step();
        if (rc == SQLITE_ROW && !parseStamp(query.isNull(0) ? QString() : query.text(0), &version))
            return refuse(QStringLiteral("The store's version stamp \"%1\" is not a version number: %2").arg(query.text(0), m_path));
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return refuseForCode(QStringLiteral("The store cannot be read: %1"));
    } else {
        bool ours = false;
        for (const EntityDescription& entity : model.entities())
            ours = ours || tables.contains(entity.name());
        if (!ours)
            return refuse(QStringLiteral("The file belongs to another program and is not a Zentrova store: %1").arg(m_path));
    }
    if (version > model.version())
        return refuse(QStringLiteral("The store was written by a newer version of Zentrova (model %1, this program knows %2): %3")
                          .arg(version).arg(model.version()).arg(m_path));
    m_needsWrite = version < model.version();
    return true;
}

// New rows take the id after the largest one: a row at the largest possible id
// would make that wrap around.
bool StoreInspection::checkIdsLeaveRoom(const QStringList& tables, const ObjectModel& model)
{
    for (const EntityDescription& entity : model.entities()) {
        if (!tables.contains(entity.name()))
            continue;
        Query query(m_db, QStringLiteral("SELECT max(\"id\") FROM %1").arg(StoreSchema::quoted(entity.name())));
        const int rc = query.step();
        if (rc != SQLITE_ROW)
            return refuseForCode(QStringLiteral("The store cannot be read: %1"));
        if (!query.isNull(0) && query.integer(0) == std::numeric_limits<qint64>::max())
            return refuse(QStringLiteral("The store holds a %1 row at the largest possible id, so no new %1 can be added: %2")
                              .arg(entity.name(), m_path));
    }
    return true;
}

bool StoreInspection::journalIsWriteAhead()
{
    Query query(m_db, QStringLiteral("PRAGMA journal_mode"));
    return query.step() == SQLITE_ROW && query.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

bool StoreInspection::rowsAreReadable()
{
    Query query(m_db, QStringLiteral("PRAGMA quick_check(1)"));
    const int rc = query.step();
    if (rc == SQLITE_ROW && query.text(0) == QLatin1String("ok"))
        return true;
    if (rc == SQLITE_ROW)
        return refuse(QStringLiteral("The store cannot be read, some of its rows are damaged: %1").arg(m_path));
    return refuseForCode(QStringLiteral("The store cannot be read: %1"));
}

bool StoreInspection::refuse(const QString& message)
{
    if (m_error) {
        m_error->message = message;
        m_error->detail = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
    }
    return false;
}

bool StoreInspection::refuseForCode(const QString& otherwise)
{
    return refuse(StoreFailures::forCode(m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN, m_path, otherwise));
}
