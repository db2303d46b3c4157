#pragma once

#include "kit/ViewController.h"

class Session;

// The phone's bill reminder screen: the unpaid bills whose reminder day has
// come. The shell presents it in a navigation controller of its own; it closes
// itself when there is nothing to remind of, or with its skip button.
class RemindViewController : public ViewController
{
    Q_OBJECT
public:
    explicit RemindViewController(Session& session, QObject* parent = nullptr);

    // Call once the screen is in its navigation controller: the bar's image,
    // the title "Bill Reminder" and the skip button.
    void initNavbarStyle();
    // The skip button.
    void cancel();

    int listedReminders() const { return m_listedReminders; }

protected:
    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

private:
    Session& m_session;

    int m_listedReminders = 0;
};
