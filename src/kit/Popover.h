#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

#include "kit/DelegatePointer.h"
#include "kit/PopoverDelegate.h"
#include "kit/ViewController.h"

class Window;
class QWidget;

// A screen floating over the window in a framed panel whose arrow points at a
// rectangle of some view. A tap outside the panel asks the delegate whether
// to close. The panel keeps to the window: it takes the first permitted side
// of the rectangle where it fits whole (below, above, right, left), and is
// pushed inside the window when it fits nowhere.
//
//   auto* popover = new Popover(new NavigationController(picker), this);
//   popover->setPopoverContentSize(QSize(320, 360));
//   popover->setDelegate(this);
//   popover->presentPopoverFromRect(button->rect(), button, Popover::ArrowDirectionUp);
//
// The popover owns a content screen that has no owner of its own, and can be
// shown again after it closed.
class Popover : public QObject
{
    Q_OBJECT
public:
    // The side of the panel the arrow sits on: "up" points up at a rectangle
    // above the panel.
    enum ArrowDirection {
        ArrowDirectionUp = 0x1,
        ArrowDirectionDown = 0x2,
        ArrowDirectionLeft = 0x4,
        ArrowDirectionRight = 0x8,
        ArrowDirectionAny = 0xF,
    };
    Q_DECLARE_FLAGS(ArrowDirections, ArrowDirection)

    static constexpr QSize defaultContentSize() { return QSize(320, 480); }

    explicit Popover(ViewController* contentViewController, QObject* parent = nullptr);
    ~Popover() override;

    ViewController* contentViewController() const { return m_content; }
    PopoverDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(PopoverDelegate* delegate) { m_delegate = delegate; }

    QSize popoverContentSize() const { return m_contentSize; }
    void setPopoverContentSize(const QSize& size, bool animated = false);

    // Opens next to `rect` (in the coordinates of `inView`), or moves there
    // when open already. Nothing opens for a view outside any window.
    void presentPopoverFromRect(const QRect& rect, QWidget* inView, ArrowDirections permittedArrowDirections,
                                bool animated = true);
    // Closes without asking or telling the delegate.
    void dismissPopoverAnimated(bool animated);

    bool isPopoverVisible() const { return !m_layer.isNull(); }
    // Where the arrow is while open.
    ArrowDirection popoverArrowDirection() const { return m_arrow; }
    // The panel's frame in the window, arrow included; empty while closed.
    QRect panelFrame() const;
    // The content's frame in the window; empty while closed.
    QRect contentFrame() const;

    // What a tap outside the panel does: asks the delegate, and closes and
    // tells it when it agrees.
    void tapOutside();

private:
    friend class PopoverLayer;

    void place();

    QPointer<ViewController> m_content;
    DelegatePointer<PopoverDelegate> m_delegate;
    QSize m_contentSize = defaultContentSize();
    QPointer<Window> m_window;
    QPointer<QWidget> m_layer;
    QRect m_anchor; // in window coordinates
    ArrowDirections m_permitted = ArrowDirectionAny;
    ArrowDirection m_arrow = ArrowDirectionUp;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Popover::ArrowDirections)
