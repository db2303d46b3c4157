#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "kit/FittedText.h"

class QLabel;

// One line of a row that shows a money figure: the figure is laid out first
// and the texts beside it (a name, a payee, an account, a memo) take the
// room it leaves, with a gap, a step smaller where they must and then elided
// with "…", so that no text is ever drawn over the figure or its sign.
// The figure shrinks from its own size down to a least, readable size inside
// its own box; a figure that still does not fit takes its room from the texts
// beside it, which give way first. Only when the whole line cannot hold it at
// that size is it drawn smaller still, since a figure must show whole.
//
// Everything is decided when the labels paint, from whatever texts they
// hold then, so a row filled, refilled or moved later keeps the rule:
//
//   FigureRow::keep(spentLabel, {memoLabel});
//   FigureRow::keep(balanceLabel, {nameLabel, typeLabel});
class FigureRow : public QObject
{
    Q_OBJECT
public:
    static constexpr int kGap = 6;

    // `figure` shows the money; `beside` are the labels on its line, at
    // either side of it. A label beside a figure that is on another line (a
    // second line of the row) keeps its whole box.
    static void keep(QLabel* figure, const QList<QLabel*>& beside, int gap = kGap);

    // The figure's text and font as drawn, and the part of the label it
    // covers (in the label's coordinates).
    static FittedText fittedFigure(const QLabel* figure);
    static QRect drawnFigure(const QLabel* figure);
    // A label beside a figure: the box it is drawn in (in its own
    // coordinates), and its text and font as drawn there.
    static QRect roomBeside(const QLabel* label);
    static FittedText fittedBeside(const QLabel* label);
    // A text beside a figure in the room the figure leaves it: in its font,
    // or a step smaller, then elided with "…" at that size; nothing where
    // not one letter fits before the "…".
    static FittedText beside(const QFont& font, const QString& text, int room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FigureRow(QLabel* figure, int gap);

    static FigureRow* of(const QLabel* label);
    // Widens the figure's label into the room of the texts beside it when its
    // own box cannot hold the figure at the least size; back to its own box
    // when it can.
    void place();
    QRect figureBoxAt(const QRect& geometry) const;
    // Whether it drew the figure (a label without a text draws itself).
    bool paintFigure();
    void paintBeside(QLabel* label);

    QPointer<QLabel> m_figure;
    QList<QPointer<QLabel>> m_beside;
    int m_gap = kGap;
    QRect m_own;    // the figure's box as the row gave it
    QRect m_placed; // the box this gave it last
    QRect m_lastDrawn;
};
