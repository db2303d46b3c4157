#include "services/BackupNewestDate.h"

#include <QDir>
#include <QFile>

#include <minizip/unzip.h>
#include <sqlite3.h>

#include <memory>

namespace {

// Steps of SQLite's machine a hostile store may cost at most: far more than
// the newest date of millions of rows takes.
constexpr int kMostSteps = 200 * 1000 * 1000;
constexpr int kStepsPerCheck = 100 * 1000;

// The entry `name` of the open archive, written to `path` whole and within
// `mostBytes`; false when there is none or it is not.
bool copyEntry(unzFile archive, const QByteArray& name, const QString& path, qint64 mostBytes)
{
    if (unzLocateFile(archive, name.constData(), 1) != UNZ_OK || unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    QFile out(path);
    bool whole = out.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    qint64 written = 0;
    int read = 0;
    while (whole && (read = unzReadCurrentFile(archive, chunk.data(), unsigned(chunk.size()))) > 0) {
        written += read;
        whole = written <= mostBytes && out.write(chunk.constData(), read) == read;
    }
    whole = unzCloseCurrentFile(archive) == UNZ_OK && whole && read == 0 && out.flush();
    return whole;
}

std::optional<QDateTime> newestIn(const QString& storePath)
{
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(storePath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        return std::nullopt;
    int steps = 0;
    sqlite3_progress_handler(
        raw, kStepsPerCheck,
        [](void* counted) -> int { return (*static_cast<int*>(counted) += kStepsPerCheck) > kMostSteps ? 1 : 0; },
        &steps);
    sqlite3_exec(raw, "PRAGMA trusted_schema = OFF; PRAGMA query_only = ON;", nullptr, nullptr, nullptr);
    // The program's own table, never a view of the same name.
    sqlite3_stmt* statement = nullptr;
    const char* sql = "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'Transaction'), "
                      "(SELECT max(\"dateTime\") FROM \"Transaction\" WHERE typeof(\"dateTime\") = 'integer')";
    if (sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> query(statement, sqlite3_finalize);
    if (sqlite3_step(statement) != SQLITE_ROW || sqlite3_column_int(statement, 0) != 1)
        return std::nullopt;
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL)
        return QDateTime();
    return QDateTime::fromSecsSinceEpoch(sqlite3_column_int64(statement, 1));
}

} // namespace

std::optional<QDateTime> BackupNewestDate::read(const QString& archivePath, const QString& storeName,
                                                const QString& folder, qint64 mostBytes)
{
    const QString store = QDir(folder).filePath(QStringLiteral("newest-date.sqlite"));
    const QString wal = store + QStringLiteral("-wal");
    const QByteArray storeEntry = storeName.toUtf8() + ".p";
    std::optional<QDateTime> newest;
    if (unzFile archive = unzOpen64(QFile::encodeName(archivePath).constData())) {
        if (copyEntry(archive, storeEntry, store, mostBytes)) {
            // A store without its journal is read as it is.
            if (!copyEntry(archive, storeName.toUtf8() + "-wal.p", wal, mostBytes))
                QFile::remove(wal);
            newest = newestIn(store);
        }
        unzClose(archive);
    }
    for (const QString& made : {store, wal, store + QStringLiteral("-shm")})
        QFile::remove(made);
    return newest;
}
