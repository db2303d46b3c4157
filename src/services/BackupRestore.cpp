#include "services/BackupRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>
#include <minizip/unzip.h>
#include <sqlite3.h>

#include "services/ArchiveEntry.h"
#include "services/BackupArchive.h"
#include "services/SchemaText.h"
#include "services/ScratchFolder.h"
#include "store/Context.h"
#include "store/SqliteStore.h"
#include "store/StoreFailures.h"
#include "store/StoreInspection.h"
#include "store/StoreSchema.h"

namespace {

constexpr qint64 kChunk = 1 << 16;
const QString kPhotoEntry = QStringLiteral(".jpg.p");
const QString kStopped = QStringLiteral("The restore was stopped.");

// The folders of restores that may be stopped, each with its request: every
// SQLite connection opened on a file inside one, by whatever code (the
// checks, the launch rehearsal's readers), looks at the request every few
// thousand steps of its statements and is interrupted once it is made.
struct StoppableFolder
{
    QByteArray path; // with a slash at its end
    const std::atomic<bool>* stop;
};
std::mutex stoppableMutex;
std::vector<StoppableFolder>& stoppableFolders()
{
    static std::vector<StoppableFolder> folders;
    return folders;
}

int stopWhenAsked(void* stop)
{
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

// Run by SQLite on every connection it opens.
int watchConnection(sqlite3* db, char**, const sqlite3_api_routines*)
{
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file)
        return SQLITE_OK;
    const std::lock_guard lock(stoppableMutex);
    for (const StoppableFolder& folder : stoppableFolders()) {
        if (qstrncmp(file, folder.path.constData(), size_t(folder.path.size())) == 0) {
            sqlite3_progress_handler(db, 1000, stopWhenAsked, const_cast<std::atomic<bool>*>(folder.stop));
            break;
        }
    }
    return SQLITE_OK;
}

// The connections opened inside `folder` for as long as this lives stop when `stop` is set.
class StoppableConnections
{
public:
    StoppableConnections(const QString& folder, const std::atomic<bool>& stop)
    {
        static std::once_flag watching;
        // The one signature SQLite takes for any entry point.
        std::call_once(watching, [] { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watchConnection)); });
        const std::lock_guard lock(stoppableMutex);
        // SQLite names a file by its absolute path, its links resolved.
        for (const QString& path : {QFileInfo(folder).absoluteFilePath(), QFileInfo(folder).canonicalFilePath()}) {
            if (!path.isEmpty()) {
                m_paths << QFile::encodeName(path) + '/';
                stoppableFolders().push_back({m_paths.last(), &stop});
            }
        }
    }
    ~StoppableConnections()
    {
        const std::lock_guard lock(stoppableMutex);
        std::erase_if(stoppableFolders(), [this](const StoppableFolder& folder) {
            return m_paths.contains(folder.path);
        });
    }
    StoppableConnections(const StoppableConnections&) = delete;
    StoppableConnections& operator=(const StoppableConnections&) = delete;

private:
    QList<QByteArray> m_paths;
};

// Megabytes, to the nearest.
qint64 megabytes(qint64 bytes)
{
    return (bytes + (1 << 19)) >> 20;
}

// Megabytes, a part counted whole.
quint64 megabytesUp(quint64 bytes)
{
    return (bytes >> 20) + ((bytes & 0xfffff) != 0 ? 1 : 0);
}

bool meansFullDisk(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// A new file that only the user can read, written through its descriptor so
// that a write that fails keeps its reason (errno).
class PrivateFile
{
public:
    explicit PrivateFile(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600))
        , m_error(m_fd < 0 ? errno : 0)
    {
    }
    ~PrivateFile() { close(); }
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    bool write(const char* data, qint64 length)
    {
        while (m_error == 0 && length > 0) {
            const ssize_t written = ::write(m_fd, data, size_t(length));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                m_error = written < 0 ? errno : EIO;
            else
                data += written, length -= written;
        }
        return m_error == 0;
    }
    // Closes the file; false when it, or any write before, failed.
    bool close()
    {
        if (m_fd >= 0 && ::close(m_fd) != 0 && m_error == 0)
            m_error = errno;
        m_fd = -1;
        return m_error == 0;
    }
    int error() const { return m_error; }

private:
    int m_fd;
    int m_error;
};

} // namespace

