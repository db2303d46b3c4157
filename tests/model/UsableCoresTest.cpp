#include <gtest/gtest.h>

#include <sched.h>
#include <thread>

#include "store/UsableCores.h"

// A thread held to one core counts one, whatever the machine has: the count
// follows the affinity that taskset or a container sets, not the hardware.
TEST(UsableCores, FollowTheAffinityNotTheMachine)
{
    int counted = 0;
    std::thread held([&counted] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu() >= 0 ? sched_getcpu() : 0, &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0)
            counted = UsableCores::count();
        else
            counted = -1;
    });
    held.join();
    if (counted == -1)
        GTEST_SKIP() << "this machine refuses a thread's affinity";
    EXPECT_EQ(counted, 1);
    EXPECT_GE(UsableCores::count(), 1);
}
