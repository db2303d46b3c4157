#include "reports/ReportTarget.h"

#include <QDir>
#include <QFileInfo>

QString ReportTarget::pathOf(ReportKind kind) const
{
    return QDir(documentsFolder).filePath(ReportKinds::info(kind).fileName);
}

QString ReportOutput::failureMessage() const
{
    const QString reason = failure.isEmpty() ? QStringLiteral("unknown error") : failure;
    return QStringLiteral("The report could not be written to %1: %2.").arg(QFileInfo(path).fileName(), reason);
}