BackupRestore::LaunchRehearsal BackupRestore::launchRehearsal;

BackupRestore::BackupRestore(Context& context, Limits limits)
    : m_context(context)
    , m_storePath(context.path())
    , m_limits(limits)
    , m_documents(QFileInfo(context.path()).absolutePath())
    , m_staging(QDir(ScratchFolder::pathIn(m_documents)).filePath(QStringLiteral("restore")))
{
}

BackupRestore::~BackupRestore()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void BackupRestore::cancel()
{
    m_cancelled = true;
}

BackupRestore::Outcome BackupRestore::refuse(const QString& reason)
{
    m_reason = m_cancelled ? kStopped : reason;
    QDir(m_staging).removeRecursively();
    m_scratch.reset();
    return m_noRoom ? Outcome::NoRoom : Outcome::Refused;
}

// False, with the reason: the disk's own when `error` says it is full.
bool BackupRestore::failForDisk(int error, const QString& reason)
{
    m_noRoom = meansFullDisk(error);
    m_reason = m_noRoom ? QStringLiteral("The disk has no room for the restore: %1").arg(reason) : reason;
    return false;
}

BackupRestore::Outcome BackupRestore::restore(const QString& archivePath)
{
    const Outcome prepared = prepare(archivePath);
    return prepared == Outcome::Restored ? finish() : prepared;
}

BackupRestore::Outcome BackupRestore::prepare(const QString& archivePath)
{
    m_reason.clear();
    m_entries.clear();
    m_staged.clear();
    m_photos.clear();
    m_noRoom = false;
    m_died = false;
    if (m_cancelled)
        return refuse(kStopped);
    m_scratch = std::make_unique<ScratchFolder>(m_documents); // goes, with the staging, when the restore ends
    QDir(m_staging).removeRecursively();
    if (!m_scratch->isReady() || !QDir().mkpath(m_staging))
        return refuse(QStringLiteral("The scratch folder cannot be made: %1").arg(m_staging));
    const StoppableConnections stoppable(m_staging, m_cancelled);
    if (!extract(archivePath))
        return refuse(m_reason);
    const QString storeName = QFileInfo(m_storePath).fileName();
    const QString suffix = QString::fromLatin1(BackupArchive::kEntrySuffix);
    if (!m_entries.contains(storeName + suffix))
        return refuse(QStringLiteral("The archive holds no store."));
    // The store with its journal, under their own names, so SQLite reads them together.
    // A "-shm" is an index SQLite rebuilds; the archive's is never used.
    const QDir staging(m_staging);
    const QString staged = staging.filePath(storeName);
    StoreSwap::moveFile(staging.filePath(storeName + suffix), staged);
    if (m_entries.contains(storeName + QStringLiteral("-wal") + suffix))
        StoreSwap::moveFile(staging.filePath(storeName + QStringLiteral("-wal") + suffix), staged + QStringLiteral("-wal"));
    if (!checkStagedStore(staged) || m_cancelled || !checkLoadCost(staged) || m_cancelled || !dropStatistics(staged)
        || m_cancelled || !rehearseLaunch(staged) || m_cancelled || !stagePhotos())
        return refuse(m_reason);
    // On the disk now, so that the swap has little left to wait for.
    StoreSwap::makePrivate(staged);
    StoreSwap::flushToDisk(staged);
    m_staged = staged;
    return m_cancelled ? refuse(kStopped) : Outcome::Restored;
}

