#pragma once

#include <QList>

#include "kit/IndexPath.h"
#include "kit/TableViewRowAction.h"
#include "screens/common/ImageBackedCell.h"

class ClearCusBtn;
class QLabel;
class TableView;

// A list of transactions that offers Duplicate and Delete behind a swiped
// row: the account register and the overview of the day. The register also
// shows the two first-use guides (swipe a row; tap beside the buttons).
class ExpenseCellOwner
{
public:
    virtual void cellDuplicateBtnPressed(int row) = 0;
    virtual void cellDeleteBtnPressed(int row) = 0;

    virtual bool showsGuides() const { return false; }
    virtual void setSwipeGuideShown(bool shown) { Q_UNUSED(shown) }
    virtual void setTapGuideShown(bool shown) { Q_UNUSED(shown) }

protected:
    ~ExpenseCellOwner() = default;
};

// The transaction row of the phone's lists. The owning list fills the texts,
// images (the background with setBackgroundImage) and colours; the row lays them out (with or without the reconcile
// mark and its cleared toggle). Its swipe buttons are the table's: an owner
// answers the table's editActionsForRowAtIndexPath with swipeActions().
class ExpenseCell : public ImageBackedCell
{
    Q_OBJECT
public:
    // The user-defaults keys of the two guides.
    static const QString kSwipeGuideKey; // "atvc_swipfirsttoBeTransactionView"
    static const QString kTapGuideKey;   // "atvc_tapOverViewDefault"

    explicit ExpenseCell(const QString& reuseIdentifier = QStringLiteral("ExpenseCell"), QWidget* parent = nullptr);

    QLabel* nameLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* timeLabel = nullptr;
    QLabel* cycleImageView = nullptr;
    QLabel* clearedImg = nullptr;
    ClearCusBtn* clearBtn = nullptr;

    // The reconcile layout: the cleared mark on the left and the two text
    // lines moved right to make room for it. The lines take the room their
    // figures leave, so the amount, the date and whether the repeat mark
    // shows are set first, the name and the memo after.
    void setStringPostionByStatus(bool reconciling);

    // The Duplicate and Delete buttons of a swiped row of an owner's list; no
    // owner, no buttons. A swipe retires the swipe guide; the first reveal
    // ever shows the tap guide once.
    static QList<TableViewRowAction> swipeActions(ExpenseCellOwner* owner, IndexPath indexPath);
    // The row whose buttons are out, -1 for none: the table's, so every row
    // of one list shares it.
    static int swipCellIndex(const TableView* table);
};
