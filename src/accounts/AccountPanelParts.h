#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

// What the tablet Accounts module's panels draw alike: their colours, a
// filled rectangle and the empty-state note.
namespace AccountPanelParts {

inline const QColor kRowText{105, 105, 105};
inline const QColor kSpent{220, 74, 74};
inline const QColor kReceived{0, 149, 109};
inline const QColor kNegative{232, 92, 92};
inline const QColor kModuleBackground{241, 243, 246};
inline const QColor kDarkPanel{31, 38, 47};

// A plain widget filled with `color`, placed at `frame` when one is given.
QWidget* filled(QWidget* parent, const QColor& color, const QRect& frame = QRect());
// An empty-state panel: a bold line over a dim one.
QWidget* emptyPanel(QWidget* parent, const QString& title, const QString& hint, const QColor& text);

} // namespace AccountPanelParts
