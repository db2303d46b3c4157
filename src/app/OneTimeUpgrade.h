#pragma once

#include <QString>

#include "app/DeviceFamily.h"

class Context;
class Setting;

// The data upgrade that each store gets once: it numbers the accounts and turns
// the recurrence codes of older versions into recurrence names. The settings
// row's others20 holds kDoneMarker once it has run; new stores are born with
// it. Nothing here saves: the caller saves after run().
class OneTimeUpgrade
{
public:
    static constexpr const char* kDoneMarker = "4.5.1";

    static bool isNeeded(const Setting& settings);
    // Both steps, then the marker.
    static void run(Context& context, Setting& settings, DeviceFamily device);

    // Numbers the accounts 0, 1, 2, ... in name order, unless they carry
    // numbers already: on the phone a number other than 0, on the tablet any
    // number at all.
    static void setAccountOrderIndex(Context& context, DeviceFamily device);
    // Gives every transaction without a recurrence name the name of its code;
    // one with a negative code is left alone.
    static void setTransactionType(Context& context);

    // The recurrence name of a code of older versions; none above 8.
    static QString recurringTypeForCode(qint64 code);
};
