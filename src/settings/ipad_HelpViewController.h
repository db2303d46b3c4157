#pragma once

#include "settings/HelpViewController.h"

// The tablet's user guide, presented as a sheet by the Support page after
// the settings sheet has closed; its done button returns to the main screen.
class ipad_HelpViewController : public HelpViewController
{
    Q_OBJECT
public:
    explicit ipad_HelpViewController(QObject* parent = nullptr);

    void cancel();

protected:
    void viewDidLoad() override;
};
