#pragma once

#include <QWidget>

class ImageButton;
class QLabel;
class ZVNormalClass;
struct BudgetHistoryCount;

// One of the three period panels of the tablet's old-style budgets: the
// period's dates, its amount, rollover, spending and what is left, a bar and
// a detail button. Past, current and future periods take different art.
class ipad_BudgetHistoryPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Place { Left, Middle, Right };
    static constexpr int kBarWidth = 145;

    ipad_BudgetHistoryPanel(Place place, QWidget* parent);

    void fill(const BudgetHistoryCount& entry, const ZVNormalClass& zvnc);
    // "N/A" and zero amounts, hidden; the bar and art keep what they showed.
    void empty(const ZVNormalClass& zvnc);

    QLabel* background = nullptr;
    QLabel* date = nullptr;
    QLabel* totalAmount = nullptr;
    QLabel* rolloverAmount = nullptr;
    QLabel* usedAmount = nullptr;
    QLabel* avaliableAmount = nullptr;
    QLabel* topbar = nullptr;
    QLabel* bottombar = nullptr;
    ImageButton* detailBtn = nullptr;

private:
    Place m_place;
};
