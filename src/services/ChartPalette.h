#pragma once

// An opaque colour on the 0 to 255 scale. Services do not use the GUI module,
// so the widgets turn it into a QColor.
struct RgbColor
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// The ten slice colours of the expense and income charts. Indexes outside 0 to 9
// give grey: the palettes do not wrap.
namespace ChartPalette {

RgbColor expenseColor(int index);
RgbColor incomeColor(int index);

} // namespace ChartPalette
