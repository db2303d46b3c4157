#include "screens/TabletModuleViewController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    const QSize content = isPortrait(orientation) ? QSize(768, 1004) : QSize(1024, 748);
    return QRect(kColumn, kTopBar, content.width() - kColumn, content.height() - kTopBar);
}

QWidget* TabletModuleViewController::loadView()
{
    return makeEmptyPage(title());
}

QPushButton* TabletModuleViewController::addTitleButton(const QString& text)
{
    auto* heading = view()->findChild<QLabel*>(QStringLiteral("moduleTitle"));
    if (!heading)
        return nullptr;
    auto* row = qobject_cast<QHBoxLayout*>(heading->layout());
    if (!row) {
        row = new QHBoxLayout(heading);
        row->setContentsMargins(0, 0, 8, 0);
        row->addStretch(1);
    }
    auto* button = new QPushButton(text, heading);
    button->setFixedSize(36, 30);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(Fonts::bold(18));
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 6px; }"
                                         "QPushButton:pressed { background: %3; }")
                              .arg(Palette::css(Palette::chosen), Palette::css(Palette::textOnColour),
                                   Palette::css(Palette::chosenPressedTablet)));
    row->addWidget(button);
    return button;
}

void TabletModuleViewController::reFlashTableViewData()
{
    if (!m_needsReload)
        return;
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
    Popover* popover = m_session.shell ? m_session.shell->presenter().AddPopoverController() : nullptr;
    return popover && popover->isPopoverVisible() ? popover : nullptr;
}

int TabletModuleViewController::popoverCode() const
{
    return m_session.shell ? m_session.shell->presenter().pvt() : 0;
}
