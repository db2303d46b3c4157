#pragma once

#include <QRectF>
#include <QString>

#include "services/Money.h"

// The tablet's new-style budget bar: a left cap, a left piece, a right piece
// and a right cap over a track. Blue is spent, green what is left, red the
// overspent share. The total bar above the list and the bar of each row
// differ only in where they stand and how long they are.
namespace BudgetSegmentedBar {

enum class Colour { Unchanged, Green, Blue, Red };

struct Geometry
{
    double leftCapX;
    double pieceX;
    double y;
    double height;
    double capWidth;
    double scale;     // L: the length the shares are measured on
    double fullWidth; // F: a piece across the whole bar
    double rightCapX;
};
inline constexpr Geometry kTotalBar{85, 95, 97, 16, 10, 390, 370, 465};
inline constexpr Geometry kRowBar{80, 90, 35, 16, 10, 385, 365, 455};

struct Part
{
    QRectF frame;
    Colour colour = Colour::Unchanged; // Unchanged: the view keeps its image
};

struct Layout
{
    Part leftCap;
    Part leftPiece;
    Part rightPiece;
    Part rightCap;
};

enum class Kind { TotalBar, RowBar };

// The parts for `spent` against `base`. The total bar with a base of 0 shows
// nothing; a row with a base of 0, or nothing spent, is all green.
Layout layout(Money base, Money spent, Kind kind);

// "newbar_s_<colour>_left.png", "newbar_s_<colour>.png", "newbar_s_<colour>_right.png".
enum class Image { LeftCap, Piece, RightCap };
QString imageName(Colour colour, Image image);

} // namespace BudgetSegmentedBar
