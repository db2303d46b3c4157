#pragma once

#include "budgets/BudgetModuleState.h"
#include "budgets/BudgetPopoverOpener.h"
#include "budgets/ipad_BudgetListPanel.h"
#include "budgets/ipad_BudgetMonthPanel.h"
#include "budgets/ipad_BudgetMonthRowsPanel.h"
#include "budgets/ipad_BudgetPeriodPanel.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/PopoverDelegate.h"
#include "screens/EditorPlacement.h"
#include "screens/TabletModuleViewController.h"

class BudgetTemplate;
class ClearCusBtn;
class TableView;

// The tablet's Budgets module, in the style the settings pick at each
// refresh. Old style: the budgets with their current period on the left;
// on the right the periods before, at and after the one shown in three
// panels, and that period's transactions and transfers. New style: one
// month at a time, a total bar over every budget, the budgets with their
// segmented bars and the chosen budget's transactions and transfers.
//
// What it shows is one widget-free state; four panels draw it (the old
// style's list and periods, the new style's month and its rows) and tell the
// module what the user asked; the module runs the actions and refills the
// state.
class ipad_BudgetViewController : public TabletModuleViewController,
                                  public PopoverDelegate,
                                  public ActionSheetDelegate,
                                  public BudgetPopoverOpener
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
                            EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation) override;
    // Deletes the row of the transaction list: a transfer or a one-time
    // transaction at once, a recurring transaction after asking.
    void deleteTransactionRow(int row) override;
    void deleteBudgetRow(int row) override;
    // BudgetPopoverOpener: the rows as the portrait popovers show them.
    int budgetRowCount() const override;
    void fillBudgetRow(ipad_BudgetCell* cell, int row) const override;
    BudgetTemplate* budgetAtRow(int row) const override;
    IndexPath lastChosenBudgetRow() const override;
    void chooseBudgetRow(IndexPath row) override;
    bool offersTransfer() const override;
    int monthTransactionRowCount() const override;
    void fillMonthTransactionRow(ipad_ExpenseCell_NS* cell, int row) const override;

    bool isV = false;
    bool isNewBudgetStyle = false;
    // What the panels show; declared before them, as they draw from it.
    BudgetModuleState state;
    int deleteIndex = 0; // the budget row being deleted

    // The panels. Each is its tables' data source: when a panel goes, its
    // tables stop asking it, whichever of the two goes first.
    ipad_BudgetListPanel listPanel;
    ipad_BudgetPeriodPanel periodPanel;
    ipad_BudgetMonthPanel monthPanel;
    ipad_BudgetMonthRowsPanel monthRowsPanel;

    // The lists and header of each style.
    void getDataSouce();
    void getDataSouce_New();
    void getTranscationDateSouce();
    void getTranscationDateSouce_New();
    void budgetHistoryDateSource();
    void setHistoryDataPanel();
    void setMonthTitleByIndex();

    QWidget* oldBudgetView = nullptr;
    QWidget* sNewBudgetView = nullptr;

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
    void addNewTranscationBtnAction() override;
    void addNewBudgetBtnAction();
    void addTransfer() override;
    void showBudgetListBtn_VAction();
    // The detail button of the panel `step` periods from the middle one.
    void historyDetailBtnAction(int step);
    void addTransfer_NS();

protected:
    QWidget* loadView() override;
    void reloadFromStore() override;

private:
    // The panels of both styles at that orientation: the hidden style's
    // are set aside, the shown style's placed.
    void layOutPanels(bool landscape);
    void initMemoryDefine();
    void connectPanels();
    // The old style's right side for the chosen budget: its periods in the
    // three panels with their paging buttons, and the shown period's rows.
    void showSelectedBudget();
    // The old style's period on display after paging: its rows and panels.
    void showShownPeriod();
    // The new style's month: its title, the budgets and the chosen one's rows.
    void showMonth();
    void chooseOldStyleBudget(int row);
    void chooseMonthBudget(int row);
    void openTransactionRow(TableView* table, int row);
    void openSelectedBudgetTransactions(TableView* table, int row);
    void openTransaction(const BudgetDetailClassType& entry);
    void openTransfer(const BudgetDetailClassType& entry, TableView* table, int row);
    void presentModuleSheet(ViewController* screen, const QSize& sheetSize = EditorPlacement::sheetSize,
                            EditorPlacement::SheetPlace place = EditorPlacement::SheetPlace::ByOrientation);
    void presentInPopover(ViewController* screen, const QSize& size, const QRect& from, int arrow);
};
