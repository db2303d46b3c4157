#include "accounts/ipad_AccountViewController.h"

#include "kit/Popover.h"

namespace {
constexpr int kAccountListPopover = 2;
} // namespace

ipad_AccountViewController::ipad_AccountViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Accounts"), parent)
{
}

void ipad_AccountViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                             double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    if (Popover* open = openFirstLevelPopover(); open && popoverCode() == kAccountListPopover)
        open->dismissPopoverAnimated(true);
}
