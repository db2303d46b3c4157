/*
 * Lists categories for a transaction, bill or other opener to choose from, and lets the user edit,
 * add and delete them in the same list. getDataSouce fills categoryArray, and the table callbacks
 * look their rows up in it by index, so array and table must be renewed together. A tap gives the
 * category to the opener through the rules and leaves the screen; a deletion first asks, then acts
 * when the action sheet answers. Changes to stored categories come back through the follower,
 * which rebuilds the list. The session needs a context before the screen appears.
 */
#include "screens/common/CategoryPicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/RowText.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "screens/EditorPlacement.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/StoreFollower.h"
#include "screens/common/CategoryCell.h"
#include "screens/common/CategorySelectCell.h"
#include "screens/common/PickerArt.h"
#include "screens/common/ScreenOpeners.h"
#include "services/CategoryTree.h"
#include "store/Context.h"

CategoryPicker::CategoryPicker(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
}

// Defaulted here, where StoreFollower is a complete type, as destroying m_follower requires.
CategoryPicker::~CategoryPicker() = default;

// Gates adding and the detail buttons: without openers, or when they refuse editors, the list can
// still choose and delete.
bool CategoryPicker::opensEditors() const
{
    return m_session.openers && m_session.openers->pickersOpenEditors();
}

QWidget* CategoryPicker::loadView()
{
    QWidget* view = PickerScreen::loadView();
    mytableView = new TableView(TableView::Style::Plain, view);
    // Rows can be chosen in edit mode too, so a tap there also picks the category and leaves.
    mytableView->setAllowsSelectionDuringEditing(true);
    mytableView->setStyleSheet(QStringLiteral("background: transparent;"));
    // m_choosesOnly has to be set before the view loads, since the search bar is made only here.
    // Elsewhere tvsvc_searchBar stays null, which getDataSouce reads as an empty search.
    if (m_device == PickerDevice::Tablet && !m_choosesOnly) {
        tvsvc_searchBar = new SearchBar;
        tvsvc_searchBar->setPlaceholder(QStringLiteral("Search"));
        tvsvc_searchBar->setShowsCancelButton(true);
        tvsvc_searchBar->setDelegate(this);
        mytableView->setTableHeaderView(tvsvc_searchBar);
    }

    tabBarImage = new QWidget(view);
    tabBarImage->setFixedHeight(49);
    tabBarImage->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::darkPanel)));
    btnSplit = new QPushButton(QStringLiteral("Split"), tabBarImage);
    btnSplit->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    btnSplit->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2;"
                                           " border-radius: 6px; }"
                                           "QPushButton:pressed { background: %3; }")
                                .arg(Palette::css(Palette::textOnColour), Palette::css(Palette::chosen),
                                     Palette::css(Palette::chosenPressed)));
    // The button fills its strip but for the margins: a push button would
    // otherwise keep the height of its text.
    btnSplit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* strip = new QHBoxLayout(tabBarImage);
    strip->setContentsMargins(10, 7, 10, 7);
    strip->addWidget(btnSplit);
    connect(btnSplit, &QPushButton::clicked, this, &CategoryPicker::btnSplitAction);

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 5, 0, 0);
    column->setSpacing(0);
    column->addWidget(mytableView, 1);
    column->addWidget(tabBarImage);

    mytableView->setDataSource(this);
    mytableView->setDelegate(this);
    return view;
}

void CategoryPicker::viewDidLoad()
{
    showBarButtons(false);
    // The rows are the tree (or the search's matches): built anew after any
    // category changed, here or in an editor above.
    if (m_session.context)
        m_follower = std::make_unique<StoreFollower>(*m_session.context, QSet<QString>{QStringLiteral("Category")},
                                                     [this](const ContextChanges&) { getDataSouce(); });
}

void CategoryPicker::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    // The phone lists the whole tree, so its title names no type; the full tablet picker shows one
    // type and says which.
    if (m_device == PickerDevice::Phone || m_choosesOnly)
        setBarTitle(QStringLiteral("Choose Category"));
    else
        setBarTitle(m_isExpenseCategory ? QStringLiteral("Choose Expense Category")
                                        : QStringLiteral("Choose Income Category"),
                    300);
    // Only transaction screens split an amount.
    tabBarImage->setVisible(m_openers.offersSplit());
    // Forgetting comes before the rebuild, because the rows compare their category with the
    // opener's to find the chosen one.
    rules().forgetDeletedRecords();
    getDataSouce();
}

