#pragma once

#include "bills/RemindListController.h"

// The phone's bill reminder screen. The shell presents it in a navigation
// controller of its own; it closes itself once on display with nothing to
// remind of, or with its skip button.
class RemindViewController : public RemindListController
{
    Q_OBJECT
public:
    explicit RemindViewController(Session& session, QObject* parent = nullptr);

    // Call once the screen is in its navigation controller: the bar's image,
    // the title "Bill Reminder" and the skip button.
    void initNavbarStyle();
    // The skip button.
    void cancel();

    int listedReminders() const { return static_cast<int>(remindList.size()); }

protected:
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
};
