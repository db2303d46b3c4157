#include "budgets/ipad_CategoryTableListSelectViewController.h"

#include "budgets/ipad_BudgetEditViewController.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "screens/TabletArt.h"
#include "screens/common/CategorySelectCell.h"
#include "screens/common/PickerArt.h"

ipad_CategoryTableListSelectViewController::ipad_CategoryTableListSelectViewController(Session& session,
                                                                                       QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    PickerArt::registerImages();
}

ipad_CategoryTableListSelectViewController::~ipad_CategoryTableListSelectViewController()
{
    delete myTableView;
}

QWidget* ipad_CategoryTableListSelectViewController::loadView()
{
    myTableView = new TableView(TableView::Style::Plain);
    // The rows' dark ground runs on below the last row.
    myTableView->setStyleSheet(QStringLiteral("background: %1;").arg(PickerArt::kListBackground.name()));
    return myTableView;
}

void ipad_CategoryTableListSelectViewController::viewDidLoad()
{
    navigationItem()->setTitleView(TabletArt::barTitle(QStringLiteral("Choose Category"), 200));
    BarButton* backButton = BarButton::withImage(QStringLiteral("ipad_btn_back.png"));
    backButton->setFixedSize(50, 28);
    connect(backButton, &QAbstractButton::clicked, this, &ViewController::back);
    navigationItem()->setLeftBarButton(backButton);
    categoryList.clear();
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
}

void ipad_CategoryTableListSelectViewController::viewWillAppear(bool)
{
    if (iBudgetEditView)
        categoryList = iBudgetEditView->form().offeredCategories();
    myTableView->reloadData();
    TabletArt::showTabletBar(this);
}

TableViewCell* ipad_CategoryTableListSelectViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                 IndexPath indexPath)
{
    auto* cell = static_cast<CategorySelectCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell) {
        cell = new CategorySelectCell(QStringLiteral("Cell"));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    }
    const Category* category = categoryList.at(indexPath.row);
    cell->nameLabel->setText(RowText::drawable(category->categoryName()));
    cell->headImageView->setPixmap(PickerArt::categoryIcon(category));
    cell->showChosenBackground(iBudgetEditView && iBudgetEditView->form().tmpCategory == category);
    return cell;
}

void ipad_CategoryTableListSelectViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    if (iBudgetEditView)
        iBudgetEditView->setTmpCategory(categoryList.at(indexPath.row));
    tableView->reloadData();
    back();
}
