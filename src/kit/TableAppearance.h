#pragma once

#include <QColor>

// The colours and measures that the table's pieces share, in points.
namespace TableAppearance {

inline const QColor tint(0, 122, 255);
inline const QColor separator(200, 199, 204);
inline const QColor selectedBackground(217, 217, 217);
inline const QColor groupedBackground(239, 239, 244);
inline const QColor plainHeaderBackground(247, 247, 247);
inline const QColor secondaryText(142, 142, 147);
inline const QColor headerText(109, 109, 114);
inline const QColor chevron(199, 199, 204);
inline const QColor deleteRed(255, 59, 48);
inline const QColor insertGreen(76, 217, 100);

constexpr int rowHeight = 44;
constexpr int separatorInset = 15;
constexpr int plainHeaderHeight = 22;
constexpr int groupedHeaderHeight = 38;
constexpr int groupedFooterHeight = 18;
constexpr int editingControlWidth = 38;
constexpr int reorderControlWidth = 40;
constexpr int indexBarWidth = 16;

} // namespace TableAppearance
