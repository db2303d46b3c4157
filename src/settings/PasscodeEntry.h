#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QWidget;

// The digit entry every passcode screen shares: a hidden field takes the
// keys, four boxes show one digit each and a notice (where the screen has
// one) tells of a wrong or mismatched code. The screens lay these out and
// decide what four digits do.
class PasscodeEntry
{
public:
    // The field that takes the keys. It takes digits only, and no change,
    // typed or pasted, makes it longer than four: a paste that would is
    // refused whole. It is kept beneath its siblings so that the boxes hide it.
    static QLineEdit* makeHiddenField(QWidget* parent);

    // How a screen's digit boxes look: their side and digit size in points,
    // their corner's radius, their fill, and whether a border frames them.
    struct BoxLook
    {
        int side;
        int digitSize;
        int corner;
        QColor fill;
        bool framed = true;
    };
    // One of the four boxes: shows its digit as a dot, centred, and never
    // takes the keys (the hidden field does).
    static QLineEdit* makeBox(const BoxLook& look, QWidget* parent = nullptr);
    // A centred text of a passcode screen (its prompt, its notice) over the
    // screen's own background; `wraps` breaks it at words.
    static QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color, bool wraps = false,
                             QWidget* parent = nullptr);

    PasscodeEntry(QLineEdit* field, const QList<QLineEdit*>& boxes, QLabel* notice);

    // Hides the notice and shows the field's digits in the boxes. Answers the
    // four digits once all are typed, else an empty text.
    QString showDigits();
    // Refuses the entry: empties it and shows the notice.
    void reject();
    // Empties the field and the boxes. The field does not report it, so the
    // now empty entry is not looked at again.
    void clear();

private:
    QLineEdit* m_field;
    QList<QLineEdit*> m_boxes;
    QLabel* m_notice; // may be null
};
