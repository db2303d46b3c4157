/*
 * Runs a screen's life: its view is loaded on first use, its appearance calls come in pairs, and
 * it can hold child screens or present one over itself. Links run both ways, m_parentController
 * with m_children and m_presenting with m_presented, and must be changed together. Containers pass
 * appearance calls down to the children on display. Ownership is apart from these links: adopt()
 * takes only screens without an owner, and letGo() later frees only what was taken that way.
 */
#include "kit/ViewController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QWidget>

#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TabBarController.h"
#include "kit/Window.h"

ViewController::ViewController(QObject* parent)
    : QObject(parent)
{
}

ViewController::~ViewController()
{
    // Children that others own outlive this screen: take their widgets out of
    // this view before it goes, or they would be deleted with it.
    for (const QPointer<ViewController>& child : std::as_const(m_children)) {
        if (!child)
            continue;
        // Cleared for owned children as well: QObject deletes those after this destructor, and
        // they must not reach back into a parent that is half gone.
        child->m_parentController = nullptr;
        if (child->parent() != this)
            takeOutView(child);
    }
    // Unlinks the whole stack above this screen; the next one is read first because the loop
    // clears the link it follows.
    for (ViewController* shown = m_presented; shown;) {
        ViewController* next = shown->m_presented;
        if (shown->m_window)
            shown->m_window->removeModal(shown);
        shown->m_presenting = nullptr;
        shown->m_presented = nullptr;
        shown->m_window = nullptr;
        shown = next;
    }
    if (m_presenting) {
        m_presenting->m_presented = nullptr;
        if (m_window)
            m_window->removeModal(this);
    }
    if (m_parentController) {
        m_parentController->m_children.removeAll(this);
        m_parentController->forgetChild(this);
    }
}

QWidget* ViewController::view()
{
    if (!m_view) {
        // Stored before viewDidLoad() runs, so a call to view() from there returns this widget
        // instead of loading another.
        m_view.reset(loadView());
        m_view->installEventFilter(this);
        viewDidLoad();
        layoutChildViews();
    }
    return m_view;
}

QWidget* ViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Palette::surface);
    view->setPalette(palette);
    return view;
}

void ViewController::setTitle(const QString& title)
{
    m_title = title;
    if (m_navigationItem)
        m_navigationItem->setTitle(title);
}

// Made on first use with the title set so far; after that setTitle() passes each change on.
NavigationItem* ViewController::navigationItem()
{
    if (!m_navigationItem) {
        m_navigationItem.reset(new NavigationItem(this));
        m_navigationItem->setTitle(m_title);
    }
    return m_navigationItem;
}

QList<ViewController*> ViewController::childViewControllers() const
{
    QList<ViewController*> children;
    for (const QPointer<ViewController>& child : m_children) {
        if (child)
            children.append(child);
    }
    return children;
}

// The search starts at the parent, so a navigation controller asked for its own gets the one
// around it, or null.
NavigationController* ViewController::navigationController() const
{
    for (ViewController* c = m_parentController; c; c = c->m_parentController) {
        if (auto* navigation = qobject_cast<NavigationController*>(c))
            return navigation;
    }
    return nullptr;
}

TabBarController* ViewController::tabBarController() const
{
    for (ViewController* c = m_parentController; c; c = c->m_parentController) {
        if (auto* tabs = qobject_cast<TabBarController*>(c))
            return tabs;
    }
    return nullptr;
}

// A screen without a window of its own asks its container, or its presenter if it has no
// container.
Window* ViewController::window() const
{
    for (const ViewController* c = this; c; c = c->m_parentController ? c->m_parentController : c->m_presenting) {
        if (c->m_window)
            return c->m_window;
    }
    return nullptr;
}

