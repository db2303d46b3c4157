#pragma once

#include "settings/EmailViewController.h"

// The tablet's "Email Export" page of the settings sheet. The settings list
// makes it once and shows it again on every visit, with the range, choices
// and format the user left; the defaults are set on its first load only.
class ipad_EmailViewController : public EmailViewController
{
    Q_OBJECT
public:
    explicit ipad_EmailViewController(Session& session, QObject* parent = nullptr)
        : EmailViewController(session, Device::Tablet, parent)
    {
    }

    // Closes the settings sheet the page belongs to.
    void cancelPressed() { dismissModal(true); }
};
