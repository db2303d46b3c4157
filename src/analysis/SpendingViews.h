#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

#include "services/Money.h"
#include "services/SpendingSlice.h"
#include "widgets/PiChartViewItem.h"

class ExpenseCell;
class ImageButton;
class PhoneShell;
class QLabel;
class QObject;
class QVBoxLayout;
class QWidget;
class TableView;
class Transaction;
class ViewController;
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

// A white page whose parts stack from the top without gaps.
QVBoxLayout* stackedPage(QWidget* page);
// A list of rows `rowHeight` high below the page's other parts, filling the rest.
TableView* addList(QVBoxLayout* page, int rowHeight);

// The phone's own tab bar over the screen, the kit's bar hidden under it.
void showShellTabBar(ViewController& screen, PhoneShell* phone);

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
    // The head of a chart page, `height` points high: the buttons on their
    // dark band.
    QWidget* buildHeader(int height);
    // A tap on a button calls `change` with its tag.
    void onTap(QObject* receiver, const std::function<void(int tag)>& change);
    // Shows the kind of `tag` when `isShowExpenseData` says another is shown;
    // answers whether it changed.
    bool choose(int tag, bool& isShowExpenseData);
    // Selects and highlights the kind shown.
    void showKind(bool expenses);
    void setAmounts(const ZVNormalClass& zvnc, Money expense, Money income);
    void setEnabled(bool enabled);
};

// A transaction row of the phone's lists: category or "From > To", the
// signed amount in its colour, payee or memo, the date, the recurring mark,
// alternating backgrounds.
void fillTransactionRow(ExpenseCell* cell, const Transaction* transaction, int row, const ZVNormalClass& zvnc);
// That row, reused from `table` under `identifier` or made.
ExpenseCell* transactionCell(TableView* table, const QString& identifier, const Transaction* transaction, int row,
                             const ZVNormalClass& zvnc);

} // namespace SpendingViews
