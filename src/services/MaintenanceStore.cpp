/*
 * Reads the settings row, refuses operations outside a unit of work and holds notes back until the
 * save.
 */
#include "services/MaintenanceStore.h"

#include "model/Setting.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

MaintenanceStore::MaintenanceStore(Context& context, ZVNormalClass& zvnc)
    : m_context(context)
    , m_zvnc(zvnc)
{
}

const Setting* MaintenanceStore::settings() const
{
    const QList<Setting*> rows = m_context.fetch<Setting>();
    return rows.isEmpty() ? nullptr : rows.first();
}

void MaintenanceStore::perform(const std::function<void()>& operation) const
{
    if (m_context.requireUnitOfWork("The data maintenance"))
        operation();
}

void MaintenanceStore::showNote(const QString& message) const
{
    // The notices pointer is copied now, not read after the save, so its object must live until
    // then; when none is set the note is dropped.
    m_context.afterSave([notices = m_notices, message] {
        if (notices)
            notices->showNote(QStringLiteral("Note"), message, QStringLiteral("OK"));
    });
}
