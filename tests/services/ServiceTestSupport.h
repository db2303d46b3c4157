#pragma once

#include <QList>
#include <gtest/gtest.h>

#include "Moments.h"
#include "services/LocalNotificationCenter.h"
#include "store/Clock.h"

// Fixes the Clock's "now" at a moment written as at() reads it.
inline void setNow(const char* moment)
{
    Clock::setFixedNow(at(moment));
}

// Releases the clock after every test that fixed it.
class FixedClockTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::release(); }
};

// Keeps every notification handed to it, in order.
class RecordingNotifications : public LocalNotificationCenter
{
public:
    void scheduleLocalNotification(const LocalNotification& notification) override { scheduled.append(notification); }
    QList<LocalNotification> scheduled;
};
