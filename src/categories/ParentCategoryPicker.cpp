/*
 * Lists the top-level categories, hands the chosen one to the editor behind ceControl and goes
 * back. The list is made anew whenever the page appears, and between times store changes are
 * replayed into the table. Removal takes two steps: commitEditingStyle() remembers the row and
 * asks, and clickedButtonAtIndex() deletes once the answer comes. The editor kind decides colours,
 * bar buttons, the type listed and how the current parent is marked.
 */
#include "categories/ParentCategoryPicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "categories/CategoryParentOpener.h"
#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "screens/FetchedResultsTable.h"
#include "screens/Session.h"
#include "screens/ShellArt.h"
#include "screens/common/CategoryArt.h"
#include "screens/common/CategorySelectCell.h"
#include "screens/common/PickerArt.h"
#include "services/CategoryTree.h"
#include "services/ZVDataBaseModifyClass.h"
#include "store/Context.h"

using Editor = CategoryEditForm::Editor;

namespace {

const QColor kSeparator = Palette::rule;

} // namespace

ParentCategoryPicker::ParentCategoryPicker(Session& session, Editor editor, QObject* parent)
    : PickerScreen(session,
                   editor == Editor::TabletEntry || editor == Editor::TabletSettings ? PickerDevice::Tablet
                                                                                    : PickerDevice::Phone,
                   parent)
    , m_editor(editor)
{
}

void ParentCategoryPicker::registerImages()
{
    // Provides the picture that viewDidLoad() asks for by the same name. Despite that name, the
    // phone's transaction-entry picker uses it as well.
    Images::registerPainter(QStringLiteral("ParentCategoryPicker"), QStringLiteral("ipad_btn_none.png"), QSize(50, 28),
                            ShellArt::textPlate(QStringLiteral("None")));
}

bool ParentCategoryPicker::isSettings() const
{
    return m_editor == Editor::PhoneSettings || m_editor == Editor::TabletSettings;
}

QWidget* ParentCategoryPicker::loadView()
{
    QWidget* view = PickerScreen::loadView();
    myTableView = new TableView(TableView::Style::Plain, view);
    if (isSettings()) {
        // The settings pages are white, with grey lines between the rows.
        QPalette palette = view->palette();
        // Only the settings pickers replace the window colour; the other two keep what
        // PickerScreen::loadView() gave them.
        palette.setColor(QPalette::Window, m_editor == Editor::PhoneSettings ? Palette::surface : Palette::paper);
        view->setPalette(palette);
    }
    myTableView->setStyleSheet(QStringLiteral("background: transparent;"));
    // The table is connected while choices is still empty; the rows arrive with getDataSouce()
    // when the page appears.
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    // A category saved or removed while the picker is open comes or goes.
    choices.onChange([this](const std::vector<ResultsChange>& steps) { replayResultsChanges(myTableView, steps); });
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(myTableView);
    return view;
}

void ParentCategoryPicker::viewDidLoad()
{
    setBarTitle(QStringLiteral("Choose Category"));
    // The settings pickers return early with a text button and leave the back button alone. The
    // transaction-entry pickers install their own and hide the standard one, so that there are not
    // two.
    if (isSettings()) {
        if (m_editor == Editor::TabletSettings)
            navigationItem()->setTitleView(CategoryArt::tabletSettingsTitle(QStringLiteral("Choose Category")));
        BarButton* none = BarButton::withText(QStringLiteral("None"));
        connect(none, &BarButton::clicked, this, &ParentCategoryPicker::noCategory);
        navigationItem()->setRightBarButton(none);
        return;
    }
    installBackButton();
    navigationItem()->setHidesBackButton(true);
    BarButton* none = BarButton::withImage(QStringLiteral("ipad_btn_none.png"));
    connect(none, &BarButton::clicked, this, &ParentCategoryPicker::noCategory);
    navigationItem()->setRightBarButton(none);
}

void ParentCategoryPicker::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    if (m_editor == Editor::TabletSettings)
        CategoryArt::useTabletSettingsBar(this);
    // Repeated on each appearance, because the type shown in the editor may have changed since the
    // last one.
    getDataSouce();
}

void ParentCategoryPicker::getDataSouce()
{
    using Kind = ParentCategoryChoices::Kind;
    // Both stays in force for the phone's transaction entry alone. isExpense counts only in the
    // phone's settings; a tablet picker whose editor shows Income gets Income, and one without an
    // opener gets Expense.
    Kind kind = Kind::Both;
    if (m_editor == Editor::PhoneSettings)
        kind = isExpense ? Kind::Expense : Kind::Income;
    else if (m_editor != Editor::Phone)
        // The tablet pickers follow the type the editor shows now.
        kind = ceControl && ceControl->showsIncome() ? Kind::Income : Kind::Expense;
    choices.reload(*m_session.context, kind);
    if (myTableView)
        myTableView->reloadData();
}

