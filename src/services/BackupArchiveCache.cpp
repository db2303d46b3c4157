/*
 * Hands out the path of a backup archive at least as new as the store's changes when asked,
 * building it if needed. Each observed change raises a generation number, and a successful build
 * is marked with the generation it started from. Concurrent requests wait for the build under way,
 * and pause() cancels it and turns requests away until resume().
 */
#include "services/BackupArchiveCache.h"

#include <QFileInfo>

#include "services/BackupArchive.h"
#include "store/Context.h"

BackupArchiveCache::BackupArchiveCache(Context& context)
    : m_context(context)
    , m_storePath(context.path())
{
    m_observer = context.addChangeObserver([this](const ContextChanges&) { ++m_generation; });
}

BackupArchiveCache::~BackupArchiveCache()
{
    // The observer captures this object, so it goes first; pause() then waits out a running build,
    // which still uses the members.
    m_context.removeChangeObserver(m_observer);
    pause();
}

BackupArchiveCache::Archive BackupArchiveCache::current()
{
    const long long wanted = m_generation;
    const QString path = BackupArchive::archivePath(m_storePath);
    std::unique_lock lock(m_mutex);
    const int buildsBefore = m_builds;
    for (;;) {
        if (m_paused)
            return {QString(), QStringLiteral("A restore is under way."), true};
        if (m_builtGeneration >= wanted && QFileInfo::exists(path))
            return {path, QString()};
        // A build for this request failed: say why rather than try again at once.
        if (m_builds != buildsBefore && !m_building && !m_lastFailure.isEmpty())
            return {QString(), m_lastFailure};
        if (!m_building)
            break;
        m_changed.wait(lock);
    }

    m_building = true;
    // Taken before the build: if a change turns 5 into 6 meanwhile, the archive counts as 5 and a
    // request wanting 6 builds again.
    const long long building = m_generation;
    lock.unlock();
    QString failure;
    const bool built = BackupArchive::rebuild(m_storePath, &failure, [this] { return bool(m_cancel); });
    lock.lock();
    m_building = false;
    ++m_builds;
    m_builtGeneration = built ? building : -1;
    m_lastFailure = built ? QString() : failure;
    m_changed.notify_all();
    if (m_paused)
        return {QString(), QStringLiteral("A restore is under way."), true};
    return built ? Archive{path, QString()} : Archive{QString(), failure};
}

void BackupArchiveCache::pause()
{
    std::unique_lock lock(m_mutex);
    m_paused = true;
    m_cancel = true;
    // Waiting releases the lock, so the builder can store its result before it is discarded below.
    m_changed.wait(lock, [this] { return !m_building; });
    // What a restore leaves is another store: the next archive is built anew.
    m_builtGeneration = -1;
    m_changed.notify_all();
}

void BackupArchiveCache::resume()
{
    std::lock_guard lock(m_mutex);
    m_paused = false;
    m_cancel = false;
}

int BackupArchiveCache::builds() const
{
    std::lock_guard lock(m_mutex);
    return m_builds;
}
