/*
 * Builds the tablet's two kinds of budget row and lays out their bars. A shared base draws the
 * row's art, or a plain fill where there is none, and the derived rows place labels, icons and bar
 * pieces over it at fixed coordinates. Callers fill a row through its public labels and setters. A
 * bar is not painted: its labels are resized and given other pictures. Whatever a setter leaves
 * alone stays from the row's last use, which matters when a cell is recycled.
 */
#include "budgets/ipad_BudgetCells.h"

#include <QLabel>
#include <QPainter>

#include "budgets/BudgetScreenParts.h"
#include "kit/FigureRow.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/common/ipad_ExpenseCell.h"

using namespace BudgetScreenParts;

namespace {

const QColor kName = Palette::textOnDark;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// With Colour::Unchanged the frame and visibility still apply, but the label keeps the picture it
// had. A piece that has never been given a colour therefore shows no picture.
void setPiece(QLabel* view, const BudgetSegmentedBar::Part& part, BudgetSegmentedBar::Image image)
{
    view->setGeometry(part.frame.toRect());
    view->setVisible(part.frame.width() > 0);
    if (part.colour != BudgetSegmentedBar::Colour::Unchanged)
        setImage(view, BudgetSegmentedBar::imageName(part.colour, image));
}

} // namespace

void applySegmentedBar(const BudgetSegmentedBar::Layout& layout, QLabel* leftCap, QLabel* leftPiece,
                       QLabel* rightPiece, QLabel* rightCap)
{
    using BudgetSegmentedBar::Image;
    setPiece(leftCap, layout.leftCap, Image::LeftCap);
    // Both middle pieces use the same square kind of picture and can differ by colour alone; the
    // caps have rounded ones of their own.
    setPiece(leftPiece, layout.leftPiece, Image::Piece);
    setPiece(rightPiece, layout.rightPiece, Image::Piece);
    setPiece(rightCap, layout.rightCap, Image::RightCap);
}

// --- ipad_BudgetRowBase

ipad_BudgetRowBase::ipad_BudgetRowBase(const QString& reuseIdentifier)
    : TableViewCell(CellStyle::Default, reuseIdentifier)
{
    setBackgroundColor(Qt::transparent);
}

void ipad_BudgetRowBase::setBackgroundArt(const QString& normal, const QString& selected)
{
    // An empty name becomes a null pixmap, which drawContent() and hasBackgroundArt() read as no
    // art.
    m_normal = normal.isEmpty() ? QPixmap() : Images::named(normal);
    m_selected = selected.isEmpty() ? QPixmap() : Images::named(selected);
    update();
}

void ipad_BudgetRowBase::setChosenFill(const QColor& fill)
{
    m_chosenFill = fill;
    // The table's grey selection is switched off while the row fills itself, or the two would
    // compete; an invalid colour brings it back.
    setSelectionStyle(fill.isValid() ? SelectionStyle::None : SelectionStyle::Gray);
    update();
}

// A selected row without selected art falls back to the normal art, and the plain fill is used
// only where normal art is missing. The pixmap is stretched to the row's rectangle, so a row of
// another size distorts it.
void ipad_BudgetRowBase::drawContent(QPainter& painter, const QRect&)
{
    if (isSelected() && m_chosenFill.isValid() && m_normal.isNull())
        painter.fillRect(rect(), m_chosenFill);
    const QPixmap& art = isSelected() && !m_selected.isNull() ? m_selected : m_normal;
    if (!art.isNull())
        painter.drawPixmap(rect(), art);
}

// --- ipad_BudgetCell

ipad_BudgetCell::ipad_BudgetCell(const QString& reuseIdentifier, bool isVModule)
    : ipad_BudgetRowBase(reuseIdentifier)
{
    QWidget* content = contentView();
    // The icon and name sit on the content view and move with it; the figures, bar and marks are
    // children of the row.
    headImageViewb = imageView(content, QRect(4, 5, 32, 32), QString());
    nameLabel = label(content, QRect(40, 8, 130, 26), 14, kName);
    // Set before the figures are made, since they take their colours from it. The order is
    // available, overspent, spent, income. The first two are equal here, so an amount below zero
    // looks no different until setFigureTones() sets them apart.
    m_tones = {kName, kName, Palette::expenseOnDark, Palette::incomeOnDark};
    spentLabel = figure(this, QRect(54, 43, 100, 26), 12, m_tones.spent);
    incomeLabel = figure(this, QRect(129, 43, 67, 26), 12, m_tones.income);
    avaLabel = figure(this, QRect(125, 8, 120, 26), 14, m_tones.available, kRight);
    cycleLabel = label(this, QRect(125, 43, 120, 26), 12, Palette::budgetCycleText, kRight);
    imageView(this, QRect(40, 35, 205, 9), QStringLiteral("budget_pecbar_pad.png"));
    // Siblings made later lie on top: the track, then the back piece at full width, then the front
    // piece that covers part of it. The back piece's 203 points leave one free at each end of the
    // 205 wide track.
    rightbg = imageView(this, QRect(41, 36, kBarWidth, 5), QStringLiteral("budget_green_bar.png"));
    leftbg = imageView(this, QRect(41, 36, 0, 5), QStringLiteral("budget_blue_bar.png"));
    spentImage = imageView(this, QRect(38, 49, 12, 12), QStringLiteral("icon_expense.png"));
    incomeImage = imageView(this, QRect(112, 49, 12, 12), QStringLiteral("icon_income.png"));
    FigureRow::keep(avaLabel, {nameLabel});
    FigureRow::keep(incomeLabel, {cycleLabel});
    if (!isVModule)
        setBackgroundArt(QStringLiteral("cell_270_80.png"), QStringLiteral("cell_270_80_sel.png"));
}

