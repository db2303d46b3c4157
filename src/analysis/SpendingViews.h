#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include "services/Money.h"
#include "services/SpendingSlice.h"
#include "widgets/PiChartViewItem.h"

class ExpenseCell;
class ImageButton;
class QLabel;
class QWidget;
class Transaction;
class ZVNormalClass;

// What the phone's spending tab and its drill-down share: their images, the
// expense and income buttons, the pie's slices and the transaction rows.
namespace SpendingViews {

void registerImages();
// The name of a dark button plate of that size, drawn on first use.
QString plateImage(const QSize& size, bool selected);

QColor colorOf(const RgbColor& color);
void paintSwatch(QWidget* swatch, const RgbColor& color);
QList<PiChartViewItem> pieItems(const QList<SpendingSlice>& slices);

// The two kind buttons, each with its title over its upper half and its
// amount below.
struct KindButtons
{
    ImageButton* expModuleBtn = nullptr; // tag 0
    ImageButton* incModuleBtn = nullptr; // tag 1
    QLabel* expbtnTitleString = nullptr;
    QLabel* expbtnAmountString = nullptr;
    QLabel* incbtnTitleString = nullptr;
    QLabel* incbtnAmountString = nullptr;

    void build(QWidget* parent, int y);
    // Selects and highlights the kind shown.
    void showKind(bool expenses);
    void setAmounts(const ZVNormalClass& zvnc, Money expense, Money income);
    void setEnabled(bool enabled);
};

// A transaction row of the phone's lists: category or "From > To", the
// signed amount in its colour, payee or memo, the date, the recurring mark,
// alternating backgrounds.
void fillTransactionRow(ExpenseCell* cell, const Transaction* transaction, int row, const ZVNormalClass& zvnc);

} // namespace SpendingViews
