#include "services/MaintenanceStore.h"

#include <utility>

#include "model/Setting.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

MaintenanceStore::MaintenanceStore(Context& context, ZVNormalClass& zvnc)
    : m_context(context)
    , m_zvnc(zvnc)
{
    m_observer = m_context.addChangeObserver([this](const ContextChanges& changes) {
        if (changes.cause == ContextChanges::Cause::Save)
            showWaitingNotes();
        else
            m_waitingNotes.clear();
    });
}

MaintenanceStore::~MaintenanceStore()
{
    m_context.removeChangeObserver(m_observer);
}

const Setting* MaintenanceStore::settings() const
{
    const QList<Setting*> rows = m_context.fetch<Setting>();
    return rows.isEmpty() ? nullptr : rows.first();
}

bool MaintenanceStore::perform(const std::function<void()>& operation) const
{
    UnitOfWork work(m_context);
    operation();
    StoreError error;
    if (work.save(&error)) {
        if (work.isOutermost())
            showWaitingNotes(); // also those of a save that had nothing to write
        return true;
    }
    if (m_notices)
        m_notices->saveFailed(error);
    return false;
}

void MaintenanceStore::showNote(const QString& message) const
{
    m_waitingNotes.append(message);
    if (!m_context.isInUnitOfWork())
        showWaitingNotes();
}

void MaintenanceStore::showWaitingNotes() const
{
    const QStringList notes = std::exchange(m_waitingNotes, {});
    if (!m_notices)
        return;
    for (const QString& note : notes)
        m_notices->showNote(QStringLiteral("Note"), note, QStringLiteral("OK"));
}
