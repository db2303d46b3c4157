/*
 * Paints a progress bar in three layers: the track, a back piece over the full width, and a front
 * piece as wide as the progress. setPieces looks up the pixmaps and schedules the repaint.
 */
#include "budgets/BudgetBarView.h"

#include <QPainter>

#include "kit/Images.h"

BudgetBarView::BudgetBarView(QWidget* parent)
    : QWidget(parent)
{
    // Clicks pass through to whatever lies beneath the bar.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BudgetBarView::setPieces(const BudgetProgressBar::Pieces& pieces)
{
    // An empty name keeps the previous front pixmap; the new width then decides whether it is
    // drawn.
    if (!pieces.frontImage.isEmpty())
        m_front = Images::named(pieces.frontImage);
    m_back = Images::named(pieces.backImage);
    m_pieces = pieces;
    update();
}

void BudgetBarView::paintEvent(QPaintEvent*)
{
    using namespace BudgetProgressBar;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(0, 0, width(), kTrackHeight), Images::named(QString::fromLatin1(kTrackImage)));
    if (!m_back.isNull())
        p.drawPixmap(QRect(0, 0, width(), kPieceHeight), m_back);
    // The whole front image is squeezed into the front width, not cropped. A width of 0 or less
    // draws none.
    if (!m_front.isNull() && m_pieces.frontWidth > 0)
        p.drawPixmap(QRectF(0, 0, m_pieces.frontWidth, kPieceHeight), m_front, m_front.rect());
}
