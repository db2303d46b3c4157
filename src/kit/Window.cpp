/*
 * Keeps everything a window shows as one stack of child widgets: the root screen's view, then
 * presented screens, popovers, overlays and prompts on top. What is added goes into its list and
 * through restack, which raises the layers in that order, hides what a visible lock view covers
 * and leaves one open prompt showing. The first show starts the appearance calls of the screens on
 * display. A resize refits the layers, and a change of orientation also places the sheets anew and
 * tells the root.
 */
#include "kit/Window.h"

#include "kit/Palette.h"
#include "kit/PromptView.h"
#include "kit/WindowKeys.h"
#include "kit/WindowLocks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Ordered by last show: showEvent moves a window to the end, and keyWindow searches from there.
QList<Window*>& openWindows()
{
    static QList<Window*> windows;
    return windows;
}

const QSize pageSheetSize(768, 1024);
const QColor dimmed = Palette::dimmed;

// A window of its own (a dialog) opened over a view of `window`.
bool opensOver(const QWidget* dialog, const QWidget* window)
{
    // The walk crosses window borders, because a dialog's parent is a widget of another window; a
    // dialog opened from a dialog over the window therefore counts too.
    for (const QWidget* w = dialog->parentWidget(); w; w = w->parentWidget()) {
        if (w == window)
            return true;
    }
    return false;
}

QWidget* makeDimmer(QWidget* window)
{
    auto* dimmer = new QWidget(window);
    // A plain child widget does not paint its palette's window colour unless it is told to fill
    // its background.
    dimmer->setAutoFillBackground(true);
    QPalette palette = dimmer->palette();
    palette.setColor(QPalette::Window, dimmed);
    dimmer->setPalette(palette);
    return dimmer;
}

} // namespace

Window::Window(const QSize& size, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientationOfSize(size))
{
    // m_orientation was already taken from this same size, so the resize event that follows is not
    // mistaken for a turn.
    resize(size);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Palette::backdrop);
    setPalette(palette);
    openWindows().append(this);
    m_keys = std::make_unique<WindowKeys>(this);
}

Window::~Window()
{
    // Being taken down is not the user sending the program away.
    blockSignals(true);
    m_keys.reset();
    openWindows().removeAll(this);
    // The lock's view may be a child that goes after this window's lists.
    stopFollowingLock();
    // Open popovers close with the window, before its lists go.
    std::exchange(m_popovers, {}).clear();
    // Screens may outlive the window (their owner keeps them): their views
    // must not be deleted with it, and they must not call back into it while
    // it is taken down (its lists are gone before its children).
    for (const Modal& modal : std::as_const(m_modals)) {
        if (modal.controller) {
            ViewController::takeOutView(modal.controller);
            modal.controller->m_window = nullptr;
        }
    }
    if (m_root) {
        ViewController::takeOutView(m_root);
        m_root->m_window = nullptr;
    }
}

// The visible window shown last, or, when all are hidden, the one shown last anyway; null only
// when no window exists. With A shown, then B, hiding B gives A, and hiding both gives B.
Window* Window::keyWindow()
{
    const QList<Window*>& windows = openWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if ((*it)->isVisible())
            return *it;
    }
    return windows.isEmpty() ? nullptr : windows.last();
}

Window* Window::of(QWidget* widget)
{
    return widget ? qobject_cast<Window*>(widget->window()) : nullptr;
}

void Window::setRootViewController(ViewController* controller)
{
    if (controller == m_root)
        return;
    ViewController* old = m_root;
    // Before the first show the root hears nothing here, since startDisplay will tell it; while
    // any screen is presented the swap is silent as well.
    const bool live = m_startedDisplay && presentedViewControllers().isEmpty();
    if (live && old)
        old->beginAppearanceTransition(false, false);
    if (live && controller)
        controller->beginAppearanceTransition(true, false);
    if (old) {
        ViewController::takeOutView(old);
        old->m_window = nullptr;
    }
    m_root = controller;
    if (controller) {
        ViewController::adopt(*this, controller);
        controller->m_window = this;
        QWidget* view = controller->view();
        view->setParent(this);
        view->setGeometry(rect());
        view->show();
        restack();
    }
    if (live && old)
        old->endAppearanceTransition();
    if (live && controller)
        controller->endAppearanceTransition();
    // Comes last because the old screen still had its closing appearance call to receive. If the
    // window owned it, it is deleted on a later turn of the event loop.
    if (old)
        ViewController::letGo(*this, old);
}

void Window::addOverlay(QWidget* overlay)
{
    if (!overlay)
        return;
    // Adding an overlay again keeps its place in the stack and only refits and shows it.
    if (!hasOverlay(overlay)) {
        m_overlays.append(overlay);
        overlay->setParent(this);
    }
    overlay->setGeometry(rect());
    overlay->show();
    restack();
}

