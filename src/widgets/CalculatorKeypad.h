#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;

// Quick entry's calculator keypad: a display strip (the number being typed
// and the last key's symbol) over four rows of keys. It only reports keys, by
// the tag and title the calculator expects (11 clear, 12..16 the operators,
// 17 backspace, 18 the point, digits with their title); the screen feeds them
// to its calculator and shows the result with setDisplay.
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

private:
    struct Key
    {
        QString title;
        int tag, row, column, rowSpan, columnSpan;
    };
    static const QList<Key>& keys();
    void layoutKeys();

    QLabel* m_display;
    QLabel* m_operator;
    QList<QAbstractButton*> m_buttons;
};
