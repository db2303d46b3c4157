#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>

class Context;

// The backup archive as the backup server hands it out: built on the thread
// of the request that needs it, never on the window's, and once for all the
// requests made before the store next changes (the context's change
// announcements tell). Requests that come while it is built wait for it.
class BackupArchiveCache
{
public:
    struct Archive
    {
        QString path;    // the archive to send; empty when there is none
        QString failure; // why there is none
        bool paused = false; // none is built while a restore runs or after the server stopped
    };

    // On the main thread, with the context open; follows its changes until
    // it goes.
    explicit BackupArchiveCache(Context& context);
    ~BackupArchiveCache();
    BackupArchiveCache(const BackupArchiveCache&) = delete;
    BackupArchiveCache& operator=(const BackupArchiveCache&) = delete;

    // Any thread: an archive of the data as saved when the call began.
    Archive current();

    // No archive is built until resume(); a build under way gives up, and
    // pause() returns once it has. For a restore, which replaces the store's
    // files, and for the end of the server.
    void pause();
    void resume();

    // Archives built so far, whole or not.
    int builds() const;

private:
    Context& m_context;
    const QString m_storePath;
    int m_observer = 0;
    std::atomic<long long> m_generation{0}; // changes announced so far

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    long long m_builtGeneration = -1; // of the archive on disk; -1: none to hand out
    bool m_building = false;
    bool m_paused = false;
    std::atomic<bool> m_cancel{false};
    int m_builds = 0;
    QString m_lastFailure;
};
