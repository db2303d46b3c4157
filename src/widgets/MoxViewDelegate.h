#pragma once

#include <QRect>

#include "kit/GuardedDelegate.h"
#include "services/MoxDate.h"

// The owner of a month calendar. It moves the model between months when asked
// and hears which day was tapped: phone calendars tell didSelectDate(day,
// showPanel), tablet ones add the tile's frame. A tap says showPanel true.
class MoxViewDelegate : public GuardedDelegate
{
public:
    virtual void showPreviousMonth() = 0;
    virtual void showFollowingMonth() = 0;
    virtual void didSelectDate(MoxDate date, bool showPanel) { Q_UNUSED(date) Q_UNUSED(showPanel) }
    virtual void didSelectDate(MoxDate date, bool showPanel, const QRect& withFrame)
    {
        Q_UNUSED(date) Q_UNUSED(showPanel) Q_UNUSED(withFrame)
    }

protected:
    ~MoxViewDelegate() = default;
};
