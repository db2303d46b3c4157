/*
 * Lists the account types and passes the tapped one to the chooser, then goes back. The table
 * methods all read m_rows, which viewDidLoad creates last and which follows the store, so adding
 * and deleting need no row handling here. m_editing picks which two of the four bar buttons are
 * up; on the tablet it goes together with the table's own editing state, on the phone it only
 * changes the bar.
 */
#include "accounts/AccountTypeViewController.h"

#include "accounts/AccountSelectCell.h"
#include "accounts/AccountTypeChooser.h"
#include "accounts/ipad_AccountTypeEditViewController.h"
#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "services/MaintenanceNotices.h"
#include "store/Context.h"

namespace {

const QString kCell = QStringLiteral("AccountSelectCell");

} // namespace

AccountTypeViewController::AccountTypeViewController(Session& session, AccountTypeChooser* chooser, Device device,
                                                     QObject* parent)
    : ViewController(parent)
    , accEditView(chooser)
    , m_session(session)
    , m_device(device)
    , m_types(session)
{
    setTitle(QStringLiteral("Select Type"));
}

QWidget* AccountTypeViewController::loadView()
{
    type_tableView = new TableView(TableView::Style::Plain);
    return type_tableView;
}

void AccountTypeViewController::viewDidLoad()
{
    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("Select Type"), 100));

    // The bar shows two of the four at a time; the item owns all four, so
    // the two never shown go with the screen too.
    auto barButton = [this](const QString& imageName) {
        BarButton* button = BarButton::withImage(imageName, navigationItem());
        button->hide();
        return button;
    };
    // Only the first three pictures have a tablet version under the prefix; btn_done.png serves
    // both devices.
    const QString prefix = isPhone() ? QString() : QStringLiteral("ipad_");
    m_back = barButton(prefix + QStringLiteral("btn_back.png"));
    m_edit = barButton(prefix + QStringLiteral("btn_edit.png"));
    m_add = barButton(prefix + QStringLiteral("btn_add.png"));
    m_done = barButton(QStringLiteral("btn_done.png"));
    connect(m_back, &BarButton::clicked, this, &AccountTypeViewController::back);
    connect(m_edit, &BarButton::clicked, this, &AccountTypeViewController::editBtn);
    connect(m_add, &BarButton::clicked, this, &AccountTypeViewController::add);
    connect(m_done, &BarButton::clicked, this, &AccountTypeViewController::donBtn);
    // Needs all four buttons, so it comes after the last of them is made.
    showButtons();

    type_tableView->setDataSource(this);
    type_tableView->setDelegate(this);
    type_tableView->setAllowsSelectionDuringEditing(isPhone());
    // Made after the table has its data source. Until then numberOfRowsInSection answers 0 and
    // accountTypeList() is empty, since both test m_rows for null.
    m_rows = m_types.followTypes();
    m_rows->setTable(type_tableView);
}

void AccountTypeViewController::viewWillAppear(bool)
{
    // The editor's choice may have changed while the picker was away.
    type_tableView->reloadData();
}

QList<AccountType*> AccountTypeViewController::accountTypeList() const
{
    return m_rows ? m_rows->fetchedObjects() : QList<AccountType*>();
}

void AccountTypeViewController::showButtons()
{
    navigationItem()->setLeftBarButton(m_editing ? m_add : m_back);
    navigationItem()->setRightBarButton(m_editing ? m_done : m_edit);
}

int AccountTypeViewController::numberOfRowsInSection(TableView*, int)
{
    return m_rows ? m_rows->count() : 0;
}

TableViewCell* AccountTypeViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast holds because only AccountSelectCell and its subclass ipad_AccountTypeCell are
    // created under this identifier.
    auto* cell = static_cast<AccountSelectCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell)
        cell = isPhone() ? new AccountSelectCell(kCell) : new ipad_AccountTypeCell(kCell);
    const AccountType* type = m_rows->objectAtIndexPath(indexPath);
    cell->setType(type->iconName(), type->typeName());
    // Types are compared by pointer. Without a chooser no row is marked, and an editor that holds
    // no type marks none either.
    cell->setChosen(accEditView && accEditView->accountType() == type);
    return cell;
}

int AccountTypeViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return AccountSelectCell::kHeight;
}

void AccountTypeViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    // While the table itself is editing, a tap only clears the highlight. On the phone editBtn
    // does not start table editing, so its Edit mode alone does not stop a tap from choosing.
    if (tableView->isEditing())
        return;
    // Without a chooser the tap just goes back.
    if (accEditView)
        accEditView->chooseAccountType(m_rows->objectAtIndexPath(indexPath));
    // Comes after the choice, because cellForRowAtIndexPath asks the chooser again which type to
    // mark.
    tableView->reloadData();
    navigationController()->pop();
}

TableViewCellEditingStyle AccountTypeViewController::editingStyleForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // Default types get no delete control; deleteType checks the same rule again.
    return AccountTypeForm::canDelete(m_rows->objectAtIndexPath(indexPath)) ? TableViewCellEditingStyle::Delete
                                                                            : TableViewCellEditingStyle::None;
}

void AccountTypeViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style,
                                                   IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete)
        return;
    // No row is removed by hand: the table follows the store through m_rows.
    m_types.deleteType(m_rows->objectAtIndexPath(indexPath));
}

void AccountTypeViewController::back()
{
    navigationController()->pop();
}

void AccountTypeViewController::editBtn()
{
    m_editing = true;
    // The phone leaves the table out of editing and only swaps the buttons.
    if (!isPhone())
        type_tableView->setEditing(true, true);
    showButtons();
}

void AccountTypeViewController::donBtn()
{
    m_editing = false;
    // Runs on both devices, animated only on the tablet.
    type_tableView->setEditing(false, !isPhone());
    showButtons();
}

void AccountTypeViewController::add()
{
    // Neither editor is given a way to report back: a saved type shows up through the followed
    // rows.
    if (isPhone()) {
        auto* editor = new AccountTypeEditViewController(m_session);
        presentModal(new NavigationController(editor));
    } else {
        navigationController()->push(new ipad_AccountTypeEditViewController(m_session));
    }
}
