#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// Keeps the rest of the program out of reach while a lock is on screen: no
// click, wheel or key reaches a widget outside the lock, in this window or any
// other, no shortcut or menu action fires, and keys typed elsewhere go to the
// lock's entry instead. The lock counts as on screen while its view is in a
// window and not hidden.
class LockInputGuard : public QObject
{
    Q_OBJECT
public:
    LockInputGuard(QWidget* lockView, QLineEdit* keyTaker, QObject* parent = nullptr);
    ~LockInputGuard() override;

    bool isLocking() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInsideLock(QObject* object) const;

    QPointer<QWidget> m_lockView;
    QPointer<QLineEdit> m_keyTaker;
};
