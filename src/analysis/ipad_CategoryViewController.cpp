#include "analysis/ipad_CategoryViewController.h"

#include "kit/Popover.h"

namespace {
constexpr int kCategoryPopover = 3;
constexpr int kBarPopover = 4;
} // namespace

ipad_CategoryViewController::ipad_CategoryViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Spending"), parent)
{
}

void ipad_CategoryViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                              double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    const int code = popoverCode();
    if (Popover* open = openFirstLevelPopover(); open && (code == kCategoryPopover || code == kBarPopover))
        open->dismissPopoverAnimated(true);
}
