#pragma once

#include "kit/GuardedDelegate.h"

// The tablet's portrait report control panel, as the pickers and date-range
// list opened from it see it: it mirrors the report screen's choices again
// when one of them closes.
class ReportControlPanelRefresh : public GuardedDelegate
{
public:
    virtual void reFlashTableViewData() = 0;

protected:
    ~ReportControlPanelRefresh() = default;
};
