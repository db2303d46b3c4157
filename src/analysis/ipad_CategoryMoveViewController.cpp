/*
 * Shows the categories in a sectioned list, keeps the user's pick as a section and row, and files
 * the marked transactions under it on save. viewWillAppear builds the fetched results; the data
 * source methods read them, and categoryAt turns a position into a Category or null. A tap writes
 * selectIndex and selectSeciont, which chosenCategory reads back when save() runs. The opener has
 * to fill transactionSelectArray before the user saves. Both cancel and a successful save end in
 * dismissModal; a save without a choice or with a failed action leaves the screen open.
 */
#include "analysis/ipad_CategoryMoveViewController.h"

#include <QVBoxLayout>

#include "analysis/ipad_CategoryViewController.h"
#include "kit/AlertView.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "screens/Session.h"
#include "screens/common/CategorySelectCell.h"
#include "screens/common/PickerArt.h"
#include "services/CategoryMove.h"
#include "store/Context.h"

ipad_CategoryMoveViewController::ipad_CategoryMoveViewController(Session& session, QObject* parent)
    : PickerScreen(session, PickerDevice::Tablet, parent)
{
}

ipad_CategoryMoveViewController::~ipad_CategoryMoveViewController() = default;

QWidget* ipad_CategoryMoveViewController::loadView()
{
    // The base builds the view; the table is laid over the whole of it without margins, and its
    // own background is transparent so the base's shows through.
    QWidget* view = PickerScreen::loadView();
    mytableView = new TableView(TableView::Style::Plain, view);
    mytableView->setStyleSheet(QStringLiteral("background: transparent;"));
    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(mytableView);
    return view;
}

void ipad_CategoryMoveViewController::viewDidLoad()
{
    setBarTitle(QStringLiteral("Move To"), 150);
    BarButton* cancelButton = BarButton::withImage(QStringLiteral("ipad_btn_cancel.png"));
    cancelButton->setFixedSize(52, 28);
    connect(cancelButton, &QAbstractButton::clicked, this, &ipad_CategoryMoveViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);
    // Saving moves money between categories: the button says so, never "Back".
    BarButton* saveButton = BarButton::withImage(QStringLiteral("ipad_btn_save.png"));
    saveButton->setFixedSize(46, 28);
    connect(saveButton, &QAbstractButton::clicked, this, &ipad_CategoryMoveViewController::save);
    navigationItem()->setRightBarButton(saveButton);
    // -1 in both stands for "nothing chosen": categoryAt refuses negative positions, so
    // chosenCategory gives null and save() asks for a category.
    selectIndex = -1;
    selectSeciont = -1;
}

void ipad_CategoryMoveViewController::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    // The results come before the reload, because without them the data source reports zero
    // sections.
    buildFetchedResultsController();
    mytableView->reloadData();
}

void ipad_CategoryMoveViewController::buildFetchedResultsController()
{
    // The former results go first, so that a session without a context leaves an empty list rather
    // than the old one.
    fetchedResultsController.reset();
    if (!m_session.context)
        return;
    fetchedResultsController = std::make_unique<FetchedResultsController<Category>>(
        *m_session.context, FetchTemplates::fetchCategory(), sortBy(&Category::categoryName),
        [](const Category* c) { return c->groupName(); });
    // The list follows the store while it shows (a category removed elsewhere).
    fetchedResultsController->setObserver([this](const std::vector<ResultsChange>&) {
        // The QPointer turns null once the table is destroyed, so a change reported after that is
        // ignored.
        if (mytableView)
            mytableView->reloadData();
    });
}

Category* ipad_CategoryMoveViewController::categoryAt(IndexPath indexPath) const
{
    // The section is checked before the row, since numberOfRows is asked about that section. The
    // position (-1, -1) of "nothing chosen" ends here as null too.
    if (!fetchedResultsController || indexPath.section < 0
        || indexPath.section >= fetchedResultsController->numberOfSections() || indexPath.row < 0
        || indexPath.row >= fetchedResultsController->numberOfRows(indexPath.section))
        return nullptr;
    return fetchedResultsController->objectAtIndexPath(ResultsPath{indexPath.section, indexPath.row});
}

