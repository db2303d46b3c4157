#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "kit/Palette.h"

class QLabel;
class QWidget;

// The images of the account screens, painted in the shells' flat style and
// registered with the kit's named images: the bar buttons, the rows'
// backgrounds, the sign buttons, the big buttons under the lists and the
// icons of the account types.
class AccountsArt
{
public:
    // Registers every image; later calls do nothing.
    static void registerImages();

    // The screens' labels: HelveticaNeue in points, coloured, on a clear
    // background. Colours go in a style sheet: rows keep them when a table
    // takes them in.
    static QFont bold(qreal points);
    static QFont regular(qreal points);
    static QLabel* label(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
                         Qt::Alignment alignment = Qt::AlignLeft);
    // The same for a money figure, which shows whole (FigureText::keepWhole).
    static QLabel* figure(QWidget* parent, const QRect& frame, const QFont& font, const QColor& color,
                          Qt::Alignment alignment = Qt::AlignLeft);
    static void setTextColor(QLabel* label, const QColor& color);
    // Shortened with "…" when it does not fit the label's width.
    static void setElidedText(QLabel* label, const QString& text);
    // A navigation bar's title: white, bold 16, centred.
    static QLabel* titleLabel(const QString& text, int width);
    static void fillBackground(QWidget* widget, const QColor& color);

    // Text colours of the lists.
    static inline const QColor kNameText = Palette::headerTitle;
    static inline const QColor kDimText = Palette::secondaryTextLight;
    static inline const QColor kIncome = Palette::income;
    static inline const QColor kExpense = Palette::expense;
    static inline const QColor kPanelText = Palette::textOnDark;
    // The same figures on the dark headers and panels.
    static inline const QColor kIncomeOnDark = Palette::incomeOnDark;
    static inline const QColor kExpenseOnDark = Palette::negativeOnDark;
    // The search results' rows, and the list under them: one dark surface.
    static inline const QColor kSearchRow = Palette::searchRow;
};
