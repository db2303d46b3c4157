#include "services/StoreSwap.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kKept = QStringLiteral(".pre-restore");
const QString kMarker = QStringLiteral(".swapping");
// The store's companions, in the order they are set aside: the store last.
const QStringList kCompanions{QStringLiteral("-wal"), QStringLiteral("-shm"), QString()};

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool moveFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Flushes a file, or a folder's list of names, to the disk.
void syncToDisk(const QString& path, int flags)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void syncFolderOf(const QString& path)
{
    syncToDisk(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

// Renames every kept file back to its live name, where that name is free.
void undo(const QString& store)
{
    for (const QString& companion : kCompanions) {
        const QString live = store + companion;
        if (exists(StoreSwap::keptPath(live)) && !exists(live))
            moveFile(StoreSwap::keptPath(live), live);
    }
}

void removeMarker(const QString& marker)
{
    QFile::remove(marker);
    syncFolderOf(marker);
}

} // namespace

StoreSwap::StoreSwap(const QString& storePath)
    : m_store(storePath)
{
}

QString StoreSwap::keptPath(const QString& path)
{
    return path + kKept;
}

QStringList StoreSwap::ownFileNames(const QString& storeName)
{
    QStringList names{storeName + kMarker, storeName + kKept};
    for (const QString& companion : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        names << storeName + companion + kKept << storeName + kKept + companion;
    return names;
}

bool StoreSwap::fail(const QString& reason)
{
    m_reason = reason;
    return false;
}

bool StoreSwap::swapIn(const QString& newStore)
{
    m_reason.clear();
    const QString marker = m_store + kMarker;
    // What an earlier restore kept: what is kept from now on must be this store's alone.
    for (const QString& companion : kCompanions) {
        const QString kept = keptPath(m_store + companion);
        if (exists(kept) && !QFile::remove(kept))
            return fail(QStringLiteral("The store cannot be set aside: %1 cannot be removed.").arg(kept));
    }
    if (!afterStep(Step::KeptFilesRemoved))
        return false;

    syncToDisk(newStore, O_RDONLY);
    QFile markerFile(marker);
    if (!markerFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || markerFile.write("A restore is swapping the store; the next launch finishes or undoes it.\n") < 0
        || !markerFile.flush() || ::fsync(markerFile.handle()) != 0)
        return fail(QStringLiteral("The store cannot be set aside: %1 cannot be written.").arg(marker));
    markerFile.close();
    syncFolderOf(marker);
    if (!afterStep(Step::MarkerWritten))
        return false;

    const Step setAside[] = {Step::WalSetAside, Step::ShmSetAside, Step::StoreSetAside};
    for (int i = 0; i < kCompanions.size(); ++i) {
        const QString live = m_store + kCompanions.at(i);
        if (exists(live) && !moveFile(live, keptPath(live))) {
            recover(m_store);
            return fail(QStringLiteral("The store cannot be set aside: %1").arg(live));
        }
        if (!afterStep(setAside[i]))
            return false;
    }
    if (!moveFile(newStore, m_store)) {
        recover(m_store);
        return fail(QStringLiteral("The restored store cannot be moved in: %1").arg(m_store));
    }
    syncFolderOf(m_store);
    if (!afterStep(Step::NewStoreMovedIn))
        return false;

    removeMarker(marker);
    return afterStep(Step::MarkerRemoved);
}

void StoreSwap::recover(const QString& storePath)
{
    const QString marker = storePath + kMarker;
    const bool swapping = exists(marker);
    if (swapping && exists(storePath) && exists(keptPath(storePath))) {
        removeMarker(marker); // only the marker was left: the new store is in
        return;
    }
    if (!swapping && exists(storePath))
        return; // no swap: a kept store beside the live one is the safety copy
    undo(storePath);
    syncFolderOf(storePath); // the files are back on the disk before the marker goes
    if (swapping)
        removeMarker(marker);
}
