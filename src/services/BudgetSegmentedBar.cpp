/*
 * Turns a base and a spent amount into the frames and colours of a four-part bar. The tests run
 * from special cases to general ones and each returns at once, so a later branch relies on the
 * earlier ones having failed. Image names are made separately, from a part's colour and its place
 * in the bar.
 */
#include "services/BudgetSegmentedBar.h"

namespace BudgetSegmentedBar {

namespace {

// Widths are counted in double precision and kept as the views keep them.
double asView(double width)
{
    return double(float(width));
}

struct Builder
{
    const Geometry& g;
    Layout out;

    Part piece(double x, double width, Colour colour) const
    {
        return {QRectF(x, g.y, asView(width), g.height), colour};
    }
    Part nothingAt(double x) const { return {QRectF(x, g.y, 0, g.height), Colour::Unchanged}; }
    void caps(Colour left, Colour right)
    {
        out.leftCap = {QRectF(g.leftCapX, g.y, g.capWidth, g.height), left};
        out.rightCap = {QRectF(g.rightCapX, g.y, g.capWidth, g.height), right};
    }
};

} // namespace

Layout layout(Money base, Money spent, Kind kind)
{
    const Geometry& g = kind == Kind::TotalBar ? kTotalBar : kRowBar;
    Builder b{g, {}};
    const double B = double(base.cents());
    const double S = double(spent.cents());
    const double L = g.scale;
    const double F = g.fullWidth;
    const double X = g.pieceX;

    // Must come before the next test, which also matches a zero base and would paint the total bar
    // green.
    if (kind == Kind::TotalBar && base.isZero()) {
        b.out.leftCap = {QRectF(g.leftCapX, g.y, 0, g.height), Colour::Unchanged};
        b.out.rightCap = {QRectF(g.rightCapX, g.y, 0, g.height), Colour::Unchanged};
        b.out.leftPiece = b.nothingAt(X);
        b.out.rightPiece = b.nothingAt(X);
        return b.out;
    }
    if (!spent.isPositive() || base.isZero()) {
        b.out.leftPiece = b.nothingAt(X);
        b.out.rightPiece = b.piece(X, F, Colour::Green);
        b.caps(Colour::Green, Colour::Green);
        return b.out;
    }
    if (spent < base) {
        // The pieces' widths add up to L - 20, which equals F in both geometries. For a row half
        // spent, J is 192.5: blue takes 182.5 from x 90 and green 182.5 from x 272.5.
        const double J = S / B * L;
        b.out.leftPiece = b.piece(X, J < 10 ? 0 : (J > F ? F : J - 10), Colour::Blue);
        if (S / B * 385 < 10)
            b.out.rightPiece = b.piece(X, F, Colour::Green);
        else if (J > F)
            b.out.rightPiece = b.nothingAt(X);
        else
            b.out.rightPiece = b.piece(X + J - 10, L - 10 - J, Colour::Green);
        b.caps(Colour::Blue, J > F ? Colour::Blue : Colour::Green);
        return b.out;
    }
    if (spent == base) {
        b.out.leftPiece = b.piece(X, F, Colour::Blue);
        b.out.rightPiece = b.nothingAt(X);
        b.caps(Colour::Blue, Colour::Blue);
        return b.out;
    }
    if (spent - base <= base) {
        // Blue is now the base's share of the spending: 100 against 150 in a row gives K = 256.67,
        // so 246.67 blue and 118.33 red. Beyond twice the base, all is red.
        const double K = B / S * L;
        b.out.leftPiece = b.piece(X, K - 10, Colour::Blue);
        b.out.rightPiece = b.piece(X + K - 10, L - 10 - K, Colour::Red);
        b.caps(Colour::Blue, Colour::Red);
        return b.out;
    }
    b.out.leftPiece = b.nothingAt(X);
    b.out.rightPiece = b.piece(X, F, Colour::Red);
    b.caps(Colour::Red, Colour::Red);
    return b.out;
}

QString imageName(Colour colour, Image image)
{
    // Unchanged takes the last arm and yields the green name.
    const char* name = colour == Colour::Blue ? "blue" : colour == Colour::Red ? "red" : "green";
    const char* suffix = image == Image::LeftCap ? "_left" : image == Image::RightCap ? "_right" : "";
    return QStringLiteral("newbar_s_%1%2.png").arg(QLatin1String(name), QLatin1String(suffix));
}

} // namespace BudgetSegmentedBar
