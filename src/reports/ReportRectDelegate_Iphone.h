#pragma once

struct RepPreview;

// Told when a saved-report tile is tapped.
class ReportRectDelegate_Iphone
{
public:
    virtual void ReportRectDelegate(const RepPreview& preview) = 0;

protected:
    ~ReportRectDelegate_Iphone() = default;
};
