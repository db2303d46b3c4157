/*
 * Shows one CategoryEditForm as a page of table rows. loadView() has the form fill its fields and
 * builds a cell for each row the form lists. Typing and the type control write straight into the
 * form, while choices from pushed pages go into the form first and then onto the matching label or
 * image. save() and cancel() leave closing the page to EditorPlacement. The opener must set the
 * form's mode, category and type before the view loads, because they are read there. A row that is
 * not listed leaves its widget pointer null.
 */
#include "categories/CategoryEditViewController.h"

#include <QLabel>

#include "categories/CategoryIconViewController.h"
#include "categories/ParentCategorySelectViewController.h"
#include "categories/SettingParentCategorySelectViewController.h"
#include "categories/ipad_ParentCategorySelectViewController.h"
#include "categories/ipad_SettingParentCategorySelectViewController.h"
#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "screens/EditorPlacement.h"
#include "screens/Session.h"
#include "screens/ShellArt.h"
#include "screens/TabletArt.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CategoryArt.h"

using Row = CategoryEditForm::Row;

namespace {

constexpr int kRowHeight = CategoryArt::kEditorRowHeight;

} // namespace

CategoryEditViewController::CategoryEditViewController(Session& session, Editor editor, QObject* parent)
    : ViewController(parent)
    , form(session, editor)
    , m_session(session)
    , m_editor(editor)
{
    // Only a starting mode: an opener that wants to edit replaces "ADD" with "EDIT" before the
    // view loads.
    form.editModule = editor == Editor::TabletEntry ? QStringLiteral("IPAD_ADD_PUSH") : QStringLiteral("ADD");
}

// Defined here because the header only forward-declares StaticTableDataSource, and the unique_ptr
// needs the complete type to delete it.
CategoryEditViewController::~CategoryEditViewController() = default;

QWidget* CategoryEditViewController::loadView()
{
    QWidget* root = CategoryArt::editorPage();
    // Must come before rows() and makeCell(), since the cells copy their first values out of the
    // form's fields.
    form.open();

    const QList<Row> rows = form.rows();
    // The cell callback borrows the local list by reference, so it may run only while loadView()
    // does. Taps come later and therefore ask the form for its rows again; an index out of range
    // gives the enum's first value, Name.
    m_rows = CategoryArt::editorRows(
        int(rows.size()), [this, &rows](int row) { return makeCell(rows.at(row)); },
        [this](int row) { tapRow(form.rows().value(row)); });

    // makeCell() works from the same two page widths, so a change here has to be made there too.
    const int width = isTablet() ? 502 : 320;
    tableView = new TableView(TableView::Style::Plain, root);
    tableView->setGeometry(0, 10, width, kRowHeight * int(rows.size()) + 1);
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());

    if (m_editor == Editor::TabletEntry) {
        const QStringList& icons = CategoryEditForm::iconArray();
        for (int i = 0; i < icons.size(); ++i) {
            auto* button = new ImageButton(root);
            button->setImage(icons.at(i));
            button->setGeometry(20 + 60 * (i % 8), 200 + 60 * (i / 8), 60, 60);
            connect(button, &ImageButton::clicked, this, [this, i] { selectBtnAction(i); });
            iconButtons.append(button);
        }
    }
    return root;
}

