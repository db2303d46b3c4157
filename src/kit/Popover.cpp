/*
 * Shows a view controller's view in a framed box whose arrow points at an anchor rectangle, on a
 * layer over the window that catches presses outside the box. Presenting moves the view into a new
 * layer and hands that layer to the window; place() then picks a side and sets the geometry of
 * panel and view, and runs again when the layer or the content size changes. Dismissing detaches
 * the view, so that it outlives the layer. Anchor, placement and panel geometry share one
 * coordinate system, which needs the layer to start at the window's corner.
 */
#include "kit/Popover.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <memory>
#include <optional>

#include "kit/Palette.h"
#include "kit/ViewController.h"
#include "kit/WayOut.h"
#include "kit/Window.h"

namespace {

constexpr int kBorder = 6;          // frame around the content
constexpr int kArrowDepth = 12;     // from the panel's edge to the arrow's tip
constexpr int kArrowHalfWidth = 13;
constexpr int kCornerRadius = 8;
constexpr int kWindowMargin = 8;    // the panel keeps this far from the window's edges
const QColor kFrameColor = Palette::popoverFrame;

using Direction = Popover::ArrowDirection;

// Where a panel goes for one side of the arrow.
struct Placement
{
    Direction arrow;
    QRect body;  // the framed box, arrow excluded, in window coordinates
    int tip = 0; // the arrow's tip along the side it sits on
};

bool isVertical(Direction arrow)
{
    return arrow == Popover::ArrowDirectionUp || arrow == Popover::ArrowDirectionDown;
}

// std::clamp needs low <= high. A box larger than the space gives the reverse and is then put at
// the low edge: with low 8 and high -20 the result is 8.
int clampTo(int value, int low, int high)
{
    return high < low ? low : std::clamp(value, low, high);
}

Placement placeOneSide(Direction arrow, const QRect& anchor, const QSize& body, const QRect& bounds)
{
    Placement p{arrow, QRect(QPoint(0, 0), body)};
    if (isVertical(arrow)) {
        // The tip stays at the anchor's centre even when the box is pushed sideways to stay in
        // bounds.
        p.tip = anchor.center().x();
        p.body.moveLeft(clampTo(p.tip - body.width() / 2, bounds.left(), bounds.right() + 1 - body.width()));
        // An arrow pointing up means the box is below the anchor. QRect's bottom() is the last row
        // inside, hence the + 1: an anchor at 100 and 20 high ends at 119, the arrow takes 120 to
        // 131 and the box starts at 132.
        if (arrow == Popover::ArrowDirectionUp)
            p.body.moveTop(anchor.bottom() + 1 + kArrowDepth);
        else
            p.body.moveBottom(anchor.top() - 1 - kArrowDepth);
    } else {
        p.tip = anchor.center().y();
        p.body.moveTop(clampTo(p.tip - body.height() / 2, bounds.top(), bounds.bottom() + 1 - body.height()));
        if (arrow == Popover::ArrowDirectionLeft)
            p.body.moveLeft(anchor.right() + 1 + kArrowDepth);
        else
            p.body.moveRight(anchor.left() - 1 - kArrowDepth);
    }
    return p;
}

// The first permitted side where the panel fits whole; else the first
// permitted side, pushed inside the window.
Placement choosePlacement(const QRect& anchor, const QSize& body, const QRect& bounds,
                          Popover::ArrowDirections permitted)
{
    const Direction order[] = {Popover::ArrowDirectionUp, Popover::ArrowDirectionDown,
                               Popover::ArrowDirectionLeft, Popover::ArrowDirectionRight};
    std::optional<Placement> first;
    for (Direction arrow : order) {
        if (!permitted.testFlag(arrow))
            continue;
        const Placement p = placeOneSide(arrow, anchor, body, bounds);
        // With bounds from 8 to 471, an anchor at 440 that is 20 high and a box 200 high, Up would
        // start the box at 472 and fails; Down puts it at 228 to 427 and is taken.
        if (bounds.contains(p.body))
            return p;
        if (!first)
            first = p;
    }
    // Up stands in when no side is permitted. Once pushed inside, the box may cover part of the
    // anchor.
    Placement p = first.value_or(placeOneSide(Popover::ArrowDirectionUp, anchor, body, bounds));
    p.body.moveLeft(clampTo(p.body.left(), bounds.left(), bounds.right() + 1 - body.width()));
    p.body.moveTop(clampTo(p.body.top(), bounds.top(), bounds.bottom() + 1 - body.height()));
    return p;
}

// The panel widget must take in the arrow as well, since a widget cannot paint outside its own
// rectangle.
QRect panelOf(const Placement& p)
{
    switch (p.arrow) {
    case Popover::ArrowDirectionUp:
        return p.body.adjusted(0, -kArrowDepth, 0, 0);
    case Popover::ArrowDirectionDown:
        return p.body.adjusted(0, 0, 0, kArrowDepth);
    case Popover::ArrowDirectionLeft:
        return p.body.adjusted(-kArrowDepth, 0, 0, 0);
    default:
        return p.body.adjusted(0, 0, kArrowDepth, 0);
    }
}

// The framed box with its arrow, drawn behind the content.
class PopoverPanel : public QWidget
{
public:
    explicit PopoverPanel(QWidget* parent)
        : QWidget(parent)
    {
    }

