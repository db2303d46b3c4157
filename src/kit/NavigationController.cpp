/*
 * Keeps an ordered stack of screens and shows the last one under the bar. The push and pop methods
 * pass transition the old and new top along with a step that edits the stack. layoutChildViews
 * works out what is visible from the stack and the hidden flag alone, so it can be repeated after
 * any change.
 */
#include "kit/NavigationController.h"

#include <QDebug>
#include <QLabel>

#include "kit/NavigationItem.h"

NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(parent)
    , m_barBeforeView(std::make_unique<NavigationBar>())
    , m_bar(m_barBeforeView.get())
{
    // The bar exists before the view so that its owner can style it at once.
    connect(m_bar, &NavigationBar::shadowImageChanged, this, [this] { layoutChildViews(); });
    if (root)
        push(root, false);
}

NavigationController::~NavigationController() = default;

void NavigationController::push(ViewController* controller, bool animated)
{
    if (!controller || controller->parentViewController() || controller->presentingViewController()) {
        qWarning() << "NavigationController: cannot push a screen that is already shown elsewhere";
        return;
    }
    // Read before the stack grows; it is null for the first screen.
    ViewController* from = topViewController();
    adoptChild(controller);
    transition(from, controller, animated, [&] { m_stack.append(controller); });
}

void NavigationController::pop(bool animated)
{
    if (m_stack.size() < 2)
        return;
    ViewController* from = m_stack.last();
    ViewController* to = m_stack.at(m_stack.size() - 2);
    // The stack shrinks inside the step given to transition; the screen is released only after
    // transition returns, since that call still uses it.
    transition(from, to, animated, [&] {
        m_stack.removeLast();
        takeOutView(from);
    });
    releaseChild(from);
}

void NavigationController::popToRoot(bool animated)
{
    if (m_stack.size() < 2)
        return;
    // Copied before the stack is cut: with A, B, C it holds B and C, and the transition runs from
    // C straight to A.
    const QList<ViewController*> leaving = m_stack.mid(1);
    transition(leaving.last(), m_stack.first(), animated, [&] {
        m_stack.resize(1);
        for (ViewController* controller : leaving)
            takeOutView(controller);
    });
    for (ViewController* controller : leaving)
        releaseChild(controller);
}

void NavigationController::setNavigationBarHidden(bool hidden, bool)
{
    m_barHidden = hidden;
    layoutChildViews();
}

bool NavigationController::hidesBottomBar() const
{
    // Starts at 1 because the first screen's wish does not count; one screen above it is enough,
    // even when covered by others.
    for (int i = 1; i < m_stack.size(); ++i) {
        if (m_stack.at(i)->hidesBottomBarWhenPushed())
            return true;
    }
    return false;
}

QWidget* NavigationController::loadView()
{
    QWidget* view = ViewController::loadView();
    // Ownership passes to the view as Qt parent, while m_bar goes on pointing at the same bar.
    m_barBeforeView.release()->setParent(view);
    return view;
}

QList<ViewController*> NavigationController::childrenOnDisplay() const
{
    if (ViewController* top = topViewController())
        return {top};
    return {};
}

void NavigationController::layoutChildViews()
{
    if (!isViewLoaded())
        return;
    QWidget* container = view();
    const int barHeight = m_barHidden ? 0 : NavigationBar::barHeight;
    m_bar->setGeometry(0, 0, container->width(), NavigationBar::barHeight);
    m_bar->setVisible(!m_barHidden);

    ViewController* top = topViewController();
    if (!top)
        return;
    for (ViewController* below : std::as_const(m_stack)) {
        if (below != top && below->isViewLoaded())
            below->view()->hide();
    }
    QWidget* topView = top->view();
    if (topView->parentWidget() != container)
        topView->setParent(container);
    // In a container 480 high the screen gets y 44 and height 436, or y 0 and the full 480 with
    // the bar hidden.
    topView->setGeometry(0, barHeight, container->width(), container->height() - barHeight);
    topView->show();
    // A newly parented view lands above its siblings, so the bar is raised after it, and the
    // shadow after the bar.
    m_bar->raise();
    placeBarShadow();

    NavigationItem* item = top->navigationItem();
    item->setBackButtonWanted(m_stack.size() > 1);
    m_bar->setItem(item);
}

void NavigationController::placeBarShadow()
{
    const QPixmap shadow = m_bar->shadowImage();
    if (shadow.isNull() || m_barHidden) {
        if (m_barShadow)
            m_barShadow->hide();
        return;
    }
    if (!m_barShadow) {
        m_barShadow = new QLabel(view());
        m_barShadow->setScaledContents(true);
        // The shadow overlaps the screen's top edge, so clicks must pass through to the screen.
        m_barShadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_barShadow->setPixmap(shadow);
    // The height is in logical units: an image 6 pixels high with a device pixel ratio of 2 gives
    // 3.
    m_barShadow->setGeometry(0, NavigationBar::barHeight, view()->width(), qRound(shadow.deviceIndependentSize().height()));
    m_barShadow->raise();
    m_barShadow->show();
}

void NavigationController::forgetChild(ViewController* child)
{
    // Removed first, so that the layout shows the screen that is now on top.
    m_stack.removeAll(child);
    layoutChildViews();
}
