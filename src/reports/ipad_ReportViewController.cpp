#include "reports/ipad_ReportViewController.h"

ipad_ReportViewController::ipad_ReportViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Reports"), parent)
{
}
