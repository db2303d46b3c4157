#pragma once

#include <QString>

class Session;

// What the General page of both devices changes in the settings row, each
// change saved at once through the session's action runner, so that neither
// a quit nor the tablet's rollback on going to the background loses it. A
// failed save is reported and undone by the runner; the setter then answers
// false and the page puts its control back from the row.
class GeneralSettingsForm
{
public:
    // The switches that write one flag each.
    enum class Flag { Notification, PayeeName, PayeeCategory, PayeeTranAmount, PayeeTranType, PayeeMemo, PayeeTranClear };

    explicit GeneralSettingsForm(Session& session);

    // "ON" when a passcode is set, else "OFF".
    QString passcodeText() const;
    QString currency() const;

    bool flag(Flag flag) const;
    bool setFlag(Flag flag, bool on);

    // The account register's date order: "ASC" oldest first, anything else
    // newest first.
    bool sortsAscending() const;
    bool setSortAscending(bool ascending);

    bool budgetNewStyle() const;
    // Switches the budget style and deletes every budget of the style left
    // behind (with its periods and transfers), all as one unit of work.
    bool changeBudgetStyle(bool newStyle);

    // Something the tablet's main screen shows has changed since the page
    // loaded: a payee flag, the sort order or the budget style.
    bool needReflsh = false;

private:
    Session& m_session;
};
