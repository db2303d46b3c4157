#pragma once

#include "settings/PasscodeForm.h"
#include "settings/PasscodeReenterViewController.h"

// The tablet's "Re-enter Passcode" step. The same four digits as `passcode`
// are stored (in digest form) and the pane goes back to the general settings
// page; others bring back the set step, emptied, with its notice. "Cancel"
// goes back to the set step as it was.
class ipad_PasscodeReenterViewController : public PasscodeReenterViewController
{
    Q_OBJECT
public:
    explicit ipad_PasscodeReenterViewController(Session& session, QObject* parent = nullptr);

    QString passcode; // the set step's entry

protected:
    void fourDigitsEntered(const QString& digits) override;
    void cancel() override;

private:
    PasscodeForm m_form;
};
