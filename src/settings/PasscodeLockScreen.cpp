#include "settings/PasscodeLockScreen.h"

#include <QLineEdit>

PasscodeLockScreen::PasscodeLockScreen(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

void PasscodeLockScreen::startEntry()
{
    m_entry.emplace(txtPasscode, boxes(), lblNotification);
    connect(txtPasscode, &QLineEdit::textChanged, this, &PasscodeLockScreen::charEntered);
}

void PasscodeLockScreen::charEntered()
{
    if (m_entry->acceptsDigits(rightPasscode()))
        unlock();
}

void PasscodeLockScreen::clearEntry()
{
    view();
    m_entry->clear();
}
