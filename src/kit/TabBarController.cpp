/*
 * Keeps a list of child controllers and shows the selected one's view with a tab bar. Taps on the
 * bar and calls from the program meet in setSelectedIndex, which hands the swap of views to
 * transition() as a callback. m_tabs and m_selected are the state that counts; the bar holds
 * copies for drawing, and layoutChildViews places the views from that state.
 */
#include "kit/TabBarController.h"

#include <QWidget>

#include "kit/NavigationController.h"
#include "kit/TabBar.h"

namespace {

// A navigation controller without a title of its own is named by its first screen.
QString tabTitle(const ViewController* controller)
{
    const auto* navigation = qobject_cast<const NavigationController*>(controller);
    if (controller->title().isEmpty() && navigation && !navigation->viewControllers().isEmpty())
        return navigation->viewControllers().first()->title();
    return controller->title();
}

} // namespace

// m_tabBar is initialised from m_tabBarBeforeView, which therefore has to stay declared before it.
TabBarController::TabBarController(QObject* parent)
    : ViewController(parent)
    , m_tabBarBeforeView(std::make_unique<TabBar>())
    , m_tabBar(m_tabBarBeforeView.get())
{
    connect(m_tabBar, &TabBar::tapped, this, &TabBarController::setSelectedIndex);
}

TabBarController::~TabBarController() = default;

void TabBarController::setViewControllers(const QList<ViewController*>& controllers)
{
    // The old selection and list are read first, because the callback below overwrites both.
    ViewController* from = selectedViewController();
    const QList<ViewController*> leaving = m_tabs;
    for (ViewController* controller : controllers) {
        if (controller->parentViewController() != this)
            adoptChild(controller);
    }
    ViewController* to = controllers.value(0);
    // The callback captures locals by reference, so it has to run before transition() returns.
    transition(from, to, false, [&] {
        for (ViewController* controller : leaving)
            takeOutView(controller);
        m_tabs = controllers;
        m_selected = controllers.isEmpty() ? -1 : 0;
        refreshTitles();
    });
    // Controllers that are also in the new list stay children. The others go only now, when m_tabs
    // no longer holds them.
    for (ViewController* controller : leaving) {
        if (!controllers.contains(controller))
            releaseChild(controller);
    }
    emit selectedIndexChanged(m_selected);
}

void TabBarController::setSelectedIndex(int index)
{
    if (index == m_selected || index < 0 || index >= m_tabs.size())
        return;
    ViewController* from = selectedViewController();
    transition(from, m_tabs.at(index), false, [&] {
        if (from)
            takeOutView(from);
        m_selected = index;
        m_tabBar->setSelectedIndex(index);
    });
    emit selectedIndexChanged(index);
}

ViewController* TabBarController::selectedViewController() const
{
    return m_tabs.value(m_selected);
}

void TabBarController::setOverlayBar(QWidget* bar)
{
    m_overlayBar = bar;
    layoutChildViews();
}

void TabBarController::setOverlayBarShown(bool shown)
{
    m_overlayBarShown = shown;
    layoutChildViews();
}

QWidget* TabBarController::loadView()
{
    QWidget* view = ViewController::loadView();
    // The view becomes the bar's owner. m_tabBar goes on pointing to it and turns null if the view
    // deletes it.
    m_tabBarBeforeView.release()->setParent(view);
    return view;
}

QList<ViewController*> TabBarController::childrenOnDisplay() const
{
    if (ViewController* selected = selectedViewController())
        return {selected};
    return {};
}

void TabBarController::layoutChildViews()
{
    // The overlay setters can be called before there is a view; the layout then waits.
    if (!isViewLoaded())
        return;
    QWidget* container = view();
    ViewController* selected = selectedViewController();
    const auto* navigation = qobject_cast<NavigationController*>(selected);
    const bool barHidden = navigation && navigation->hidesBottomBar();
    const int barTop = container->height() - TabBar::barHeight;
    m_tabBar->setGeometry(0, barTop, container->width(), TabBar::barHeight);
    m_tabBar->setVisible(!barHidden);
    if (m_overlayBar) {
        m_overlayBar->setVisible(m_overlayBarShown && !barHidden);
        m_overlayBar->raise();
    }
    if (!selected)
        return;

    QWidget* content = selected->view();
    // setParent hides a widget, so it is done only when the parent changes, and show() below
    // brings the content back.
    if (content->parentWidget() != container)
        content->setParent(container);
    // In a container 480 high the content gets 431 above the bar, or all 480 when the bar is
    // hidden.
    content->setGeometry(0, 0, container->width(), barHidden ? container->height() : barTop);
    // Below the tab bar, and so below anything the program laid over it.
    content->stackUnder(m_tabBar);
    content->show();
}

void TabBarController::forgetChild(ViewController* child)
{
    const int index = m_tabs.indexOf(child);
    if (index < 0)
        return;
    m_tabs.removeAt(index);
    // When the selected tab goes, the one that moves into its place is selected, or else the new
    // last one: of three tabs with 2 selected, removing 2 selects 1.
    if (m_selected >= m_tabs.size() || index == m_selected)
        m_selected = m_tabs.isEmpty() ? -1 : qMin(m_selected, int(m_tabs.size()) - 1);
    refreshTitles();
    layoutChildViews();
}

void TabBarController::refreshTitles()
{
    QStringList titles;
    for (ViewController* controller : std::as_const(m_tabs))
        titles.append(tabTitle(controller));
    m_tabBar->setTitles(titles);
    m_tabBar->setSelectedIndex(m_selected);
}

