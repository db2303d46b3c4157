#pragma once

#include <QObject>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

class BudgetModuleState;
class ClearCusBtn;
class QLabel;
class QPushButton;
class QWidget;
class Session;
class TableView;
class ipad_BudgetHistoryPanel;
class ipad_ExpenseCell;

// The old style's right side of the Budgets module: the chosen budget's
// name, cycle and rollover, its periods before, at and after the one shown
// in three panels with their paging and detail buttons, and the shown
// period's transactions and transfers. It draws the module's state and tells
// the module what the user asked of it.
class ipad_BudgetPeriodPanel : public QObject, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_BudgetPeriodPanel(const BudgetModuleState& state, const Session& session, QObject* parent = nullptr);

    // RightHistoryView and its parts; the empty note over the module.
    void build(QWidget* root);

    // The cycle and rollover line of the chosen budget.
    void showCaptions();
    // The name and the empty note for the shown period's rows.
    void showPeriodRows();
    // The three panels and their paging buttons; none without periods.
    void showHistory();
    void showPanels();
    void reload();
    // The empty note's place: right of the list, or alone in portrait.
    void placeEmptyNote(bool portrait);
    // RightHistoryView shows in portrait, where it carries the strip that
    // adds and lists budgets, and in landscape while there is a budget to
    // show in it.
    void showHistoryView(bool landscape);
    void layOut(bool landscape, bool newStyle);

    QWidget* RightHistoryView = nullptr;
    QWidget* rightViewBG_Old = nullptr;
    QWidget* RightTitleView = nullptr;
    QLabel* budgetNameString = nullptr;
    QLabel* cycleTypeAndAmount = nullptr;
    QLabel* rolloverType = nullptr;
    QLabel* titleStringLabel = nullptr;
    QPushButton* addNewTranscationBtn = nullptr;
    QPushButton* historyLeftBtn = nullptr;
    QPushButton* historyRightBtn = nullptr;
    ipad_BudgetHistoryPanel* subRightView1 = nullptr;
    ipad_BudgetHistoryPanel* subRightView2 = nullptr;
    ipad_BudgetHistoryPanel* subRightView3 = nullptr;
    TableView* rightTableView = nullptr;
    QWidget* noRecordViewRight = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return true; }
    bool shouldIndentWhileEditingRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

signals:
    void rowChosen(int row);
    void deleteRowAsked(int row);
    void clearedToggled(ClearCusBtn* toggle);
    void addTransactionAsked();
    void pagedBack();
    void pagedForward();
    // The detail button of the panel `step` periods from the middle one.
    void periodDetailAsked(int step);

private:
    void configureTranscationCell(ipad_ExpenseCell* cell, int row);

    const BudgetModuleState& m_state;
    const Session& m_session;
};
