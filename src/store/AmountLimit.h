#pragma once

#include <QtGlobal>

// The largest amount of money, in either direction, that the program takes:
// 9,999,999,999.99. Every amount field, the quick-entry keypad and the reader
// of the store file hold to it.
//
// The entry fields have always taken ten digits before the decimal point (and
// high-denomination currencies need them), and whole cents of 64 bits reach
// about 9.2e18: a ledger needs more than nine million amounts at this limit
// before a sum of them could leave that range, so every sum and balance of a
// personal ledger stays far inside it. Sums of Money still saturate at the
// range's ends as a last guard.
//
// It lives at the bottom of the layers because the store's reader, the money
// arithmetic and the widget-free entry rule of the kit all need the same one.
namespace AmountLimit {

inline constexpr qint64 largestCents = 999'999'999'999;
inline constexpr double largestAmount = 9'999'999'999.99;

} // namespace AmountLimit