void CategoryPicker::showBarButtons(bool editing)
{
    // Stays null while editing without editors, which empties the left side. The default back
    // button is hidden as well then, so "Done" is the way out of edit mode.
    BarButton* left = nullptr;
    if (!editing) {
        left = barButton(QStringLiteral("btn_back.png"), QStringLiteral("ipad_btn_back.png"));
        connect(left, &QAbstractButton::clicked, this, &CategoryPicker::back);
    } else if (opensEditors()) {
        left = barButton(QStringLiteral("btn_add.png"), QStringLiteral("ipad_btn_add.png"));
        connect(left, &QAbstractButton::clicked, this, &CategoryPicker::add);
    }
    navigationItem()->setLeftBarButton(left);
    navigationItem()->setHidesBackButton(editing);
    // A list that only chooses gets no button for entering edit mode.
    if (m_choosesOnly)
        return;
    BarButton* right = editing ? BarButton::withImage(QStringLiteral("btn_done.png"))
                               : barButton(QStringLiteral("btn_edit.png"), QStringLiteral("ipad_btn_edit.png"));
    connect(right, &QAbstractButton::clicked, this, editing ? &CategoryPicker::doneCategory : &CategoryPicker::editCategory);
    navigationItem()->setRightBarButton(right);
}

void CategoryPicker::getDataSouce()
{
    Context& context = *m_session.context;
    // The phone shows parents and children as the tree orders them, without regard to
    // m_isExpenseCategory. The tablet shows a flat list of one type, sorted by name.
    if (m_device == PickerDevice::Phone) {
        categoryArray = CategoryTree::rows(context);
    } else {
        const QString search = tvsvc_searchBar ? tvsvc_searchBar->text() : QString();
        const auto ofType = m_isExpenseCategory ? FetchTemplates::fetchExpenseCategory()
                                                : FetchTemplates::fetchIncomeCategory();
        categoryArray.clear();
        for (Category* category : context.fetch<Category>(ofType, sortBy(&Category::categoryName))) {
            // Matches anywhere in the name and ignores case: "foo" keeps both "Food" and
            // "Seafood".
            if (!search.isEmpty() && !category->categoryName().contains(search, Qt::CaseInsensitive))
                continue;
            CategoryCount row;
            row.categoryItem = category;
            // Each tablet row is top level whatever its place in the tree, and keeps the default
            // cellHeight of CategoryCount.
            row.pcType = CategoryCount::TopLevel;
            row.cateName = category->categoryName();
            categoryArray.append(row);
        }
    }
    if (mytableView)
        mytableView->reloadData();
}

Category* CategoryPicker::categoryAt(int row) const
{
    // An index outside the list gives null, including the -1 that deleteIndex holds after a
    // deletion.
    return row >= 0 && row < categoryArray.size() ? categoryArray.at(row).categoryItem : nullptr;
}

TableViewCell* CategoryPicker::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const CategoryCount& row = categoryArray.at(indexPath.row);
    Category* category = row.categoryItem;
    const CategoryChoiceOpener* opener = m_openers.chooser(m_device);
    // Compares the records themselves, not their names; with no opener no row is marked.
    const bool chosen = opener && opener->categories() == category;

    if (m_device == PickerDevice::Tablet) {
        // The cast relies on the identifier: the tablet makes only CategorySelectCell under
        // "Cell", and the phone only CategoryCell under its two names. Cells are reused, so
        // whatever depends on the row has to be set again on each pass.
        auto* cell = static_cast<CategorySelectCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
        if (!cell)
            cell = new CategorySelectCell(QStringLiteral("Cell"));
        cell->nameLabel->setText(RowText::drawable(category->categoryName()));
        cell->headImageView->setPixmap(PickerArt::categoryIcon(category));
        cell->showChosenBackground(chosen);
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        return cell;
    }

    const bool child = row.pcType == CategoryCount::Child;
    // Parent and child rows reuse cells from separate pools.
    const QString identifier = child ? QStringLiteral("CellChild") : QStringLiteral("CellPar");
    auto* cell = static_cast<CategoryCell*>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new CategoryCell(identifier);
    cell->setBackgroundImage(Images::named(child ? QStringLiteral("cell_320_38.png") : QStringLiteral("cell_320_44.png")));
    const QColor text = child ? PickerArt::kChildText : PickerArt::kRowText;
    cell->nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text.name()));
    // A child row shows the short cateName from the tree, other rows the category's full name.
    cell->nameLabel->setText(RowText::drawable(child ? row.cateName : category->categoryName()));
    if (child)
        cell->headImageView->clear();
    else
        cell->headImageView->setPixmap(PickerArt::categoryIcon(category));
    // Only the first child gets the shadow: in Parent, Child, Child at rows 0, 1 and 2, row 1 has
    // it and row 2, which follows a child, does not.
    const bool underParent = child && indexPath.row > 0
        && categoryArray.at(indexPath.row - 1).pcType == CategoryCount::Parent;
    cell->subShadowImageView->setVisible(underParent);
    // Read from the table when the cell is filled, which is why switching edit mode has to reload
    // the rows.
    cell->setThisCellisEdit(tableView->isEditing());
    using Accessory = TableViewCell::AccessoryType;
    // The checkmark takes the accessory's place, so the chosen category has no detail button until
    // another one is chosen.
    if (chosen)
        cell->setAccessoryType(Accessory::Checkmark);
    else
        cell->setAccessoryType(category->isSystemRecord() || !opensEditors() || m_choosesOnly
                                   ? Accessory::None
                                   : Accessory::DetailButton);
    return cell;
}