    void setPlacement(const Placement& placement)
    {
        m_placement = placement;
        setGeometry(panelOf(placement));
        // The geometry can stay the same while the tip moves along the side, so a repaint is asked
        // for in any case.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The placement is in window coordinates but painting is in the panel's own, so the
        // panel's position is taken off.
        const QRectF body = QRectF(m_placement.body.translated(-pos()));
        QPainterPath shape;
        shape.addRoundedRect(body, kCornerRadius, kCornerRadius);
        shape = shape.united(arrowPath(body));
        p.setPen(Qt::NoPen);
        p.setBrush(kFrameColor);
        p.drawPath(shape);
    }

    // Taps on the panel stay with the popover: they are not taps outside.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

private:
    QPainterPath arrowPath(const QRectF& body) const
    {
        const Direction arrow = m_placement.arrow;
        // Keeps the foot of the arrow on the straight part of the side: 8 for the corner plus 13
        // for half the arrow holds the tip 21 away from either end, even if the anchor's centre
        // lies further out.
        const qreal inset = kCornerRadius + kArrowHalfWidth;
        QPainterPath path;
        if (isVertical(arrow)) {
            const qreal tip = std::clamp<qreal>(m_placement.tip - x(), body.left() + inset, body.right() - inset);
            // Unlike QRect, QRectF gives its true outer edge as bottom() and right(), so the arrow
            // meets the box without a + 1.
            const qreal edge = arrow == Popover::ArrowDirectionUp ? body.top() : body.bottom();
            const qreal point = arrow == Popover::ArrowDirectionUp ? edge - kArrowDepth : edge + kArrowDepth;
            path.moveTo(tip - kArrowHalfWidth, edge);
            path.lineTo(tip, point);
            path.lineTo(tip + kArrowHalfWidth, edge);
        } else {
            const qreal tip = std::clamp<qreal>(m_placement.tip - y(), body.top() + inset, body.bottom() - inset);
            const qreal edge = arrow == Popover::ArrowDirectionLeft ? body.left() : body.right();
            const qreal point = arrow == Popover::ArrowDirectionLeft ? edge - kArrowDepth : edge + kArrowDepth;
            path.moveTo(edge, tip - kArrowHalfWidth);
            path.lineTo(point, tip);
            path.lineTo(edge, tip + kArrowHalfWidth);
        }
        path.closeSubpath();
        return path;
    }

    Placement m_placement{Popover::ArrowDirectionUp, QRect()};
};

} // namespace

// The clear layer over the whole window that holds the panel and hears taps
// outside it.
class PopoverLayer : public QWidget
{
public:
    explicit PopoverLayer(Popover* popover)
        : m_popover(popover)
        , m_panel(new PopoverPanel(this))
    {
    }

    PopoverPanel* panel() const { return m_panel; }

protected:
    // A press that a widget of the content lets pass (a label, the bar's
    // empty places) comes up to the layer too: only one outside the panel is
    // a tap outside.
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (m_popover && !m_panel->geometry().contains(event->position().toPoint()))
            m_popover->tapOutside();
    }

    void resizeEvent(QResizeEvent*) override
    {
        if (m_popover)
            m_popover->place();
    }

    // Escape that nothing in the content took: the content's way out (its
    // Cancel or Back), or else as a tap outside.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape || !m_popover) {
            event->ignore();
            return;
        }
        // Escape stops here even if the popover stays open because its delegate refuses.
        event->accept();
        if (!WayOut::take(this, WayOut::Screens::Any))
            m_popover->tapOutside();
    }

private:
    // A closed layer lives on until the event loop deletes it and may outlast the popover, so this
    // pointer has to clear itself.
    QPointer<Popover> m_popover;
    PopoverPanel* m_panel;
};

Popover::Popover(ViewController* contentViewController, QObject* parent)
    : QObject(parent)
    , m_content(contentViewController)
{
    // A controller without a parent is adopted and deleted with the popover; one that has a parent
    // stays with it.
    if (m_content && !m_content->parent())
        m_content->setParent(this);
}

