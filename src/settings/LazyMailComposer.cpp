/*
 * Chooses the composer on each call; the desktop one keeps the first `documentsPath` it was given.
 */
#include "settings/LazyMailComposer.h"

#include "kit/DesktopMailComposer.h"
#include "store/Clock.h"

// Defined here, where unique_ptr sees the whole DesktopMailComposer it must delete.
LazyMailComposer::LazyMailComposer() = default;
LazyMailComposer::~LazyMailComposer() = default;

MailComposer& LazyMailComposer::get(const QString& documentsPath)
{
    if (replacement)
        return *replacement;
    if (!m_desktop)
        m_desktop = std::make_unique<DesktopMailComposer>(documentsPath, &Clock::now);
    return *m_desktop;
}
