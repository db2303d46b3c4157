#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "services/RestoreLimits.h"
#include "services/StoreSwap.h"

class Context;
class EntityDescription;
class QObject;
class ScratchFolder;
class SqliteStore;
struct StoreError;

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
//      and the new store moved in with the photos ("*.jpg") of the archive
//      that the documents folder does not hold yet; a photo that exists stays
//      as it is (StoreSwap: a launch after a crash finds one whole store with
//      its photos); should a step fail, the old files come back and the
//      store is opened again.
// After a restore the context stays closed: its records are the old data, and
// the program is to end.
//
// A restore under way can be stopped (cancel(), or the object's end) until
// its swap begins: the extraction, the copies and every SQLite statement on
// its files look at the request as they go.
class BackupRestore
{
public:
    using Limits = RestoreLimits;
    // Opens the store at `path` as a launch of the program does and saves what
    // the launch changes; false, with the reason, when a launch could not.
    using LaunchRehearsal = std::function<bool(const QString& path, StoreError* error)>;

    enum class Outcome {
        Restored,  // the new store is in place
        Refused,   // the archive was not a backup this program can restore; nothing changed
        NoRoom,    // the disk had no room for the restore's files; nothing changed
        SwapFailed // the files could not be swapped; the old store is back
    };
    // Told how a restore run by start() ended, on the thread that started it.
    using Ended = std::function<void(Outcome outcome)>;

    explicit BackupRestore(Context& context, Limits limits = {});
    // Stops a restore under way and waits for its thread; a swap that began
    // is finished first.
    ~BackupRestore();
    BackupRestore(const BackupRestore&) = delete;
    BackupRestore& operator=(const BackupRestore&) = delete;

    // prepare() and then finish().
    Outcome restore(const QString& archivePath);
    // Steps 1 to 3, which read nothing of the context but its path and model
    // and may run on any thread while the window goes on: Restored when the
    // new store is ready for finish(). Nothing live is touched.
    Outcome prepare(const QString& archivePath);
    // Step 4, on the context's thread, after prepare().
    Outcome finish();
    // The whole restore without holding the calling thread, which must run
    // an event loop: prepare(), the closing of the live store's file and the
    // swap run on a thread of their own; on this one the context only lets go
    // of its store (and, should the swap fail, opens it again), and `ended`
    // is called. Not called once this object has gone. The archive, an
    // upload's own copy of up to hundreds of MB whose removal takes the disk
    // a while, is removed on that thread as soon as it has been read.
    void start(const QString& archivePath, QObject* receiver, Ended ended);
    // Asks a restore under way to stop before its swap: prepare() then
    // refuses at its next look, within a fraction of a second.
    void cancel();
    // Why the last restore was refused or failed.
    QString reason() const { return m_reason; }

    // Called after each step of the swap; false ends the restore there, as
    // the program dying would, and leaves the files so (tests).
    std::function<bool(StoreSwap::Step step)> afterSwapStep;

    // The program's launch, rehearsed on a copy of every store before it is
    // restored; the application sets it. Without it, the copy is opened.
    static LaunchRehearsal launchRehearsal;

private:
    bool extract(const QString& archivePath);
    bool checkStagedStore(const QString& path);
    bool checkLoadCost(const QString& path);
    // The memory loading `rows` rows of `entity` (none for a table of no
    // entity), holding `texts` texts in `bytes` bytes, takes, about.
    static qint64 loadCost(const EntityDescription* entity, qint64 rows, qint64 texts, qint64 bytes);
    bool dropStatistics(const QString& path);
    bool rehearseLaunch(const QString& stagedStore);
    bool stagePhotos();
    // finish() in two parts: the files' work, on any thread, and what
    // follows it on the context's thread.
    bool swapFiles(std::unique_ptr<SqliteStore> liveStore);
    Outcome afterSwap(bool swapped);
    Outcome refuse(const QString& reason);
    bool failForDisk(int error, const QString& reason);

    Context& m_context;
    const QString m_storePath;
    Limits m_limits;
    std::unique_ptr<ScratchFolder> m_scratch; // from prepare() until the restore ends
    QString m_staged; // the store prepare() made ready
    QString m_photos; // the folder of photos prepare() made ready to add
    QString m_documents;
    QString m_staging;
    QStringList m_entries; // names of the extracted entries
    QString m_reason;
    bool m_noRoom = false; // the last failure was the disk's
    bool m_died = false; // afterSwapStep ended the swap
    std::atomic<bool> m_cancelled{false};
    std::thread m_thread;                                    // runs start()'s work
    std::shared_ptr<int> m_alive = std::make_shared<int>(); // what start()'s reports look for
};
