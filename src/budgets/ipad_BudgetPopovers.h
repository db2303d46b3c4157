#pragma once

#include <QPointer>
#include <memory>

#include "budgets/BudgetPopoverOpener.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "services/Money.h"

class BarButton;
class BudgetItem;
class QPushButton;
class Session;
class TableView;
class TabletModuleViewController;
class TextField;

// The small screens the tablet's budgets module opens in its popover. Each
// closes that popover itself, through the shell's first slot.

// The budget list of the portrait layout: choosing a row selects that budget
// in the module; rows go by a swipe or in edit mode, the edit mode's detail
// button opens the budget's editor.
class ipad_BudgetViewController_V : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_BudgetViewController_V(Session& session, BudgetPopoverOpener* module, QObject* parent = nullptr);
    ~ipad_BudgetViewController_V() override;

    DelegatePointer<BudgetPopoverOpener> iBudgetViewController;
    QPointer<TableView> myTableView;
    QPushButton* transferButton = nullptr;

    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 70; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return true; }
    // In edit mode the icon and name stay where they are, under the minus.
    bool shouldIndentWhileEditingRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

    void setEditing(bool editing);

protected:
    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;

private:
    void selectModuleRow();
    void closePopover();
    Session& m_session;
    QPointer<BarButton> m_editButton;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};

// The chosen new-style budget's transactions and transfers of the month, in
// portrait; rows go by a swipe, a recurring transaction after a question.
class ipad_BudgetSelTransactionViewController : public ViewController,
                                                public TableViewDataSource,
                                                public TableViewDelegate
{
    Q_OBJECT
public:
    explicit ipad_BudgetSelTransactionViewController(Session& session, QObject* parent = nullptr);
    ~ipad_BudgetSelTransactionViewController() override;

    DelegatePointer<BudgetPopoverOpener> budgetViewController;
    QPointer<TableView> myTableView;

    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 43; }
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return true; }
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

public slots:
    void add();

protected:
    QWidget* loadView() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};

// The amount of one old-style period, and the row that ends the budget after
// it (the later periods go with their transfers).
class BudgetHistoryEditViewController : public ViewController
{
    Q_OBJECT
public:
    explicit BudgetHistoryEditViewController(Session& session, QObject* parent = nullptr);

    BudgetItem* budgetHistroy = nullptr;
    QPointer<TabletModuleViewController> iBudgetViewController;
    Money tmpNumber;
    TextField* amountText = nullptr;
    QPushButton* stopCell = nullptr;

public slots:
    // "Amount is required." for 0; otherwise saved with the budget recounted
    // and closed; a failed save is shown and the popover stays.
    void save();
    void cancel();
    void stopAfterThisPeriod();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void closePopover();
    Session& m_session;
};
