#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

#include "kit/Orientation.h"
#include "kit/ViewController.h"

// The program's top-level window. From the bottom up it holds the root
// screen's view, the presented screens, the open popovers, the overlays (views
// laid over the whole window, such as a passcode lock) and the open alerts and
// action sheets, each layer over the window's full frame.
//
// While the passcode lock is up nothing but the root screen and the lock
// shows: every other layer, and every dialog over the window, is hidden, those
// opened meanwhile too, and whatever of them is still open shows again at the
// unlock (a note made while locked is read after it).
//
// Its orientation follows its shape. When a resize crosses the diagonal, the
// sheets move to their frames for the new orientation and a root screen that
// implements InterfaceRotation is told.
//
// It also reports what the desktop does to it as the program's life-cycle
// events: minimised or hidden means gone to the background, shown again means
// come back, closed means the end (Application listens).
class WindowKeys;

class Window : public QWidget
{
    Q_OBJECT
public:
    // What lies over the window's frame, bottom up.
    enum class LayerKind { Root, Modal, Popover, Overlay, Prompt };
    struct Layer
    {
        QWidget* widget = nullptr;
        LayerKind kind = LayerKind::Root;
    };

    static constexpr QSize phoneSize() { return QSize(320, 568); }
    static constexpr QSize tabletSize(Orientation orientation)
    {
        return orientation == Orientation::Portrait ? QSize(768, 1024) : QSize(1024, 768);
    }
    // The size of a form sheet that no one has placed.
    static constexpr QSize formSheetSize() { return QSize(540, 620); }
    // How long the platform takes to turn the interface, in seconds.
    static constexpr double rotationDuration = 0.4;

    explicit Window(const QSize& size = phoneSize(), QWidget* parent = nullptr);
    ~Window() override;

    // The window shown last and still open (or else made last): where alerts go.
    static Window* keyWindow();
    static Window* of(QWidget* widget);

    ViewController* rootViewController() const { return m_root; }
    void setRootViewController(ViewController* controller);

    // Adding an overlay that is already there only brings it to the top.
    void addOverlay(QWidget* overlay);
    void removeOverlay(QWidget* overlay);
    bool hasOverlay(QWidget* overlay) const;

    // The passcode lock's view, wherever it is laid in this window (as an
    // overlay, or inside the root screen's view). The window follows it: the
    // lock is up while the view is in this window and not hidden.
    void setLockView(QWidget* lock);
    bool isLocked() const { return m_locked; }

    // The screens presented over the root, bottom to top.
    QList<ViewController*> presentedViewControllers() const;

    Orientation interfaceOrientation() const { return m_orientation; }

    // Places a presented sheet at a frame of its own in each orientation, in
    // place of the centred default. It moves when the window turns.
    void setSheetFrames(ViewController* presented, const QRect& portrait, const QRect& landscape);
    // The widget that frames a presented sheet (the presented view's parent),
    // or null when the screen is not presented as a sheet here.
    QWidget* sheetFrame(ViewController* presented) const;

    // For the kit: presented screens and prompts come and go through these.
    void addModal(ViewController* controller);
    void removeModal(ViewController* controller);
    void addPrompt(QWidget* prompt);
    // A prompt closed: the one it covered shows again.
    void promptClosed();
    // The layer of an open popover, which the window holds while it is open;
    // its content screen finds the window through it (to present from inside
    // the popover). Closing hands the layer back to the popover.
    void addPopover(std::unique_ptr<QWidget> layer, ViewController* content);
    std::unique_ptr<QWidget> takePopover(QWidget* layer, ViewController* content);
    // The top layer on show (the one the keyboard reaches, see WindowKeys);
    // none before a root screen is set.
    Layer topLayer();
    // True once the window has been shown: screens are then on display.
    bool hasStartedDisplay() const { return m_startedDisplay; }

signals:
    void wentToBackground();
    void cameBack();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Modal
    {
        QPointer<ViewController> controller;
        // A sheet's dimmed backdrop, which holds the frame around its view;
        // none for a screen that covers the whole window.
        std::unique_ptr<QWidget> backdrop;
        QRect portraitFrame; // empty: centred
        QRect landscapeFrame;

        bool isSheet() const { return backdrop != nullptr; }
        // What lies over the window's frame: the backdrop, or the view itself.
        QWidget* layer() const;
    };

    void startDisplay();
    // Every layer over the window's frame, bottom up (forgetting those gone).
    QList<QWidget*> layers();
    void fitLayers();
    void restack();
    void placeSheet(const Modal& modal);
    void turnTo(Orientation orientation);
    // Hides or shows again what lies over the root screen as the lock comes
    // and goes.
    void followLock();
    // One prompt shows at a time, the newest; those under it wait hidden, so
    // that a run of notes does not dim the window to black.
    void showTopPromptOnly();
    void stopFollowingLock();
    QList<QWidget*> coveredByLock();
    bool isStillOpen(QWidget* hidden);

    QPointer<ViewController> m_root;
    std::vector<Modal> m_modals;
    std::vector<std::unique_ptr<QWidget>> m_popovers;
    QList<QPointer<QWidget>> m_overlays;
    QList<QPointer<QWidget>> m_prompts;
    bool m_startedDisplay = false;
    Orientation m_orientation;
    QPointer<QWidget> m_lockView;
    bool m_locked = false;
    QList<QPointer<QWidget>> m_hiddenByLock;
    std::unique_ptr<WindowKeys> m_keys;
};
