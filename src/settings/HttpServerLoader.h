#pragma once

#include <QString>

#include "settings/HttpModule.h"

// Finds the factory of the backup server's HTTP module: among what the
// process has loaded already (a test program links the module), otherwise in
// the module file of a folder, loaded on first use and kept loaded.
class HttpServerLoader
{
public:
    // The module's file, as the build names it.
    static QString moduleFileName();
    // Already loaded, or beside the program.
    static HttpServerFactory find(QString* error);
    // Already loaded, or in `folder`; null, with the reason, when neither.
    static HttpServerFactory find(const QString& folder, QString* error);
    // In `folder` only.
    static HttpServerFactory loadFrom(const QString& folder, QString* error);
};
