#pragma once

#include <QPixmap>
#include <QWidget>

#include "services/BudgetProgressBar.h"

// A budget's progress bar: the track, and over it the back piece as wide as
// the track and the front piece as wide as the share it shows, both scaled to
// fill. A front piece without an image keeps the one it had.
class BudgetBarView : public QWidget
{
    Q_OBJECT
public:
    explicit BudgetBarView(QWidget* parent = nullptr);

    void setPieces(const BudgetProgressBar::Pieces& pieces);
    const BudgetProgressBar::Pieces& pieces() const { return m_pieces; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BudgetProgressBar::Pieces m_pieces;
    QPixmap m_front;
    QPixmap m_back;
};