// The photos of the archive that the documents folder does not hold yet, in
// a folder of their own under their own names, for the swap to add.
bool BackupRestore::stagePhotos()
{
    const QDir staging(m_staging);
    const QDir documents(m_documents);
    const QString photos = staging.filePath(QStringLiteral("photos"));
    if (!QDir().mkpath(photos))
        return failForDisk(0, QStringLiteral("The scratch folder cannot be made: %1").arg(photos));
    for (const QString& entry : std::as_const(m_entries)) {
        if (!entry.endsWith(kPhotoEntry) || entry.size() <= kPhotoEntry.size())
            continue;
        const QString name = entry.chopped(2);
        if (QFileInfo::exists(documents.filePath(name)))
            continue; // the live photo stays as it is
        const QString photo = QDir(photos).filePath(name);
        if (!StoreSwap::moveFile(staging.filePath(entry), photo))
            return failForDisk(errno, QStringLiteral("The photo %1 cannot be set out.").arg(name));
        StoreSwap::flushToDisk(photo);
    }
    m_photos = photos;
    return true;
}

BackupRestore::Outcome BackupRestore::finish()
{
    if (m_staged.isEmpty() || !m_scratch)
        return refuse(QStringLiteral("No restore was prepared."));
    return afterSwap(swapFiles(m_context.releaseStore()));
}

void BackupRestore::start(const QString& archivePath, QObject* receiver, Ended ended)
{
    // Each report runs on the receiver's thread, and only while this object lives.
    const std::weak_ptr<int> alive = m_alive;
    const auto report = [receiver, alive](std::function<void()> step) {
        QMetaObject::invokeMethod(receiver, [alive, step = std::move(step)] {
            if (!alive.expired())
                step();
        }, Qt::QueuedConnection);
    };
    m_thread = std::thread([this, archivePath, report, ended = std::move(ended)] {
        const Outcome prepared = prepare(archivePath);
        QFile::remove(archivePath); // read whole or refused: not needed again
        report([this, prepared, report, ended] {
            m_thread.join();
            if (prepared != Outcome::Restored || m_cancelled) {
                ended(prepared != Outcome::Restored ? prepared : refuse(kStopped));
                return;
            }
            // The context lets go of its file here; its connection is closed
            // on the swap's thread, where folding a long journal into the
            // store holds no window.
            m_thread = std::thread([this, report, ended, live = m_context.releaseStore()]() mutable {
                const bool swapped = swapFiles(std::move(live));
                report([this, swapped, ended] {
                    m_thread.join();
                    ended(afterSwap(swapped));
                });
            });
        });
    });
}

