#pragma once

#include <QString>

#include "screens/ShellPresenter.h"

// What screens of either device ask of the shell, and the presenter through
// which the shell and its screens coordinate the passcode lock, the bill
// reminders and the tablet's popovers. The application's delegate implements it.
class ShellActions
{
public:
    // Sets the icon count to the reminder count.
    virtual void updateScheduleBadge() = 0;
    // Sets the icon count to the number at the start of `text` (none: 0).
    virtual void setScheduleBadge(const QString& text) = 0;

    ShellPresenter& presenter() { return m_presenter; }
    const ShellPresenter& presenter() const { return m_presenter; }

protected:
    ShellActions() = default;
    ~ShellActions() = default;
    ShellActions(const ShellActions&) = delete;
    ShellActions& operator=(const ShellActions&) = delete;

private:
    ShellPresenter m_presenter;
};
