#include "bills/ipad_BillsViewController.h"

ipad_BillsViewController::ipad_BillsViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Bills"), parent)
{
}
