#include "services/StoreSwap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kKept = QStringLiteral(".pre-restore");
const QString kMarker = QStringLiteral(".swapping");
const QString kRestored = QStringLiteral(".restored");
const QString kRefused = QStringLiteral(".restore-refused");
const QString kPhotos = QStringLiteral(".restore-photos");
const QString kUndone = QStringLiteral(".restore-undone");
// The store's companions, in the order they are set aside: the store last.
const QStringList kCompanions{QStringLiteral("-wal"), QStringLiteral("-shm"), QString()};

bool exists(const QString& path)
{
    return QFileInfo::exists(path);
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
            StoreSwap::moveFile(StoreSwap::keptPath(live), live);
    }
}

// Moves each photo waiting beside the store into the documents folder,
// where its name is free, and removes their folder once nothing of it is
// left to move; `afterEach` false stops the moves there.
bool movePhotos(const QString& store, const std::function<bool()>& afterEach)
{
    const QDir waiting(store + kPhotos);
    if (!waiting.exists())
        return true;
    const QDir documents = QFileInfo(store).absoluteDir();
    bool allMoved = true;
    for (const QString& name : waiting.entryList(QDir::Files | QDir::Hidden)) {
        const QString photo = documents.filePath(name);
        if (exists(photo))
            QFile::remove(waiting.filePath(name)); // the live photo stays as it is
        else if (!StoreSwap::moveFile(waiting.filePath(name), photo))
            allMoved = false; // kept where it is rather than lost with the folder
        else if (!afterEach())
            return false;
    }
    syncFolderOf(store); // the photos are in before their folder goes
    if (allMoved)
        QDir(waiting).removeRecursively();
    return true;
}

void removeMarker(const QString& marker)
{
    QFile::remove(marker);
    syncFolderOf(marker);
}

// A short note in a file of its own, flushed to the disk with its name.
bool writeMark(const QString& path, const QByteArray& text)
{
    QFile mark(path);
    if (!mark.open(QIODevice::WriteOnly | QIODevice::Truncate, QFile::ReadOwner | QFile::WriteOwner)
        || mark.write(text) < 0 || !mark.flush() || ::fsync(mark.handle()) != 0)
        return false;
    mark.close();
    syncFolderOf(path);
    return true;
}

const QByteArray kRestoredNote = "A restore put this store in place; no launch has finished on it yet.\n";
const QByteArray kLaunchesBegun = "launches begun: ";

// The mark of a restored store, with the count of launches that began on it.
bool writeRestoredMark(const QString& path, int launchesBegun)
{
    return writeMark(path, kRestoredNote + kLaunchesBegun + QByteArray::number(launchesBegun) + '\n');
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

QString StoreSwap::refusedPath(const QString& storePath)
{
    return storePath + kRefused;
}

QStringList StoreSwap::ownFileNames(const QString& storeName)
{
    QStringList names{storeName + kMarker, storeName + kRestored, storeName + kKept, storeName + kRefused,
                      storeName + kPhotos, storeName + kUndone};
    for (const QString& companion : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        names << storeName + companion + kKept << storeName + kKept + companion << storeName + kRefused + companion;
    return names;
}

bool StoreSwap::moveFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void StoreSwap::flushToDisk(const QString& path)
{
    syncToDisk(path, O_RDONLY);
}

QString StoreSwap::undoneNote(const QString& storePath)
{
    QFile note(storePath + kUndone);
    return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.read(64 * 1024)).trimmed() : QString();
}

bool StoreSwap::writeUndoneNote(const QString& storePath, const QString& why)
{
    return writeMark(storePath + kUndone, why.toUtf8() + '\n');
}

void StoreSwap::undoneNoteRead(const QString& storePath)
{
    if (exists(storePath + kUndone))
        removeMarker(storePath + kUndone);
}

void StoreSwap::makePrivate(const QString& path)
{
    ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR);
}

bool StoreSwap::fail(const QString& reason)
{
    m_reason = reason;
    return false;
}

