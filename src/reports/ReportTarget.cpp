#include "reports/ReportTarget.h"

#include <QDir>

QString ReportTarget::pathOf(ReportKind kind) const
{
    return QDir(documentsFolder).filePath(ReportKinds::info(kind).fileName);
}
