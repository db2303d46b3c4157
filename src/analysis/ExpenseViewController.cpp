#include "analysis/ExpenseViewController.h"

#include "screens/EmptyListView.h"

ExpenseViewController::ExpenseViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Spending"));
}

QWidget* ExpenseViewController::loadView()
{
    return new EmptyListView;
}
