#pragma once

#include <QPointer>

#include <memory>
#include <utility>

// Owns a widget that is lent to other widgets for display: a screen's view
// sits inside its container's view while shown, and a parent widget deletes
// its children. The widget goes with its owner, unless a parent it was lent to
// has taken it down first; it then reads as null.
template <class T>
class OwnedWidget
{
public:
    OwnedWidget() = default;
    explicit OwnedWidget(T* widget)
        : m_widget(widget)
    {
    }
    ~OwnedWidget() { reset(); }

    OwnedWidget(OwnedWidget&& other) noexcept
        : m_widget(std::exchange(other.m_widget, nullptr))
    {
    }
    OwnedWidget& operator=(OwnedWidget&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_widget = std::exchange(other.m_widget, nullptr);
        }
        return *this;
    }
    OwnedWidget(const OwnedWidget&) = delete;
    OwnedWidget& operator=(const OwnedWidget&) = delete;

    // Deletes the widget (when still there) and holds `widget` in its place.
    void reset(T* widget = nullptr)
    {
        const std::unique_ptr<T> gone(m_widget.data());
        m_widget = widget;
    }

    T* get() const { return m_widget.data(); }
    T* operator->() const { return m_widget.data(); }
    operator T*() const { return m_widget.data(); }
    bool isNull() const { return m_widget.isNull(); }

private:
    QPointer<T> m_widget;
};
