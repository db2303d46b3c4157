#pragma once

#include "kit/GuardedDelegate.h"

class Application;

// The program's side of its life cycle. Launch comes as two events (the phone
// works in both); the rest follow what happens to the window and the session.
// Every event has an empty default.
class ApplicationDelegate : public GuardedDelegate
{
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool willFinishLaunchingWithOptions(Application*) { return true; }
    virtual bool didFinishLaunchingWithOptions(Application*) { return true; }
    virtual void applicationWillResignActive(Application*) {}
    virtual void applicationDidEnterBackground(Application*) {}
    virtual void applicationWillEnterForeground(Application*) {}
    virtual void applicationDidBecomeActive(Application*) {}
    virtual void applicationWillTerminate(Application*) {}
};
