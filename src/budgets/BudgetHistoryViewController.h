#pragma once

#include <QPointer>
#include <QList>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "screens/StoreFollower.h"
#include "services/BudgetHistoryCount.h"

class BudgetItem;
class BudgetTemplate;
class Session;
class TableView;

// "Inactive Budgets": the periods of one budget that have ended, newest
// first, each with its dates and what came in less what went out. A tap opens
// the period (its opener shows it); a swipe removes it with its transfers, after a question.
class BudgetHistoryViewController : public ViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate,
                                    public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit BudgetHistoryViewController(Session& session, QObject* parent = nullptr);
    ~BudgetHistoryViewController() override;

    BudgetTemplate* budgetTemplate = nullptr;
    QList<BudgetHistoryCount> historyArray;
    QPointer<TableView> mytableView;
    QWidget* noRecordView = nullptr;  // over the list while no period has ended

    int numberOfRowsInSection(TableView*, int) override { return int(historyArray.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 50; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

signals:
    // A tapped period, for its opener to show.
    void periodChosen(BudgetItem* period);

public slots:
    void cancel();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // The budget's ended periods, newest first, and the title over them.
    void loadHistory();
    void showRows();

    Session& m_session;
    int m_rowToRemove = -1;
    std::unique_ptr<StoreFollower> m_follower; // refills the list after every save that touches it
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
