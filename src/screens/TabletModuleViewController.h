#pragma once

#include <QRect>
#include <QSet>
#include <QString>


#include "kit/Orientation.h"
#include "kit/ViewController.h"

class Popover;
struct ContextChanges;
class Session;

// A module of the tablet's root screen (accounts, spending, budgets, bills,
// reports). The root screen makes each on first use, keeps it, and calls these
// two when it shows the module and when the interface turns.
//
// Until a module has its own page, it shows an empty titled page in the
// module area.
class TabletModuleViewController : public ViewController
{
    Q_OBJECT
public:
    // The module's area of the root screen's content, below the top bar and
    // right of the button column.
    static QRect moduleFrame(Orientation orientation);

    // Fills the module again from the store when the store changed since it
    // last did, so it is cheap to call at any time.
    void reFlashTableViewData();
    // The root screen tells every module what the context announced; a module
    // is marked for a reload only when that touches what it shows.
    void storeDidChange(const ContextChanges& changes);
    void setNeedsReload() { m_needsReload = true; }
    bool needsReload() const { return m_needsReload; }
    // Lays the module out for the orientation; the base places the view in
    // the module area. Modules also close or re-anchor their open popover
    // here, by the shell's popover code (ShellPresenter::pvt).
    virtual void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration);

protected:
    TabletModuleViewController(Session& session, const QString& title, QObject* parent = nullptr);

    QWidget* loadView() override;

    // The entities the module shows, names and settings included (none named:
    // every entity). A change to any other leaves the module as it is.
    void setShownEntities(QSet<QString> entityNames) { m_shownEntities = std::move(entityNames); }

    // Fills the module from the store; its lists follow the store themselves,
    // so this is for what they do not cover.
    virtual void reloadFromStore() {}

    // The popover of the shell's first slot, when one is open, and the code
    // of the screen that opened it.
    Popover* openFirstLevelPopover() const;
    int popoverCode() const;

    Session& m_session;

private:
    bool m_needsReload = true;
    QSet<QString> m_shownEntities;
};
