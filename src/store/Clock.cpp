/*
 * Keeps one process-wide pinned moment in local time; while it is valid, the system clock goes
 * unread.
 */
#include "store/Clock.h"

namespace {
QDateTime g_fixedNow;
}

QDateTime Clock::now()
{
    if (g_fixedNow.isValid())
        return g_fixedNow;
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
}

void Clock::setFixedNow(const QDateTime& moment)
{
    g_fixedNow = moment.isValid() ? moment.toLocalTime() : QDateTime();
}
