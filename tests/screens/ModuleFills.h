#pragma once

#include "screens/TabletModuleViewController.h"
#include "store/Context.h"

// A tablet module counting how often it fills itself from the store.
template <class Module>
class CountingFills : public Module
{
public:
    using Module::Module;
    int fills = 0;

protected:
    void reloadFromStore() override
    {
        ++fills;
        Module::reloadFromStore();
    }
};

// Follows the context's announcements as the tablet program does: every
// change marks the module and fills it when it is on display. Stops following
// when it goes.
class FollowingRoot
{
public:
    FollowingRoot(Context& context, TabletModuleViewController& shown)
        : m_context(context)
        , m_observer(context.addChangeObserver([&shown](const ContextChanges&) {
            shown.setNeedsReload();
            shown.reFlashTableViewData();
        }))
    {
    }
    ~FollowingRoot() { m_context.removeChangeObserver(m_observer); }
    FollowingRoot(const FollowingRoot&) = delete;
    FollowingRoot& operator=(const FollowingRoot&) = delete;

private:
    Context& m_context;
    int m_observer;
};
