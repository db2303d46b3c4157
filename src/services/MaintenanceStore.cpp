#include "services/MaintenanceStore.h"

#include "model/Setting.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

const Setting* MaintenanceStore::settings() const
{
    const QList<Setting*> rows = m_context.fetch<Setting>();
    return rows.isEmpty() ? nullptr : rows.first();
}

bool MaintenanceStore::save() const
{
    StoreError error;
    if (m_context.save(&error))
        return true;
    qWarning("%s", qUtf8Printable(unresolvedErrorText(error)));
    if (m_notices)
        m_notices->saveFailed(error);
    return false;
}

void MaintenanceStore::showNote(const QString& message) const
{
    if (m_notices)
        m_notices->showNote(QStringLiteral("Note"), message, QStringLiteral("OK"));
}
