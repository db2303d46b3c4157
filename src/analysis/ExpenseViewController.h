#pragma once

#include "kit/ViewController.h"

// The phone's spending tab: spending by category over a chosen period.
class ExpenseViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ExpenseViewController(QObject* parent = nullptr);

protected:
    QWidget* loadView() override;
};
