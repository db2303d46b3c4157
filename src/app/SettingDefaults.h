#pragma once

#include <QString>

#include "app/DeviceFamily.h"

class Setting;

// The defaults of the single settings row, for each device. A new row gets
// every default; a row from an earlier run keeps what it holds and only gains
// the fields it lacks (a flag stored as NO stays NO, only an absent flag is
// filled; the texts are filled when absent or empty).
class SettingDefaults
{
public:
    static void fillNewRow(Setting& row, DeviceFamily device);
    static void completeExistingRow(Setting& row, DeviceFamily device);

    // The tablet's spending ranges that a stored cateDRstring may hold.
    static bool isKnownCategoryRange(const QString& range);
};
