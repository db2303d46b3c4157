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

// The new style's month of the Budgets module: the month title with its
// arrows, the set-up and transfer buttons, the totals with the total bar and
// the budgets with their segmented bars. It draws the module's state and
// tells the module what the user asked of it.
class ipad_BudgetMonthPanel : public QObject, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_BudgetMonthPanel(const BudgetModuleState& state, const Session& session, QObject* parent = nullptr);

    void build(QWidget* root);

    void showMonthTitle();
    // The arrows of the month shown: last month has no left, next month no right.
    void showMonthArrows();
    // The totals, the total bar, the empty note and the transfer button.
    void showTotals();
    void reload();
    void reselect();
    // Rows drawn for the portrait width.
    void setPortrait(bool portrait) { m_portrait = portrait; }
    void layOut(bool landscape);

    QWidget* leftViewBG_New = nullptr;
    QWidget* headTitleView_V = nullptr;
    ImageButton* leftBtn = nullptr;
    ImageButton* rightBtn = nullptr;
    QLabel* dateTitleLabel = nullptr;
    QPushButton* setUpBtn = nullptr;
    QLabel* totalLabel_NS = nullptr;
    QLabel* availLabel_NS = nullptr;
    QLabel* leftArc = nullptr;
    QLabel* leftbg = nullptr;
    QLabel* rightbg = nullptr;
    QLabel* rightArc = nullptr;
    QPushButton* transferButton_NS = nullptr;
    TableView* leftTableView_New = nullptr;
    QWidget* noRecordViewLeft_NS = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 60; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool shouldIndentWhileEditingRowAtIndexPath(TableView*, IndexPath) override { return false; }
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;

signals:
    void lastMonthAsked();
    void nextMonthAsked();
    void setUpAsked();
    void transferAsked();
    void rowChosen(int row);
    void editBudgetAsked(int row);
    void deleteBudgetAsked(int row);

private:
    const BudgetModuleState& m_state;
    const Session& m_session;
    bool m_portrait = false;
};
