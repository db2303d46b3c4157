#pragma once

#include <QString>

class ObjectModel;
struct StoreError;
struct sqlite3;

// A look at a store file through a connection that cannot write, taken before
// the program opens it for good. It tells whether the file may be opened at all
// (not another program's database, not from a newer model, a plain version
// stamp, rows that can be read, ids that leave room for new rows) and what
// opening has to write. A file refused here is left exactly as it was, its
// "-wal" included.
class StoreInspection
{
public:
    // A missing or empty file is a new store: everything is to be written.
    bool inspect(const QString& path, const ObjectModel& model, StoreError* error);

    // True when opening must write: a new file, an older model's stamp, missing
    // tables or columns, or a journal not yet in write-ahead mode.
    bool needsWrite() const { return m_needsWrite; }
    // True when the disk had no room for the index SQLite shares between the
    // programs reading a store: the store is then read with an index in this
    // program's memory, which keeps other programs out while it is open.
    bool needsPrivateIndex() const { return m_privateIndex; }

private:
    bool openReadOnly(const QString& path);
    bool run(const ObjectModel& model);
    bool checkStamp(const QStringList& tables, const ObjectModel& model);
    bool checkIdsLeaveRoom(const QStringList& tables, const ObjectModel& model);
    bool journalIsWriteAhead();
    bool rowsAreReadable();
    bool refuse(const QString& message);
    bool refuseForCode(const QString& otherwise);

    sqlite3* m_db = nullptr;
    QString m_path;
    StoreError* m_error = nullptr;
    bool m_needsWrite = true;
    bool m_privateIndex = false;
};
