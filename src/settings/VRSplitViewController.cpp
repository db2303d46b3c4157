/*
 * Places two child controllers and a divider in a fixed area and keeps the rounded corner views
 * above them. Both setters go through setPane, which adopts the new child, swaps it in during a
 * transition and then releases the old one. Appearance, layoutChildViews and a coming rotation all
 * end in layoutSubviewsForInterfaceOrientation, the one place that sets the panes' frames. The
 * slots are guarded pointers, so they turn null when a controller is destroyed.
 */
#include "settings/VRSplitViewController.h"

#include <QWidget>

#include "kit/Window.h"
#include "settings/VRSplitCornersView.h"
#include "settings/VRSplitDividerView.h"

VRSplitViewController::VRSplitViewController(QObject* parent)
    : ViewController(parent)
{
}

VRSplitViewController::~VRSplitViewController() = default;

QRect VRSplitViewController::detailFrame()
{
    // x is 230 + 1 = 231, which leaves the detail pane 560 - 231 = 329 wide.
    const int x = splitPosition + splitWidth;
    return QRect(x, 0, splitViewSize().width() - x, splitViewSize().height());
}

QRect VRSplitViewController::cornersFrame(int position)
{
    // 2 * 5 + 1 = 11 wide from x = 225, so the strip reaches 5 into each pane with the divider in
    // its middle; the bottom one starts at y = 615.
    const int width = 2 * cornerRadius + splitWidth;
    const int y = position == 0 ? 0 : splitViewSize().height() - cornerRadius;
    return QRect(splitPosition - cornerRadius, y, width, cornerRadius);
}

void VRSplitViewController::setMasterViewController(ViewController* master)
{
    setPane(m_master, master);
}

void VRSplitViewController::setDetailViewController(ViewController* detail)
{
    setPane(m_detail, detail);
}

void VRSplitViewController::setPane(QPointer<ViewController>& slot, ViewController* controller)
{
    // Without this return, a controller already in the slot would be adopted and then released as
    // the old one.
    if (controller == slot)
        return;
    ViewController* old = slot;
    if (controller)
        adoptChild(controller);
    // `old` keeps the previous pane reachable once the slot is overwritten. The step captures
    // local variables by reference, so it must run before setPane returns. A null controller just
    // empties the slot.
    transition(old, controller, false, [&] {
        slot = controller;
        if (old)
            takeOutView(old);
    });
    if (old)
        releaseChild(old);
}

bool VRSplitViewController::isShowingMaster() const
{
    // The divider lives in the container's view from its first load.
    return m_master && m_master->isViewLoaded() && dividerView
        && m_master->view()->parentWidget() == dividerView->parentWidget();
}

QWidget* VRSplitViewController::loadView()
{
    QWidget* view = ViewController::loadView();
    dividerView = new VRSplitDividerView(this, view);
    return view;
}

void VRSplitViewController::viewWillAppear(bool)
{
    layoutChildViews();
}

QList<ViewController*> VRSplitViewController::childrenOnDisplay() const
{
    QList<ViewController*> shown;
    if (m_master)
        shown.append(m_master);
    if (m_detail)
        shown.append(m_detail);
    return shown;
}

void VRSplitViewController::layoutChildViews()
{
    const Window* shownIn = window();
    // Portrait stands in when there is no window; the frames do not depend on the orientation.
    layoutSubviewsForInterfaceOrientation(shownIn ? shownIn->interfaceOrientation() : Orientation::Portrait, false);
}

// The same frames in every orientation: the sheet does not change its size.
void VRSplitViewController::layoutSubviewsForInterfaceOrientation(Orientation, bool)
{
    // dividerView is made in loadView, so nothing can be placed before that.
    if (!isViewLoaded())
        return;
    placePane(m_master, masterFrame());
    dividerView->setGeometry(dividerFrame());
    placePane(m_detail, detailFrame());
    if (cornerViews.isEmpty())
        makeCornerViews();
    // placePane raises each pane, which would cover the wedges, so the corner views are raised
    // last on every layout.
    for (VRSplitCornersView* corners : std::as_const(cornerViews))
        corners->raise();
}

void VRSplitViewController::placePane(ViewController* pane, const QRect& frame)
{
    if (!pane)
        return;
    QWidget* paneView = pane->view();
    // Changing a widget's parent hides it in Qt, hence the show() below. A view already in place
    // is not moved again.
    if (paneView->parentWidget() != view())
        paneView->setParent(view());
    paneView->setGeometry(frame);
    paneView->show();
    paneView->raise();
}

void VRSplitViewController::makeCornerViews()
{
    for (int position : {int(VRSplitCornersView::Top), int(VRSplitCornersView::Bottom)}) {
        auto* corners = new VRSplitCornersView(this, view());
        corners->setCornerRadius(cornerRadius);
        corners->setCornersPosition(VRSplitCornersView::Position(position));
        corners->setGeometry(cornersFrame(position));
        corners->show();
        cornerViews.append(corners);
    }
}

void VRSplitViewController::forgetChild(ViewController* child)
{
    // Two separate tests, so a child is cleared from whichever slot holds it.
    if (child == m_master)
        m_master = nullptr;
    if (child == m_detail)
        m_detail = nullptr;
}

void VRSplitViewController::willAnimateRotationToInterfaceOrientation(Orientation toInterfaceOrientation, double duration)
{
    for (ViewController* pane : childrenOnDisplay()) {
        // Panes that do not implement InterfaceRotation are skipped; the others hear of the turn
        // before the frames are set again.
        if (auto* turning = dynamic_cast<InterfaceRotation*>(pane))
            turning->willAnimateRotationToInterfaceOrientation(toInterfaceOrientation, duration);
    }
    layoutSubviewsForInterfaceOrientation(toInterfaceOrientation, true);
}

void VRSplitViewController::didRotateFromInterfaceOrientation(Orientation fromInterfaceOrientation)
{
    for (ViewController* pane : childrenOnDisplay()) {
        if (auto* turning = dynamic_cast<InterfaceRotation*>(pane))
            turning->didRotateFromInterfaceOrientation(fromInterfaceOrientation);
    }
}