// Reads every entry's header before anything is written: the names, and the
// sizes the archive declares, against the caps and the room on the disk. Then
// extracts, each entry stopped where it passes the size it declared.
bool BackupRestore::extract(const QString& archivePath)
{
    unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!archive) {
        m_reason = QStringLiteral("The upload is not a zip archive.");
        return false;
    }
    const auto fail = [&](const QString& reason) {
        unzClose(archive);
        m_reason = reason;
        return false;
    };
    QSet<QByteArray> names;
    qint64 declared = 0;
    qint64 storeDeclared = 0; // the store and its journal, which the launch rehearsal copies
    const QString storeName = QFileInfo(m_storePath).fileName();
    int rc = unzGoToFirstFile(archive);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(archive)) {
        if (names.size() >= m_limits.maxEntries)
            return fail(QStringLiteral("The archive holds too many entries."));
        ArchiveEntry header;
        if (!header.readCurrent(archive))
            return fail(QStringLiteral("An entry of the archive cannot be read."));
        const QByteArray& name = header.name;
        if (!header.hasPlainName() || header.isSpecial() || header.isEncrypted())
            return fail(QStringLiteral("The archive holds an entry that is not a plain backup file: %1")
                            .arg(QString::fromUtf8(name)));
        if (names.contains(name))
            return fail(QStringLiteral("The archive holds the entry %1 twice.").arg(QString::fromUtf8(name)));
        names.insert(name);
        if (!header.sizeKnown)
            return fail(QStringLiteral("The entry %1 is damaged: it declares no size.").arg(QString::fromUtf8(name)));
        const quint64 size = header.declared;
        if (size > quint64(m_limits.maxEntryBytes))
            return fail(QStringLiteral("The entry %1 unpacks to %2 MB, more than the %3 MB that Zentrova restores of "
                                       "one file.")
                            .arg(QString::fromUtf8(name))
                            .arg(megabytesUp(size))
                            .arg(m_limits.maxEntryBytes >> 20));
        // This program writes zip64 fields only for files past the cap.
        if (header.keepsSizeInZip64())
            return fail(QStringLiteral("The entry %1 keeps its size in a zip64 field, which Zentrova does not restore.")
                            .arg(QString::fromUtf8(name)));
        if (size > quint64(m_limits.maxUnpackedBytes - declared))
            return fail(QStringLiteral("The archive would unpack to more than %1 bytes.").arg(m_limits.maxUnpackedBytes));
        declared += qint64(size);
        const QString entry = QString::fromUtf8(name).chopped(2);
        if (entry == storeName || entry == storeName + QStringLiteral("-wal"))
            storeDeclared += qint64(size);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return fail(QStringLiteral("The archive is damaged."));
    const qint64 needed = declared + storeDeclared + m_limits.freeSpaceReserve;
    const qint64 available = QStorageInfo(m_staging).bytesAvailable();
    if (available >= 0 && available < needed) {
        unzClose(archive);
        m_noRoom = true;
        m_reason = QStringLiteral("The disk has no room for the restore: it needs %1 MB and has %2 MB free.")
                       .arg((needed + (1 << 20) - 1) >> 20)
                       .arg(available >> 20);
        return false;
    }

    for (rc = unzGoToFirstFile(archive); rc == UNZ_OK; rc = unzGoToNextFile(archive)) {
        if (m_cancelled)
            return fail(kStopped);
        ArchiveEntry header;
        if (!header.readCurrent(archive) || !header.sizeKnown)
            return fail(QStringLiteral("An entry of the archive cannot be read."));
        const QString entry = QString::fromUtf8(header.name);
        PrivateFile out(QDir(m_staging).filePath(entry));
        const ArchiveEntry::Copy copied = header.copyCurrent(
            archive, [&out](const char* data, qint64 length) { return out.write(data, length); },
            [this] { return m_cancelled.load(); });
        const bool closed = out.close();
        switch (copied) {
        case ArchiveEntry::Copy::Whole:
            if (closed)
                break;
            [[fallthrough]];
        case ArchiveEntry::Copy::WriteFailed:
            unzClose(archive);
            return failForDisk(out.error(), QStringLiteral("The entry %1 cannot be written: %2")
                                                 .arg(entry, QString::fromLocal8Bit(std::strerror(out.error()))));
        case ArchiveEntry::Copy::CannotOpen:
            return fail(QStringLiteral("The entry %1 cannot be extracted.").arg(entry));
        case ArchiveEntry::Copy::PastItsSize:
            return fail(QStringLiteral("The entry %1 unpacks to more than the archive declares.").arg(entry));
        case ArchiveEntry::Copy::Stopped:
            return fail(kStopped);
        case ArchiveEntry::Copy::Damaged:
            return fail(QStringLiteral("The entry %1 is damaged.").arg(entry));
        }
        m_entries << entry;
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE)
        return fail(QStringLiteral("The archive is damaged."));
    unzClose(archive);
    return true;
}

