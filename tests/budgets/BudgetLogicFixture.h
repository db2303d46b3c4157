#pragma once

#include "services/MaintenanceFixture.h"
#include "store/Clock.h"

// A store with the maintenance, the builders of the services' tests, and a
// clock fixed at the moment each test names (released after it).
class BudgetLogicTest : public MaintenanceTest
{
protected:
    void TearDown() override
    {
        Clock::release();
        MaintenanceTest::TearDown();
    }

    static Money money(double amount) { return Money::fromAmount(amount); }
};
