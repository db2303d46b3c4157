#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

#include "kit/TableViewCell.h"

class QFont;
class QLabel;

// Where the comparison's columns stand, for the rows and for the strips
// above and below them. The three figures (the bar's period, the period it is
// compared with, the difference) are laid out first, each column as wide as
// its widest figure at the rows' size; the name takes what they leave on
// their line. When that is too little for a name to read, the name stands on
// a line of its own above the figures, and the figures share the whole width.
struct CompareColumns
{
    static constexpr int kWidth = 320;
    static constexpr int kMargin = 10;
    static constexpr int kGap = 6;
    // The least room for a name beside the figures (some ten letters).
    static constexpr int kLeastNameRoom = 70;

    // `figures` holds every text each of the three columns shows, totals
    // included, in `font`.
    static CompareColumns forFigures(const QFont& font, const QList<QStringList>& figures);

    bool nameOnOwnLine = false;
    QRect name;      // in a row
    QRect figure[3]; // x and width; y and height by the row or strip
    int rowHeight = 30;

    // The figures' line in a row or strip of one line `lineHeight` high,
    // starting at `top`.
    QRect figureAt(int column, int top, int lineHeight) const;
};

// A row of the period comparison: the category, its two amounts and their
// difference, small grey bold text on a clear row without a separator.
class ipad_CategoryCmpCell : public TableViewCell
{
    Q_OBJECT
public:
    explicit ipad_CategoryCmpCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QLabel* nameLabel = nullptr;
    QLabel* amount1Label = nullptr;
    QLabel* amount2Label = nullptr;
    QLabel* diffAmountLabel = nullptr;

    // Places the labels where the table's columns stand.
    void layOut(const CompareColumns& columns);
    // The rows' face.
    static QFont rowFont();

protected:
    void paintEvent(QPaintEvent* event) override;
};