void Window::removeOverlay(QWidget* overlay)
{
    if (!hasOverlay(overlay))
        return;
    // Off the list before it is hidden: if this overlay is the lock view, hide() reaches
    // eventFilter, and followLock then works with layers that no longer include it.
    m_overlays.removeAll(overlay);
    overlay->hide();
    // Without a parent the window will not delete the overlay; from here it is the caller's to
    // keep or delete.
    overlay->setParent(nullptr);
}

bool Window::hasOverlay(QWidget* overlay) const
{
    return overlay && m_overlays.contains(overlay);
}

QList<ViewController*> Window::presentedViewControllers() const
{
    QList<ViewController*> controllers;
    for (const Modal& modal : m_modals) {
        if (modal.controller)
            controllers.append(modal.controller);
    }
    return controllers;
}

// The widget that lies directly in the window: the dimmer for a sheet, the screen's own view for a
// full-screen one. It reads m_view instead of calling view(), so asking for the layer never loads
// a view.
QWidget* Window::Modal::layer() const
{
    if (backdrop)
        return backdrop.get();
    return controller ? controller->m_view.get() : nullptr;
}

void Window::addModal(ViewController* controller)
{
    // Fetched first, so a viewDidLoad it sets off runs before the list has an entry for the
    // screen.
    QWidget* view = controller->view();
    Modal& modal = m_modals.emplace_back();
    modal.controller = controller;
    if (controller->modalPresentationStyle() == ModalPresentationStyle::FullScreen) {
        view->setParent(this);
    } else {
        // A sheet nests as window, dimmer, frame, view. The layout has no margins, so the view
        // fills the frame, and moving the frame is enough to move the sheet.
        modal.backdrop.reset(makeDimmer(this));
        auto* frame = new QWidget(modal.backdrop.get());
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
    }
    fitLayers();
    if (modal.isSheet())
        placeSheet(modal);
    QWidget* layer = modal.layer();
    view->show();
    layer->show();
    restack();
}

void Window::removeModal(ViewController* controller)
{
    for (auto it = m_modals.begin(); it != m_modals.end(); ++it) {
        if (it->controller != controller)
            continue;
        // The view is taken out before the sheet's backdrop goes (at return).
        const Modal leaving = std::move(*it);
        // The iterator is dead after this, which is why the function returns instead of looping
        // on. The list is already without the screen when its view is taken out.
        m_modals.erase(it);
        ViewController::takeOutView(controller);
        return;
    }
}

void Window::placeSheet(const Modal& modal)
{
    // The sheet's frame is the presented view's parent: centred by default,
    // and the presenting screen may move it.
    QWidget* frame = modal.controller->view()->parentWidget();
    // A rectangle without area means that no place was set for this orientation, and the sheet is
    // centred. A caller may thus set one orientation and leave the other to the default.
    const QRect placed = isPortrait(m_orientation) ? modal.portraitFrame : modal.landscapeFrame;
    if (!placed.isEmpty()) {
        frame->setGeometry(placed);
    } else {
        const bool form = modal.controller->modalPresentationStyle() == ModalPresentationStyle::FormSheet;
        // Cut down to the window before centring: a 768 by 1024 page sheet in a 1024 by 768 window
        // becomes 768 by 768 and sits at x = (1024 - 768) / 2 = 128, y = 0.
        const QSize size = (form ? formSheetSize() : pageSheetSize).boundedTo(this->size());
        frame->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    }
    frame->show();
}

// Takes effect at once and is kept for later turns. The screen must already be presented as a
// sheet; for any other the call does nothing.
void Window::setSheetFrames(ViewController* presented, const QRect& portrait, const QRect& landscape)
{
    for (Modal& modal : m_modals) {
        if (modal.controller != presented || !modal.isSheet())
            continue;
        modal.portraitFrame = portrait;
        modal.landscapeFrame = landscape;
        placeSheet(modal);
    }
}

QWidget* Window::sheetFrame(ViewController* presented) const
{
    for (const Modal& modal : m_modals) {
        if (modal.controller == presented && modal.isSheet())
            return presented->m_view->parentWidget();
    }
    return nullptr;
}

// The list owns the layer through its unique_ptr, although the layer is also a child of the
// window. The content screen points at this window until takePopover clears that.
void Window::addPopover(std::unique_ptr<QWidget> owned, ViewController* content)
{
    QWidget* layer = owned.get();
    m_popovers.push_back(std::move(owned));
    layer->setParent(this);
    layer->setGeometry(rect());
    layer->show();
    if (content)
        content->m_window = this;
    restack();
}