Category* ipad_CategoryMoveViewController::chosenCategory() const
{
    return categoryAt(IndexPath::forRow(selectIndex, selectSeciont));
}

int ipad_CategoryMoveViewController::numberOfSections(TableView*)
{
    return fetchedResultsController ? fetchedResultsController->numberOfSections() : 0;
}

int ipad_CategoryMoveViewController::numberOfRowsInSection(TableView*, int section)
{
    return fetchedResultsController ? fetchedResultsController->numberOfRows(section) : 0;
}

QStringList ipad_CategoryMoveViewController::sectionIndexTitlesForTableView(TableView*)
{
    QStringList titles;
    // One title for each section, in section order, so a title's index is its section's number.
    // Without results the condition fails at once and the list stays empty.
    for (int section = 0; fetchedResultsController && section < fetchedResultsController->numberOfSections(); ++section)
        titles.append(fetchedResultsController->sectionName(section));
    return titles;
}

TableViewCell* ipad_CategoryMoveViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast relies on this table's "Cell" rows being made just below, as CategorySelectCell;
    // another cell type needs an identifier of its own.
    auto* cell = static_cast<CategorySelectCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell)
        cell = new CategorySelectCell(QStringLiteral("Cell"));
    const Category* category = categoryAt(indexPath);
    cell->nameLabel->setText(RowText::drawable(category->categoryName()));
    cell->headImageView->setPixmap(PickerArt::categoryIcon(category));
    cell->headImageView->setGeometry(12, 6, 32, 32);
    cell->nameLabel->setGeometry(56, 0, 220, 44);
    cell->setAccessoryType(TableViewCell::AccessoryType::None);
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    // Set for chosen and unchosen rows alike, because a reused cell still carries the background
    // of the row it showed before.
    cell->showChosenBackground(indexPath.section == selectSeciont && indexPath.row == selectIndex);
    return cell;
}

void ipad_CategoryMoveViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // The former choice is read before the indexes are overwritten. If the table has no cell for
    // it there is nothing to unmark, and cellForRowAtIndexPath paints it unchosen when it is next
    // asked for. Tapping the chosen row again clears and then restores its background, so it stays
    // chosen.
    const IndexPath before = IndexPath::forRow(selectIndex, selectSeciont);
    if (TableViewCell* previous = before.isValid() ? tableView->cellForRowAtIndexPath(before) : nullptr)
        static_cast<CategorySelectCell*>(previous)->showChosenBackground(false);
    selectIndex = indexPath.row;
    selectSeciont = indexPath.section;
    if (TableViewCell* chosen = tableView->cellForRowAtIndexPath(indexPath))
        static_cast<CategorySelectCell*>(chosen)->showChosenBackground(true);
}

void ipad_CategoryMoveViewController::cancel()
{
    dismissModal(true);
}

void ipad_CategoryMoveViewController::save()
{
    Category* target = chosenCategory();
    if (!target) {
        (new AlertView(QStringLiteral("Note"), QStringLiteral("Select a category!"), nullptr, QStringLiteral("OK")))
            ->show();
        return;
    }
    // When the action reports failure, the method leaves before the refresh and the dismissal, so
    // the choice is still there for another try.
    if (!m_session.actions.perform([&] { CategoryMove::moveSelected(transactionSelectArray, target); }))
        return;
    // The opener is optional and held by a QPointer, so it may be unset or already destroyed; the
    // move is done by then either way.
    if (iCategoryViewController) {
        iCategoryViewController->setNeedsReload();
        iCategoryViewController->reFlashTableViewData();
    }
    dismissModal(true);
}
