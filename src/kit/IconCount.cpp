/*
 * Holds one count for the whole process, never below zero, and signals only changes.
 */
#include "kit/IconCount.h"

IconCount& IconCount::shared()
{
    static IconCount instance;
    return instance;
}

void IconCount::setCount(int count)
{
    if (count < 0)
        count = 0;
    if (count == m_count)
        return;
    m_count = count;
    emit countChanged(count);
}
