#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "kit/Palette.h"

class ImageButton;
class QPushButton;
class QWidget;

// What the tablet Budgets module's panels draw alike: their colours, a
// filled card, the blue text button, the empty-list note and the art of a
// transaction row.
namespace BudgetPanelParts {

inline constexpr QColor kTransferGrey = Palette::memoText;
inline constexpr QColor kHeaderText = Palette::budgetHeaderText;
inline constexpr QColor kCaption = Palette::budgetCaption;
inline constexpr QColor kPaleText = Palette::budgetColumnText;
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The amount of a transaction row, in either style: green is for money in.
QColor spentColour(bool expense);
// The transaction rows alternate yellow and white.
QString rowBackgroundImage(int row);

QWidget* card(QWidget* parent, const QColor& colour = Palette::surface);
QPushButton* textButton(QWidget* parent, const QString& title, const QRect& frame);
ImageButton* imageButton(QWidget* parent, const QString& image, const QRect& frame);
// An empty list's note in a soft box, hidden until a panel shows it.
QWidget* noRecordView(QWidget* parent, const QString& text);

} // namespace BudgetPanelParts
