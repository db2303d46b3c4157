#pragma once

#include <QObject>

class QWidget;

// The keyboard asked for by a widget that is not on display yet (a screen's
// field asked for it as the screen loads). Qt gives such a widget the focus
// only at its window's next activation, so in a window that is already
// active the keys would reach nothing: the widget takes the focus as soon as
// it shows instead, unless the ask is withdrawn first.
//
//   KeyboardOnShow::ask(field);      // now when on display, else when shown
//   KeyboardOnShow::withdraw(field); // the field gave the keyboard up
class KeyboardOnShow : public QObject
{
    Q_OBJECT
public:
    static void ask(QWidget* taker);
    static void withdraw(QWidget* taker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardOnShow(QWidget* taker);
    static KeyboardOnShow* of(QWidget* taker);

    bool m_asked = false;
};
