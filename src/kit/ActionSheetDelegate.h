#pragma once

#include "kit/GuardedDelegate.h"

class ActionSheet;

// Hears which button of an action sheet was tapped.
class ActionSheetDelegate : public GuardedDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) = 0;
};
