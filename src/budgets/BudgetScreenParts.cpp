/*
 * Builds the labels, rows, panels and bar buttons that the budget screens share, in one look. Text
 * labels go through styled, which sets frame, font and colour; label, rangeLabel and figure differ
 * in how they treat text too wide for its box. layOutSpentAndIncome works on labels that already
 * exist and measures their texts, so it has to run after the texts are set and again when they
 * change. The bar takes two calls: styleBar sets the title and buttons, and showBarBackground
 * needs the screen to be inside a navigation controller.
 */
#include "budgets/BudgetScreenParts.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "kit/BarButton.h"
#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/FittedText.h"
#include "kit/FittingLabel.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TextField.h"
#include "kit/ViewController.h"
#include "screens/EmptyListView.h"

namespace BudgetScreenParts {

namespace {

// A date range drawn on one line while it fits there at a readable size, and
// otherwise on two: its start with the "~", then its end, both in the size
// at which the wider of them fits.
class RangeLabel : public FittingLabel
{
public:
    using FittingLabel::FittingLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        static const QString kBreak = QStringLiteral(" ~ ");
        const qsizetype at = text().indexOf(kBreak);
        // The base class paints when there is no separator to break at, or when its fitted text
        // equals the full text, meaning that nothing was cut on one line.
        if (at < 0 || fitted().text == text()) {
            FittingLabel::paintEvent(event);
            return;
        }
        // The first line keeps the "~" but not the space after it: "Mar 1 ~ Mar 31" has the break
        // at 5, so the lines are the first 7 characters, "Mar 1 ~", and those from 8 on, "Mar 31".
        const QStringList lines{text().left(at + kBreak.size() - 1), text().mid(at + kBreak.size())};
        const QRect box = contentsRect();
        const QFontMetrics metrics(font());
        const QString wider = metrics.horizontalAdvance(lines[0]) >= metrics.horizontalAdvance(lines[1]) ? lines[0]
                                                                                                            : lines[1];
        // Fitting the wider line settles one size for both, so the two dates never differ in size.
        // If even the least size is too wide, the elision below cuts the line.
        const QFont fitting = FittedText::fit(font(), wider, box.width(), FittedText::kLeastReadablePixels).font;
        const QFontMetrics lineMetrics(fitting);
        QPainter painter(this);
        painter.setFont(fitting);
        const int lineHeight = lineMetrics.lineSpacing();
        // Centres the pair of lines: a box 40 high with lines of 15 leaves 10, so the first starts
        // 5 below the top.
        int top = box.top() + (box.height() - 2 * lineHeight) / 2;
        for (const QString& line : lines) {
            // Only the horizontal part of the label's alignment is passed on, since the vertical
            // place is already worked out in top.
            style()->drawItemText(&painter, QRect(box.left(), top, box.width(), lineHeight),
                                  int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, palette(),
                                  isEnabled(), FittedText::elided(lineMetrics, line, box.width()), foregroundRole());
            top += lineHeight;
        }
    }
};

// Sets up a label of the screens' look.
QLabel* styled(QLabel* view, const QRect& frame, qreal points, const QColor& color, Qt::Alignment alignment)
{
    view->setGeometry(frame);
    view->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), points));
    view->setAlignment(alignment);
    view->setAttribute(Qt::WA_TranslucentBackground);
    // Its own colour whatever the parent's background role would pick.
    view->setForegroundRole(QPalette::WindowText);
    QPalette palette = view->palette();
    palette.setColor(QPalette::WindowText, color);
    view->setPalette(palette);
    return view;
}

} // namespace

QLabel* label(QWidget* parent, const QRect& frame, qreal points, const QColor& color, Qt::Alignment alignment)
{
    // A name or a memo longer than its box shrinks and then is elided.
    return styled(new FittingLabel(QString(), parent), frame, points, color, alignment);
}

QLabel* rangeLabel(QWidget* parent, const QRect& frame, qreal points, const QColor& color)
{
    return styled(new RangeLabel(QString(), parent), frame, points, color, Qt::AlignLeft | Qt::AlignVCenter);
}

QLabel* figure(QWidget* parent, const QRect& frame, qreal points, const QColor& color, Qt::Alignment alignment)
{
    return FigureText::keepWhole(label(parent, frame, points, color, alignment));
}

