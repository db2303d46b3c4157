#pragma once

#include <QPointer>
#include <QDateTime>
#include <QList>
#include <memory>

#include "kit/AlertViewDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "screens/StoreFollower.h"
#include "services/BudgetDetailClassType.h"

class BudgetItem;
class BudgetTemplate;
class ImageButton;
class QLabel;
class Session;
class TableView;

// What happened in one budget period: the transactions of the budget's
// category (and its children) and the period's transfers, newest first, under
// what was spent and received. Pushed by the list ("DETAIL": the current
// period, or in the new style the month shown) and by the history
// ("history": a past period). Rows open in their editors; a swipe deletes.
class BudgetDetailViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit BudgetDetailViewController(Session& session, QObject* parent = nullptr);
    ~BudgetDetailViewController() override;

    QString typeOftodo = QStringLiteral("DETAIL");
    bool isNewBudgetStyle = false; // the style of the list that opened it
    BudgetTemplate* budgetTemplate = nullptr;
    BudgetItem* budgetItem = nullptr;
    QDateTime startDate;
    QDateTime endDate;
    QList<BudgetDetailClassType> dataSouceList;

    QPointer<TableView> mytableView;
    QLabel* spentLabel = nullptr;
    QLabel* incomeLabel = nullptr;
    QWidget* spentImageView = nullptr;
    QWidget* incomeImageView = nullptr;
    ImageButton* historyBtn = nullptr;
    QWidget* noRecordView = nullptr;

    // Rebuilds the rows and the two figures.
    void getDataSouce();

    int numberOfRowsInSection(TableView*, int) override { return int(dataSouceList.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    void add();
    void historyBtnPressed();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool isHistory() const { return typeOftodo == QLatin1String("history"); }
    QWidget* makeHeader(QWidget* page);
    void placeFigures();

    Session& m_session;
    std::unique_ptr<StoreFollower> m_follower; // refills the list after every save that touches it
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