Popover::~Popover()
{
    // QObject deletes children after this body has run, so an adopted content controller still
    // exists while its view is taken out of the layer.
    dismissPopoverAnimated(false);
}

// The new size applies at once, and the second argument is not used. The side is chosen afresh, so
// the arrow may change sides.
void Popover::setPopoverContentSize(const QSize& size, bool)
{
    m_contentSize = size;
    if (isPopoverVisible())
        place();
}

void Popover::presentPopoverFromRect(const QRect& rect, QWidget* inView, ArrowDirections permittedArrowDirections,
                                     bool animated)
{
    Window* window = Window::of(inView);
    if (!window || !m_content) {
        qWarning() << "Popover: cannot present outside a window";
        return;
    }
    m_anchor = QRect(inView->mapTo(window, rect.topLeft()), rect.size());
    // An empty set of directions counts as any.
    m_permitted = permittedArrowDirections ? permittedArrowDirections : ArrowDirections(ArrowDirectionAny);
    // Already open in this window: the layer is kept and only moved, so the content sees no second
    // appearance transition.
    if (isPopoverVisible() && m_window == window) {
        place();
        return;
    }
    dismissPopoverAnimated(false);

    m_window = window;
    auto layer = std::make_unique<PopoverLayer>(this);
    // The window becomes the owner when the layer is moved into addPopover; m_layer only points to
    // it.
    m_layer = layer.get();
    m_content->beginAppearanceTransition(true, animated);
    QWidget* view = m_content->view();
    view->setParent(layer.get());
    window->addPopover(std::move(layer), m_content);
    // The bounds come from the layer's own size, so this waits until the window has taken the
    // layer.
    place();
    // QWidget::setParent hides a widget, so the view has to be shown again. Raising it keeps it
    // above the panel, its sibling in the layer.
    view->show();
    view->raise();
    m_content->endAppearanceTransition();
}

void Popover::dismissPopoverAnimated(bool animated)
{
    if (!isPopoverVisible())
        return;
    QWidget* layer = m_layer;
    // Cleared first, so that a place() reached from the content's appearance callbacks finds no
    // layer and returns.
    m_layer = nullptr;
    if (m_content)
        m_content->beginAppearanceTransition(false, animated);
    // A view still in this layer would be deleted along with it as a child. One that has since
    // moved to another parent is left alone.
    if (m_content && m_content->isViewLoaded() && m_content->view()->parentWidget() == layer) {
        m_content->view()->hide();
        m_content->view()->setParent(nullptr);
    }
    std::unique_ptr<QWidget> closing = m_window ? m_window->takePopover(layer, m_content) : nullptr;
    // Later: the layer may be the widget whose tap is closing it.
    layer->hide();
    // Letting the unique_ptr go out of scope would delete the layer at once, possibly inside its
    // own event handler.
    if (closing)
        closing.release()->deleteLater();
    if (m_content)
        m_content->endAppearanceTransition();
}

QRect Popover::panelFrame() const
{
    // The cast relies on m_layer being set to nothing but a PopoverLayer or null.
    auto* layer = static_cast<PopoverLayer*>(m_layer.data());
    return layer ? layer->panel()->geometry() : QRect();
}

QRect Popover::contentFrame() const
{
    return isPopoverVisible() && m_content ? m_content->view()->geometry() : QRect();
}

void Popover::tapOutside()
{
    if (!isPopoverVisible())
        return;
    // The delegate can refuse by returning false; without a delegate the popover closes.
    if (PopoverDelegate* delegate = m_delegate.get(); delegate && !delegate->popoverControllerShouldDismissPopover(this))
        return;
    dismissPopoverAnimated(true);
    // Fetched again because the content's callbacks ran in between. Only this route, a tap outside
    // or Escape, reports the closing; a direct dismissPopoverAnimated does not.
    if (PopoverDelegate* delegate = m_delegate.get())
        delegate->popoverControllerDidDismissPopover(this);
}

void Popover::place()
{
    auto* layer = static_cast<PopoverLayer*>(m_layer.data());
    if (!layer || !m_content)
        return;
    const QRect bounds = layer->rect().adjusted(kWindowMargin, kWindowMargin, -kWindowMargin, -kWindowMargin);
    // Content of 320 by 216 gives a box of 332 by 228. The border comes off again for the view
    // below, which so gets exactly the size asked for.
    const QSize body = m_contentSize + QSize(2 * kBorder, 2 * kBorder);
    const Placement placement = choosePlacement(m_anchor, body, bounds, m_permitted);
    m_arrow = placement.arrow;
    layer->panel()->setPlacement(placement);
    m_content->view()->setGeometry(placement.body.adjusted(kBorder, kBorder, -kBorder, -kBorder));
}
