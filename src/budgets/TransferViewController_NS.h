#pragma once

#include <QDateTime>

#include "budgets/TransferViewController.h"

// The transfer screen of new-style budgets: it offers every new-style budget
// with its figures of the month the opener shows (`startDate`, `endDate`).
class TransferViewController_NS : public TransferViewController
{
    Q_OBJECT
public:
    explicit TransferViewController_NS(Session& session, QObject* parent = nullptr);

    QDateTime startDate;
    QDateTime endDate;

protected:
    void prepareForm(BudgetTransferForm& form) override;
};
