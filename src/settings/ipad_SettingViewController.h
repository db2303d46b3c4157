#pragma once

#include "kit/ViewController.h"

class Session;

// The tablet's settings list, the master pane of the settings sheet.
class ipad_SettingViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ipad_SettingViewController(Session& session, QObject* parent = nullptr);

    // The done button: closes the whole settings sheet.
    void done();

protected:
    QWidget* loadView() override;

private:
    Session& m_session;
};
