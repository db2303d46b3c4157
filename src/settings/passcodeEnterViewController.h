#pragma once

#include <optional>

#include "kit/ViewController.h"
#include "settings/PasscodeEntry.h"

class QLabel;
class QLineEdit;
class Session;

// The phone's passcode lock. The shell lays its view over the whole window at
// launch and when the program goes to the background while a passcode is set.
// The digits are typed into a hidden field and shown in four boxes; at the
// fourth digit a right code takes the lock away, shows a pending bill reminder
// and starts the overview's pending recalculation, a wrong one is refused.
class passcodeEnterViewController : public ViewController
{
    Q_OBJECT
public:
    explicit passcodeEnterViewController(Session& session, QObject* parent = nullptr);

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
    QWidget* loadView() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& m_session;

    QList<QLineEdit*> boxes() const { return {txtP1, txtP2, txtP3, txtP4}; }
    QString rightPasscode() const;
    void unlock();

    std::optional<PasscodeEntry> m_entry; // made with the view
};
