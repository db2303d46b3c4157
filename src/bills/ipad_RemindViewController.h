#pragma once

#include "kit/ViewController.h"

class Session;

// The tablet's sheet of the bills whose reminder day has come.
class ipad_RemindViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ipad_RemindViewController(Session& session, QObject* parent = nullptr);

    // The skip button: closes the sheet.
    void cancel();

protected:
    QWidget* loadView() override;

private:
    Session& m_session;
};
