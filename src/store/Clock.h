#pragma once

#include <QDateTime>

// The one source of "now" for the whole program. Nothing else reads the system
// time, so tests can fix the moment every rule sees.
class Clock
{
public:
    // The current moment in the local time zone, whole seconds.
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Pins "now" to a fixed moment (tests); an invalid moment releases it.
    static void setFixedNow(const QDateTime& moment);
    static void release() { setFixedNow(QDateTime()); }
};