bool StoreSwap::swapIn(const QString& newStore, const QString& newPhotos)
{
    m_reason.clear();
    const QString marker = m_store + kMarker;
    const QString photos = m_store + kPhotos;
    // What an earlier restore kept: what is kept from now on must be this store's alone.
    for (const QString& companion : kCompanions) {
        const QString kept = keptPath(m_store + companion);
        if (exists(kept) && !QFile::remove(kept))
            return fail(QStringLiteral("The store cannot be set aside: %1 cannot be removed.").arg(kept));
    }
    if (exists(photos) && !QDir(photos).removeRecursively())
        return fail(QStringLiteral("The photos cannot be set out: %1 cannot be removed.").arg(photos));
    if (!afterStep(Step::KeptFilesRemoved))
        return false;

    makePrivate(newStore);
    syncToDisk(newStore, O_RDONLY);
    QFile::remove(m_store + kRestored); // of an earlier restore, should a launch never have come
    if (!writeMark(marker, "A restore is swapping the store; the next launch finishes or undoes it.\n"))
        return fail(QStringLiteral("The store cannot be set aside: %1 cannot be written.").arg(marker));
    if (!afterStep(Step::MarkerWritten))
        return false;

    if (!newPhotos.isEmpty() && exists(newPhotos)) {
        if (!moveFile(newPhotos, photos)) {
            recover(m_store);
            return fail(QStringLiteral("The photos cannot be set out: %1").arg(photos));
        }
        syncFolderOf(m_store);
    }
    if (!afterStep(Step::PhotosStaged))
        return false;

    const Step setAside[] = {Step::WalSetAside, Step::ShmSetAside, Step::StoreSetAside};
    for (int i = 0; i < kCompanions.size(); ++i) {
        const QString live = m_store + kCompanions.at(i);
        if (exists(live) && !moveFile(live, keptPath(live))) {
            recover(m_store);
            return fail(QStringLiteral("The store cannot be set aside: %1").arg(live));
        }
        makePrivate(keptPath(live)); // the old data stays the user's alone, whatever made it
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

    // From here on the swap is done whatever happens: a launch finishes it.
    if (!movePhotos(m_store, [this] { return afterStep(Step::PhotoMovedIn); }) || !afterStep(Step::PhotosMovedIn))
        return false;

    writeRestoredMark(m_store + kRestored, 0);
    removeMarker(marker);
    return afterStep(Step::MarkerRemoved);
}

void StoreSwap::recover(const QString& storePath)
{
    const QString marker = storePath + kMarker;
    const bool swapping = exists(marker);
    if (swapping && exists(storePath) && exists(keptPath(storePath))) {
        // The new store is in: its photos follow it, then the mark.
        movePhotos(storePath, [] { return true; });
        if (!exists(storePath + kRestored))
            writeRestoredMark(storePath + kRestored, 0);
        removeMarker(marker);
        return;
    }
    if (!swapping && exists(storePath))
        return; // no swap: a kept store beside the live one is the safety copy
    undo(storePath);
    // None of the photos that were to come with the new store was moved in yet.
    QDir(storePath + kPhotos).removeRecursively();
    syncFolderOf(storePath); // the files are back on the disk before the marker goes
    QFile::remove(storePath + kRestored); // the store in place is not a restored one
    if (swapping)
        removeMarker(marker);
}

bool StoreSwap::isUnopenedRestore(const QString& storePath)
{
    return exists(storePath + kRestored) && exists(keptPath(storePath));
}

int StoreSwap::launchesBegunOnRestore(const QString& storePath)
{
    QFile mark(storePath + kRestored);
    if (!mark.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = mark.read(4096);
    const qsizetype at = text.indexOf(kLaunchesBegun);
    if (at < 0)
        return 0; // a mark no launch has counted on
    const qsizetype from = at + kLaunchesBegun.size();
    return text.mid(from, text.indexOf('\n', from) - from).toInt();
}

bool StoreSwap::launchBegins(const QString& storePath)
{
    return writeRestoredMark(storePath + kRestored, launchesBegunOnRestore(storePath) + 1);
}

void StoreSwap::restoreOpened(const QString& storePath)
{
    if (exists(storePath + kRestored))
        removeMarker(storePath + kRestored);
}

bool StoreSwap::undoRestore(const QString& storePath)
{
    if (!exists(keptPath(storePath)))
        return false;
    // The refused store with its own journal; its "-shm" is only an index.
    QFile::remove(storePath + QStringLiteral("-shm"));
    for (const QString& companion : {QStringLiteral("-wal"), QString()}) {
        const QString live = storePath + companion;
        QFile::remove(refusedPath(storePath) + companion);
        if (exists(live) && !moveFile(live, refusedPath(storePath) + companion))
            return false;
    }
    syncFolderOf(storePath);
    // Dying here leaves no live store: the next launch's recover() brings the kept one back.
    undo(storePath);
    syncFolderOf(storePath);
    restoreOpened(storePath);
    return exists(storePath);
}
