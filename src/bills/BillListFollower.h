#pragma once

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class Session;
class StoreFollower;
class ViewController;

// How the bills screens' lists (the month, the reminders, a payment history)
// follow the store. Their rows are computed (occurrences of series, reminder
// days, a record's payments and figures), not one fetch, so a save or a
// rollback that touches what they show refills the screen's rows once. A
// screen off display skips it: it reads everything again when it comes back
// into view. Held by the screen as a member, so it stops with it.
class BillListFollower
{
public:
    BillListFollower(Session& session, ViewController& screen, std::function<void()> refill);
    ~BillListFollower();
    BillListFollower(const BillListFollower&) = delete;
    BillListFollower& operator=(const BillListFollower&) = delete;

    // The entities the bills lists show, names and settings included.
    static const QSet<QString>& shownEntities();

    // Follows from now on, once the store is open; each showing calls it.
    void start();

private:
    Session& m_session;
    ViewController& m_screen;
    std::function<void()> m_refill;
    std::unique_ptr<StoreFollower> m_follower;
};
