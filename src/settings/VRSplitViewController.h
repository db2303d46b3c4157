#pragma once

#include <QList>
#include <QPointer>
#include <QRect>

#include "kit/Orientation.h"
#include "kit/ViewController.h"

class VRSplitCornersView;
class VRSplitDividerView;

// The settings sheet's container: the settings list as the master pane on the
// left, shown in every orientation, a one-point black divider, and the chosen
// page as the detail pane on the right; the panes' corners next to the
// divider are drawn round. It always lays out a fixed 560 x 620 area, the
// same in both orientations, and passes appearance and turns on to its panes.
class VRSplitViewController : public ViewController, public InterfaceRotation
{
    Q_OBJECT
public:
    static constexpr QSize splitViewSize() { return QSize(560, 620); }
    static constexpr int splitPosition = 230; // the master pane's width
    static constexpr int splitWidth = 1;      // the divider's
    static constexpr int cornerRadius = 5;
    static constexpr bool vertical = true;           // panes side by side
    static constexpr bool masterBeforeDetail = true; // master on the left

    explicit VRSplitViewController(QObject* parent = nullptr);
    ~VRSplitViewController() override;

    // Master at 0, detail at 1; an empty slot is null.
    QList<ViewController*> viewControllers() const { return {m_master.data(), m_detail.data()}; }
    ViewController* masterViewController() const { return m_master; }
    ViewController* detailViewController() const { return m_detail; }
    // Each lays out again; setting the pane already there does nothing.
    void setMasterViewController(ViewController* master);
    void setDetailViewController(ViewController* detail);

    static QSize splitViewSizeForOrientation(Orientation) { return splitViewSize(); }
    static bool shouldShowMasterForInterfaceOrientation(Orientation) { return true; }
    bool isShowingMaster() const;
    // A text field in the sheet gives its keyboard up with its focus.
    static bool disablesAutomaticKeyboardDismissal() { return false; }

    static QRect masterFrame() { return QRect(0, 0, splitPosition, splitViewSize().height()); }
    static QRect dividerFrame() { return QRect(splitPosition, 0, splitWidth, splitViewSize().height()); }
    static QRect detailFrame();
    // The corner views, centred on the divider: one radius high.
    static QRect cornersFrame(int position);

    VRSplitDividerView* dividerView = nullptr;
    QList<VRSplitCornersView*> cornerViews; // made at the first layout

    void layoutSubviewsForInterfaceOrientation(Orientation orientation, bool withAnimation);

    // InterfaceRotation: passed on to the panes, then laid out again.
    void willAnimateRotationToInterfaceOrientation(Orientation toInterfaceOrientation, double duration) override;
    void didRotateFromInterfaceOrientation(Orientation fromInterfaceOrientation) override;

protected:
    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;
    QList<ViewController*> childrenOnDisplay() const override;
    void layoutChildViews() override;
    void forgetChild(ViewController* child) override;

private:
    void setPane(QPointer<ViewController>& slot, ViewController* controller);
    void placePane(ViewController* pane, const QRect& frame);
    void makeCornerViews();

    QPointer<ViewController> m_master;
    QPointer<ViewController> m_detail;
};
