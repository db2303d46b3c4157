#pragma once

class ActionSheet;

// Hears which button of an action sheet was tapped.
class ActionSheetDelegate
{
public:
    virtual ~ActionSheetDelegate() = default;
    virtual void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) = 0;
};
