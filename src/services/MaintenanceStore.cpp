#include "services/MaintenanceStore.h"

#include "model/Setting.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"
#include "store/UnitOfWork.h"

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
    if (work.save(&error))
        return true;
    if (m_notices)
        m_notices->saveFailed(error);
    return false;
}

void MaintenanceStore::showNote(const QString& message) const
{
    if (m_notices)
        m_notices->showNote(QStringLiteral("Note"), message, QStringLiteral("OK"));
}
