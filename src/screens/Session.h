#pragma once

#include <QString>

#include "screens/ActionRunner.h"

class Context;
class MaintenanceNotices;
class PhoneShell;
class ScreenOpeners;
class Setting;
class ShellActions;
class TabletRoot;
class ZVDataBaseModifyClass;
class ZVNormalClass;

// What a screen is given at construction: everything it uses from the program
// around it. The application owns the one session and keeps it current (the
// store opens, the services are made and the settings row found at launch,
// after the first screens exist), so a screen keeps the reference and reads
// the members when it acts, never copies them at construction.
//
// Screens never reach the application itself: they ask the shell of their
// device through the interfaces below, which the application implements.
class Session
{
public:
    Context* context = nullptr;               // the one context; null until the store is open
    ZVNormalClass* zvnc = nullptr;            // money text, palettes, days, ranges, cycles
    ZVDataBaseModifyClass* zvdc = nullptr;    // the data maintenance
    Setting* settings = nullptr;              // the settings row that counts
    MaintenanceNotices* notices = nullptr;    // where alerts and failed saves are reported
    QString documentsPath;                    // the documents folder (the store, the photos)

    ShellActions* shell = nullptr;            // either device's shell
    PhoneShell* phoneShell = nullptr;         // the phone's shell; null on the tablet
    TabletRoot* tabletRoot = nullptr;         // the tablet's root screen; null on the phone
    ScreenOpeners* openers = nullptr;         // the screens of other subsystems, by intent

    ActionRunner actions{context, notices};   // runs each user action as one unit of work

    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};
