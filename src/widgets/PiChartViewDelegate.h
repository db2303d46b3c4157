#pragma once

#include "kit/GuardedDelegate.h"

// Hears which slice of a PiChartView a tap selected.
class PiChartViewDelegate : public GuardedDelegate
{
public:
    virtual ~PiChartViewDelegate() = default;

    // The index of the newly selected slice, or -1 when the selection was cleared.
    virtual void PiChartViewDelegateByIndex(int index) = 0;
};
