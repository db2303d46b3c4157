/*
 * Holds the one lock-change relay for the whole process, built when shared() is first called.
 */
#include "kit/WindowLocks.h"

WindowLocks& WindowLocks::shared()
{
    static WindowLocks locks;
    return locks;
}
