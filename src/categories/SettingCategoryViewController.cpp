/*
 * Shows the categories of one type as a table and turns its taps into editing and removal, for
 * phone and tablet alike. The table callbacks read their rows from the shared rows object by
 * index, so each change to it is followed by reloadData. The segmented control switches the type,
 * and a store follower rebuilds the rows when a category changes. Removal takes two steps:
 * commitEditingStyle keeps the row in deleteIndex and asks, and clickedButtonAtIndex removes it
 * once the destructive button is the answer.
 */
#include "categories/SettingCategoryViewController.h"

#include <QLabel>
#include <QVBoxLayout>

#include "categories/SettingCategoryEditViewController.h"
#include "categories/ipad_SettingCategoryEditViewController.h"
#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "kit/RowText.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "screens/EditorPlacement.h"
#include "screens/Session.h"
#include "screens/ShellArt.h"
#include "screens/StoreFollower.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CategoryArt.h"
#include "screens/common/CategoryCell.h"
#include "screens/common/PickerArt.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

SettingCategoryViewController::SettingCategoryViewController(Session& session, bool tablet, QObject* parent)
    : ViewController(parent)
    , rows(session)
    , m_session(session)
    , m_tablet(tablet)
{
    setTitle(QStringLiteral("Category"));
}

// Defined here, where StoreFollower is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
SettingCategoryViewController::~SettingCategoryViewController() = default;

QWidget* SettingCategoryViewController::loadView()
{
    auto* root = new QWidget;
    AccountsArt::fillBackground(root, Palette::paper);
    auto* strip = new QWidget(root);
    // The order of the titles matters: segTypeAction reads index 1 as income.
    segType = new SegmentedControl({QStringLiteral("Expense"), QStringLiteral("Income")}, strip);
    segType->setTintColor(ShellArt::kNavBar);
    segType->setSelectedSegmentIndex(0);
    segType->setFixedSize(m_tablet ? 240 : 280, 30);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(0, 8, 0, 8);
    stripLayout->addWidget(segType, 0, Qt::AlignHCenter);
    connect(segType, &SegmentedControl::valueChanged, this, &SettingCategoryViewController::segTypeAction);

    myTableView = new TableView(TableView::Style::Plain, root);
    myTableView->setAllowsSelectionDuringEditing(true);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(strip);
    column->addWidget(myTableView, 1);
    return root;
}

void SettingCategoryViewController::viewDidLoad()
{
    const QString title = QStringLiteral("Category");
    NavigationItem* item = navigationItem();
    item->setTitleView(m_tablet ? CategoryArt::tabletSettingsTitle(title) : AccountsArt::titleLabel(title, 160));
    BarButton* addButton = CategoryArt::settingsListBarButtons(this, m_tablet);
    connect(addButton, &BarButton::clicked, this, &SettingCategoryViewController::add);
    item->setRightBarButton(addButton);
    // The tree is built anew after any category changed: saved by an editor
    // opened from here, removed here, or rolled back.
    if (m_session.context)
        m_follower = std::make_unique<StoreFollower>(*m_session.context, QSet<QString>{QStringLiteral("Category")},
                                                     [this](const ContextChanges&) {
                                                         rows.rebuild();
                                                         myTableView->reloadData();
                                                     });
}

void SettingCategoryViewController::viewWillAppear(bool animated)
{
    // The rows are rebuilt at each appearance as well, so the list is also filled when there is no
    // context and therefore no follower.
    ViewController::viewWillAppear(animated);
    if (m_tablet)
        CategoryArt::useTabletSettingsBar(this);
    rows.rebuild();
    myTableView->reloadData();
}

void SettingCategoryViewController::segTypeAction()
{
    // Only the flag changes here, without a rebuild; the reload then makes the table ask
    // rows.shown() again for its count, heights and cells.
    rows.showsIncome = segType->selectedSegmentIndex() == 1;
    myTableView->reloadData();
}

TableViewCell* SettingCategoryViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const CategoryCount& row = rows.shown().at(indexPath.row);
    // The height doubles as the kind of row: 38 means a child, drawn with cateName and no icon,
    // and another height means a parent, drawn with its category's name and icon. A new child
    // height in the rows has to be matched here.
    const bool child = row.cellHeight == 38;
    const QString identifier = child ? QStringLiteral("CellChild") : QStringLiteral("CellPar");
    // The static_cast relies on both identifiers being given to CategoryCell alone, as below.
    // Separate identifiers keep child and parent cells from being reused for each other.
    auto* cell = static_cast<CategoryCell*>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new CategoryCell(identifier);
        cell->setBackgroundColor(Palette::surface);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    const QColor text = child ? AccountsArt::kNameText : Palette::plainText;
    // From here on everything is set for new and reused cells alike, since a reused one still
    // carries the look of its former row.
    cell->nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text.name()));
    cell->nameLabel->setText(RowText::drawable(child ? row.cateName : row.categoryItem->categoryName()));
    if (child)
        cell->headImageView->clear();
    else
        cell->headImageView->setPixmap(PickerArt::categoryIcon(row.categoryItem));
    cell->subShadowImageView->setVisible(rows.showsSubShadow(indexPath.row));
    cell->setAccessoryType(rows.opensEditor(indexPath.row) ? TableViewCell::AccessoryType::DetailButton
                                                           : TableViewCell::AccessoryType::None);
    return cell;
}

int SettingCategoryViewController::heightForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    return int(rows.shown().at(indexPath.row).cellHeight);
}

void SettingCategoryViewController::accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath)
{
    if (rows.opensEditor(indexPath.row))
        openEditor(rows.rowAt(indexPath.row)->categoryItem);
}

void SettingCategoryViewController::add()
{
    openEditor(nullptr);
}

// A null category means a new one. The form is filled completely before the editor is opened.
void SettingCategoryViewController::openEditor(Category* category)
{
    CategoryEditViewController* editor = nullptr;
    if (m_tablet)
        editor = new ipad_SettingCategoryEditViewController(m_session);
    else
        editor = new SettingCategoryEditViewController(m_session);
    // The mode strings are compared by value elsewhere in the editors' form, so they have to stay
    // exactly as spelled.
    editor->form.editModule = category ? QStringLiteral("EDIT") : QStringLiteral("ADD");
    editor->form.categories = category;
    // The tablet's editor shows an edited category's own type.
    if (!m_tablet || !category)
        editor->form.isExpense = !rows.showsIncome;
    // The flag goes up on opening, whether or not the user then saves. It is a reference to
    // rows.needReflsh, so the page and its rows share one value.
    if (m_tablet && category)
        needReflsh = true;
    // The last argument is true only for a new category on the phone; an edit, and everything on
    // the tablet, passes false.
    EditorPlacement::open(this, editor, !m_tablet && !category);
}

void SettingCategoryViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style,
                                                       IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete || !rows.canRemove(indexPath.row))
        return;
    // The answer arrives later and carries only a button index, so the row has to be remembered
    // before the question is shown.
    deleteIndex = indexPath.row;
    PromptPresenter::actionSheet(view(), rows.removalQuestion(indexPath.row), this, QStringLiteral("Cancel"),
                                 QStringLiteral("Remove"));
}

void SettingCategoryViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    // The row is taken and the field reset before the answer is looked at, so a cancelled question
    // leaves no row behind for the next one.
    const int row = deleteIndex;
    deleteIndex = -1;
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    rows.remove(row);
}
