#pragma once

#include <QFont>
#include <QString>

class QLabel;

// A text on one line of a fixed width that should show whole where it can:
// in its face when it fits, otherwise in the face shrunk a pixel at a time
// down to a smallest size, and elided with "…" at that size when it still
// does not fit. Dates in narrow columns and bar titles between buttons go
// through here.
class FittedText
{
public:
    static FittedText fit(const QFont& font, const QString& text, int width, int smallestPixels);
    // The label shows `text` fitted to its width, starting from `largest`
    // (not from the label's font, which an earlier text may have shrunk).
    static void show(QLabel* label, const QFont& largest, const QString& text, int smallestPixels);

    QFont font;
    QString text;
};
