#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QKeyEvent;
class QLabel;

// Quick entry's calculator keypad: a display strip (the number being typed
// and the last key's symbol) over four rows of keys. It only reports keys, by
// the tag and title the calculator expects (11 clear, 12..16 the operators,
// 17 backspace, 18 the point, digits with their title); the screen feeds them
// to its calculator and shows the result with setDisplay.
//
// With the keyboard (given by its screen, setFocus) it takes the keyboard's
// keys as its own: the digits, the point, + - * / (and − × ÷, and x as its
// key reads), = and Enter for "=", Backspace for "←". A key it has no use
// for goes on to the screen. Hidden, it gives the keyboard up, so that it
// does not pass to a text field of the screen.
class CalculatorKeypad : public QWidget
{
    Q_OBJECT
public:
    static constexpr int keypadHeight = 216;

    explicit CalculatorKeypad(QWidget* parent = nullptr);

    void setDisplay(const QString& display, const QString& operatorSymbol);
    QString displayText() const;
    QString operatorText() const;
    // The key with this title ("7", "+", "=", "C", "←", "."), for tests.
    QAbstractButton* key(const QString& title) const;

signals:
    void keyPressed(int tag, const QString& title);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Key
    {
        QString title;
        int tag, row, column, rowSpan, columnSpan;
    };
    static const QList<Key>& keys();
    // The title of the key a key of the keyboard stands for; empty for none.
    static QString titleOf(const QKeyEvent& event);
    void layoutKeys();

    QLabel* m_display;
    QLabel* m_operator;
    QList<QAbstractButton*> m_buttons;
};
