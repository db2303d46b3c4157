#pragma once

#include "screens/TabletModuleViewController.h"

// The tablet's Bills module: the month's bill occurrences, their totals and
// the calendar.
class ipad_BillsViewController : public TabletModuleViewController
{
    Q_OBJECT
public:
    explicit ipad_BillsViewController(Session& session, QObject* parent = nullptr);

    bool isV = false; // made in portrait
};
