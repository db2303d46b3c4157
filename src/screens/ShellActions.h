#pragma once

#include <QPointer>
#include <QString>

class Popover;

// What screens of either device ask of the shell, and the flags through which
// the shell and its screens coordinate the passcode lock, the bill reminders
// and the tablet's popovers. The application's delegate implements it.
class ShellActions
{
public:
    // Sets the icon count to the reminder count.
    virtual void updateScheduleBadge() = 0;
    // Sets the icon count to the number at the start of `text` (none: 0).
    virtual void setScheduleBadge(const QString& text) = 0;

    int remindCount = 0;        // the bills whose reminder day has come
    bool isShowRemind = false;  // a reminder is due and not yet shown
    bool hasRemindView = false; // the reminder screen is on display
    bool hasPWDView = false;    // the passcode lock is up
    bool isRestore = false;
    // The tablet's popover slots, by level. Guarded: a popover owned by a
    // sheet goes away with the sheet.
    QPointer<Popover> AddPopoverController;
    QPointer<Popover> AddSubPopoverController;
    QPointer<Popover> AddThirdPopoverController;
    int pvt = 0; // which screen's popover is in the first slot
    bool rotateFlag = false;

protected:
    ShellActions() = default;
    ~ShellActions() = default;
    ShellActions(const ShellActions&) = delete;
    ShellActions& operator=(const ShellActions&) = delete;
};
