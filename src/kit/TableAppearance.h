/*
 * Gives palette colours names by their use in a table and sets the fixed sizes beside them.
 */
#pragma once

#include <QColor>

#include "kit/Palette.h"

// The colours and measures that the table's pieces share, in points.
namespace TableAppearance {

// Inline makes all files that include this share one object per colour.
inline const QColor tint = Palette::tint;
inline const QColor separator = Palette::separator;
inline const QColor selectedBackground = Palette::tableSelection;
inline const QColor groupedBackground = Palette::groupedBackground;
inline const QColor plainHeaderBackground = Palette::plainHeaderBackground;
inline const QColor secondaryText = Palette::tableDetailText;
inline const QColor headerText = Palette::tableHeaderTitle;
inline const QColor chevron = Palette::chevron;
inline const QColor deleteRed = Palette::destructive;
inline const QColor insertGreen = Palette::insertGreen;

constexpr int rowHeight = 44;
// Also the side margin of header and footer text, which moves along with it.
constexpr int separatorInset = 15;
constexpr int plainHeaderHeight = 22;
constexpr int groupedHeaderHeight = 38;
// For a footer without text; TableHeaderFooterView::footerHeight measures the others.
constexpr int groupedFooterHeight = 18;
constexpr int editingControlWidth = 38;
constexpr int reorderControlWidth = 40;
constexpr int indexBarWidth = 16;

} // namespace TableAppearance
