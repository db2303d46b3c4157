#pragma once

#include <QPointer>
#include <memory>

#include "kit/ViewController.h"
#include "services/CategorySelect.h"

class MultiSelectList;
class TableView;

// The categories "Add Budgets" offers, each tapped on or off (a checkmark);
// the ticks go straight into the offered choices, which the set-up reads when
// it is shown again.
class BudgetCategoriesSelectViewController : public ViewController
{
    Q_OBJECT
public:
    explicit BudgetCategoriesSelectViewController(const CategorySelectList& choices, QObject* parent = nullptr);
    ~BudgetCategoriesSelectViewController() override;

    QPointer<TableView> tableView; // deleted first: it may ask this screen while it goes

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    CategorySelectList m_choices;
    std::unique_ptr<MultiSelectList> m_list;
};
