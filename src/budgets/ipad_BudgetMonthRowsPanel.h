#pragma once

#include <QObject>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

class BudgetModuleState;
class QLabel;
class QPushButton;
class QWidget;
class Session;
class TableView;
class ZVNormalClass;
class ipad_ExpenseCell_NS;

// The new style's right column of the Budgets module (landscape only): the
// chosen budget's name, its add button and its transactions and transfers of
// the month. It draws the module's state and tells the module what the user
// asked of it.
class ipad_BudgetMonthRowsPanel : public QObject, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_BudgetMonthRowsPanel(const BudgetModuleState& state, const Session& session, QObject* parent = nullptr);

    void build(QWidget* root);

    // The name and the empty note (not in portrait, where the rows open in
    // a popover).
    void showRows(bool portrait);
    void reload();
    void layOut(bool landscape, bool newStyle);

    // A row's cell, for this list and the chosen budget's popover.
    static void configureNewStyleTranscationCell(ipad_ExpenseCell_NS* cell, const BudgetModuleState& state,
                                                 const ZVNormalClass& zvnc, int row);

    QWidget* rightPartImage = nullptr;
    QLabel* budgetNameString_NS = nullptr;
    QPushButton* addNewTranscationBtn_NS = nullptr;
    TableView* rightTableView_New = nullptr;
    QWidget* noRecordViewRight_NS = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool shouldIndentWhileEditingRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

signals:
    void rowChosen(int row);
    void deleteRowAsked(int row);
    void addTransactionAsked();

private:
    const BudgetModuleState& m_state;
    const Session& m_session;
};
