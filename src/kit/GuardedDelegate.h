#pragma once

#include <memory>

// The base of every interface that the kit (or a screen) calls back through a
// DelegatePointer: it carries the object's life, which the pointer follows, so
// a delegate that has gone reads as null however its class takes the
// interface (a private base included). The life ends as this part of the
// object is destroyed: after the body of the class's destructor, and before
// the parts of the object listed ahead of the interface (a screen's widgets,
// when the screen lists ViewController first), so those never call back into
// what is left of it.
class GuardedDelegate
{
protected:
    GuardedDelegate() = default;
    // A copy is another object with a life of its own.
    GuardedDelegate(const GuardedDelegate&)
        : GuardedDelegate()
    {
    }
    GuardedDelegate& operator=(const GuardedDelegate&) { return *this; }
    ~GuardedDelegate() = default;

private:
    template <class>
    friend class DelegatePointer;

    std::shared_ptr<const char> m_life = std::make_shared<const char>('\0');
};
