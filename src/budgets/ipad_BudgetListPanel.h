#pragma once

#include <QObject>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

class BudgetModuleState;
class ImageButton;
class QLabel;
class QPushButton;
class QWidget;
class Session;
class TableView;
class ZVNormalClass;
class ipad_BudgetCell;

// The old-style budget list of the Budgets module: in landscape the dark
// left column (the totals, the budgets with their current period, the add,
// edit and transfer buttons); in portrait the strip over the periods (add,
// and the button that opens the list in a popover). It draws the module's
// state and tells the module what the user asked of it.
class ipad_BudgetListPanel : public QObject, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_BudgetListPanel(const BudgetModuleState& state, const Session& session, QObject* parent = nullptr);

    void build(QWidget* root);
    // The portrait strip, made over the periods' head.
    void buildPortraitStrip(QWidget* parent);

    // The totals and the transfer button.
    void showTotals();
    // Landscape: the empty note and the edit button; the list leaves edit
    // mode when its last budget went.
    void showBudgetsExist(bool any);
    void reload();
    // Marks the chosen row again (not in edit mode).
    void reselect();
    void layOut(bool landscape);
    // The edit button: into edit mode and out.
    void toggleEditing();

    // A row's cell, for this list and the portrait popover's.
    static void configureBudgetCell(ipad_BudgetCell* cell, const BudgetModuleState& state, const ZVNormalClass& zvnc,
                                    int row);

    TableView* leftTableView = nullptr;
    QLabel* totalLabel = nullptr;
    QLabel* availLabel = nullptr;
    QPushButton* editBudgetModuleBtn = nullptr;
    ImageButton* addNewBudgetBtn = nullptr;
    QPushButton* transferButton = nullptr;
    QWidget* noRecordViewLeft = nullptr;
    QWidget* leftViewBG_Old = nullptr;
    QWidget* leftBottomView = nullptr;
    QWidget* addBudgetViewPanel_V = nullptr;
    ImageButton* addNewBudgetBtn_V = nullptr;
    QPushButton* showBudgetListBtn_V = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 80; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return true; }
    // Rows go only in edit mode, which makes room for the edit controls.
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool shouldIndentWhileEditingRowAtIndexPath(TableView*, IndexPath) override { return true; }
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

signals:
    void rowChosen(int row);
    void editBudgetAsked(int row);
    void addBudgetAsked();
    void deleteBudgetAsked(int row);
    void editingToggled();
    void transferAsked();
    void budgetListAsked(); // the portrait strip's list button

private:
    const BudgetModuleState& m_state;
    const Session& m_session;
};