void ipad_BudgetCell::setBar(double width, const QString& frontImage, const QString& backImage)
{
    // Cuts the fraction off: 101.7 becomes 101, and a width below 1 becomes 0, which hides the
    // front piece.
    const int w = int(width);
    leftbg->setGeometry(w == 0 ? 46 : 41, 36, w, 5);
    leftbg->setVisible(w > 0);
    if (!frontImage.isEmpty())
        BudgetScreenParts::setImage(leftbg, frontImage);
    BudgetScreenParts::setImage(rightbg, backImage);
}

// Recolours spent and income at once. The available figure's colour depends on its sign, so it
// changes only with the next showAvailable(); call this one first.
void ipad_BudgetCell::setFigureTones(const FigureTones& tones)
{
    m_tones = tones;
    setLabelColor(spentLabel, tones.spent);
    setLabelColor(incomeLabel, tones.income);
}

void ipad_BudgetCell::showAvailable(const QString& text, bool belowZero)
{
    avaLabel->setText(text);
    setLabelColor(avaLabel, belowZero ? m_tones.overspent : m_tones.available);
}

void ipad_BudgetCell::layOutFigures()
{
    // The row is 270 wide: the income may run on to a few points before its end.
    BudgetScreenParts::layOutSpentAndIncome(spentLabel, incomeImage, incomeLabel, cycleLabel, 112, 245, 265);
}

// --- ipad_BudgetCell_New

ipad_BudgetCell_New::ipad_BudgetCell_New(const QString& reuseIdentifier)
    : ipad_BudgetRowBase(reuseIdentifier)
{
    QWidget* content = contentView();
    imageView(content, QRect(20, 10, 40, 40), QStringLiteral("icon_bg_40.png"));
    headImageViewb = imageView(content, QRect(24, 14, 32, 32), QString());
    // The name runs to the available figure's far end: the figure, laid out
    // first, leaves it all but the drawn figure and a gap.
    nameLabel = label(content, QRect(85, 8, 485, 26), 14, kName);
    spentLabel = figure(this, QRect(350, 30, 220, 24), 12, Palette::secondaryTextTablet, kRight);
    avaLabel = figure(this, QRect(350, 8, 220, 26), 14, kName, kRight);
    FigureRow::keep(avaLabel, {nameLabel});
    // QRect::right() is x + width - 1, here 464, hence the + 1 below. The margin comes to 464 + 1
    // + 4 - 350 = 119, which leaves the figure 101 of its box's 220 points.
    const QLabel* track = imageView(this, QRect(80, 35, 385, 17), QStringLiteral("budget_bar_bg_385_17.png"));
    // The available figure's box reaches back over the bar's end, on the
    // bar's own line: the figure stands clear of the bar, a few points after
    // its end, and a long one is drawn smaller rather than under the bar.
    spentLabel->setContentsMargins(track->geometry().right() + 1 + 4 - spentLabel->x(), 0, 0, 0);
    // The four bar views start without frame or picture and get both from setBar(). Being made
    // after the track, they lie over it.
    leftArc = imageView(this, QRect(), QString());
    rightArc = imageView(this, QRect(), QString());
    rightbg = imageView(this, QRect(), QString());
    leftbg = imageView(this, QRect(), QString());
    editbutton = new ImageButton(this);
    editbutton->setImage(QStringLiteral("detailDisclosureBtn_pad.png"));
    // Has to come last, because it places the edit button and would otherwise use a null pointer.
    setIsV(false);
}

void ipad_BudgetCell_New::setIsV(bool portrait)
{
    m_isV = portrait;
    if (portrait)
        setBackgroundArt(QStringLiteral("budget_cell_713_60.png"), QStringLiteral("budget_cell_sel_713_60.png"));
    else
        setBackgroundArt(QStringLiteral("ipad_cell_left_650_60.png"), QStringLiteral("ipad_cell_left_sel_650_60.png"));
    editbutton->setGeometry(portrait ? 630 : 600, 14, 32, 32);
}

void ipad_BudgetCell_New::setBar(const BudgetSegmentedBar::Layout& layout)
{
    applySegmentedBar(layout, leftArc, leftbg, rightbg, rightArc);
}

void ipad_BudgetCell_New::resizeEvent(QResizeEvent* event)
{
    ipad_BudgetRowBase::resizeEvent(event);
    // Puts the button back after the base class has handled the new size. The numbers repeat those
    // in setIsV(), so change them together.
    editbutton->setGeometry(m_isV ? 630 : 600, 14, 32, 32);
}
