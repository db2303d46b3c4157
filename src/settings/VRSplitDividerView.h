#pragma once

#include <QWidget>

class VRSplitViewController;

// The one-point line between the settings sheet's panes: its background
// colour only, no grip; it cannot be dragged and takes no touches.
class VRSplitDividerView : public QWidget
{
    Q_OBJECT
public:
    explicit VRSplitDividerView(VRSplitViewController* splitViewController, QWidget* parent = nullptr);

    VRSplitViewController* splitViewController = nullptr; // not owned
    const bool allowsDragging = false;
};
