#pragma once

#include <QString>

class Session;
class Setting;

// The passcode's rules without widgets, shared by the locks and by the
// settings screens of both devices: checking an entry against the stored
// code, and storing a new code or none, each as one unit of work.
//
//   PasscodeForm form(session);
//   if (form.checkEntry(digits)) ...           // right code
//   if (!form.savePasscode(digits)) ...        // reported; the old code stays
class PasscodeForm
{
public:
    explicit PasscodeForm(Session& session);

    static constexpr int kDigits = 4;

    bool hasPasscode() const;
    // Whether `entry` is the code of `setting` (by default the session's
    // row). A plain four-digit code from an older version that matches is
    // replaced by its digest and saved; should that save fail, the failure is
    // reported and the entry still counts.
    bool checkEntry(const QString& entry, Setting* setting = nullptr);
    // Stores `code` (four digits) as the passcode, in its digest form. False
    // when the save failed: the failure is reported and the old code stays.
    bool savePasscode(const QString& code);
    // Removes the passcode; false, reported, and the code kept when the save
    // failed.
    bool turnOff();

private:
    bool store(Setting* setting, const QString& value);
    Setting* settingOr(Setting* setting) const;

    Session& m_session;
};