TableViewCell* CategoryEditViewController::makeCell(Row row)
{
    TableViewCell* cell = CategoryArt::editorCell();
    // Values start at x 95, so taking off 130 leaves 35 at the right edge for the row's arrow: 372
    // wide on the tablet, 190 on the phone. The name has no arrow and takes 20 more.
    const int valueWidth = (isTablet() ? 502 : 320) - 130;
    switch (row) {
    case Row::Name:
        nameText = CategoryArt::nameRow(cell, QStringLiteral("Category name"), valueWidth + 20);
        nameText->setText(form.nameText);
        // Keeps the form current with each edit, so save() can validate the form without reading
        // the field.
        connect(nameText, &TextField::editingChanged, this, [this] { form.nameText = nameText->text(); });
        break;
    case Row::Icon:
        CategoryArt::rowCaption(QStringLiteral("Icon"), cell);
        iconView = new QLabel(cell->contentView());
        iconView->setGeometry(95, (kRowHeight - 32) / 2, 32, 32);
        iconView->setScaledContents(true);
        iconView->setPixmap(Images::named(form.iconName));
        // The arrow promises a chooser page, which tapRow() does not push for the
        // transaction-entry tablet editor with its own grid.
        if (m_editor != Editor::TabletEntry)
            cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    case Row::Parent:
        CategoryArt::rowCaption(QStringLiteral("Parent"), cell);
        suCategoryNameLabel = AccountsArt::label(cell->contentView(), QRect(95, 0, valueWidth, kRowHeight),
                                                 AccountsArt::bold(15), AccountsArt::kNameText);
        suCategoryNameLabel->setText(form.suCategoryNameLabel);
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        break;
    case Row::Type:
        CategoryArt::rowCaption(QStringLiteral("Type"), cell);
        typeSeg = new SegmentedControl({QStringLiteral("Expense"), QStringLiteral("Income")}, cell->contentView());
        typeSeg->setGeometry(95, 7, 200, 30);
        typeSeg->setTintColor(ShellArt::kNavBar);
        typeSeg->setSelectedSegmentIndex(form.isIncome ? 1 : 0);
        // Segment 1 is Income, so the order of the two captions above is tied to this test and to
        // the preset index. A tablet parent picker asks for the new value through showsIncome()
        // when it next loads its list.
        connect(typeSeg, &SegmentedControl::valueChanged, this, [this](int index) {
            form.isIncome = index == 1;
            nameText->resignFirstResponder();
        });
        break;
    }
    return cell;
}

void CategoryEditViewController::viewDidLoad()
{
    installBarButtons();
    nameText->becomeFirstResponder();
}

void CategoryEditViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_editor == Editor::TabletSettings)
        CategoryArt::useTabletSettingsBar(this);
    else if (m_editor == Editor::TabletEntry)
        TabletArt::showTabletBar(this);
}

void CategoryEditViewController::installBarButtons()
{
    const QString title = m_editor == Editor::TabletEntry ? QStringLiteral("New Category") : form.title();
    setTitle(title);
    NavigationItem* item = navigationItem();
    BarButton* left = nullptr;
    BarButton* right = nullptr;
    switch (m_editor) {
    case Editor::Phone:
        item->setTitleView(AccountsArt::titleLabel(title, 160));
        left = BarButton::withImage(form.isAdding() ? QStringLiteral("btn_Cancel.png") : QStringLiteral("btn_back.png"));
        right = BarButton::withImage(QStringLiteral("btn_save.png"));
        break;
    case Editor::TabletEntry:
        item->setTitleView(AccountsArt::titleLabel(title, 200));
        left = BarButton::withImage(QStringLiteral("ipad_btn_cancel.png"));
        right = BarButton::withImage(QStringLiteral("ipad_btn_save.png"));
        break;
    case Editor::PhoneSettings:
        item->setTitleView(AccountsArt::titleLabel(title, 160));
        // When editing in the phone's settings, left stays null and is passed on as such.
        if (form.isAdding())
            left = BarButton::withText(QStringLiteral("Cancel"));
        right = BarButton::withText(QStringLiteral("Save"));
        break;
    case Editor::TabletSettings:
        item->setTitleView(CategoryArt::tabletSettingsTitle(title));
        left = CategoryArt::lightBarBackButton();
        right = BarButton::withText(QStringLiteral("Save"));
        break;
    }
    CategoryArt::setEditorBarButtons(this, left, right, [this] { cancel(); }, [this] { save(); });
}

