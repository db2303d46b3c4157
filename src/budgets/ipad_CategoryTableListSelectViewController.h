#pragma once

#include "budgets/BudgetCategoryTableListSelectViewController.h"

// "Choose Category" of the tablet's old-style budget editor: the phone's list
// in the tablet's look (dark rows, the choice on the chosen background).
class ipad_CategoryTableListSelectViewController : public BudgetCategoryTableListSelectViewController
{
    Q_OBJECT
public:
    explicit ipad_CategoryTableListSelectViewController(Session& session, QObject* parent = nullptr);
};
