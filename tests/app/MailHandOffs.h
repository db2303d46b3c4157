#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include "SystemTempFolder.h"
#include "kit/DesktopMailComposer.h"

// Leaves in `temp` what a run leaves there while it lasts, the folders of its
// mail hand-offs and the bodies of its HTML exports: of a run that has ended,
// of a run from before names held the program's number, and of this run.
// Returns this run's, which a launch must keep, sorted.
inline QStringList plantRunLeftovers(const SystemTempFolder& temp)
{
    const qint64 ended = 4194305; // above any process number Linux gives
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString running = DesktopMailComposer::handOffFolderPrefix(QCoreApplication::applicationPid()) + QStringLiteral("Qr5tU7");
    for (const QString& folder : {DesktopMailComposer::handOffFolderPrefix(ended) + QStringLiteral("aB3dE9"), running})
        QDir(temp.path()).mkpath(folder + QStringLiteral("/1"));
    const QString runningExport = QStringLiteral("zentrova-export-%1-Lm4nO2.html").arg(pid);
    for (const QString& name : {QStringLiteral("zentrova-export-%1-Cd5eF6.html").arg(ended),
                                QStringLiteral("zentrova-export-Gh7iJ8.html"), runningExport}) {
        QFile body(QDir(temp.path()).filePath(name));
        body.open(QIODevice::WriteOnly);
        body.write("<table></table>");
    }
    QStringList kept{running, runningExport};
    kept.sort();
    return kept;
}
