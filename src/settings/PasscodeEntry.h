#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The digit entry both passcode locks share: a hidden field takes the keys,
// four boxes show one digit each and a notice tells of a wrong code. The
// screens lay these out and decide what a right code does.
class PasscodeEntry
{
public:
    // The field that takes the keys: digits only, four at the most, kept
    // beneath its siblings so that the boxes hide it.
    static QLineEdit* makeHiddenField(QWidget* parent);

    PasscodeEntry(QLineEdit* field, const QList<QLineEdit*>& boxes, QLabel* notice);

    // Hides the notice and shows the field's digits in the boxes. Once all are
    // typed, true when they are `rightCode`; a wrong code is refused: the entry
    // is emptied and the notice shown.
    bool acceptsDigits(const QString& rightCode);
    // Empties the field and the boxes. The field does not report it, so the
    // now empty entry is not checked again.
    void clear();

private:
    QLineEdit* m_field;
    QList<QLineEdit*> m_boxes;
    QLabel* m_notice;
};
