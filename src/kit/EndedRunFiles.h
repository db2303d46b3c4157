#pragma once

#include <QDir>
#include <QString>

// Files and folders a run of the program leaves in the system's temporary
// folder while it lasts (others may still read them), named
// "<stem><process id>-<random><ending>". A launch removes those of runs that
// have ended; those of a program still running stay.
namespace EndedRunFiles {

// "<stem><pid>-": the start of the name of a file of the run `pid`.
QString prefix(const QString& stem, qint64 pid);

// Removes the entries of `kind` (QDir::Dirs or QDir::Files) in `folder` named
// "<stem><pid>-<random><ending>" whose program no longer runs, and those
// named "<stem><random><ending>", made before names held the program's
// number; returns how many went.
int remove(const QString& folder, QDir::Filters kind, const QString& stem, const QString& ending = QString());

} // namespace EndedRunFiles
