#pragma once

#include <QString>

#include <memory>
#include <thread>
#include <vector>

#include "store/ObjectModel.h"

struct sqlite3;
struct sqlite3_stmt;
struct StoreError;
class Context;
class Record;
class TableReader;

// The file behind a Context: one table per entity, one column per attribute, an
// integer key "id", to-one relationships as columns holding the target's id, and
// a metadata table with the model version. Opening a file of an older model adds
// the missing tables and columns and keeps everything else.
class SqliteStore
{
public:
    static constexpr const char* kMetadataTable = "ZentrovaMetadata";
    // How long a lock held by another program is waited for.
    static constexpr int kBusyTimeoutMs = 2000;

    explicit SqliteStore(const ObjectModel& model);
    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Checks the file before changing anything in it: a file that is not a store,
    // or that a newer model wrote, is refused and left as it was.
    bool open(const QString& path, StoreError* error);
    bool load(Context& context, StoreError* error);
    // The records are loaded: from now on closing may fold the "-wal" into the file.
    void settle();
    bool write(const std::vector<Record*>& changes, StoreError* error);
    // Why every save will fail, when the file opened for reading only; else empty.
    const QString& readOnlyReason() const { return m_readOnlyReason; }
    // Copies the file's committed state into a new file at `path`.
    bool backUp(const QString& path, StoreError* error);

private:
    struct Statements
    {
        sqlite3_stmt* insert = nullptr;
        sqlite3_stmt* update = nullptr;
        sqlite3_stmt* remove = nullptr;
    };

    struct Loading;
    struct TableSpan;

    bool fail(StoreError* error, const QString& message);
    bool failForCode(StoreError* error, const QString& otherwise);
    bool exec(const QString& sql);
    bool migrate(StoreError* error);
    bool loadTable(Context& context, const EntityDescription& entity, Loading& loading);
    bool readInParallel(Context& context, const EntityDescription& entity, const TableSpan& span,
                        unsigned readers, Loading& loading);
    static sqlite3* openReader(const QByteArray& path);
    static void linkLoaded(Record* source, const RelationshipDescription& rel, Record* target, Loading& loading);
    int writeOne(Record* record);
    void bindRow(sqlite3_stmt* statement, const Record* record);
    Statements& statementsFor(const EntityDescription& entity);

    const ObjectModel& m_model;
    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_readOnlyReason; // set when the file opened for reading only
    bool m_privateIndex = false; // no other connection can read the file
    std::vector<Statements> m_statements;
    std::thread m_scratchRelease; // frees what the load kept aside
};