// Hands ownership back to the caller, or null when the layer is not held here. The widget stays a
// child of the window, still showing if it was, until the caller deletes or moves it. The
// content's window is cleared only if it is still this one.
std::unique_ptr<QWidget> Window::takePopover(QWidget* layer, ViewController* content)
{
    if (content && content->m_window == this)
        content->m_window = nullptr;
    const auto held = std::find_if(m_popovers.begin(), m_popovers.end(),
                                   [layer](const std::unique_ptr<QWidget>& each) { return each.get() == layer; });
    if (held == m_popovers.end())
        return nullptr;
    std::unique_ptr<QWidget> taken = std::move(*held);
    m_popovers.erase(held);
    return taken;
}

void Window::addPrompt(QWidget* prompt)
{
    m_prompts.append(prompt);
    prompt->setParent(this);
    prompt->setGeometry(rect());
    prompt->show();
    restack();
}

// The closing prompt must already answer false to isOpen, or it would be picked as the top one
// again.
void Window::promptClosed()
{
    showTopPromptOnly();
}

void Window::showTopPromptOnly()
{
    if (m_locked)
        return; // the unlock shows the top one
    // Goes from the newest prompt down. With A and B open and a newer C closed, C is left as it
    // is, B is shown and A hidden.
    bool topShown = false;
    for (qsizetype i = m_prompts.size() - 1; i >= 0; --i) {
        const auto* prompt = qobject_cast<const PromptView*>(m_prompts.at(i).data());
        if (!prompt || !prompt->isOpen())
            continue;
        m_prompts.at(i)->setVisible(!topShown);
        topShown = true;
    }
}

void Window::startDisplay()
{
    m_startedDisplay = true;
    // The root and every presented screen above the last full-screen one.
    QList<ViewController*> chain;
    if (m_root)
        chain.append(m_root);
    for (ViewController* controller : presentedViewControllers()) {
        // A full-screen screen covers all that came before it. With a root, a sheet, a full-screen
        // screen and another sheet, only the last two are told that they appear.
        if (controller->modalPresentationStyle() == ModalPresentationStyle::FullScreen)
            chain.clear();
        chain.append(controller);
    }
    // Two passes, so that every screen in the chain has begun to appear before the first one is
    // told that it has.
    for (ViewController* controller : chain)
        controller->beginAppearanceTransition(true, false);
    for (ViewController* controller : chain)
        controller->endAppearanceTransition();
}

// Listed from the bottom up, an order restack depends on. Overlays and prompts deleted elsewhere
// leave null entries, which are dropped here first, and a root whose view is not loaded is left
// out rather than loaded.
QList<QWidget*> Window::layers()
{
    m_overlays.removeAll(nullptr);
    m_prompts.removeAll(nullptr);
    QList<QWidget*> all;
    if (m_root && m_root->isViewLoaded())
        all.append(m_root->view());
    for (const Modal& modal : m_modals) {
        if (QWidget* layer = modal.layer())
            all.append(layer);
    }
    for (const std::unique_ptr<QWidget>& layer : m_popovers)
        all.append(layer.get());
    for (const QList<QPointer<QWidget>>* list : {&m_overlays, &m_prompts}) {
        for (QWidget* layer : *list)
            all.append(layer);
    }
    return all;
}

Window::Layer Window::topLayer()
{
    // Tests for an explicit hide, not for visibility, so layers count even while the window itself
    // is not shown. Those hidden by the lock, and prompts beneath the top one, are passed over.
    const auto shown = [](const QWidget* layer) { return layer && !layer->isHidden(); };
    for (auto it = m_prompts.crbegin(); it != m_prompts.crend(); ++it) {
        if (shown(*it))
            return {*it, LayerKind::Prompt};
    }
    for (auto it = m_overlays.crbegin(); it != m_overlays.crend(); ++it) {
        if (shown(*it))
            return {*it, LayerKind::Overlay};
    }
    for (auto it = m_popovers.crbegin(); it != m_popovers.crend(); ++it) {
        if (shown(it->get()))
            return {it->get(), LayerKind::Popover};
    }
    for (auto it = m_modals.crbegin(); it != m_modals.crend(); ++it) {
        if (shown(it->layer()))
            return {it->layer(), LayerKind::Modal};
    }
    // The root is the fallback and is returned without the hidden test.
    if (m_root && m_root->isViewLoaded())
        return {m_root->view(), LayerKind::Root};
    return {};
}

void Window::fitLayers()
{
    for (QWidget* layer : layers())
        layer->setGeometry(rect());
}

void Window::restack()
{
    // Each raise puts its layer above all siblings, so the last in the list ends on top.
    for (QWidget* layer : layers())
        layer->raise();
    // Whatever was just laid over the window waits for the unlock.
    followLock();
    showTopPromptOnly();
}

