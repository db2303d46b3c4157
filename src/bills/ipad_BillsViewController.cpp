#include "bills/ipad_BillsViewController.h"

ipad_BillsViewController::ipad_BillsViewController(QObject* parent)
    : TabletModuleViewController(QStringLiteral("Bills"), parent)
{
}
