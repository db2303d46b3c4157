/*
 * Shows one budget period as a coloured panel with captions, figures and a progress bar. The
 * constructor places the views once; fill() then writes a period's values, picks the art and sizes
 * the bar, while empty() resets the texts and hides the panel. The panel can go back and forth
 * between the two, since fill() shows it again.
 */
#include "budgets/ipad_BudgetHistoryPanel.h"

#include <QLabel>

#include "budgets/BudgetScreenParts.h"
#include "kit/ImageButton.h"
#include "kit/Palette.h"
#include "services/BudgetAvailable.h"
#include "services/BudgetHistoryCount.h"
#include "services/BudgetProgressBar.h"
#include "services/ZVNormalClass.h"

using namespace BudgetScreenParts;

namespace {

const QColor kWhite = Palette::textOnColour;
const QColor kSoftWhite = Palette::softTextOnDark;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The current period, 0, is green in any place. Otherwise the grey depends on the place: on the
// left a past period gets gray2 and a future one gray, on the right it is the other way round, and
// the middle takes gray2 for both.
QString artFor(ipad_BudgetHistoryPanel::Place place, int dateType)
{
    using Place = ipad_BudgetHistoryPanel::Place;
    if (dateType == 0)
        return QStringLiteral("ipad_btn_green_178_148.png");
    const bool past = dateType < 0;
    if (place == Place::Left)
        return past ? QStringLiteral("ipad_btn_gray2_178_148.png") : QStringLiteral("ipad_btn_gray_178_148.png");
    if (place == Place::Right)
        return past ? QStringLiteral("ipad_btn_gray_178_148.png") : QStringLiteral("ipad_btn_gray2_178_148.png");
    return QStringLiteral("ipad_btn_gray2_178_148.png");
}

} // namespace

ipad_BudgetHistoryPanel::ipad_BudgetHistoryPanel(Place place, QWidget* parent)
    : QWidget(parent)
    , m_place(place)
{
    resize(175, 151);
    // Starts with the art of a past period, which stays until the first fill().
    background = imageView(this, QRect(0, 0, 175, 151), artFor(place, -1));
    date = rangeLabel(this, QRect(8, 4, 134, 28), 11, kWhite);
    detailBtn = new ImageButton(this);
    detailBtn->setImage(QStringLiteral("detailDisclosureBtn_pad.png"));
    detailBtn->setGeometry(143, 6, 24, 24);
    const QStringList captions = {QStringLiteral("Budget"), QStringLiteral("Rollover"), QStringLiteral("Spent")};
    // Must keep the order of the captions, as the loop pairs them by index: i = 1 puts "Rollover"
    // and rolloverAmount on the line at y 52.
    QLabel** values[] = {&totalAmount, &rolloverAmount, &usedAmount};
    for (int i = 0; i < 3; ++i) {
        label(this, QRect(10, 32 + i * 20, 70, 20), 12, kSoftWhite)->setText(captions[i]);
        *values[i] = figure(this, QRect(70, 32 + i * 20, 95, 20), 12, kWhite, kRight);
    }
    imageView(this, QRect(14, 98, 147, 9), QString::fromLatin1(BudgetProgressBar::kTrackImage));
    // Made before topbar so that the spent piece lies over it. It keeps its full 145 points, one
    // in from each end of the 147 wide track; only its picture changes.
    bottombar = imageView(this, QRect(15, 99, kBarWidth, 7), QString::fromLatin1(BudgetProgressBar::kLeftImage));
    topbar = imageView(this, QRect(15, 99, 0, 7), QString::fromLatin1(BudgetProgressBar::kSpentImage));
    // The caption sits over the figure: beside it, a figure in the millions
    // would leave too little width to read.
    label(this, QRect(10, 110, 155, 16), 12, kSoftWhite)->setText(QStringLiteral("Available"));
    avaliableAmount = figure(this, QRect(10, 126, 155, 22), 16, kWhite, kRight);
}

void ipad_BudgetHistoryPanel::fill(const BudgetHistoryCount& entry, const ZVNormalClass& zvnc)
{
    date->setText(entry.dateString);
    totalAmount->setText(zvnc.formatterString(entry.totalAmount));
    rolloverAmount->setText(zvnc.formatterString(entry.rolloverAmount));
    avaliableAmount->setText(zvnc.formatterString(entry.availableAmount));
    usedAmount->setText(zvnc.formatterString(entry.usedAmount));
    show();
    setImage(background, artFor(m_place, entry.dateType));
    // The bar is measured against the amount together with the period's rollover and income, not
    // the amount alone.
    const Money base = BudgetAvailable::base(entry.totalAmount, entry.rolloverAmount, entry.incomeAmount);
    const BudgetProgressBar::Pieces pieces = BudgetProgressBar::piecesFor(base, entry.usedAmount, kBarWidth);
    QRect front = topbar->geometry();
    // The fraction is cut off, so a spent piece narrower than one point becomes 0 wide and is
    // hidden.
    front.setWidth(int(pieces.frontWidth));
    topbar->setGeometry(front);
    topbar->setVisible(front.width() > 0);
    if (front.width() > 0)
        setImage(topbar, QString::fromLatin1(BudgetProgressBar::kSpentImage));
    setImage(bottombar, pieces.backImage);
}

void ipad_BudgetHistoryPanel::empty(const ZVNormalClass& zvnc)
{
    date->setText(QStringLiteral("N/A"));
    // Formatted like any other amount, so the zeros follow the same money format as real figures.
    const QString zero = zvnc.formatterString(Money());
    for (QLabel* amount : {totalAmount, rolloverAmount, usedAmount, avaliableAmount})
        amount->setText(zero);
    hide();
}
