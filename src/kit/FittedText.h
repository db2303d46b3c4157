#pragma once

#include <QLabel>

#include "textfit/TextFit.h"

// The fitting rule of TextFit for screens: the same text and font, and a
// label shown fitted to its width.
class FittedText : public TextFit
{
public:
    // The least size a text on screen is shrunk to, a name or a figure:
    // below it a text cannot be read, so a name is elided instead and a
    // figure's neighbours give way.
    static constexpr int kLeastReadablePixels = 10;

    FittedText(TextFit fitted)
        : TextFit(std::move(fitted))
    {
    }

    // The label shows `text` fitted to its width, starting from `largest`
    // (not from the label's font, which an earlier text may have shrunk).
    static void show(QLabel* label, const QFont& largest, const QString& text, int smallestPixels)
    {
        const FittedText fitted = fit(largest, text, label->contentsRect().width(), smallestPixels);
        label->setFont(fitted.font);
        label->setText(fitted.text);
    }
};
