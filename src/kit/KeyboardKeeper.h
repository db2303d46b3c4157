#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the keyboard with the one widget of a screen that takes its keys (a
// field hidden behind digit boxes): the widget takes the focus whenever it
// shows, and again whenever a click lands on `area` or anything on it.
// Qt alone gives a widget asked for the focus before it shows the focus only
// at its window's next activation, so in a window that is already active the
// keys would reach nothing.
//
//   new KeyboardKeeper(hiddenField, view); // owned by the field
class KeyboardKeeper : public QObject
{
    Q_OBJECT
public:
    // Watches `area` and what lies on it now.
    KeyboardKeeper(QWidget* taker, QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_taker;
};