// Places the spent figure, the icon, the income and the cycle from left to right on the spent
// label's line. The font serves for measuring only and is not set on the labels, which receive
// geometry; one made by label() then shrinks its text into its width. The spent label's font must
// be sized in pixels, because Qt reports -1 for a font sized in points and the loop would not run.
void layOutSpentAndIncome(QLabel* spent, QLabel* incomeIcon, QLabel* income, QLabel* cycle, int iconX, int lineEnd,
                          int farthestEnd)
{
    constexpr int kIconGap = 4;
    const int top = spent->y();
    const int height = spent->height();
    const int left = spent->x();
    // Everything between the two figures, plus one spare pixel: an icon 10 wide gives 4 + 10 + 4 +
    // 1 = 19.
    const int around = kIconGap + incomeIcon->width() + kIconGap + 1;
    // Keeps the icon from moving left of iconX, so icons line up down a list while the figures are
    // short. With left at 20 and iconX at 100 this is 76, and the icon lands at 20 + 76 + 4 = 100.
    const int leastSpent = iconX - kIconGap - left;
    // The largest size at which both figures fit the line; the least
    // readable one when none does (the cycle then gives way).
    QFont font = spent->font();
    int spentWidth = 0;
    int incomeWidth = 0;
    for (int size = font.pixelSize(); size >= FittedText::kLeastReadablePixels; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        // A short figure still takes the least width; a longer one pushes the icon to the right.
        // Both figures are measured at the same size, so they shrink together.
        spentWidth = std::max(leastSpent, metrics.horizontalAdvance(spent->text()) + 1);
        incomeWidth = metrics.horizontalAdvance(income->text()) + 1;
        if (left + spentWidth + around + incomeWidth <= lineEnd)
            break;
    }
    // At the least size the income may take the row up to its farthest end
    // rather than be cut there.
    incomeWidth = std::min(incomeWidth, std::max(0, farthestEnd - (left + spentWidth + around)));
    spent->setGeometry(left, top, spentWidth, height);
    incomeIcon->move(left + spentWidth + kIconGap, incomeIcon->y());
    // Read after the icon has moved. QRect::right() is the last pixel inside, hence the extra 1:
    // an icon at 100 and 10 wide gives 109 + 1 + 4 = 114.
    const int incomeLeft = incomeIcon->geometry().right() + 1 + kIconGap;
    income->setGeometry(incomeLeft, top, incomeWidth, height);
    income->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The cycle takes the rest of the line after the income.
    const int cycleLeft = incomeLeft + incomeWidth + FigureRow::kGap;
    // When the income reaches past lineEnd the difference is negative, and the cycle gets width 0.
    cycle->setGeometry(cycleLeft, top, std::max(0, lineEnd - cycleLeft), height);
}

QLabel* imageView(QWidget* parent, const QRect& frame, const QString& imageName)
{
    auto* view = new QLabel(parent);
    view->setGeometry(frame);
    view->setScaledContents(true);
    // Lets taps pass through the picture to the row or button it lies on.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    setImage(view, imageName);
    return view;
}

QWidget* plainPanel(QWidget* parent, const QColor& color)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, color);
    panel->setPalette(palette);
    return panel;
}

// The white panel and the button are siblings with the same frame. The caller gets the button as
// the result and, through row, the panel to put labels in; row may be null when it is not needed.
QAbstractButton* tappableRow(QWidget* parent, const QRect& frame, QWidget** row)
{
    QWidget* panel = plainPanel(parent, Palette::surface);
    panel->setGeometry(frame);
    // The line is the panel's last pixel row: at a height of 44 it sits at y 43.
    plainPanel(panel, Palette::hairline)->setGeometry(0, frame.height() - 1, frame.width(), 1);
    auto* button = new ImageButton(parent);
    button->setGeometry(frame);
    // The button has to stay above the panel, so that a tap on whatever the caller later puts in
    // the panel still reaches it.
    button->raise();
    if (row)
        *row = panel;
    return button;
}

TextField* amountRow(QWidget* parent, const AmountRowLook& look)
{
    QWidget* row = plainPanel(parent, Palette::surface);
    row->setGeometry(look.row);
    label(row, QRect(look.captionX, 0, 120, look.row.height()), look.captionPoints, kGreyText)
        ->setText(QStringLiteral("Amount"));
    auto* field = new TextField(row);
    // The field is a child of the row, so look.field counts from the row's corner, while look.row
    // counts from the parent's.
    field->setGeometry(look.field);
    field->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), look.fieldPoints));
    field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setBorderStyle(TextField::BorderStyle::None);
    return field;
}

QLabel* emptyListNote(QWidget* emptyList, const QString& text)
{
    // The note stands alone on the white page, among no row lines.
    if (auto* lines = qobject_cast<EmptyListView*>(emptyList))
        lines->setShowsRowLines(false);
    constexpr int row = EmptyListView::rowHeight;
    // Starts one pixel below the first row and ends with the third: were rowHeight 50, the note
    // would run from y 51 for 99 pixels, up to 150.
    QLabel* note = label(emptyList, QRect(20, row + 1, 280, 2 * row - 1), 14, kLightText, Qt::AlignCenter);
    note->setWordWrap(true);
    note->setText(text);
    return note;
}

void setImage(QLabel* view, const QString& imageName)
{
    view->setPixmap(Images::named(imageName));
}

BarButtons styleBar(ViewController* screen, const QString& title, const QString& leftImage, const QString& rightImage)
{
    screen->setTitle(title);
    BarButtons buttons;
    // An empty image name leaves that side of the bar untouched; the history screen passes one for
    // the right side.
    if (!leftImage.isEmpty()) {
        buttons.left = BarButton::withImage(leftImage);
        screen->navigationItem()->setLeftBarButton(buttons.left);
    }
    if (!rightImage.isEmpty()) {
        buttons.right = BarButton::withImage(rightImage);
        screen->navigationItem()->setRightBarButton(buttons.right);
    }
    return buttons;
}

void showBarBackground(ViewController* screen)
{
    // Outside a navigation controller there is no bar and the call does nothing, so call it once
    // the screen is in one, as the history screen does in viewWillAppear.
    if (NavigationController* navigation = screen->navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
}

} // namespace BudgetScreenParts
