#pragma once

#include "budgets/BudgetEditScreen.h"

// The phone's old-style budget editor: `typeOftodo` "ADD" or "EDIT". The
// category, cycle and start date are pushed screens that write into `form()`.
class BudgetEditViewController : public BudgetEditScreen
{
    Q_OBJECT
public:
    explicit BudgetEditViewController(Session& session, QObject* parent = nullptr);
};
