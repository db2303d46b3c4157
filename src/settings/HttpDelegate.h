#pragma once

#include "kit/GuardedDelegate.h"

class QString;

// Hears the address line of the backup server.
class HttpDelegate : public GuardedDelegate
{
public:
    virtual ~HttpDelegate() = default;
    virtual void displayInfo(const QString& text) = 0;
};
