/*
 * Refills a bills screen when the store changes. start() subscribes to the entities listed here,
 * and a reported change runs the refill callback only while the screen is shown.
 */
#include "bills/BillListFollower.h"

#include "kit/ViewController.h"
#include "screens/Session.h"
#include "screens/StoreFollower.h"

BillListFollower::BillListFollower(Session& session, ViewController& screen, std::function<void()> refill)
    : m_session(session)
    , m_screen(screen)
    , m_refill(std::move(refill))
{
}

// Defined here because the unique_ptr needs the complete StoreFollower type to delete it.
BillListFollower::~BillListFollower() = default;

const QSet<QString>& BillListFollower::shownEntities()
{
    static const QSet<QString> entities{QStringLiteral("BillRule"), QStringLiteral("Transaction"),
                                        QStringLiteral("Accounts"), QStringLiteral("Category"),
                                        QStringLiteral("Payee"),    QStringLiteral("Setting")};
    return entities;
}

void BillListFollower::start()
{
    // A repeated call keeps the existing follower. Without a context none is made, so a later call
    // can still subscribe.
    if (m_follower || !m_session.context)
        return;
    m_follower = std::make_unique<StoreFollower>(*m_session.context, shownEntities(), [this](const ContextChanges&) {
        if (m_screen.appearance() == ViewController::Appearance::Shown)
            m_refill();
    });
}
