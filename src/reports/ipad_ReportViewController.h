#pragma once

#include "screens/TabletModuleViewController.h"

// The tablet's Reports module: the report settings beside the report pages.
class ipad_ReportViewController : public TabletModuleViewController
{
    Q_OBJECT
public:
    explicit ipad_ReportViewController(Session& session, QObject* parent = nullptr);
};
