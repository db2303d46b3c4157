#pragma once

#include <memory>
#include <type_traits>

#include "kit/GuardedDelegate.h"

// Holds a delegate without owning it. A delegate that has been destroyed
// reads as null, so the kit never calls into a screen that has already gone
// (an alert can outlive the screen that asked). It follows the life that the
// delegate's interface carries (GuardedDelegate), so it holds for any class
// that takes the interface, publicly or privately, QObject or not; an
// interface without that life does not compile here.
template <class Delegate>
class DelegatePointer
{
public:
    DelegatePointer() = default;
    DelegatePointer(Delegate* delegate) { *this = delegate; }

    DelegatePointer& operator=(Delegate* delegate)
    {
        static_assert(std::is_base_of_v<GuardedDelegate, Delegate>,
                      "a delegate's interface derives from GuardedDelegate, so that its pointer can tell it has gone");
        m_delegate = delegate;
        m_life = delegate ? std::weak_ptr<const char>(static_cast<const GuardedDelegate*>(delegate)->m_life)
                          : std::weak_ptr<const char>();
        return *this;
    }

    Delegate* get() const { return m_life.expired() ? nullptr : m_delegate; }
    // Reads as the delegate, as a QPointer reads as its object.
    operator Delegate*() const { return get(); }
    Delegate* operator->() const { return get(); }

private:
    Delegate* m_delegate = nullptr;
    std::weak_ptr<const char> m_life;
};
