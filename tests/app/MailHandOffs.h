#pragma once

#include <QCoreApplication>
#include <QDir>

#include "SystemTempFolder.h"
#include "kit/DesktopMailComposer.h"

// Leaves in `temp` the folders a mail hand-off makes: one of a run that has
// ended and one of this run. Returns this run's, which a launch must keep.
inline QString plantMailHandOffs(const SystemTempFolder& temp)
{
    const QString ended = DesktopMailComposer::handOffFolderPrefix(4194305) + QStringLiteral("aB3dE9");
    const QString running = DesktopMailComposer::handOffFolderPrefix(QCoreApplication::applicationPid()) + QStringLiteral("Qr5tU7");
    for (const QString& folder : {ended, running})
        QDir(temp.path()).mkpath(folder + QStringLiteral("/1"));
    return running;
}
