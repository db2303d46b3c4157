/*
 * Looks up slice colours in two fixed tables through one shared bounds check, so both charts treat
 * an index outside the table alike.
 */
#include "services/ChartPalette.h"

#include <array>

namespace ChartPalette {

namespace {

using Palette = std::array<RgbColor, 10>;

constexpr Palette expensePalette{{
    {0, 115, 120}, {152, 200, 153}, {255, 228, 136}, {60, 62, 88}, {224, 129, 101},
    {151, 128, 121}, {181, 177, 162}, {197, 205, 63}, {55, 65, 113}, {187, 214, 216},
}};

constexpr Palette incomePalette{{
    {191, 173, 108}, {250, 166, 98}, {94, 71, 96}, {138, 151, 129}, {133, 85, 137},
    {217, 216, 222}, {67, 131, 95}, {231, 210, 172}, {93, 99, 92}, {14, 147, 153},
}};

constexpr RgbColor grey{150, 150, 150};

RgbColor pick(const Palette& palette, int index)
{
    // The signed index is tested before the cast, since -1 converted to size_t would become a huge
    // position.
    return index >= 0 && index < int(palette.size()) ? palette[std::size_t(index)] : grey;
}

} // namespace

RgbColor expenseColor(int index)
{
    return pick(expensePalette, index);
}

RgbColor incomeColor(int index)
{
    return pick(incomePalette, index);
}

} // namespace ChartPalette