// Repeating a direction does nothing, but turning round halfway is allowed: a screen still
// Appearing can go straight to Disappearing and then never hears viewDidAppear(). The screen hears
// before its children.
void ViewController::beginAppearanceTransition(bool appearing, bool animated)
{
    const bool already = appearing
        ? m_appearance == Appearance::Appearing || m_appearance == Appearance::Shown
        : m_appearance == Appearance::Disappearing || m_appearance == Appearance::Hidden;
    if (already)
        return;

    m_appearance = appearing ? Appearance::Appearing : Appearance::Disappearing;
    m_transitionAnimated = animated;
    if (appearing) {
        // Loads the view if need be, so that viewWillAppear() can rely on what viewDidLoad()
        // built.
        view();
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (ViewController* child : childrenOnDisplay())
        child->beginAppearanceTransition(appearing, animated);
}

// Completes whichever transition was begun, with the animated flag given then; with none under way
// it does nothing, not even for the children.
void ViewController::endAppearanceTransition()
{
    if (m_appearance == Appearance::Appearing) {
        m_appearance = Appearance::Shown;
        viewDidAppear(m_transitionAnimated);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Hidden;
        viewDidDisappear(m_transitionAnimated);
    } else {
        return;
    }
    for (ViewController* child : childrenOnDisplay()) {
        // A child put on display while this one was coming up has not heard yet.
        if (m_appearance == Appearance::Shown && child->m_appearance == Appearance::Hidden)
            child->beginAppearanceTransition(true, m_transitionAnimated);
        child->endAppearanceTransition();
    }
}

void ViewController::back()
{
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void ViewController::presentModal(ViewController* controller, bool animated)
{
    if (!controller || controller == this)
        return;
    // The outermost container presents, so a modal asked for by a screen inside tabs lies over the
    // tabs as well. Each host holds one modal; a further one has to be presented from that modal.
    ViewController* host = outermostContainer();
    Window* window = host->window();
    if (!window || host->m_presented || controller->m_presenting || controller->m_parentController
        || controller->m_window) {
        qWarning() << "ViewController: cannot present" << controller->metaObject()->className()
                   << "from" << metaObject()->className() << "(not in a window or already presenting)";
        dropRefused(controller);
        return;
    }

    adopt(*host, controller);
    host->m_presented = controller;
    controller->m_presenting = host;
    controller->m_window = window;

    // A host not on display yet sends no appearance calls here, neither to itself nor to the new
    // screen.
    const bool live = host->m_appearance == Appearance::Shown || host->m_appearance == Appearance::Appearing;
    const bool covers = controller->m_modalStyle == ModalPresentationStyle::FullScreen;
    controller->view();
    // Only a full-screen modal hides its host; under any other style the host stays Shown. Both
    // screens hear "will" before the modal enters the window and "did" after it.
    if (live && covers)
        host->beginAppearanceTransition(false, animated);
    if (live)
        controller->beginAppearanceTransition(true, animated);
    window->addModal(controller);
    if (live && covers)
        host->endAppearanceTransition();
    if (live)
        controller->endAppearanceTransition();
}

// If A presents B and B presents C, a call on A closes B and C, while a call on B or on C closes
// only C.
void ViewController::dismissModal(bool animated)
{
    ViewController* host = outermostContainer();
    if (host->m_presented)
        host->dismissPresented(animated);
    else if (host->m_presenting)
        host->m_presenting->dismissPresented(animated);
}

void ViewController::dismissPresented(bool animated)
{
    QList<ViewController*> chain;
    for (ViewController* shown = m_presented; shown; shown = shown->m_presented)
        chain.append(shown);
    if (chain.isEmpty())
        return;

    Window* window = chain.first()->m_window;
    QList<ViewController*> leaving;
    for (ViewController* shown : chain) {
        // Screens covered by a full-screen modal are Hidden already and have heard that they left.
        if (shown->m_appearance != Appearance::Hidden)
            leaving.append(shown);
    }
    // The host comes back only if it was hidden; under a modal that did not cover it, it never
    // left.
    const bool uncovers = window && window->hasStartedDisplay() && m_appearance == Appearance::Hidden;

    for (ViewController* shown : leaving)
        shown->beginAppearanceTransition(false, animated);
    if (uncovers)
        beginAppearanceTransition(true, animated);
    // Taken down from the top of the stack, with every link cleared before the "did" calls, so
    // that a screen may present again from viewDidAppear().
    for (auto it = chain.crbegin(); it != chain.crend(); ++it) {
        if (window)
            window->removeModal(*it);
        (*it)->m_presenting = nullptr;
        (*it)->m_presented = nullptr;
        (*it)->m_window = nullptr;
    }
    m_presented = nullptr;
    for (ViewController* shown : leaving)
        shown->endAppearanceTransition();
    if (uncovers)
        endAppearanceTransition();
    // Each presented screen that had no owner of its own is owned by the
    // screen it was presented over.
    for (ViewController* shown : chain) {
        if (QObject* owner = shown->parent())
            letGo(*owner, shown);
    }
}

ViewController* ViewController::outermostContainer()
{
    ViewController* c = this;
    while (c->m_parentController)
        c = c->m_parentController;
    return c;
}

// Deleted later rather than now, because the caller may still use the screen after the refused
// call. One that has a parent is left to it.
void ViewController::dropRefused(ViewController* controller)
{
    // An ownerless screen was handed over; nobody else will free it.
    if (!controller->parent())
        controller->deleteLater();
}

// A screen that already has a parent keeps it and is not marked, so letGo() will leave it alone.
void ViewController::adopt(QObject& owner, ViewController* screen)
{
    if (screen->m_letGo) {
        // Let go of earlier in this turn and not yet deleted: taken up again.
        QCoreApplication::removePostedEvents(screen, QEvent::DeferredDelete);
        screen->m_letGo = false;
        // Without its old parent the screen passes the next test and gets the new owner.
        screen->setParent(nullptr);
    }
    if (!screen->parent()) {
        screen->setParent(&owner);
        screen->m_ownedByContainer = true;
    }
}

// Until the deletion comes the screen stays the owner's child, so it is freed with the owner if
// that goes first.
void ViewController::letGo(QObject& owner, ViewController* screen)
{
    if (!screen->m_ownedByContainer || screen->parent() != &owner)
        return;
    // Later, not now: the screen is often the one whose action let it go.
    screen->m_ownedByContainer = false;
    screen->m_letGo = true;
    screen->deleteLater();
}

void ViewController::removeFromParentViewController()
{
    if (ViewController* container = m_parentController) {
        container->forgetChild(this);
        container->releaseChild(this);
    }
}

// Only links and owns the child; placing its view and sending its appearance calls is left to the
// container.
void ViewController::adoptChild(ViewController* child)
{
    child->m_parentController = this;
    adopt(*this, child);
    m_children.append(child);
}

void ViewController::releaseChild(ViewController* child)
{
    // Told while still linked, so that window() and navigationController() still answer in
    // viewWillDisappear().
    if (child->m_appearance != Appearance::Hidden) {
        child->beginAppearanceTransition(false, false);
        child->endAppearanceTransition();
    }
    // Out of the container's view before the links go, or the widget would be deleted along with
    // that view.
    takeOutView(child);
    child->m_parentController = nullptr;
    m_children.removeAll(child);
    letGo(*this, child);
}

void ViewController::relayoutParent()
{
    if (m_parentController)
        m_parentController->layoutChildViews();
}

void ViewController::takeOutView(ViewController* controller)
{
    // Reads the members rather than calling view() or navigationItem(), which would create what is
    // not there yet. Hidden before it is detached, as a widget without a parent is a window of its
    // own.
    for (QWidget* widget : {static_cast<QWidget*>(controller->m_view), static_cast<QWidget*>(controller->m_navigationItem)}) {
        if (widget && widget->parentWidget()) {
            widget->hide();
            widget->setParent(nullptr);
        }
    }
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The view is a plain widget that knows nothing of this screen, so its resizes are caught here
    // to lay out the children again.
    if (watched == m_view && event->type() == QEvent::Resize)
        layoutChildViews();
    return QObject::eventFilter(watched, event);
}
