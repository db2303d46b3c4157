#pragma once

#include "kit/ViewController.h"

class Session;

// The phone's bills tab: the month's bills by state. Each time it has come into
// view it sets the icon count to the bills whose reminder day has come.
class BillsViewController : public ViewController
{
    Q_OBJECT
public:
    explicit BillsViewController(Session& session, QObject* parent = nullptr);

protected:
    QWidget* loadView() override;
    void viewDidAppear(bool animated) override;

private:
    Session& m_session;
};
