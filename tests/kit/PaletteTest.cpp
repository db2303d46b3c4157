#include <QColor>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "kit/Palette.h"

namespace {

// What a style sheet paints for a background written with Palette::css,
// over a black page.
QColor paintedOverBlack(const QColor& background)
{
    QWidget page;
    page.resize(20, 20);
    page.setStyleSheet(QStringLiteral("QWidget#page { background: black; }"));
    page.setObjectName(QStringLiteral("page"));
    QWidget swatch(&page);
    swatch.setObjectName(QStringLiteral("swatch"));
    swatch.setAttribute(Qt::WA_StyledBackground);
    swatch.setGeometry(0, 0, 20, 20);
    swatch.setStyleSheet(QStringLiteral("QWidget#swatch { background: %1; }").arg(Palette::css(background)));
    return page.grab().toImage().pixelColor(10, 10);
}

TEST(PaletteTest, StyleSheetsPaintThePaletteColourExactly)
{
    EXPECT_EQ(Palette::css(Palette::paper), QStringLiteral("#f1f3f6"));
    EXPECT_EQ(paintedOverBlack(Palette::paper), Palette::paper);
    EXPECT_EQ(paintedOverBlack(Palette::slateEdge), Palette::slateEdge);

    // A translucent colour keeps its alpha: over black, white at 102 of 255 is
    // a grey of 102, not white (which "#rrggbb" of it would paint).
    EXPECT_EQ(Palette::css(Palette::dimmed), QStringLiteral("rgba(0, 0, 0, 102)"));
    const QColor halfWhite(255, 255, 255, 102);
    EXPECT_EQ(paintedOverBlack(halfWhite), QColor(102, 102, 102));
}

} // namespace
