#pragma once

#include <functional>

#include "screens/SaveOutcome.h"
#include "services/MaintenanceFixture.h"
#include "store/Clock.h"
#include "store/UnitOfWork.h"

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

    // A form's save run as the session's runner runs it: in one action that
    // saves once. False when the form wrote nothing or the save failed (the
    // action is then rolled back whole).
    bool savedInAction(const std::function<SaveOutcome()>& save, StoreError* error = nullptr)
    {
        UnitOfWork action(*c);
        return save().isSaved() && action.save(error);
    }
};