void Window::setLockView(QWidget* lock)
{
    if (lock == m_lockView)
        return;
    stopFollowingLock();
    m_lockView = lock;
    if (lock) {
        lock->installEventFilter(this);
        // A lock view that is deleted instead of hidden leads to the same check.
        connect(lock, &QObject::destroyed, this, [this] { followLock(); });
    }
    // The new lock may be on display already, and with null a lock in force has to end now.
    followLock();
}

void Window::stopFollowingLock()
{
    if (!m_lockView)
        return;
    m_lockView->removeEventFilter(this);
    disconnect(m_lockView, nullptr, this, nullptr);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lockView) {
        switch (event->type()) {
        // These two follow the lock's own show and hide even while the window is not visible; a
        // parent change may carry the lock into or out of this window. The event is only observed
        // and still goes on to the lock.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::ParentChange:
            followLock();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Brings the window in line with the lock view and may be called at any time. While the lock is
// up, each call also hides layers added since the last one; lockChanged goes out only when the
// state flips.
void Window::followLock()
{
    const bool up = m_lockView && m_lockView->window() == this && m_lockView->isVisibleTo(this);
    if (up) {
        const bool came = !m_locked;
        m_locked = true;
        for (QWidget* covered : coveredByLock()) {
            // What is hidden already stays off the list, so the unlock does not bring up something
            // hidden for another reason, and nothing is listed twice.
            if (covered->isHidden())
                continue;
            covered->hide();
            m_hiddenByLock.append(covered);
        }
        if (came)
            emit WindowLocks::shared().lockChanged(this, true);
    } else if (m_locked) {
        // Must be cleared before the prompts are sorted out below, because showTopPromptOnly does
        // nothing while locked.
        m_locked = false;
        for (const QPointer<QWidget>& hidden : std::exchange(m_hiddenByLock, {})) {
            if (hidden && isStillOpen(hidden))
                hidden->show();
        }
        // The loop may have shown several prompts: if A was open and B was added during the lock,
        // both were listed and both come back. This hides A again.
        showTopPromptOnly();
        emit WindowLocks::shared().lockChanged(this, false);
    }
}

QList<QWidget*> Window::coveredByLock()
{
    QList<QWidget*> covered;
    const QWidget* rootView = m_root && m_root->isViewLoaded() ? m_root->view() : nullptr;
    for (QWidget* layer : layers()) {
        // The root's view stays, being what the lock lies over or within. The lock and any layer
        // holding it are spared too, since hiding them would hide the lock and so end it.
        if (layer != rootView && layer != m_lockView && !layer->isAncestorOf(m_lockView))
            covered.append(layer);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowType() == Qt::Dialog && opensOver(top, this))
            covered.append(top);
    }
    return covered;
}

// Things may have closed while the lock was up. A removed overlay or a taken popover is no longer
// among the layers, and a prompt can still be listed though closed; none of these may reappear at
// the unlock.
bool Window::isStillOpen(QWidget* hidden)
{
    if (hidden->isWindow())
        return opensOver(hidden, this);
    if (!layers().contains(hidden))
        return false;
    const auto* prompt = qobject_cast<const PromptView*>(hidden);
    return !prompt || prompt->isOpen();
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    openWindows().removeAll(this);
    openWindows().append(this);
    // Only the first show starts the screens; hiding and showing the window later sends them no
    // appearance calls. cameBack goes out on every show, the first included.
    if (!m_startedDisplay)
        startDisplay();
    emit cameBack();
}

void Window::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit wentToBackground();
}

void Window::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Only steps into or out of the minimized state count; going from normal to maximized emits
    // neither signal.
    if (isMinimized())
        emit wentToBackground();
    else if (change->oldState() & Qt::WindowMinimized)
        emit cameBack();
}

void Window::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Sent while the window still exists and before Qt hides it; the hide then brings
    // wentToBackground as well.
    emit closed();
}

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Runs on every resize, while turnTo runs only when the new size changes the orientation.
    fitLayers();
    const Orientation shape = orientationOfSize(size());
    if (shape != m_orientation)
        turnTo(shape);
}

void Window::turnTo(Orientation orientation)
{
    const Orientation from = m_orientation;
    // Set before the sheets are placed, because placeSheet picks its rectangle by it; the old
    // value is kept for the root's second call.
    m_orientation = orientation;
    for (const Modal& modal : m_modals) {
        if (modal.controller && modal.isSheet())
            placeSheet(modal);
    }
    // Only a root that implements InterfaceRotation is told. Both calls come one straight after
    // the other, without waiting for rotationDuration to pass.
    if (auto* rotating = dynamic_cast<InterfaceRotation*>(m_root.data())) {
        rotating->willAnimateRotationToInterfaceOrientation(orientation, rotationDuration);
        rotating->didRotateFromInterfaceOrientation(from);
    }
}
