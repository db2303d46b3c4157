#pragma once

#include <gtest/gtest.h>

#include "Moments.h"
#include "store/Clock.h"

// Releases the clock after every test that fixed it.
class FixedClockTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::release(); }
    static void setNow(const char* moment) { Clock::setFixedNow(at(moment)); }
};
