#pragma once

#include "accounts/AccountTypeEditViewController.h"

// The tablet's type editor, pushed onto the picker's navigation controller:
// the icon grid in one row of eight.
class ipad_AccountTypeEditViewController : public AccountTypeEditViewController
{
    Q_OBJECT
public:
    explicit ipad_AccountTypeEditViewController(Session& session, QObject* parent = nullptr)
        : AccountTypeEditViewController(session, Device::Tablet, parent)
    {
    }
};
