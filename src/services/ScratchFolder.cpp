#include "services/ScratchFolder.h"

#include <QDir>
#include <QHash>

#include <mutex>

#include "services/BackupArchive.h"

namespace {

// The uses of each scratch folder; the mutex also orders making and removing it.
std::mutex usesMutex;
QHash<QString, int>& uses()
{
    static QHash<QString, int> counts;
    return counts;
}

} // namespace

ScratchFolder::ScratchFolder(const QString& documentsFolder)
    : m_path(BackupArchive::scratchFolder(documentsFolder))
{
    std::lock_guard lock(usesMutex);
    ++uses()[m_path];
    m_ready = QDir().mkpath(m_path);
}

ScratchFolder::~ScratchFolder()
{
    std::lock_guard lock(usesMutex);
    if (--uses()[m_path] > 0)
        return;
    uses().remove(m_path);
    QDir(m_path).removeRecursively();
}

QString ScratchFolder::filePath(const QString& name) const
{
    return QDir(m_path).filePath(name);
}

void ScratchFolder::removeLeftover(const QString& documentsFolder)
{
    const QString path = BackupArchive::scratchFolder(documentsFolder);
    std::lock_guard lock(usesMutex);
    if (!uses().contains(path))
        QDir(path).removeRecursively();
}