int CategoryPicker::heightForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return int(categoryArray.at(indexPath.row).cellHeight);
}

void CategoryPicker::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The opener gets its category before the pop, so it already has it when it shows again.
    rules().choose(categoryAt(indexPath.row));
    tableView->deselectRowAtIndexPath(indexPath);
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void CategoryPicker::accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath)
{
    Category* category = categoryAt(indexPath.row);
    // Tested again here because tablet rows carry an indicator whatever their category, system
    // records included.
    if (!category || category->isSystemRecord() || !opensEditors() || m_choosesOnly)
        return;
    if (ViewController* editor = m_session.openers->makeCategoryEditor(m_device, category, m_isExpenseCategory))
        navigationController()->push(editor, true);
}

bool CategoryPicker::canEditRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // Applies to the tablet alone; on the phone a list that only chooses still goes by canRemove.
    if (m_choosesOnly && m_device == PickerDevice::Tablet)
        return false;
    return CategoryTree::canRemove(categoryAt(indexPath.row));
}

TableViewCellEditingStyle CategoryPicker::editingStyleForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return CategoryTree::canRemove(categoryAt(indexPath.row)) ? TableViewCellEditingStyle::Delete
                                                                      : TableViewCellEditingStyle::None;
}

void CategoryPicker::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    Category* category = categoryAt(indexPath.row);
    if (style != TableViewCellEditingStyle::Delete || !CategoryTree::canRemove(category))
        return;
    // Nothing is deleted yet. The row waits in deleteIndex until clickedButtonAtIndex brings the
    // answer.
    deleteIndex = indexPath.row;
    const CategoryPickerRules pickerRules = rules();
    PromptPresenter::actionSheet(view(), pickerRules.deletionQuestion(category), this, QStringLiteral("Cancel"),
                                 pickerRules.deletionButton());
}

void CategoryPicker::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    // Any other button leaves the category in place; the old deleteIndex does no more, as the next
    // question overwrites it.
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    const CategoryPickerRules::Outcome outcome = rules().deleteCategory(categoryAt(deleteIndex));
    deleteIndex = -1;
    // Deleting a category can take along the transaction being edited, and on the tablet its
    // editor is then still open around this picker.
    if (outcome.editedTransactionDeleted && m_device == PickerDevice::Tablet)
        closeEditorOfDeletedTransaction();
}

void CategoryPicker::closeEditorOfDeletedTransaction()
{
    TransactionEditorOpener* editor = m_openers.teControl.get();
    ShellActions* shell = m_session.shell;
    if (!editor || !shell)
        return;
    // The editor's mode tells where it was opened: from a search it sits on the presenter's second
    // level, for adding or editing on the first. An editor in any other mode is dismissed as a
    // modal, provided it is a ViewController.
    const QString mode = editor->typeOftodo();
    if (mode == QLatin1String("IPAD_SEARCH_EDIT")) {
        shell->presenter().close(ShellPresenter::SecondLevel);
        shell->presenter().markClosed();
    } else if (mode == QLatin1String("IPAD_ADD") || mode == QLatin1String("IPAD_EDIT")) {
        shell->presenter().close(ShellPresenter::FirstLevel);
        shell->presenter().markClosed();
    } else if (auto* screen = dynamic_cast<ViewController*>(editor)) {
        screen->dismissModal(true);
    }
}

void CategoryPicker::cancelButtonClicked(SearchBar* searchBar)
{
    // Emptied before getDataSouce runs, as that reads the bar's text; the list then holds the
    // whole type again.
    searchBar->setText(QString());
    searchBar->textField()->clearFocus();
    getDataSouce();
}

void CategoryPicker::editCategory()
{
    // Edit mode is switched first, since the reload asks isEditing() to decide whether the icon
    // and name move right.
    mytableView->setEditing(true, true);
    showBarButtons(true);
    mytableView->reloadData();
}

void CategoryPicker::doneCategory()
{
    mytableView->setEditing(false, true);
    showBarButtons(false);
    mytableView->reloadData();
}

void CategoryPicker::add()
{
    if (!opensEditors())
        return;
    // A null category asks for an editor that makes a new one, of the type this picker is set to.
    ViewController* editor = m_session.openers->makeCategoryEditor(m_device, nullptr, m_isExpenseCategory);
    if (!editor)
        return;
    // The phone adds in a sheet of its own; the tablet pushes within its popover.
    EditorPlacement::open(this, editor, m_device == PickerDevice::Phone);
}

void CategoryPicker::btnSplitAction()
{
    ViewController* split = nullptr;
    // The transaction editor comes first; quick entry is asked only when there is none, not when
    // the transaction editor returns no split editor.
    if (TransactionEditorOpener* te = m_openers.teControl.get())
        split = te->makeSplitEditor();
    else if (QuickEntryOpener* tqe = m_openers.tqeControl.get())
        split = tqe->makeSplitEditor();
    if (split && navigationController())
        navigationController()->push(split, true);
}
