/*
 * Builds names that carry a process id and deletes entries whose process has ended. remove reads
 * the id back out of the name, and isRunning asks the system about it.
 */
#include "kit/EndedRunFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <limits>
#include <signal.h>

namespace {

bool isRunning(qint64 pid)
{
    // kill takes zero and negative ids for process groups, and a larger number would not survive
    // the cast.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only asks whether the process is there; EPERM: there, and someone else's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

QString EndedRunFiles::prefix(const QString& stem, qint64 pid)
{
    return QStringLiteral("%1%2-").arg(stem).arg(pid);
}

int EndedRunFiles::remove(const QString& folder, QDir::Filters kind, const QString& stem, const QString& ending)
{
    // With the stem "a-", "a-12-Xy" captures 12, while "a-Xy" captures nothing and goes unasked.
    const QRegularExpression name(QStringLiteral("^%1(?:(\\d+)-)?[^-]+%2$")
                                      .arg(QRegularExpression::escape(stem), QRegularExpression::escape(ending)));
    const QDir temp(folder);
    int removed = 0;
    for (const QFileInfo& entry : temp.entryInfoList({stem + QLatin1Char('*')}, kind | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        if (!match.hasMatch() || (match.hasCaptured(1) && isRunning(match.captured(1).toLongLong())))
            continue;
        // A link to a folder is removed itself; the folder it points to stays.
        const bool gone = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                              : QFile::remove(entry.filePath());
        if (gone)
            ++removed;
    }
    return removed;
}
