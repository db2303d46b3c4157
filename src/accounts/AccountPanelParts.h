#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "kit/Palette.h"

class QWidget;

// What the tablet Accounts module's panels draw alike: their colours, a
// filled rectangle and the empty-state note.
namespace AccountPanelParts {

inline const QColor kRowText = Palette::rowText;
inline const QColor kSpent = Palette::expenseDeep;
inline const QColor kReceived = Palette::incomeDeep;
inline const QColor kNegative = Palette::expense;
// The figures on the dark panels: the net worth, the account list, the totals.
inline const QColor kReceivedOnDark = Palette::incomeOnDark;
inline const QColor kNegativeOnDark = Palette::negativeOnDark;
inline const QColor kModuleBackground = Palette::paper;
inline const QColor kDarkPanel = Palette::darkPanel;

// A plain widget filled with `color`, placed at `frame` when one is given.
QWidget* filled(QWidget* parent, const QColor& color, const QRect& frame = QRect());
// An empty-state panel: a bold line over a dim one.
QWidget* emptyPanel(QWidget* parent, const QString& title, const QString& hint, const QColor& text);

} // namespace AccountPanelParts
