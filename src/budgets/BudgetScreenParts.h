#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRect>
#include <QSet>
#include <QString>

#include "kit/Palette.h"


class QLabel;
class QWidget;
class TextField;
class ViewController;

// The pieces every phone budget screen builds its views from.
namespace BudgetScreenParts {

inline const QColor kGreyText = Palette::nameText;
inline const QColor kLightText = Palette::secondaryText;
inline const QColor kSpentBlue = Palette::spent;
inline const QColor kIncomeGreen = Palette::income;
inline const QColor kPageBackground = Palette::budgetBackground;

// What a budget list or period shows: a change to any of these refills it.
inline const QSet<QString> kBudgetEntities{"BudgetTemplate", "BudgetItem", "BudgetTransfer", "Transaction", "Category"};

// A "HelveticaNeue-Bold" label on a clear background, whose text is drawn
// fitted to its width (FittingLabel) unless it wraps.
QLabel* label(QWidget* parent, const QRect& frame, qreal points, const QColor& color,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The same for a money figure, which shows whole (FigureText::keepWhole).
QLabel* figure(QWidget* parent, const QRect& frame, qreal points, const QColor& color,
               Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A label for a period's date range ("Mar 01, 2015 ~ Mar 31, 2015"), fitted
// as `label` fits its text; a range too wide for one line at the screens'
// least readable size shows on two, broken after its "~", rather than lose
// its end or shrink below that size.
QLabel* rangeLabel(QWidget* parent, const QRect& frame, qreal points, const QColor& color);
// The second line of an old-style budget row, for the figures it holds now:
// the spent figure from where it stands, then the income's icon and figure
// right after it, both at their size or smaller down to a readable one; the
// cycle takes what is left up to `lineEnd`. `iconX` is where the income's
// icon stands after a short spent figure; where both figures cannot fit the
// line even at the least size, the income runs on to `farthestEnd`.
void layOutSpentAndIncome(QLabel* spent, QLabel* incomeIcon, QLabel* income, QLabel* cycle, int iconX,
                          int lineEnd, int farthestEnd);
// A named image drawn scaled to the frame.
QLabel* imageView(QWidget* parent, const QRect& frame, const QString& imageName);
void setImage(QLabel* view, const QString& imageName);

// A white row with a hairline along its foot, and a button over the whole of
// it (returned) so that a tap anywhere on the row acts.
QAbstractButton* tappableRow(QWidget* parent, const QRect& frame, QWidget** row = nullptr);
QWidget* plainPanel(QWidget* parent, const QColor& color);

// A white row captioned "Amount" on the left, with a borderless bold field
// whose text sits on the right; returns the field.
struct AmountRowLook
{
    QRect row;            // in the parent
    int captionX;         // the caption, 120 points wide, the row's height
    qreal captionPoints;
    QRect field;          // in the row
    qreal fieldPoints;
};
TextField* amountRow(QWidget* parent, const AmountRowLook& look);

// A note on an empty list, over its second and third rows; an empty list
// that draws row lines (EmptyListView) leaves them out for it.
QLabel* emptyListNote(QWidget* emptyList, const QString& text);

// The phone bar of a budget screen: "nav_bar.png", a white bold title, and
// image buttons on the left and the right (none where the name is empty).
// Returns the two buttons' widgets for connecting.
struct BarButtons
{
    QAbstractButton* left = nullptr;
    QAbstractButton* right = nullptr;
};
BarButtons styleBar(ViewController* screen, const QString& title, const QString& leftImage,
                    const QString& rightImage);

// The bar's background, set each time a screen is about to appear (the
// screen may be pushed onto a stack of another look).
void showBarBackground(ViewController* screen);

} // namespace BudgetScreenParts
