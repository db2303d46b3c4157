#pragma once

#include <QPointer>
#include <QDateTime>
#include <QList>
#include <memory>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "screens/StoreFollower.h"
#include "services/BudgetCountClass.h"

class EmptyListView;
class ImageButton;
class QLabel;
class QPushButton;
class Session;
class TableView;

// The phone's budget list, pushed from the overview: one row per budget with
// its figures and bar, the two totals above, adding (old style) or setting up
// (new style) budgets, moving money between them, and in the new style a
// switch between last, this and next month. The style is read from the
// settings once, when the view loads, and kept for the screen's life.
class BudgetViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    explicit BudgetViewController(Session& session, QObject* parent = nullptr);
    ~BudgetViewController() override;

    bool isNewBudgetStyle = false;
    QList<BudgetCountClass> budgetArray;
    int currentBudgetItem = 0;
    QDateTime startDate;
    QDateTime endDate;
    int dateTitleIndex = 0; // -1 last month, 0 this month, 1 next month

    QPointer<TableView> mytableView;
    QLabel* totalLabel = nullptr;
    QLabel* availLabel = nullptr;
    QLabel* m_totalCaption = nullptr;
    QLabel* m_availCaption = nullptr;
    ImageButton* transferButton = nullptr;
    QWidget* noRecordView = nullptr;
    QLabel* norecordString_OS = nullptr;
    QLabel* norecordString_NS = nullptr;
    QLabel* dateTitleLabel = nullptr;
    ImageButton* leftBtn = nullptr;
    ImageButton* rightBtn = nullptr;
    QWidget* dateTitlebg = nullptr;
    QWidget* bvc_budgetView = nullptr;
    QPushButton* bvc_budgetViewButton = nullptr;

    // Rebuilds the rows and totals of the screen's style and the controls
    // that follow them.
    void getDataSouce();
    void getDataSouce_New();
    void setMonthTitleByIndex();

    int numberOfRowsInSection(TableView*, int) override { return int(budgetArray.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    void add();
    void setupaction();
    void editBudgetAction(int row);
    void addTransfer();
    void lastMonthBtnPressed();
    void nextMonthBtnPressed();
    void guideBtnPressed();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void rebuild();
    void showFigures(Money total, Money available);
    void placeFigures();
    void showMonthButtons();
    void presentInNavigation(ViewController* screen);
    QWidget* makeHeader(QWidget* page);
    QWidget* makeMonthBar(QWidget* page);
    QWidget* makeNoRecordView(QWidget* page);
    QWidget* makeGuide(QWidget* page);

    Session& m_session;
    QWidget* m_page = nullptr;
    std::unique_ptr<StoreFollower> m_follower; // refills the list after every save that touches it
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