void CategoryEditViewController::tapRow(Row row)
{
    switch (row) {
    case Row::Name:
        nameText->becomeFirstResponder();
        return;
    // The segmented control changes the type itself; a tap beside it only ends typing.
    case Row::Type:
        nameText->resignFirstResponder();
        return;
    case Row::Icon: {
        nameText->resignFirstResponder();
        if (m_editor == Editor::TabletEntry)
            return;
        auto* chooser = new CategoryIconViewController;
        // Which of the three pointers is set also decides the chooser's look: its isTablet() is
        // true only when the iPad one stands alone.
        if (m_editor == Editor::Phone)
            chooser->civc_categoryEditViewController = this;
        else if (m_editor == Editor::PhoneSettings)
            chooser->scev_categoryEditViewController = this;
        else
            chooser->iPad_categoryViewController = this;
        navigationController()->push(chooser, true);
        return;
    }
    case Row::Parent:
        nameText->resignFirstResponder();
        openParentPicker();
        return;
    }
}

// The pickers learn the category type in different ways. The phone's settings picker is told
// through isExpense, the tablet pickers ask showsIncome() on this editor, and the phone's
// transaction-entry picker lists both types.
void CategoryEditViewController::openParentPicker()
{
    ParentCategoryPicker* picker = nullptr;
    switch (m_editor) {
    case Editor::Phone:
        picker = new ParentCategorySelectViewController(m_session);
        break;
    case Editor::TabletEntry:
        picker = new ipad_ParentCategorySelectViewController(m_session);
        break;
    case Editor::PhoneSettings:
        picker = new SettingParentCategorySelectViewController(m_session);
        picker->isExpense = form.isExpense;
        break;
    case Editor::TabletSettings:
        picker = new ipad_SettingParentCategorySelectViewController(m_session);
        break;
    }
    // Has to be set before the push, because the picker reads the type and the current parent from
    // it when it appears.
    picker->ceControl = this;
    navigationController()->push(picker, true);
}

// The form works out the caption, so the label is set after it. An editor without a parent row has
// no label, but the form is still updated.
void CategoryEditViewController::chooseParent(Category* parent)
{
    form.chooseParent(parent);
    if (suCategoryNameLabel)
        suCategoryNameLabel->setText(form.suCategoryNameLabel);
}

void CategoryEditViewController::categoryRemoved(const Category* removed, const QString& removedName)
{
    // The form decides whether the removed category concerns this editor; setting the label again
    // does no harm when the caption is unchanged.
    form.categoryRemoved(removed, removedName);
    if (suCategoryNameLabel)
        suCategoryNameLabel->setText(form.suCategoryNameLabel);
}

void CategoryEditViewController::chooseIcon(const QString& iconName)
{
    form.iconName = iconName;
    if (iconView)
        iconView->setPixmap(Images::named(iconName));
}

void CategoryEditViewController::selectBtnAction(int tag)
{
    // The tag is an index into iconArray(), the same order in which loadView() made the buttons.
    // It cannot be replaced by a search for the file name, because one name stands twice in the
    // list.
    chooseIcon(CategoryEditForm::iconArray().value(tag));
    nameText->resignFirstResponder();
}

void CategoryEditViewController::save()
{
    // The checks run before the call and pass in their alert text, empty when the form is in
    // order. The write itself goes in as a function, for saveThenClose() to run.
    const SaveOutcome outcome = EditorPlacement::saveThenClose(this, m_session.actions, form.validate(),
                                                               [&] { return form.save(); }, presentedAlone());
    // linkIsGone() stands first so that the form drops links only after that outcome. The caption
    // is redrawn only when a link really was dropped.
    if (outcome.linkIsGone() && form.forgetGoneLinks() && suCategoryNameLabel)
        suCategoryNameLabel->setText(form.suCategoryNameLabel);
}

void CategoryEditViewController::cancel()
{
    EditorPlacement::close(this, presentedAlone());
}

bool CategoryEditViewController::presentedAlone() const
{
    // True only for a phone editor that adds. The same editor with "EDIT" gives false, and so do
    // both tablet editors in either mode. save() and cancel() must pass the same answer so that
    // both close the page alike.
    return !isTablet() && form.isAdding();
}
