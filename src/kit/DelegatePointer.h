#pragma once

#include <QObject>
#include <QPointer>

// Holds a delegate without owning it. When the delegate is also a QObject, a
// delegate that has been deleted reads as null, so the kit never calls into a
// screen that has already gone (an alert can outlive the screen that asked).
template <class Delegate>
class DelegatePointer
{
public:
    DelegatePointer(Delegate* delegate = nullptr) { *this = delegate; }

    DelegatePointer& operator=(Delegate* delegate)
    {
        m_delegate = delegate;
        m_guard = dynamic_cast<QObject*>(delegate);
        m_guarded = !m_guard.isNull();
        return *this;
    }

    Delegate* get() const { return m_guarded && m_guard.isNull() ? nullptr : m_delegate; }
    // Reads as the delegate, as a QPointer reads as its object.
    operator Delegate*() const { return get(); }
    Delegate* operator->() const { return get(); }

private:
    Delegate* m_delegate = nullptr;
    QPointer<QObject> m_guard;
    bool m_guarded = false;
};
