#pragma once

#include "kit/GuardedDelegate.h"

class Popover;

// Hears about a popover that the user closes by tapping outside it. Closing it
// from code (dismissPopoverAnimated) asks and tells nothing.
class PopoverDelegate : public GuardedDelegate
{
public:
    virtual ~PopoverDelegate() = default;
    // False keeps the popover open.
    virtual bool popoverControllerShouldDismissPopover(Popover* popover)
    {
        (void)popover;
        return true;
    }
    virtual void popoverControllerDidDismissPopover(Popover* popover) { (void)popover; }
};
