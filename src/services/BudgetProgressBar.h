#pragma once

#include <QString>

#include "services/Money.h"

// A budget's progress bar: a track, and over it at the same origin a back
// piece as wide as the track and a front piece whose width shows the share
// spent. Blue is spent, green the rest, red the overspent share.
namespace BudgetProgressBar {

inline const char* const kTrackImage = "budget_pecbar_pad.png";
inline const char* const kSpentImage = "budget_blue_bar.png";
inline const char* const kLeftImage = "budget_green_bar.png";
inline const char* const kOverspentImage = "budget_red_bar.png";
constexpr int kTrackHeight = 9;
constexpr int kPieceHeight = 7;

struct Pieces
{
    float frontWidth = 0;
    QString frontImage; // empty: the front keeps its image, hidden at width 0
    QString backImage;
};

// The pieces for `spent` against `base` on a track `width` wide:
// - nothing spent, or a base of 0: all green;
// - up to the base: blue for the share spent, green beyond;
// - up to twice the base: blue for base / spent of the width, red beyond;
// - more, or any spending against a negative base: all red.
Pieces piecesFor(Money base, Money spent, double width);

} // namespace BudgetProgressBar
