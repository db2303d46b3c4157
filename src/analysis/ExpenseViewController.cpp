#include "analysis/ExpenseViewController.h"

#include "app/EmptyListView.h"

ExpenseViewController::ExpenseViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Spending"));
}

QWidget* ExpenseViewController::loadView()
{
    return new EmptyListView;
}
