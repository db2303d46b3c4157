#pragma once

#include <QPointer>

class Popover;

// What the shell keeps for the screens of both devices: the tablet's stacked
// popovers by level, with the kind of popover a module has open (`pvt`), and
// the flags through which the shell and its screens coordinate the passcode
// lock and the bill reminders.
//
// A popover opened from a module screen or a sheet is held at the first
// level, one opened from inside it at the second, the third above that. A
// level keeps the last popover held there, open or closed, until that
// popover is deleted; any screen can close it or present it again after the
// window turned. The popovers belong to the screens that open them.
class ShellPresenter
{
public:
    enum Level { FirstLevel, SecondLevel, ThirdLevel, LevelCount };

    // The kinds of `pvt`: 0 none, 1 date range, 2 account list, 3 spending
    // category, 4 spending bar, 5 budget list, 6 budget row or calendar day,
    // 7 budget transfer, 10 report panel. The modules name their own.
    static constexpr int kNoPopover = 0;

    // --- Popovers

    // Holds `popover` at `level`, the kind shown unchanged.
    void hold(Level level, Popover* popover);
    // Holds `popover` at `level` as the kind of popover now shown.
    void open(Level level, Popover* popover, int kind);
    // A module is showing a popover of `kind`.
    void markKindShown(int kind) { m_pvt = kind; }
    // The popover of the kind shown has gone (`pvt` 0); the levels keep what
    // they hold.
    void markClosed() { m_pvt = kNoPopover; }

    Popover* popoverAt(Level level) const;
    // Held at `level` and on display.
    bool isOpen(Level level) const;
    bool anyOpen() const;
    // Closes the popover at `level` when it is on display, without asking its delegate.
    void close(Level level, bool animated = true);
    // Closes the popovers of the levels up to `last`.
    void closeUpTo(Level last, bool animated = true);

    int pvt() const { return m_pvt; }
    Popover* AddPopoverController() const { return popoverAt(FirstLevel); }
    Popover* AddSubPopoverController() const { return popoverAt(SecondLevel); }
    Popover* AddThirdPopoverController() const { return popoverAt(ThirdLevel); }

    // --- The passcode lock and the bill reminders

    // The bills whose reminder day has come, as last counted.
    int remindCount() const { return m_remindCount; }
    void setRemindCount(int count) { m_remindCount = count; }
    // A reminder is due and not yet shown.
    bool isShowRemind() const { return m_isShowRemind; }
    void markReminderDue(bool due) { m_isShowRemind = due; }
    // The phone's reminder screen is on display.
    bool hasRemindView() const { return m_hasRemindView; }
    void markReminderShown(bool shown) { m_hasRemindView = shown; }
    // The passcode lock is in use.
    bool hasPWDView() const { return m_hasPWDView; }
    void markPasscodeShown(bool shown) { m_hasPWDView = shown; }

private:
    QPointer<Popover> m_levels[LevelCount];
    int m_pvt = kNoPopover;
    int m_remindCount = 0;
    bool m_isShowRemind = false;
    bool m_hasRemindView = false;
    bool m_hasPWDView = false;
};
