#pragma once

#include "kit/ViewController.h"

class Session;

// The phone's spending tab: spending by category over a chosen period.
class ExpenseViewController : public ViewController
{
    Q_OBJECT
public:
    explicit ExpenseViewController(Session& session, QObject* parent = nullptr);

protected:
    QWidget* loadView() override;

private:
    Session& m_session;
};
