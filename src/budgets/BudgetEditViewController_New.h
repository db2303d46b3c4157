#pragma once

#include <QPointer>
#include <memory>

#include "budgets/BudgetAmountForm.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"

class BudgetAmountEntry;
class BudgetTemplate;
class QLabel;
class Session;
class TableView;
class TableViewCell;
class TextField;

// The phone's amount editor of a new-style budget, presented in a navigation
// controller of its own; the opener sets `budgetTemplate`.
class BudgetEditViewController_New : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit BudgetEditViewController_New(Session& session, QObject* parent = nullptr);
    ~BudgetEditViewController_New() override;

    BudgetTemplate* budgetTemplate = nullptr;
    BudgetAmountForm& form() { return *m_form; }

    QPointer<TableView> mytableView;
    TableViewCell* amountCell = nullptr;
    TextField* amountText = nullptr;
    QLabel* categoryLabel = nullptr;

    int numberOfRowsInSection(TableView*, int) override { return 1; }
    TableViewCell* cellForRowAtIndexPath(TableView*, IndexPath) override { return amountCell; }
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 42; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    // "Note" / "Amount is required." for 0; otherwise saves and closes, or
    // shows the failed save and stays.
    void save();
    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Where the devices differ.
    virtual QString cancelImage() const { return QStringLiteral("btn_Cancel.png"); }
    virtual void showBar();
    virtual bool categoryRequired() const { return false; }
    virtual bool beginsZeroOnEmptyField() const { return false; }
    virtual void didSave() {}

private:
    Session& m_session;
    std::unique_ptr<BudgetAmountForm> m_form;
    BudgetAmountEntry* m_amountEntry = nullptr;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
