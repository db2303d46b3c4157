/*
 * Hands the opener's month to the form before it is filled; unless both dates are valid, the
 * form's month is left untouched.
 */
#include "budgets/TransferViewController_NS.h"

TransferViewController_NS::TransferViewController_NS(Session& session, QObject* parent)
    : TransferViewController(session, BudgetTransferForm::Style::NewStyle, parent)
{
}

void TransferViewController_NS::prepareForm(BudgetTransferForm& form)
{
    if (startDate.isValid() && endDate.isValid())
        form.month = {startDate, endDate};
}
