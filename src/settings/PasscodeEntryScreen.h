#pragma once

#include <optional>

#include "kit/ViewController.h"
#include "settings/PasscodeEntry.h"

class QLabel;
class QLineEdit;
class Session;

// What every passcode screen shares, the locks and the settings steps of both
// devices: the hidden field that takes the keys, the four digit boxes and the
// notice over one PasscodeEntry, and the step at the fourth digit, which each
// screen names.
class PasscodeEntryScreen : public ViewController
{
    Q_OBJECT
public:
    enum class Device { Phone, Tablet };

    // Shows the field's digits in the boxes; at four digits takes the
    // screen's step.
    void charEntered();
    // Empties the field and the boxes.
    void clearEntry();
    // Refuses what was typed: empties it and shows the notice.
    void rejectEntry();

    QLineEdit* txtP1 = nullptr;
    QLineEdit* txtP2 = nullptr;
    QLineEdit* txtP3 = nullptr;
    QLineEdit* txtP4 = nullptr;
    QLineEdit* txtPasscode = nullptr;
    QLabel* lblNotification = nullptr; // none on the re-enter steps

protected:
    PasscodeEntryScreen(Session& session, Device device, QObject* parent);

    bool isPhone() const { return m_device == Device::Phone; }
    QList<QLineEdit*> boxes() const { return {txtP1, txtP2, txtP3, txtP4}; }
    // Once the boxes, the notice and the hidden field are made (in loadView).
    void startEntry();
    // The view of a settings step: `prompt` over the boxes, the notice
    // (`notice` empty: none) under them, the hidden field behind them.
    QWidget* makeStepView(const QString& prompt, const QString& notice);
    // What four typed digits do.
    virtual void fourDigitsEntered(const QString& digits) = 0;

    void viewDidLoad() override;

    Session& m_session;

private:
    Device m_device;
    std::optional<PasscodeEntry> m_entry; // made with the view
};
