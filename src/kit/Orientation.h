#pragma once

#include <QSize>

// Which way the tablet interface is turned. On the desktop the window's shape
// decides: taller than wide is portrait, wider than tall is landscape.
enum class Orientation { Portrait, Landscape };

inline Orientation orientationOfSize(const QSize& size)
{
    return size.width() > size.height() ? Orientation::Landscape : Orientation::Portrait;
}

inline bool isPortrait(Orientation orientation)
{
    return orientation == Orientation::Portrait;
}

// A root screen that lays itself out again when its window turns. The window
// calls both, in this order, once the new size is in place.
class InterfaceRotation
{
public:
    virtual ~InterfaceRotation() = default;
    virtual void willAnimateRotationToInterfaceOrientation(Orientation toInterfaceOrientation, double duration) = 0;
    virtual void didRotateFromInterfaceOrientation(Orientation fromInterfaceOrientation) = 0;
};
