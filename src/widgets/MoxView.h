#pragma once

#include <QList>
#include <QWidget>

#include "kit/DelegatePointer.h"
#include "services/MoxDate.h"

class BillItemClass;
class MoxGridView;
class MoxLogic;
class MoxViewDelegate;
class Transaction;
class ZVNormalClass;

// The month calendar: a row of weekday names (from the model's first
// weekday) over the grid of day tiles. The owner moves the model, tells the
// calendar to slide or jump to it, and marks the shown month with the day
// sums of its transactions or with the states of its bills. Phone sizes: tiles
// 46 x 72 under a 22-point header; tablet (isIpadShow): 86 x 72 under 30.
class MoxView : public QWidget
{
    Q_OBJECT
public:
    MoxView(const QRect& frame, MoxViewDelegate* delegate, MoxLogic& logic, bool withShowModule,
            const ZVNormalClass* zvnc, QWidget* parent = nullptr);

    static QSize tileSize(bool isIpadShow);
    static int headerHeight(bool isIpadShow) { return isIpadShow ? 30 : 22; }

    MoxGridView* gridView() const { return m_grid; }
    MoxLogic& logic() const { return m_logic; }
    bool isIpadShow() const { return m_isIpadShow; }
    // The selected day; no day when none is selected.
    MoxDate selectedDate() const;

    void slideDown();
    void slideUp();
    void jumpToSelectedMonth();
    void selectTodayIfVisible();
    bool isSliding() const;

    // Transaction mode: each day's expense and income sums (split parts count,
    // not their parent); the list's order does not matter.
    void paidmarkTilesForDates(const QList<Transaction*>& transactions);
    // Bill mode: the states of the occurrences due each day.
    void paidmarkTilesForDates(const QList<BillItemClass>& unpaid, const QList<BillItemClass>& paid,
                               const QDateTime& now);

    // Passed on to the delegate when no slide runs.
    void showPreviousMonth();
    void showFollowingMonth();

private:
    void buildHeader(int height);

    DelegatePointer<MoxViewDelegate> m_delegate;
    MoxLogic& m_logic;
    bool m_isIpadShow;
    QWidget* m_content = nullptr;
    MoxGridView* m_grid = nullptr;
};
