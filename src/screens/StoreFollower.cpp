/*
 * Passes a context's change announcements on to a callback when they touch the entities named. The
 * observer captures this object, so the destructor takes it off by the id kept from registration.
 */
#include "screens/StoreFollower.h"

#include "store/Context.h"

StoreFollower::StoreFollower(Context& context, QSet<QString> entityNames, Changed changed)
    : m_context(context)
    , m_entityNames(std::move(entityNames))
    , m_changed(std::move(changed))
{
    m_observerId = m_context.addChangeObserver([this](const ContextChanges& changes) {
        if (touches(changes))
            m_changed(changes);
    });
}

StoreFollower::~StoreFollower()
{
    m_context.removeChangeObserver(m_observerId);
}

bool StoreFollower::touches(const ContextChanges& changes) const
{
    return touchesAnyOf(changes, m_entityNames);
}

bool touchesAnyOf(const ContextChanges& changes, const QSet<QString>& entityNames)
{
    // Comes first, so an empty announcement stays silent even when no names are given.
    if (changes.isEmpty())
        return false;
    if (entityNames.isEmpty() || changes.touches(QStringLiteral("Setting")))
        return true;
    for (const QString& name : entityNames)
        if (changes.touches(name))
            return true;
    return false;
}