// The staged store is read through a connection of its own: every page checked,
// nothing in it that this program does not make, its "-wal" folded in so that
// one file moves. Then the checks the program makes before it opens any store.
bool BackupRestore::checkStagedStore(const QString& path)
{
    // SQLite parses the whole schema at the first statement: its size is
    // measured from the files first.
    const std::optional<qint64> schema = SchemaText::bytesOf(path, m_limits.mostSchemaBytes);
    if (!schema) {
        m_reason = QStringLiteral("The archive's store is damaged.");
        return false;
    }
    if (*schema > m_limits.mostSchemaBytes) {
        m_reason = QStringLiteral("The archive's store holds a schema of more than %1 KB, far larger than any "
                                  "Zentrova makes.")
                       .arg(m_limits.mostSchemaBytes >> 10);
        return false;
    }
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_stmt* statement = nullptr;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr) == SQLITE_OK) {
        ok = sqlite3_step(statement) == SQLITE_ROW
             && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "ok") == 0;
    } else {
        ok = false;
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    QStringList tables;
    if (ok && sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    QString foreign;
    ok = ok && StoreSchema::foreignPart(db, m_context.model(), QString::fromLatin1(SqliteStore::kMetadataTable), &foreign);
    const bool folded = ok && foreign.isEmpty()
                        && sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    const int code = sqlite3_extended_errcode(db);
    sqlite3_close(db);
    if (!ok) {
        m_reason = QStringLiteral("The archive's store is damaged.");
        return false;
    }
    if (!foreign.isEmpty()) {
        m_reason = QStringLiteral("The archive's store holds %1.").arg(foreign);
        return false;
    }
    if (!folded) {
        m_noRoom = StoreFailures::meansNoSpace(code);
        m_reason = m_noRoom ? QStringLiteral("The disk has no room for the restore: the archive's store cannot be read.")
                            : QStringLiteral("The archive's store is damaged.");
        return false;
    }
    for (const EntityDescription& entity : m_context.model().entities()) {
        if (!tables.contains(entity.name())) {
            m_reason = QStringLiteral("The archive's store has no table %1.").arg(entity.name());
            return false;
        }
    }
    StoreError error;
    if (!StoreInspection().inspect(path, m_context.model(), &error)) {
        m_reason = error.message;
        m_noRoom = StoreFailures::saysNoSpace(error.message);
        return false;
    }
    return true;
}

namespace {

// What one table of a store takes to read, as SQL tells before anything is
// loaded: its rows, the texts they hold, the bytes of its rows and the largest row.
struct TableSize
{
    qint64 rows = 0;
    qint64 texts = 0;
    qint64 bytes = 0;
    qint64 largestRow = 0;
};

// The integers of the one row a query gives; false when it gives none.
bool integersOf(sqlite3* db, const QByteArray& sql, const QString& bound, std::initializer_list<qint64*> values)
{
    sqlite3_stmt* statement = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK;
    if (ok && !bound.isNull())
        sqlite3_bind_text(statement, 1, bound.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    ok = ok && sqlite3_step(statement) == SQLITE_ROW;
    int column = 0;
    for (qint64* value : values)
        *value = ok ? sqlite3_column_int64(statement, column++) : 0;
    sqlite3_finalize(statement);
    return ok;
}

// The columns of a table, as its schema names them.
QStringList columnsOf(sqlite3* db, const QString& table)
{
    QStringList columns;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QStringLiteral("PRAGMA table_info(%1)").arg(StoreSchema::quoted(table)).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
            columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    }
    sqlite3_finalize(statement);
    return columns;
}

// The rows and texts are counted by their types, which SQLite reads without
// the values; the bytes are the sizes SQLite keeps of the table's pages (the
// dbstat table), or, where this SQLite has no such table, the lengths of the
// values in `columns`.
bool sizeOf(sqlite3* db, const QString& name, const QStringList& columns, TableSize* size)
{
    const QString table = StoreSchema::quoted(name);
    QStringList texts{QStringLiteral("0")};
    QStringList lengths{QStringLiteral("0")};
    for (const QString& columnName : columns) {
        const QString column = StoreSchema::quoted(columnName);
        texts << QStringLiteral("coalesce(sum(typeof(%1) = 'text'), 0)").arg(column);
        lengths << QStringLiteral("coalesce(length(CAST(%1 AS BLOB)), 0)").arg(column);
    }
    if (!integersOf(db, QStringLiteral("SELECT count(*), %1 FROM %2").arg(texts.join(QLatin1String(" + ")), table).toUtf8(),
                    QString(), {&size->rows, &size->texts}))
        return false;
    if (integersOf(db, "SELECT coalesce(sum(payload), 0), coalesce(max(mx_payload), 0) FROM dbstat "
                       "WHERE name = ?1 AND aggregate = TRUE",
                   name, {&size->bytes, &size->largestRow}))
        return true;
    const QString row = lengths.join(QLatin1String(" + "));
    return integersOf(db, QStringLiteral("SELECT coalesce(sum(%1), 0), coalesce(max(%1), 0) FROM %2").arg(row, table).toUtf8(),
                      QString(), {&size->bytes, &size->largestRow});
}

// The tables a store holds, SQLite's own among them.
QStringList tablesOf(sqlite3* db, bool* ok)
{
    QStringList tables;
    sqlite3_stmt* statement = nullptr;
    *ok = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (*ok && (rc = sqlite3_step(statement)) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    *ok = *ok && rc == SQLITE_DONE;
    sqlite3_finalize(statement);
    return tables;
}

} // namespace

qint64 BackupRestore::loadCost(const EntityDescription* entity, qint64 rows, qint64 texts, qint64 bytes)
{
    // Each record: its block, its places in the entity's lists and indexes;
    // each text an object of its own, each byte of it two in memory. A table
    // of no entity (the metadata, SQLite's own) is read at the open too, as
    // rows of values.
    constexpr qint64 kPerRecord = 64;
    constexpr qint64 kPerText = 48;
    return rows * ((entity ? entity->blockSize() : 0) + kPerRecord) + texts * kPerText + 2 * bytes;
}

// What loading the store would take, from what SQL reports of every table it
// holds before anything is loaded: a store whose load would pass the ceiling,
// or that holds a row longer than any this program writes, is refused.
// SQLite's own tables count: it reads its statistics whenever it opens a store.
bool BackupRestore::checkLoadCost(const QString& path)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const QStringList tables = ok ? tablesOf(db, &ok) : QStringList();
    qint64 cost = 0;
    for (const QString& table : tables) {
        const EntityDescription* entity = m_context.model().entity(table);
        QStringList texts;
        if (entity) {
            for (const AttributeDescription& attribute : entity->attributes()) {
                if (attribute.type == AttributeType::Text)
                    texts << attribute.name;
            }
        } else {
            texts = columnsOf(db, table);
        }
        TableSize size;
        ok = ok && sizeOf(db, table, texts, &size);
        if (!ok)
            break;
        if (size.largestRow > m_limits.longestRowBytes) {
            sqlite3_close(db);
            m_reason = QStringLiteral("The archive's store holds a text of about %1 MB in its %2 table, far longer "
                                      "than any Zentrova writes.")
                           .arg(std::max<qint64>(1, megabytes(size.largestRow)))
                           .arg(table);
            return false;
        }
        cost += loadCost(entity, size.rows, size.texts, size.bytes);
    }
    sqlite3_close(db);
    if (!ok) {
        m_reason = QStringLiteral("The archive's store is damaged.");
        return false;
    }
    if (cost > m_limits.mostLoadBytes) {
        m_reason = QStringLiteral("Opening the archive's store would take about %1 MB of memory, more than the %2 MB "
                                  "Zentrova allows a store.")
                       .arg(megabytes(cost))
                       .arg(megabytes(m_limits.mostLoadBytes));
        return false;
    }
    return true;
}

// SQLite's statistics (ANALYZE's tables) are never made by this program, and
// SQLite reads them at every open and plans by them: a restored store comes
// without them, as the program would have made it.
bool BackupRestore::dropStatistics(const QString& path)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const QStringList tables = ok ? tablesOf(db, &ok) : QStringList();
    for (const QString& table : tables) {
        if (ok && table.startsWith(QLatin1String("sqlite_stat"), Qt::CaseInsensitive))
            ok = sqlite3_exec(db, QStringLiteral("DROP TABLE %1").arg(StoreSchema::quoted(table)).toUtf8().constData(),
                              nullptr, nullptr, nullptr)
                 == SQLITE_OK;
    }
    // Into the store file itself, which alone moves on.
    ok = ok && sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) == SQLITE_OK;
    const int code = sqlite3_extended_errcode(db);
    sqlite3_close(db);
    if (ok)
        return true;
    m_noRoom = StoreFailures::meansNoSpace(code);
    m_reason = m_noRoom ? QStringLiteral("The disk has no room for the restore: the archive's store cannot be written.")
                        : QStringLiteral("The archive's store is damaged.");
    return false;
}

