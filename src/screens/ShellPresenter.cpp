/*
 * Remembers a popover for each level and closes those on display. The levels are guarded pointers
 * that turn null when their popover is deleted, so isOpen() tests for null before asking.
 */
#include "screens/ShellPresenter.h"

#include "kit/Popover.h"

void ShellPresenter::hold(Level level, Popover* popover)
{
    m_levels[level] = popover;
}

void ShellPresenter::open(Level level, Popover* popover, int kind)
{
    hold(level, popover);
    markKindShown(kind);
}

Popover* ShellPresenter::popoverAt(Level level) const
{
    return m_levels[level];
}

bool ShellPresenter::isOpen(Level level) const
{
    const Popover* popover = popoverAt(level);
    return popover && popover->isPopoverVisible();
}

bool ShellPresenter::anyOpen() const
{
    return isOpen(FirstLevel) || isOpen(SecondLevel) || isOpen(ThirdLevel);
}

void ShellPresenter::close(Level level, bool animated)
{
    if (isOpen(level))
        popoverAt(level)->dismissPopoverAnimated(animated);
}

void ShellPresenter::closeUpTo(Level last, bool animated)
{
    // Runs from the first level up: SecondLevel closes two levels and leaves the third alone.
    for (int level = FirstLevel; level <= last; ++level)
        close(Level(level), animated);
}
