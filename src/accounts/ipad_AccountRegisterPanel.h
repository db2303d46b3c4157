#pragma once

#include <QObject>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/common/ExpenseCell.h"

class AccountModuleState;
class Accounts;
class ImageButton;
class QLabel;
class QWidget;
class Session;
class TableView;
class ZVNormalClass;

// The Accounts module's register: the chosen row's transactions with their
// running balance, the column heads, the kind and cleared filters, the add
// button, the sums under the rows and the "Start Balance" row that ends one
// account's register. It draws the module's state and tells the module what
// the user asked of a row.
class ipad_AccountRegisterPanel : public QObject,
                                  public TableViewDataSource,
                                  public TableViewDelegate,
                                  public ExpenseCellOwner
{
    Q_OBJECT
public:
    ipad_AccountRegisterPanel(const AccountModuleState& state, const Session& session, QObject* parent = nullptr);

    // The widgets, made into the module's view in its stacking order: the
    // white ground first, the rest after the range button.
    void buildGround(QWidget* root);
    void build(QWidget* root);

    void layOut(bool portrait);
    // The filters stay hidden without accounts.
    void showControls(bool rows);
    // The sums, the count and the empty state.
    void showFigures();
    // The filters' pictures by the state's choice.
    void showFilters();
    // Scrolls to the first or the last row by the settings' order ("ASC"
    // shows the newest last).
    void scrollBySortType(const QString& order);
    void scrollToLastRow();
    // The row showing its swipe buttons, -1 for none.
    int swipCellIndex() const;

    TableView* rightTableView = nullptr;
    ImageButton* transcationTypeBtn = nullptr;
    ImageButton* clearBtn = nullptr;
    ImageButton* addNewTranscationBtn = nullptr;
    QLabel* totalExpenseLabel = nullptr;
    QLabel* totalIncomeLabel = nullptr;
    QLabel* totalCleared = nullptr;
    QLabel* totalUnCleared = nullptr;
    QLabel* transcationCount = nullptr;
    QWidget* noRecordViewRight = nullptr;
    QWidget* titlePanelWithAccount = nullptr;
    QWidget* titlePanelNoAccount = nullptr;
    QWidget* rightAmountView = nullptr;
    QWidget* rightViewBG = nullptr;
    QWidget* rightLineViewBG = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return true; }
    QList<TableViewRowAction> editActionsForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    int heightForFooterInSection(TableView* tableView, int section) override;
    QWidget* viewForFooterInSection(TableView* tableView, int section) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    // ExpenseCellOwner: the swipe buttons.
    void cellDuplicateBtnPressed(int row) override { emit duplicateAsked(row); }
    void cellDeleteBtnPressed(int row) override { emit deleteAsked(row); }

signals:
    void transactionChosen(int row);
    void clearedToggled(int row);
    void duplicateAsked(int row);
    void deleteAsked(int row);
    void startBalanceTapped();
    void addTransactionAsked();
    void kindFilterTapped();
    void clearedFilterTapped();

private:
    void configureTransactionCell(TableViewCell* cell, int row);
    // The account whose "Start Balance" row ends the table: the shown
    // account while the register has rows.
    const Accounts* startBalanceAccount() const;

    const AccountModuleState& m_state;
    const ZVNormalClass& zvnc() const;

    const Session& m_session;
};
