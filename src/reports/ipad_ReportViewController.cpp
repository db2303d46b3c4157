#include "reports/ipad_ReportViewController.h"

ipad_ReportViewController::ipad_ReportViewController(QObject* parent)
    : TabletModuleViewController(QStringLiteral("Reports"), parent)
{
}
