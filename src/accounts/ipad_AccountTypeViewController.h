#pragma once

#include "accounts/AccountTypeViewController.h"

// The tablet's type picker: the phone's picker on the tablet's rows; Edit
// shows the delete controls, and taps choose nothing while they show.
class ipad_AccountTypeViewController : public AccountTypeViewController
{
    Q_OBJECT
public:
    ipad_AccountTypeViewController(Session& session, AccountTypeChooser* accEditView, QObject* parent = nullptr)
        : AccountTypeViewController(session, accEditView, Device::Tablet, parent)
    {
    }
};
