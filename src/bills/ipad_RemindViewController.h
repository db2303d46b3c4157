#pragma once

#include "bills/RemindListController.h"

// The tablet's sheet of the bills whose reminder day has come; made anew for
// each showing, it closes itself when there is nothing to remind of.
class ipad_RemindViewController : public RemindListController
{
    Q_OBJECT
public:
    explicit ipad_RemindViewController(Session& session, QObject* parent = nullptr);

    // The skip button: closes the sheet.
    void cancel();

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
};
