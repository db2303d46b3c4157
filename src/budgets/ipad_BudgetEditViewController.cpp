#include "budgets/ipad_BudgetEditViewController.h"

void ipad_BudgetEditViewController::viewDidLoad()
{
    // The form knows the phone's two modes; the tablet names them apart.
    const QString tabletMode = typeOftodo;
    typeOftodo = tabletMode == QLatin1String("IPAD_EDIT") ? QStringLiteral("EDIT") : QStringLiteral("ADD");
    BudgetEditViewController::viewDidLoad();
    typeOftodo = tabletMode;
    form().device = BudgetEditForm::Device::Tablet;
}
