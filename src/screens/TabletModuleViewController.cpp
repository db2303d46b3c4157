/*
 * Gives a tablet module its default page and place, and holds back its reloads until one is
 * needed. A store change that touches the shown entities only raises a flag; the next
 * reFlashTableViewData lowers it and runs reloadFromStore once, however many changes came between.
 * The flag starts raised, so the first call always reloads. Questions about popovers go through
 * the session to the shell's presenter, and the session must outlive the module, which keeps just
 * a reference to it.
 */
#include "screens/TabletModuleViewController.h"

#include <QLabel>
#include <QVBoxLayout>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "screens/EmptyListView.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/StoreFollower.h"

namespace {

constexpr int kTopBar = 44;
constexpr int kColumn = 50;
constexpr int kPageMargin = 10;
constexpr int kTitleHeight = 44;

// A white card with the module's name in a title strip over an empty list.
QWidget* makeEmptyPage(const QString& title)
{
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    outer->setSpacing(0);

    auto* heading = new QLabel(title);
    heading->setObjectName(QStringLiteral("moduleTitle"));
    heading->setFixedHeight(kTitleHeight);
    heading->setFont(Fonts::bold(17));
    heading->setContentsMargins(15, 0, 15, 0);
    heading->setAutoFillBackground(true);
    QPalette palette = heading->palette();
    palette.setColor(QPalette::Window, Palette::moduleBackground);
    palette.setColor(QPalette::WindowText, Palette::slate);
    heading->setPalette(palette);
    outer->addWidget(heading);

    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    palette = divider->palette();
    palette.setColor(QPalette::Window, Palette::divider);
    divider->setPalette(palette);
    outer->addWidget(divider);
    // The stretch of 1 gives the list the height left over by the fixed 44-point heading and
    // 1-point divider.
    outer->addWidget(new EmptyListView, 1);
    return page;
}

} // namespace

TabletModuleViewController::TabletModuleViewController(Session& session, const QString& title, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(title);
}

QRect TabletModuleViewController::moduleFrame(Orientation orientation)
{
    // Portrait gives a module 718 x 960 at (50, 44), landscape 974 x 704 at the same corner.
    const QSize content = isPortrait(orientation) ? QSize(768, 1004) : QSize(1024, 748);
    return QRect(kColumn, kTopBar, content.width() - kColumn, content.height() - kTopBar);
}

QWidget* TabletModuleViewController::loadView()
{
    return makeEmptyPage(title());
}

void TabletModuleViewController::reFlashTableViewData()
{
    if (!m_needsReload)
        return;
    // Lowered before the reload, so a change reported while reloadFromStore runs raises it again
    // and is not lost.
    m_needsReload = false;
    reloadFromStore();
}

void TabletModuleViewController::storeDidChange(const ContextChanges& changes)
{
    if (touchesAnyOf(changes, m_shownEntities))
        setNeedsReload();
}

void TabletModuleViewController::reSetViewFrameByOrientation(Orientation orientation, bool, double)
{
    view()->setGeometry(moduleFrame(orientation));
}

Popover* TabletModuleViewController::openFirstLevelPopover() const
{
    // A missing shell, a missing popover and a hidden one all come back as null, so callers test
    // the pointer alone.
    Popover* popover = m_session.shell ? m_session.shell->presenter().AddPopoverController() : nullptr;
    return popover && popover->isPopoverVisible() ? popover : nullptr;
}

int TabletModuleViewController::popoverCode() const
{
    return m_session.shell ? m_session.shell->presenter().pvt() : 0;
}
