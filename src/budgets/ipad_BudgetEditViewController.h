#pragma once

#include <QPointer>

#include "budgets/BudgetEditScreen.h"

class TabletModuleViewController;

// The tablet's old-style budget editor in the budgets module's sheet:
// `typeOftodo` "IPAD_ADD" or "IPAD_EDIT". After a stored save the module
// (`iBudgetViewController`) is refilled.
class ipad_BudgetEditViewController : public BudgetEditScreen
{
    Q_OBJECT
public:
    explicit ipad_BudgetEditViewController(Session& session, QObject* parent = nullptr);

    QPointer<TabletModuleViewController> iBudgetViewController;

protected:
    void afterSave() override;
};
