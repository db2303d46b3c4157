#include "services/BackupRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>
#include <utility>
#include <minizip/unzip.h>
#include <sqlite3.h>

#include "services/BackupArchive.h"
#include "services/ScratchFolder.h"
#include "services/StoreSwap.h"
#include "store/Context.h"
#include "store/SqliteStore.h"
#include "store/StoreFailures.h"
#include "store/StoreInspection.h"
#include "store/StoreSchema.h"

namespace {

constexpr qint64 kChunk = 1 << 16;
const QString kPhotoEntry = QStringLiteral(".jpg.p");

// An entry name that can only name a file directly in the scratch folder.
bool isPlainEntryName(const QByteArray& name, uLong declaredLength)
{
    const QByteArray suffix(BackupArchive::kEntrySuffix);
    if (name.size() != qsizetype(declaredLength) || name.size() <= suffix.size() || !name.endsWith(suffix))
        return false; // a NUL inside the name shortens it
    if (name.contains(".."))
        return false;
    for (const char c : name) {
        if (uchar(c) < 0x20 || c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

// The entry is a link or a folder by the Unix mode its maker recorded.
bool isSpecialEntry(const unz_file_info64& info)
{
    constexpr uLong kMadeOnUnix = 3;
    constexpr uLong kTypeMask = 0170000;
    constexpr uLong kRegularFile = 0100000;
    const uLong mode = (info.external_fa >> 16) & kTypeMask;
    return (info.version >> 8) == kMadeOnUnix && mode != 0 && mode != kRegularFile;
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
    , m_limits(limits)
    , m_documents(QFileInfo(context.path()).absolutePath())
    , m_staging(QDir(BackupArchive::scratchFolder(m_documents)).filePath(QStringLiteral("restore")))
{
}

BackupRestore::~BackupRestore() = default;

BackupRestore::Outcome BackupRestore::refuse(const QString& reason)
{
    m_reason = reason;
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
    m_noRoom = false;
    m_scratch = std::make_unique<ScratchFolder>(m_documents); // goes, with the staging, when the restore ends
    QDir(m_staging).removeRecursively();
    if (!m_scratch->isReady() || !QDir().mkpath(m_staging))
        return refuse(QStringLiteral("The scratch folder cannot be made: %1").arg(m_staging));
    if (!extract(archivePath))
        return refuse(m_reason);
    const QString storeName = QFileInfo(m_context.path()).fileName();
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
    if (!checkStagedStore(staged) || !checkLoadCost(staged) || !rehearseLaunch(staged))
        return refuse(m_reason);
    m_staged = staged;
    return Outcome::Restored;
}

BackupRestore::Outcome BackupRestore::finish()
{
    if (m_staged.isEmpty() || !m_scratch)
        return refuse(QStringLiteral("No restore was prepared."));
    if (!swapStore(m_staged)) {
        QDir(m_staging).removeRecursively();
        m_scratch.reset();
        return Outcome::SwapFailed;
    }
    addPhotos();
    QDir(m_staging).removeRecursively();
    m_scratch.reset();
    QDir documents(m_documents);
    documents.remove(QString::fromLatin1(BackupArchive::kArchiveName)); // a backup of the data just replaced
    documents.remove(QStringLiteral("Update.zip"));
    return Outcome::Restored;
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
    const QString storeName = QFileInfo(m_context.path()).fileName();
    int rc = unzGoToFirstFile(archive);
    for (; rc == UNZ_OK; rc = unzGoToNextFile(archive)) {
        if (names.size() >= m_limits.maxEntries)
            return fail(QStringLiteral("The archive holds too many entries."));
        unz_file_info64 info{};
        char rawName[1024] = {};
        if (unzGetCurrentFileInfo64(archive, &info, rawName, sizeof rawName - 1, nullptr, 0, nullptr, 0) != UNZ_OK
            || info.size_filename >= sizeof rawName)
            return fail(QStringLiteral("An entry of the archive cannot be read."));
        const QByteArray name(rawName);
        if (!isPlainEntryName(name, info.size_filename) || isSpecialEntry(info) || (info.flag & 1) != 0)
            return fail(QStringLiteral("The archive holds an entry that is not a plain backup file: %1")
                            .arg(QString::fromUtf8(name)));
        if (names.contains(name))
            return fail(QStringLiteral("The archive holds the entry %1 twice.").arg(QString::fromUtf8(name)));
        names.insert(name);
        if (info.uncompressed_size > quint64(m_limits.maxUnpackedBytes - declared))
            return fail(QStringLiteral("The archive would unpack to more than %1 bytes.").arg(m_limits.maxUnpackedBytes));
        declared += qint64(info.uncompressed_size);
        const QString entry = QString::fromUtf8(name).chopped(2);
        if (entry == storeName || entry == storeName + QStringLiteral("-wal"))
            storeDeclared += qint64(info.uncompressed_size);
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

    qint64 unpacked = 0;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (rc = unzGoToFirstFile(archive); rc == UNZ_OK; rc = unzGoToNextFile(archive)) {
        unz_file_info64 info{};
        char rawName[1024] = {};
        if (unzGetCurrentFileInfo64(archive, &info, rawName, sizeof rawName - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
            return fail(QStringLiteral("An entry of the archive cannot be read."));
        const QString entry = QString::fromUtf8(rawName);
        if (unzOpenCurrentFile(archive) != UNZ_OK)
            return fail(QStringLiteral("The entry %1 cannot be extracted.").arg(entry));
        PrivateFile out(QDir(m_staging).filePath(entry));
        const auto cannotWrite = [&] {
            unzCloseCurrentFile(archive);
            unzClose(archive);
            return failForDisk(out.error(), QStringLiteral("The entry %1 cannot be written: %2")
                                                 .arg(entry, QString::fromLocal8Bit(std::strerror(out.error()))));
        };
        // Never more than the entry declared: a byte past it ends the restore before it is written.
        qint64 left = qint64(info.uncompressed_size);
        int read;
        while ((read = unzReadCurrentFile(archive, chunk.data(), unsigned(std::min<qint64>(chunk.size(), left + 1)))) > 0) {
            unpacked += read;
            if (read > left || unpacked > m_limits.maxUnpackedBytes) {
                unzCloseCurrentFile(archive);
                return fail(QStringLiteral("The entry %1 unpacks to more than the archive declares.").arg(entry));
            }
            left -= read;
            if (!out.write(chunk.constData(), read))
                return cannotWrite();
        }
        if (!out.close())
            return cannotWrite();
        // A damaged entry fails its read, its size or its checksum when it is closed.
        if (unzCloseCurrentFile(archive) != UNZ_OK || read < 0 || left != 0)
            return fail(QStringLiteral("The entry %1 is damaged.").arg(entry));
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

// The rows and texts are counted by their types, which SQLite reads without
// the values; the bytes are the sizes SQLite keeps of the table's pages (the
// dbstat table), or, where this SQLite has no such table, the lengths of the
// texts.
bool sizeOf(sqlite3* db, const EntityDescription& entity, TableSize* size)
{
    const QString table = StoreSchema::quoted(entity.name());
    QStringList texts{QStringLiteral("0")};
    QStringList lengths{QStringLiteral("0")};
    for (const AttributeDescription& attribute : entity.attributes()) {
        if (attribute.type != AttributeType::Text)
            continue;
        const QString column = StoreSchema::quoted(attribute.name);
        texts << QStringLiteral("coalesce(sum(typeof(%1) = 'text'), 0)").arg(column);
        lengths << QStringLiteral("coalesce(length(CAST(%1 AS BLOB)), 0)").arg(column);
    }
    if (!integersOf(db, QStringLiteral("SELECT count(*), %1 FROM %2").arg(texts.join(QLatin1String(" + ")), table).toUtf8(),
                    QString(), {&size->rows, &size->texts}))
        return false;
    if (integersOf(db, "SELECT coalesce(sum(payload), 0), coalesce(max(mx_payload), 0) FROM dbstat "
                       "WHERE name = ?1 AND aggregate = TRUE",
                   entity.name(), {&size->bytes, &size->largestRow}))
        return true;
    const QString row = lengths.join(QLatin1String(" + "));
    return integersOf(db, QStringLiteral("SELECT coalesce(sum(%1), 0), coalesce(max(%1), 0) FROM %2").arg(row, table).toUtf8(),
                      QString(), {&size->bytes, &size->largestRow});
}

// Megabytes, to the nearest.
qint64 megabytes(qint64 bytes)
{
    return (bytes + (1 << 19)) >> 20;
}

} // namespace

qint64 BackupRestore::loadCost(const EntityDescription& entity, qint64 rows, qint64 texts, qint64 bytes)
{
    // Each record: its block, its places in the entity's lists and indexes;
    // each text an object of its own, each byte of it two in memory.
    constexpr qint64 kPerRecord = 64;
    constexpr qint64 kPerText = 48;
    return rows * (entity.blockSize() + kPerRecord) + texts * kPerText + 2 * bytes;
}

// What loading the store would take, from what SQL reports of its tables
// before anything is loaded: a store whose load would pass the ceiling, or
// that holds a row longer than any this program writes, is refused.
bool BackupRestore::checkLoadCost(const QString& path)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    qint64 cost = 0;
    for (const EntityDescription& entity : m_context.model().entities()) {
        TableSize size;
        ok = ok && sizeOf(db, entity, &size);
        if (!ok)
            break;
        if (size.largestRow > m_limits.longestRowBytes) {
            sqlite3_close(db);
            m_reason = QStringLiteral("The archive's store holds a text of about %1 MB in its %2 table, far longer "
                                      "than any Zentrova writes.")
                           .arg(std::max<qint64>(1, megabytes(size.largestRow)))
                           .arg(entity.name());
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
        qint64 read;
        while ((read = staged.read(chunk.data(), chunk.size())) > 0 && out.write(chunk.constData(), read)) {
        }
        if (!out.close() || read < 0)
            return failForDisk(out.error(), QStringLiteral("The archive's store cannot be copied: %1")
                                                .arg(QString::fromLocal8Bit(std::strerror(out.error()))));
    }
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

// Closes the live store and swaps the new one in, the old files kept as
// "*.pre-restore"; on a failure the old files go back and the store opens again.
bool BackupRestore::swapStore(const QString& stagedStore)
{
    m_context.closeStore();
    StoreSwap swap(m_context.path());
    if (swap.swapIn(stagedStore))
        return true;
    m_reason = swap.reason();
    StoreError error;
    if (!m_context.reopenStore(&error))
        m_reason += QStringLiteral(" The store cannot be opened again (%1); restart Zentrova.").arg(error.message);
    return false;
}

void BackupRestore::addPhotos()
{
    const QDir staging(m_staging);
    const QDir documents(m_documents);
    for (const QString& entry : std::as_const(m_entries)) {
        if (!entry.endsWith(kPhotoEntry) || entry.size() <= kPhotoEntry.size())
            continue;
        const QString photo = documents.filePath(entry.chopped(2));
        if (!QFileInfo::exists(photo))
            StoreSwap::moveFile(staging.filePath(entry), photo);
    }
}
