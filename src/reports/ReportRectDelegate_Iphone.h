#pragma once

#include "kit/GuardedDelegate.h"

struct RepPreview;

// Told when a saved-report tile is tapped.
class ReportRectDelegate_Iphone : public GuardedDelegate
{
public:
    virtual void ReportRectDelegate(const RepPreview& preview) = 0;

protected:
    ~ReportRectDelegate_Iphone() = default;
};
