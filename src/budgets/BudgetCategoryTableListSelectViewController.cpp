#include "budgets/BudgetCategoryTableListSelectViewController.h"

#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/common/PickerArt.h"

BudgetCategoryTableListSelectViewController::BudgetCategoryTableListSelectViewController(Session& session,
                                                                                         QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

BudgetCategoryTableListSelectViewController::~BudgetCategoryTableListSelectViewController()
{
    delete mytableView;
}

QWidget* BudgetCategoryTableListSelectViewController::loadView()
{
    mytableView = new TableView(TableView::Style::Plain);
    return mytableView;
}

void BudgetCategoryTableListSelectViewController::viewDidLoad()
{
    const auto bar = BudgetScreenParts::styleBar(this, QStringLiteral("Choose Category"), QStringLiteral("btn_back.png"),
                                                 QString());
    connect(bar.left, &QAbstractButton::clicked, this, &ViewController::back);
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
}

void BudgetCategoryTableListSelectViewController::viewWillAppear(bool)
{
    if (budgetEditView)
        categoryList = budgetEditView->form().offeredCategories();
    mytableView->reloadData();
}

TableViewCell* BudgetCategoryTableListSelectViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                  IndexPath indexPath)
{
    TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell"));
    if (!cell) {
        cell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("Cell"));
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    const Category* category = categoryList.at(indexPath.row);
    cell->setText(category->categoryName());
    cell->setImage(PickerArt::categoryIcon(category));
    const bool chosen = budgetEditView && budgetEditView->form().tmpCategory == category;
    cell->setAccessoryType(chosen ? TableViewCell::AccessoryType::Checkmark : TableViewCell::AccessoryType::None);
    return cell;
}

void BudgetCategoryTableListSelectViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (budgetEditView)
        budgetEditView->form().tmpCategory = categoryList.at(indexPath.row);
    tableView->reloadData();
    back();
}
