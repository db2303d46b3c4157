#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "kit/Palette.h"

class QFont;
class QLabel;
class QWidget;
class TableViewCell;

// The rows of the settings pages: a caption on the left and the row's values
// or control on the right, on white.
namespace SettingsRows {

inline const QColor kCaption = Palette::headerTitle;
inline const QColor kValue = Palette::settingValue;
constexpr int kRowHeight = 44;

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color);
// A grey value label, for the right side of a row.
QLabel* valueLabel();
// `opens`: the row opens a screen (a chevron at its end) rather than
// holding a control (no selection).
TableViewCell* captionedCell(const QString& caption, const QList<QWidget*>& values, bool opens);

} // namespace SettingsRows
