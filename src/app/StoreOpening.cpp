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
    opened.context = std::make_unique<Context>(model);
    if (!opened.context->open(storePath, &opened.error))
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
