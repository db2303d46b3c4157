#pragma once

#include <QObject>

#include "kit/FittedText.h"

class QLabel;

// Keeps the money figure that a label shows (an amount, a balance, a sum)
// whole and with its sign inside the label's box at any size a ledger can
// reach: the label's text is drawn as FittedText::figure fits it to the
// label's width, from the label's own font down to a least size and smaller
// only where a figure needs it. Whatever text is set later is fitted the same
// way; the label's font and text stay as set.
//
//   balanceLabel = FigureText::keepWhole(AccountsArt::label(...));
class FigureText : public QObject
{
    Q_OBJECT
public:
    static QLabel* keepWhole(QLabel* label);
    // The text and the font the label is drawn in at its present width.
    static FittedText fitted(const QLabel* label);
    // Whether the label's figure fits `width` at the least size or larger.
    static bool readableIn(const QLabel* label, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
