#include "app/StoreOpening.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "services/ScratchFolder.h"
#include "services/StoreSwap.h"

OpenedStore StoreOpening::open(const ObjectModel& model, const QString& storePath, const QString& seedStore)
{
    const QString documents = QFileInfo(storePath).absolutePath();
    QDir().mkpath(documents);
    // A restore the program died in is finished or undone first: a kept
    // store is never passed over for a new one.
    StoreSwap::recover(storePath);
    ScratchFolder::removeLeftover(documents);
    // A missing or uncopyable seed is no problem: the launch seeds an empty store.
    if (!QFile::exists(storePath) && QFile::exists(seedStore) && QFile::copy(seedStore, storePath))
        QFile::setPermissions(storePath, QFile::ReadOwner | QFile::WriteOwner);
    OpenedStore opened;
    // A launch that undid a restore and died before the user read why: this one says it.
    opened.restoreUndone = StoreSwap::undoneNote(storePath);
    // Why the restored store gives way is on the disk before it does, so
    // that a launch killed on the way still has it said.
    const auto undo = [&opened, &storePath](const QString& why) {
        StoreSwap::writeUndoneNote(storePath, why); // where it cannot be, this launch still says it
        if (!StoreSwap::undoRestore(storePath)) {
            StoreSwap::undoneNoteRead(storePath);
            return false;
        }
        opened.restoreUndone = why;
        return true;
    };
    // A launch on a restored store is counted before the store is read: a
    // launch that dies while it loads (out of memory, power, killed) leaves
    // its count, and the next one brings the data from before the restore back.
    if (StoreSwap::isUnopenedRestore(storePath)) {
        if (StoreSwap::launchesBegunOnRestore(storePath) == 0
            || !undo(QStringLiteral("Zentrova stopped while it was opening the restored data, so the data from before "
                                    "the restore was brought back. The restored store was kept as %1.")
                         .arg(QDir::toNativeSeparators(StoreSwap::refusedPath(storePath)))))
            StoreSwap::launchBegins(storePath);
    }
    opened.context = std::make_unique<Context>(model);
    bool ok = opened.context->open(storePath, &opened.error);
    if (!ok && StoreSwap::isUnopenedRestore(storePath)
        && undo(QStringLiteral("The restored data could not be opened (%1), so the data from before the restore was "
                               "brought back. The restored store was kept as %2.")
                    .arg(opened.error.message, QDir::toNativeSeparators(StoreSwap::refusedPath(storePath))))) {
        opened.context = std::make_unique<Context>(model);
        opened.error = {};
        ok = opened.context->open(storePath, &opened.error);
    }
    if (!ok)
        opened.context.reset();
    return opened;
}

StoreOpening::StoreOpening(const ObjectModel& model, const QString& storePath, const QString& seedStore)
    : m_thread([this, &model, storePath, seedStore] { m_opened = open(model, storePath, seedStore); })
{
}

StoreOpening::~StoreOpening()
{
    if (m_thread.joinable())
        m_thread.join();
}

OpenedStore StoreOpening::take()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_opened);
}
