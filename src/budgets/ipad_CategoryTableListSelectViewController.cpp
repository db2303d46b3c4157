/*
 * Fixes the device to the tablet when constructing the shared category list; all behaviour comes
 * from the base class.
 */
#include "budgets/ipad_CategoryTableListSelectViewController.h"

ipad_CategoryTableListSelectViewController::ipad_CategoryTableListSelectViewController(Session& session,
                                                                                       QObject* parent)
    : BudgetCategoryTableListSelectViewController(session, BudgetEditForm::Device::Tablet, parent)
{
}
