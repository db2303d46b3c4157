#pragma once

#include <QPointer>
#include <QDateTime>
#include <memory>

#include "budgets/BudgetEditForm.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/common/PickerOpeners.h"

class ActivityIndicatorView;
class BudgetAmountEntry;
class BudgetTemplate;
class Session;
class TableView;
class TableViewCell;
class TextField;
class UICustomSwitch;

// The phone's old-style budget editor, presented in a navigation controller
// of its own: category, amount per period, cycle, start date and, for a
// budget with a cycle, rollover. The opener sets `typeOftodo` ("ADD" or
// "EDIT") and, to edit, `budgetTemplate`. The category and the two wheels
// are pushed screens that write into `form()`; nothing is stored before Save.
class BudgetEditViewController : public ViewController,
                                 public TableViewDataSource,
                                 public TableViewDelegate,
                                 public BudgetEditorOpener
{
    Q_OBJECT
public:
    explicit BudgetEditViewController(Session& session, QObject* parent = nullptr);
    ~BudgetEditViewController() override;

    QString typeOftodo = QStringLiteral("ADD");
    BudgetTemplate* budgetTemplate = nullptr;

    // The draft, made when the view loads.
    BudgetEditForm& form() { return *m_form; }

    // What the cycle and start date wheels read and write back.
    QString lastBudgetCycleType() const override;
    void setLastBudgetCycleType(const QString& cycle) override;
    void setCycleCaption(const QString& text) override;
    QDateTime budgetStartDate() const override;
    void setBudgetStartDate(const QDateTime& date) override;

    // Shows the draft's values (each time the screen is about to appear).
    void initControlStyleAndEvent();

    QPointer<TableView> mytableView; // deleted first: it may ask this screen while it goes
    TableViewCell* nameCell = nullptr;
    TableViewCell* amountCell = nullptr;
    TableViewCell* cycleCell = nullptr;
    TableViewCell* dateCell = nullptr;
    TableViewCell* rolloverCell = nullptr;
    TextField* amountText = nullptr;
    UICustomSwitch* rolloverSwitch = nullptr;
    ActivityIndicatorView* indicatorView = nullptr;

    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 42; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    // Checks the draft ("Note" alert), then saves on the next turn of the
    // run loop so that the indicator shows first.
    void save();
    // Saves and closes; a failed save is shown and the editor stays open.
    void saveAction();
    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    Session& m_session;
    std::unique_ptr<BudgetEditForm> m_form;
    BudgetAmountEntry* m_amountEntry = nullptr;
    QWidget* m_page = nullptr;
};