QString ParentCategoryPicker::currentParentName() const
{
    // Without an opener the name is empty.
    return ceControl ? ceControl->parentCaption() : QString();
}

TableViewCell* ParentCategoryPicker::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const QString identifier = m_editor == Editor::PhoneSettings ? QStringLiteral("ParentCategoryCell")
                                                                 : QStringLiteral("Cell");
    // The cast relies on cells being stored under these identifiers only as CategorySelectCell. A
    // reused cell still carries its last row's look, so what depends on the row is set again
    // below.
    auto* cell = static_cast<CategorySelectCell*>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new CategorySelectCell(identifier);
    Category* category = categoryAt(indexPath);
    // Compared by name, because the opener gives out only its caption and not the category.
    const bool current = category->categoryName() == currentParentName();
    cell->nameLabel->setText(RowText::drawable(category->categoryName()));
    cell->headImageView->setPixmap(PickerArt::categoryIcon(category));
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    if (isSettings()) {
        cell->setBackgroundImage(QPixmap());
        cell->setBackgroundColor(m_editor == Editor::PhoneSettings ? Palette::surface : QColor(Qt::transparent));
        const QColor text = m_editor == Editor::PhoneSettings ? Palette::headerTitle : Palette::plainText;
        cell->nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(text.name()));
        cell->headImageView->setGeometry(12, 6, 32, 32);
        cell->nameLabel->setGeometry(56, 0, 200, 44);
        // Both outcomes are written, or a reused cell would keep the checkmark of an earlier row.
        cell->setAccessoryType(current ? TableViewCell::AccessoryType::Checkmark : TableViewCell::AccessoryType::None);
    } else {
        // The phone's picker passes false for each row and so marks no current parent.
        cell->showChosenBackground(m_editor == Editor::TabletEntry && current);
        cell->headImageView->setGeometry(12, 6, 32, 32);
        cell->nameLabel->setGeometry(56, 0, 220, 44);
        cell->setAccessoryType(TableViewCell::AccessoryType::None);
    }
    return cell;
}

void ParentCategoryPicker::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    // The opener takes the choice before the pop, so its caption is already right when the editor
    // shows again.
    if (ceControl)
        ceControl->chooseParent(categoryAt(indexPath));
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void ParentCategoryPicker::noCategory()
{
    // Null stands for no parent and makes the category top-level.
    if (ceControl)
        ceControl->chooseParent(nullptr);
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

bool ParentCategoryPicker::canEditRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // Two conditions must hold: this picker offers removal at all, and the category itself may go.
    return offersRemoval() && CategoryTree::canRemove(categoryAt(indexPath));
}

void ParentCategoryPicker::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath)
{
    Category* category = categoryAt(indexPath);
    // Asks the edit rule again at the moment of the commit, so that a row which may not be removed
    // does not get as far as the question.
    if (style != TableViewCellEditingStyle::Delete || !canEditRowAtIndexPath(tableView, indexPath))
        return;
    // The sheet's answer arrives in a later call that knows only the button, so the row is kept
    // here for clickedButtonAtIndex().
    deleteIndex = indexPath;
    const QString name = category->categoryName();
    // arg() fills both places marked %1 with the same name.
    PromptPresenter::actionSheet(
        view(),
        QStringLiteral("There are already transactions,bills and budgets related to %1. Delete %1 will cause to also "
                       "delete all these items. Are you sure want to proceed?")
            .arg(name),
        this, QStringLiteral("Cancel"), QStringLiteral("Delete"));
}

void ParentCategoryPicker::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    Category* category = categoryAt(deleteIndex);
    // Cleared for every answer, Cancel included, so that no later one can act on this row.
    deleteIndex = IndexPath();
    if (buttonIndex != actionSheet->destructiveButtonIndex() || !category)
        return;
    // Copied before the deletion, because the editor needs the name afterwards to see whether its
    // caption still shows this category.
    const QString name = category->categoryName();
    // Saved at once, whatever the editor does afterwards; its children stay.
    const bool removed = m_session.actions.perform([&] { m_session.zvdc->deleteCategoryAndDeleteRel(category); });
    // A refused save leaves the editor's parent as it was. After a successful one the editor must
    // let go of the category, or its own save would link to a deleted record.
    if (removed && ceControl)
        ceControl->categoryRemoved(category, name);
}