// A launch of the program opens the staged store, on a copy: what it would
// fail on is found before the user's store is replaced.
bool BackupRestore::rehearseLaunch(const QString& stagedStore)
{
    const QString folder = QDir(m_staging).filePath(QStringLiteral("launch"));
    const QString copy = QDir(folder).filePath(QFileInfo(stagedStore).fileName());
    QFile staged(stagedStore);
    if (!QDir().mkpath(folder) || !staged.open(QIODevice::ReadOnly))
        return failForDisk(0, QStringLiteral("The archive's store cannot be copied: %1").arg(staged.errorString()));
    {
        PrivateFile out(copy);
        QByteArray chunk(kChunk, Qt::Uninitialized);
        qint64 read = 0;
        while (!m_cancelled && (read = staged.read(chunk.data(), chunk.size())) > 0 && out.write(chunk.constData(), read)) {
        }
        if (!out.close() || read < 0)
            return failForDisk(out.error(), QStringLiteral("The archive's store cannot be copied: %1")
                                                .arg(QString::fromLocal8Bit(std::strerror(out.error()))));
    }
    if (m_cancelled)
        return false;
    StoreError error;
    bool opened = false;
    if (launchRehearsal) {
        opened = launchRehearsal(copy, &error);
    } else {
        Context launched(m_context.model());
        opened = launched.open(copy, &error);
    }
    QDir(folder).removeRecursively();
    if (opened)
        return true;
    m_noRoom = StoreFailures::saysNoSpace(error.message);
    m_reason = QStringLiteral("Zentrova could not open the archive's store: %1").arg(error.message);
    if (!error.detail.isEmpty())
        m_reason += QStringLiteral(" (%1)").arg(error.detail);
    return false;
}

