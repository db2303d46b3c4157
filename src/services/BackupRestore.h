#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Context;
class EntityDescription;
class ScratchFolder;
struct StoreError;

// What a restore takes from an archive at most.
struct BackupRestoreLimits
{
    int maxEntries = 100000;
    qint64 maxUnpackedBytes = qint64(8) << 30;
    // Free space a restore leaves on the disk, beyond what it writes, so
    // that the store's own saves go on meanwhile.
    qint64 freeSpaceReserve = qint64(64) << 20;
    // The memory the store's load may take at most, estimated before it is
    // loaded; a ledger of 100,000 transactions takes a few tens of MB.
    qint64 mostLoadBytes = qint64(1) << 30;
    // No row of a store this program writes comes near this: its longest
    // texts are memos of 5,000 characters and names of 100.
    qint64 longestRowBytes = qint64(1) << 20;
};

// Replaces the live store (and adds the photos) from a backup archive, without
// ever putting the live data at risk:
//   1. the archive is extracted into a scratch folder, each entry checked: a
//      plain name ending in ".p" (no folders, "..", drive or absolute paths,
//      NUL or control bytes, links, encryption, repeats), within a cap on the
//      number of entries and on the bytes they unpack to. The sizes the
//      archive declares are checked against the cap and the free space
//      before anything is written, and no entry is written past its size;
//      every file it writes is the user's alone;
//   2. the store it holds must pass PRAGMA quick_check, hold only what this
//      program makes (no trigger, view, index or table of another's, each
//      table in the program's shape), and be one this program can open;
//      what its load would take is estimated from the sizes SQL reports
//      before anything is loaded, and a store past a ceiling, or with a text
//      longer than any this program writes, is refused;
//   3. a copy of it must open as a launch opens a store, every upgrade step
//      and repair saved (the launch rehearsal);
//   4. only then is the live store closed, its files kept as "*.pre-restore",
//      and the new store moved in (StoreSwap: a launch after a crash finds
//      one whole store); should a step fail, the old files come back and the
//      store is opened again.
// Photos ("*.jpg") of the archive are added; a photo that exists stays as it is.
// After a restore the context stays closed: its records are the old data, and
// the program is to end.
class BackupRestore
{
public:
    using Limits = BackupRestoreLimits;
    // Opens the store at `path` as a launch of the program does and saves what
    // the launch changes; false, with the reason, when a launch could not.
    using LaunchRehearsal = std::function<bool(const QString& path, StoreError* error)>;

    enum class Outcome {
        Restored,  // the new store is in place
        Refused,   // the archive was not a backup this program can restore; nothing changed
        NoRoom,    // the disk had no room for the restore's files; nothing changed
        SwapFailed // the files could not be swapped; the old store is back
    };

    explicit BackupRestore(Context& context, Limits limits = {});
    ~BackupRestore();
    BackupRestore(const BackupRestore&) = delete;
    BackupRestore& operator=(const BackupRestore&) = delete;

    // prepare() and then finish().
    Outcome restore(const QString& archivePath);
    // Steps 1 to 3, which read nothing of the context but its path and model
    // and may run on any thread while the window goes on: Restored when the
    // new store is ready for finish(). Nothing live is touched.
    Outcome prepare(const QString& archivePath);
    // Step 4 and the photos, on the context's thread, after prepare().
    Outcome finish();
    // Why the last restore was refused or failed.
    QString reason() const { return m_reason; }

    // The program's launch, rehearsed on a copy of every store before it is
    // restored; the application sets it. Without it, the copy is opened.
    static LaunchRehearsal launchRehearsal;

private:
    bool extract(const QString& archivePath);
    bool checkStagedStore(const QString& path);
    bool checkLoadCost(const QString& path);
    // The memory loading `rows` rows of `entity`, holding `texts` texts in
    // `bytes` bytes, takes, about.
    static qint64 loadCost(const EntityDescription& entity, qint64 rows, qint64 texts, qint64 bytes);
    bool rehearseLaunch(const QString& stagedStore);
    bool swapStore(const QString& stagedStore);
    void addPhotos();
    Outcome refuse(const QString& reason);
    bool failForDisk(int error, const QString& reason);

    Context& m_context;
    Limits m_limits;
    std::unique_ptr<ScratchFolder> m_scratch; // from prepare() until the restore ends
    QString m_staged; // the store prepare() made ready
    QString m_documents;
    QString m_staging;
    QStringList m_entries; // names of the extracted entries
    QString m_reason;
    bool m_noRoom = false; // the last failure was the disk's
};
