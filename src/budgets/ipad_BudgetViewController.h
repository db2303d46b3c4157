#pragma once

#include <QPointer>

#include "budgets/BudgetModuleState.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/PopoverDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/EditorPlacement.h"
#include "screens/TabletModuleViewController.h"

class BudgetItem;
class BudgetTemplate;
class ClearCusBtn;
class ImageButton;
class QLabel;
class QPushButton;
class TableView;
class ipad_BudgetCell;
class ipad_BudgetCell_New;
class ipad_BudgetHistoryPanel;
class ipad_ExpenseCell;
class ipad_ExpenseCell_NS;

// The tablet's Budgets module, in the style the settings pick at each
// refresh. Old style: the budgets with their current period on the left;
// on the right the periods before, at and after the one shown in three
// panels, and that period's transactions and transfers. New style: one
// month at a time, a total bar over every budget, the budgets with their
// segmented bars and the chosen budget's transactions and transfers.
class ipad_BudgetViewController : public TabletModuleViewController,
                                  public TableViewDataSource,
                                  public TableViewDelegate,
                                  public PopoverDelegate,
                                  public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit ipad_BudgetViewController(Session& session, QObject* parent = nullptr);
    ~ipad_BudgetViewController() override;

    // Lays both styles out for the orientation, and closes a budget row's
    // popover (code 6) when the module is on display and the budget transfer
    // popover (code 7) in any case.
    void reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double withDuration) override;

    // Fills the module again now, whether or not the store announced changes.
    void reloadNow();
    // The old-style editor in the module's sheet; no budget: a new one. The
    // portrait list opens it a little smaller, at the portrait place whatever
    // the orientation.
    void openOldStyleEditor(BudgetTemplate* budget, const QSize& sheetSize = EditorPlacement::sheetSize,
                            EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation);
    // Deletes the row of the transaction list: a transfer or a one-time
    // transaction at once, a recurring transaction after asking.
    void deleteTransactionRow(int row);
    void deleteBudgetRow(int row);

    bool isV = false;
    bool isNewBudgetStyle = false;
    // What the panels show.
    BudgetModuleState state;
    int deleteIndex = 0; // the budget row being deleted

    // The lists and header of each style.
    void getDataSouce();
    void getDataSouce_New();
    void getTranscationDateSouce();
    void getTranscationDateSouce_New();
    void budgetHistoryDateSource();
    void setHistoryDataPanel();
    void setMonthTitleByIndex();

    // --- Views (made with the module's view).
    QWidget* oldBudgetView = nullptr;
    QWidget* sNewBudgetView = nullptr;
    QPointer<TableView> leftTableView;
    QPointer<TableView> rightTableView;
    QPointer<TableView> leftTableView_New;
    QPointer<TableView> rightTableView_New;
    QLabel* totalLabel = nullptr;
    QLabel* availLabel = nullptr;
    QLabel* totalLabel_NS = nullptr;
    QLabel* availLabel_NS = nullptr;
    QLabel* budgetNameString = nullptr;
    QLabel* budgetNameString_NS = nullptr;
    QLabel* cycleTypeAndAmount = nullptr;
    QLabel* rolloverType = nullptr;
    QLabel* dateTitleLabel = nullptr;
    QLabel* titleStringLabel = nullptr;
    ImageButton* leftBtn = nullptr;
    ImageButton* rightBtn = nullptr;
    QPushButton* editBudgetModuleBtn = nullptr;
    ImageButton* addNewBudgetBtn = nullptr;
    ImageButton* addNewBudgetBtn_V = nullptr;
    QPushButton* showBudgetListBtn_V = nullptr;
    QPushButton* addNewTranscationBtn = nullptr;
    QPushButton* addNewTranscationBtn_NS = nullptr;
    QPushButton* setUpBtn = nullptr;
    QPushButton* transferButton = nullptr;
    QPushButton* transferButton_NS = nullptr;
    QPushButton* historyLeftBtn = nullptr;
    QPushButton* historyRightBtn = nullptr;
    ipad_BudgetHistoryPanel* subRightView1 = nullptr;
    ipad_BudgetHistoryPanel* subRightView2 = nullptr;
    ipad_BudgetHistoryPanel* subRightView3 = nullptr;
    QWidget* noRecordViewLeft = nullptr;
    QWidget* noRecordViewRight = nullptr;
    QWidget* noRecordViewLeft_NS = nullptr;
    QWidget* noRecordViewRight_NS = nullptr;
    QLabel* leftArc = nullptr;
    QLabel* leftbg = nullptr;
    QLabel* rightbg = nullptr;
    QLabel* rightArc = nullptr;
    QWidget* leftBottomView = nullptr;
    QWidget* RightHistoryView = nullptr;
    QWidget* RightTitleView = nullptr;
    QWidget* addBudgetViewPanel_V = nullptr;
    QWidget* leftViewBG_Old = nullptr;
    QWidget* rightViewBG_Old = nullptr;
    QWidget* leftViewBG_New = nullptr;
    QWidget* rightPartImage = nullptr;
    QWidget* headTitleView_V = nullptr;

    // --- Rows.
    void configureBudgetCell(ipad_BudgetCell* cell, int row);
    void configureNewStyleBudgetCell(ipad_BudgetCell_New* cell, int row);
    void configureTranscationCell(ipad_ExpenseCell* cell, int row);
    void configureNewStyleTranscationCell(ipad_ExpenseCell_NS* cell, int row);

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // Only the old-style budget list makes room for the edit controls.
    bool shouldIndentWhileEditingRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

    bool popoverControllerShouldDismissPopover(Popover* popover) override;
    // The question before a recurring transaction goes: "Remove" deletes it
    // with its future copies.
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

public slots:
    void lastMonthBtnPressed();
    void nextMonthBtnPressed();
    void editBudgetAction(int row);
    // The cleared toggle of an old-style transaction row, saved at once.
    void clearTranAction(ClearCusBtn* toggle);
    void historyLeftBtnAction();
    void historyRightBtnAction();
    void editBudgetModuleBtnAction();
    void setUpBtnAction();
    void addNewTranscationBtnAction();
    void addNewBudgetBtnAction();
    void addTransfer();
    void showBudgetListBtn_VAction();
    // The detail button of the panel `step` periods from the middle one.
    void historyDetailBtnAction(int step);
    void addTransfer_NS();

protected:
    QWidget* loadView() override;
    void reloadFromStore() override;

private:
    void initMemoryDefine();
    // The old style's right side for the selected budget: its periods in the
    // three panels with their paging buttons, and the shown period's rows.
    void showSelectedBudget();
    // The new style's month: its title, the budgets and the chosen one's rows.
    void showMonth();
    void selectedBudgetRowAgain(TableView* table);
    void showPagingButtonsByFirstEntry();
    void openSelectedBudgetTransactions(TableView* table, int row);
    void openTransaction(const BudgetDetailClassType& entry);
    void openTransfer(const BudgetDetailClassType& entry, TableView* table, int row);
    void presentModuleSheet(ViewController* screen, const QSize& sheetSize = EditorPlacement::sheetSize,
                            EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation);
    void presentInPopover(ViewController* screen, const QSize& size, const QRect& from, int arrow);
    QWidget* makeOldStyleView(QWidget* page);
    QWidget* makeNewStyleView(QWidget* page);
    TableView* makeTable(QWidget* parent, const QRect& frame);
    void layOutOldStyle(bool landscape);
    void layOutNewStyle(bool landscape);
};
