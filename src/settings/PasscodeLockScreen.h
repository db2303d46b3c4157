#pragma once

#include <optional>

#include "kit/ViewController.h"
#include "settings/PasscodeEntry.h"

class QLabel;
class QLineEdit;
class Session;

// What the phone's and the tablet's passcode locks share: the four digit
// boxes, the hidden field that takes the keys and the wrong-code notice over
// one PasscodeEntry, and the check at the fourth digit. Each lock lays these
// out, names the right code and decides what unlocking does.
class PasscodeLockScreen : public ViewController
{
    Q_OBJECT
public:
    // Shows the field's digits in the boxes; at four digits checks them.
    void charEntered();
    // Empties the field and the boxes.
    void clearEntry();

    QLineEdit* txtP1 = nullptr;
    QLineEdit* txtP2 = nullptr;
    QLineEdit* txtP3 = nullptr;
    QLineEdit* txtP4 = nullptr;
    QLineEdit* txtPasscode = nullptr;
    QLabel* lblNotification = nullptr;

protected:
    PasscodeLockScreen(Session& session, QObject* parent);

    QList<QLineEdit*> boxes() const { return {txtP1, txtP2, txtP3, txtP4}; }
    // Once the boxes, the notice and the hidden field are made (in loadView).
    void startEntry();
    // Empty when there is none: no typed code matches it.
    virtual QString rightPasscode() const = 0;
    virtual void unlock() = 0;

    Session& m_session;

private:
    std::optional<PasscodeEntry> m_entry; // made with the view
};