// Closes the live store's connection, which the context let go of, and
// swaps the new store and its photos in, the old files kept as
// "*.pre-restore": no record is touched, so this runs on any thread.
bool BackupRestore::swapFiles(std::unique_ptr<SqliteStore> liveStore)
{
    liveStore.reset(); // its files are closed, its journal folded in, before they are set aside
    StoreSwap swap(m_storePath);
    if (afterSwapStep)
        swap.afterStep = afterSwapStep;
    const bool swapped = swap.swapIn(m_staged, m_photos);
    if (!swapped && swap.reason().isEmpty()) {
        m_died = true; // the files stay as the program dying there would leave them
        return false;
    }
    m_reason = swap.reason();
    QDir(m_staging).removeRecursively();
    if (swapped) {
        QDir documents(m_documents);
        documents.remove(QString::fromLatin1(BackupArchive::kArchiveName)); // a backup of the data just replaced
        documents.remove(QStringLiteral("Update.zip"));
    }
    return swapped;
}

// On a failed swap the old files are back: the store opens on them again.
BackupRestore::Outcome BackupRestore::afterSwap(bool swapped)
{
    if (!swapped && !m_died) {
        StoreError error;
        if (!m_context.reopenStore(&error))
            m_reason += QStringLiteral(" The store cannot be opened again (%1); restart Zentrova.").arg(error.message);
    }
    if (!m_died)
        m_scratch.reset();
    return swapped ? Outcome::Restored : Outcome::SwapFailed;
}
