#pragma once

#include <QSet>
#include <QString>

#include <functional>

#include "store/ContextChanges.h"

class Context;

// Whether an announcement changed any of these entities (none named: any).
// A change of the settings row touches every list, whatever it names: what
// the rows show is written with it (the currency sign, the budget style).
bool touchesAnyOf(const ContextChanges& changes, const QSet<QString>& entityNames);

// A list that is not one fetch (balances, figures, groups) follows the store
// through this: told after each save or rollback that touches one of the
// entities it shows, and silent otherwise. It stops following when it ends,
// so a screen holding it as a member is never told after it is gone. No
// entity names: every change (a page that sums across the whole store).
class StoreFollower
{
public:
    using Changed = std::function<void(const ContextChanges&)>;

    StoreFollower(Context& context, QSet<QString> entityNames, Changed changed);
    ~StoreFollower();
    StoreFollower(const StoreFollower&) = delete;
    StoreFollower& operator=(const StoreFollower&) = delete;

    // Whether an announcement touches what the list shows.
    bool touches(const ContextChanges& changes) const;

private:
    Context& m_context;
    QSet<QString> m_entityNames;
    Changed m_changed;
    int m_observerId = 0;
};
