#pragma once

#include <QPointer>

#include "reports/ReportPickerScreen.h"

class RepBudgetFilterViewController;

// The phone's "Select Budgets": ticks the budget filter's budgets, each shown
// by its category's name.
class RepSelectBudgetViewController_iPhone : public ReportPickerScreen
{
    Q_OBJECT
public:
    explicit RepSelectBudgetViewController_iPhone(Session& session, QObject* parent = nullptr);

    QPointer<RepBudgetFilterViewController> repBudgetFilterViewController;

protected:
    ReportSelection selection() const override;
    void viewDidLoad() override;
};
