/*
 * Sets the shared editor to the phone, starting in "ADD" mode.
 */
#include "budgets/BudgetEditViewController.h"

BudgetEditViewController::BudgetEditViewController(Session& session, QObject* parent)
    : BudgetEditScreen(session, BudgetEditForm::Device::Phone, QStringLiteral("ADD"), parent)
{
}
