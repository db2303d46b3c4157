#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "kit/OwnedWidget.h"

class NavigationController;
class NavigationItem;
class QWidget;
class TabBarController;
class Window;

// How a presented screen covers the window: the whole window, or a sheet over a
// dimmed window (the sheet's frame is the presented view's parent widget, which
// the presenting screen may move and colour).
enum class ModalPresentationStyle { FullScreen, FormSheet, PageSheet };

// One screen. Its view is made on first use (loadView, then viewDidLoad), and
// the containers it sits in (navigation, tab bar, window, modal presentation)
// tell it when it comes on and goes off display:
//   viewWillAppear -> viewDidAppear ... viewWillDisappear -> viewDidDisappear.
// Each pair is told once; a container passes the calls on to the child it shows.
//
// Ownership: a screen handed to a container (push, presentModal, tab list,
// window root) without a QObject parent is owned by it and deleted when the
// container lets go of it (pop, dismissal). A screen that already has a parent
// stays with its owner and can be shown again later.
class ViewController : public QObject
{
    Q_OBJECT
public:
    enum class Appearance { Hidden, Appearing, Shown, Disappearing };

    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    QWidget* view();
    bool isViewLoaded() const { return !m_view.isNull(); }

    // The title shows centred in the navigation bar and names the tab.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    NavigationItem* navigationItem();

    // Pushed onto a navigation controller inside a tab, the tab bar hides.
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBarWhenPushed; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBarWhenPushed = hides; }

    ViewController* parentViewController() const { return m_parentController; }
    // Takes this screen out of its container at once, as popping it would
    // (deleted later when the container owned it).
    void removeFromParentViewController();
    QList<ViewController*> childViewControllers() const;
    NavigationController* navigationController() const;
    TabBarController* tabBarController() const;
    Window* window() const;
    Appearance appearance() const { return m_appearance; }

    // Lays another screen over the window (see ModalPresentationStyle). The
    // presenting side is the outermost container of this screen; a container
    // that already presents one refuses a second (logged, nothing shown).
    void presentModal(ViewController* controller, bool animated = true);
    // Called on the presenting screen or on the presented one (or anything
    // inside it): closes the presented screen and every screen it presents.
    void dismissModal(bool animated = true);
    ViewController* presentedViewController() const { return m_presented; }
    ViewController* presentingViewController() const { return m_presenting; }
    ModalPresentationStyle modalPresentationStyle() const { return m_modalStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_modalStyle = style; }

    // Containers (and the window) move a screen on and off display with these.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

public slots:
    // The action of the navigation bar's back button: by default pops this
    // screen. Screens that must check something first override it.
    virtual void back();

protected:
    // Makes the view; the default is a plain white widget.
    virtual QWidget* loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }

    // For containers: the children on display, which share this screen's
    // appearance calls.
    virtual QList<ViewController*> childrenOnDisplay() const { return {}; }
    // For containers: places the child views; runs when the view is made or
    // resized and whenever a container asks for it.
    virtual void layoutChildViews() {}
    // For containers: a child is being deleted; forget it.
    virtual void forgetChild(ViewController* child) { Q_UNUSED(child) }

    // Takes a child in (owning it when it has no owner) and lets it go again
    // (its view taken out, deleted later when this container owned it).
    void adoptChild(ViewController* child);
    void releaseChild(ViewController* child);
    // Swaps the child on display, telling both sides when this screen is on
    // display. `swap` changes the container's own state in between.
    template <class Swap>
    void transition(ViewController* from, ViewController* to, bool animated, Swap swap);
    void relayoutParent();
    static void takeOutView(ViewController* controller);

    // Watches the view's size; a screen that filters events itself passes
    // what it does not handle on to this.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Window;

    ViewController* outermostContainer();
    void dismissPresented(bool animated);
    void dropRefused(ViewController* controller);
    // The owner's side of a screen handed over without one: `owner` (a
    // container, the screen it is presented over, the window) takes it, and
    // when it lets go of it, deletes it on the next turn of the event loop;
    // a screen taken up again before then is kept. A screen that came with
    // an owner of its own stays with that owner.
    static void adopt(QObject& owner, ViewController* screen);
    static void letGo(QObject& owner, ViewController* screen);

    // The item goes before the view (members go in reverse order).
    OwnedWidget<QWidget> m_view;
    OwnedWidget<NavigationItem> m_navigationItem;
    QString m_title;
    bool m_hidesBottomBarWhenPushed = false;

    Appearance m_appearance = Appearance::Hidden;
    bool m_transitionAnimated = false;

    QPointer<ViewController> m_parentController;
    QList<QPointer<ViewController>> m_children;
    bool m_ownedByContainer = false; // by its Qt parent, which adopted it
    bool m_letGo = false;            // by that owner, to be deleted on the next turn
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    ModalPresentationStyle m_modalStyle = ModalPresentationStyle::FullScreen;
    QPointer<Window> m_window; // set on the window's root and on presented screens
};

template <class Swap>
void ViewController::transition(ViewController* from, ViewController* to, bool animated, Swap swap)
{
    const bool live = from != to
        && (m_appearance == Appearance::Shown || m_appearance == Appearance::Appearing);
    if (live && to)
        to->view(); // loaded before anyone hears of the change
    if (live && from)
        from->beginAppearanceTransition(false, animated);
    if (live && to)
        to->beginAppearanceTransition(true, animated);
    swap();
    layoutChildViews();
    relayoutParent();
    if (live && from)
        from->endAppearanceTransition();
    if (live && to)
        to->endAppearanceTransition();
}
