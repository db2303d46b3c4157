#pragma once

#include "kit/GuardedDelegate.h"

class QString;

// Hears the address line of the backup server, or why it could not start.
class HttpDelegate : public GuardedDelegate
{
public:
    virtual ~HttpDelegate() = default;
    virtual void displayInfo(const QString& text) = 0;
    // The server does not run: `text` says so and why, in place of an
    // address that would lead the browser elsewhere.
    virtual void displayFailure(const QString& text) = 0;
};
