/*
 * Lists the categories an editor offers and hands the tapped one back to it through
 * budgetEditView. The editor is the owner of the choice: this screen keeps no selection of its own
 * and asks the editor again for each row it draws. The device given at construction decides the
 * bar, the ground and the kind of cell, and stays the same for the life of the screen.
 */
#include "budgets/BudgetCategoryTableListSelectViewController.h"

#include "budgets/BudgetCategoryOpener.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "model/Category.h"
#include "screens/TabletArt.h"
#include "screens/common/CategorySelectCell.h"
#include "screens/common/PickerArt.h"

namespace {
const QString kCell = QStringLiteral("Cell");
}

BudgetCategoryTableListSelectViewController::BudgetCategoryTableListSelectViewController(
    Session& session, BudgetEditForm::Device device, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_device(device)
{
}

BudgetCategoryTableListSelectViewController::~BudgetCategoryTableListSelectViewController() = default;

QWidget* BudgetCategoryTableListSelectViewController::loadView()
{
    // Left without a data source here; viewDidLoad links it once the bar is set up.
    mytableView = new TableView(TableView::Style::Plain);
    // The tablet rows' dark ground runs on below the last row.
    if (!onPhone())
        mytableView->setStyleSheet(QStringLiteral("background: %1;").arg(PickerArt::kListBackground.name()));
    return mytableView;
}

void BudgetCategoryTableListSelectViewController::viewDidLoad()
{
    if (onPhone()) {
        const auto bar = BudgetScreenParts::styleBar(this, QStringLiteral("Choose Category"),
                                                     QStringLiteral("btn_back.png"), QString());
        connect(bar.left, &QAbstractButton::clicked, this, &ViewController::back);
    } else {
        navigationItem()->setTitleView(TabletArt::barTitle(QStringLiteral("Choose Category"), 200));
        BarButton* backButton = BarButton::withImage(QStringLiteral("ipad_btn_back.png"));
        backButton->setFixedSize(50, 28);
        connect(backButton, &QAbstractButton::clicked, this, &ViewController::back);
        navigationItem()->setLeftBarButton(backButton);
    }
    m_tableLink.link(mytableView, this);
}

void BudgetCategoryTableListSelectViewController::viewWillAppear(bool)
{
    // Asked again at each appearance, so a changed offer shows up. If the editor is gone, the
    // previous list stays.
    if (budgetEditView)
        categoryList = budgetEditView->offeredCategories();
    mytableView->reloadData();
    if (!onPhone())
        TabletArt::showTabletBar(this);
}

bool BudgetCategoryTableListSelectViewController::isChosen(const Category* category) const
{
    // Compares pointers, not names. Without an editor no row is marked.
    return budgetEditView && budgetEditView->chosenCategory() == category;
}

TableViewCell* BudgetCategoryTableListSelectViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                  IndexPath indexPath)
{
    const Category* category = categoryList.at(indexPath.row);
    if (onPhone()) {
        TableViewCell* cell = tableView->dequeueReusableCellWithIdentifier(kCell);
        if (!cell) {
            cell = new TableViewCell(TableViewCell::CellStyle::Default, kCell);
            cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
        }
        cell->setText(category->categoryName());
        cell->setImage(PickerArt::categoryIcon(category));
        // Set in both cases, because a reused cell still carries the mark of the row it showed
        // before.
        cell->setAccessoryType(isChosen(category) ? TableViewCell::AccessoryType::Checkmark
                                                  : TableViewCell::AccessoryType::None);
        return cell;
    }
    // The cast holds because the device never changes: a tablet table gets CategorySelectCell
    // objects under this identifier and never the plain cells of the phone branch.
    auto* cell = static_cast<CategorySelectCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new CategorySelectCell(kCell);
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    }
    cell->nameLabel->setText(RowText::drawable(category->categoryName()));
    cell->headImageView->setPixmap(PickerArt::categoryIcon(category));
    // Called for unchosen rows as well, so that a reused cell loses an earlier highlight.
    cell->showChosenBackground(isChosen(category));
    return cell;
}

void BudgetCategoryTableListSelectViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // The editor is told before the reload, since the rebuilt rows ask it which category is
    // chosen.
    if (budgetEditView)
        budgetEditView->setTmpCategory(categoryList.at(indexPath.row));
    tableView->reloadData();
    back();
}
