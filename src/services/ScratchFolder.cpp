#include "services/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <mutex>
#include <sys/stat.h>

namespace {

// The uses of each scratch folder; the mutex also orders making and removing it.
std::mutex usesMutex;
QHash<QString, int>& uses()
{
    static QHash<QString, int> counts;
    return counts;
}

// The folder holds uploads and copies of the store: it is the user's alone
// from the moment it is made, and one made otherwise before is made so.
bool makePrivateFolder(const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat status{};
    return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && ((status.st_mode & 0777) == S_IRWXU || ::chmod(name.constData(), S_IRWXU) == 0);
}

} // namespace

ScratchFolder::ScratchFolder(const QString& documentsFolder)
    : m_path(pathIn(documentsFolder))
{
    std::lock_guard lock(usesMutex);
    ++uses()[m_path];
    m_ready = makePrivateFolder(m_path);
}

ScratchFolder::~ScratchFolder()
{
    std::lock_guard lock(usesMutex);
    if (--uses()[m_path] > 0)
        return;
    uses().remove(m_path);
    QDir(m_path).removeRecursively();
}

QString ScratchFolder::pathIn(const QString& documentsFolder)
{
    return QDir(documentsFolder).filePath(QString::fromLatin1(kFolderName));
}

QString ScratchFolder::filePath(const QString& name) const
{
    return QDir(m_path).filePath(name);
}

void ScratchFolder::removeLeftover(const QString& documentsFolder)
{
    const QString path = pathIn(documentsFolder);
    std::lock_guard lock(usesMutex);
    if (!uses().contains(path))
        QDir(path).removeRecursively();
}
