#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

// One drawing call of a report page, in plain values, so that a page can be
// drawn later and on another thread than the one that laid it out.
struct PageMark
{
    enum class Kind { Text, Rule, Rect, Image };

    Kind kind = Kind::Text;
    QRectF rect; // a text's box, a filled rectangle, an image's place
    QLineF line; // a rule
    QString text;
    int font = 0;  // into the sketch's fonts
    int image = 0; // into the sketch's images
    Qt::Alignment align;
    int grey = 0;    // of the text, the rule or the rectangle
    qreal width = 1; // of a rule
};

// A page as its drawer left it: its marks in the order they were drawn, and
// the fonts and images they name (the fonts each drawer's own, as it gave them).
struct PageSketch
{
    // Every report page, in points.
    static constexpr int kWidth = 620;
    static constexpr int kHeight = 877;

    QList<QFont> fonts;
    QList<QImage> images;
    std::vector<PageMark> marks;
};
