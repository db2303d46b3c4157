#pragma once

#include "screens/common/ImageBackedCell.h"

class QLabel;
class QPushButton;

// The tablet's transaction rows of a budget period: the wide one with date,
// account, payee and memo, category and amount, and the narrow one with the
// day and weekday, payee and amount. The owning list fills them, sets the
// background image and colours the amount (grey until then). Every view
// lies in the content view, so the row moves as a whole in edit mode.
class ipad_ExpenseCell : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit ipad_ExpenseCell(const QString& reuseIdentifier = QStringLiteral("transcationCell"));

    QLabel* clearedIcon = nullptr;
    QLabel* cycleImageView = nullptr;
    QLabel* timeLabel = nullptr;
    QLabel* accountLabel = nullptr;
    QLabel* payeeLabel = nullptr;
    QLabel* memoLabel = nullptr;
    QLabel* categoryLabel = nullptr;
    QLabel* spentLabel = nullptr;
    QLabel* runningBalanceLabel = nullptr; // kept for other lists; not shown here
    QPushButton* cellDuplicateBtn = nullptr;
    QPushButton* cellDeleteBtn = nullptr;

    // The payee over the memo, each on its own line; alone, the payee takes
    // the row's height.
    void setPayeeAndMemo(const QString& payee, const QString& memo);

    bool showOther() const { return m_showOther; }
    void setShowOther(bool showOther);

private:
    bool m_showOther = false;
};

class ipad_ExpenseCell_NS : public ImageBackedCell
{
    Q_OBJECT
public:
    explicit ipad_ExpenseCell_NS(const QString& reuseIdentifier = QStringLiteral("transcationCell_NS"));

    QLabel* weekLabel = nullptr;
    QLabel* dayLabel = nullptr;
    QLabel* payeeLabel = nullptr;
    QLabel* spentLabel = nullptr;
};

// Sets a label's text colour whatever its parent's palette says.
void setLabelColor(QLabel* label, const QColor& color);
