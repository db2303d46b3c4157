#pragma once

#include "kit/GuardedDelegate.h"

class AlertView;

// Hears which button of an alert was tapped.
class AlertViewDelegate : public GuardedDelegate
{
public:
    virtual ~AlertViewDelegate() = default;
    virtual void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) = 0;
};
