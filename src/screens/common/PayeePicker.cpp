/*
 * Lists the payees, hands the chosen one to the opener and lets payees be added, edited and
 * removed. PayeeRows supplies the rows and keeps them in step with the store, while
 * PayeePickerRules carries out choices and deletions. viewDidLoad() creates the rows once the
 * table and empty label exist, and each appearance shows them afresh. A deletion runs in two
 * steps, joined by deleteIndex: the swipe asks, the action sheet's button answers.
 */
#include "screens/common/PayeePicker.h"

#include <QLabel>
#include <QVBoxLayout>

#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Payee.h"
#include "screens/EditorPlacement.h"
#include "screens/Session.h"
#include "screens/common/PayeeRowRemoval.h"
#include "screens/common/PayeeRows.h"
#include "screens/common/PayeesCell.h"
#include "screens/common/ScreenOpeners.h"
#include "screens/common/ipad_PayeeCell.h"

PayeePicker::PayeePicker(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
}

// Defined here because the unique_ptr needs the complete PayeeRows to delete it, and the header
// only declares that class.
PayeePicker::~PayeePicker() = default;

bool PayeePicker::opensEditors() const
{
    // False without openers too; then the add button and the detail buttons are left out and
    // open() does nothing.
    return m_session.openers && m_session.openers->pickersOpenEditors();
}

QWidget* PayeePicker::loadView()
{
    QWidget* view = PickerScreen::loadView();
    mytableview = new TableView(TableView::Style::Plain, view);
    mytableview->setStyleSheet(QStringLiteral("background: transparent;"));
    noRecordView = new QLabel(QStringLiteral("No Payees"), view);
    noRecordView->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noRecordView->setContentsMargins(0, 80, 0, 0);
    noRecordView->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    noRecordView->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::secondaryText)));
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    // Both widgets have the same stretch, but PayeeRows shows one at a time, and the visible one
    // gets the whole column.
    column->addWidget(mytableview, 1);
    column->addWidget(noRecordView, 1);
    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
    return view;
}

void PayeePicker::viewDidLoad()
{
    setBarTitle(QStringLiteral("Payees"), 100);
    // The rows follow the store: a payee saved or removed here or in an
    // editor above comes, moves or goes.
    if (m_session.context)
        m_rows = std::make_unique<PayeeRows>(*m_session.context, mytableview, noRecordView);
    installBackButton();
    if (!opensEditors())
        return;
    BarButton* addButton = barButton(QStringLiteral("btn_add.png"), QStringLiteral("ipad_btn_add.png"));
    connect(addButton, &QAbstractButton::clicked, this, &PayeePicker::add);
    navigationItem()->setRightBarButton(addButton);
}

void PayeePicker::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    getDataSouce();
}

void PayeePicker::getDataSouce()
{
    if (m_rows)
        m_rows->show();
}

QList<Payee*> PayeePicker::payeesArray() const
{
    // Without a store context there are no rows, so the list is empty rather than an error.
    return m_rows ? m_rows->fetchedObjects() : QList<Payee*>();
}

Payee* PayeePicker::payeeAt(int row) const
{
    return m_rows ? m_rows->payeeAt(row) : nullptr;
}

int PayeePicker::numberOfRowsInSection(TableView*, int)
{
    return m_rows ? m_rows->count() : 0;
}

TableViewCell* PayeePicker::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    Payee* payee = payeeAt(indexPath.row);
    const auto accessory = opensEditors() ? TableViewCell::AccessoryType::DetailButton
                                           : TableViewCell::AccessoryType::None;
    if (m_device == PickerDevice::Phone) {
        // The cast holds because a picker keeps one device for life, so its table only ever queues
        // one cell class under "Cell".
        auto* cell = static_cast<PayeesCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
        if (!cell)
            cell = new PayeesCell(QStringLiteral("Cell"));
        cell->setNameAndPhone(RowText::drawable(payee->name()),
                              payee->phone().isEmpty() ? QString() : QStringLiteral("tel: %1").arg(payee->phone()));
        // The bill editor's payee is marked; the other openers show the chosen name.
        const bool chosen = m_billEditor.get() && payee == rules().chosenPayee();
        // A row has a single accessory, so the checkmark takes the place of the detail button.
        cell->setAccessoryType(chosen ? TableViewCell::AccessoryType::Checkmark : accessory);
        return cell;
    }
    auto* cell = static_cast<ipad_PayeeCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
    if (!cell)
        cell = new ipad_PayeeCell(QStringLiteral("Cell"));
    cell->showPayee(payee, m_session.zvnc);
    cell->setAccessoryType(accessory);
    return cell;
}

int PayeePicker::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return m_device == PickerDevice::Phone ? 44 : 41;
}

void PayeePicker::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The opener gets its payee before the screen closes. A row without a payee changes nothing,
    // as choose() ignores null, but the screen still closes.
    rules().choose(payeeAt(indexPath.row));
    tableView->deselectRowAtIndexPath(indexPath);
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

bool PayeePicker::canEditRowAtIndexPath(TableView* tableView, IndexPath)
{
    return m_rows && PayeeRowRemoval::canRemove(*m_rows, tableView);
}

void PayeePicker::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (!m_rows)
        return;
    // Only a row that was really asked about is kept; -1 leaves deleteIndex as it was.
    if (const int asked = PayeeRowRemoval::ask(style, indexPath.row, *m_rows, this, view()); asked >= 0)
        deleteIndex = asked;
}

void PayeePicker::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    // Any button but the destructive one leaves the payee alone.
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    // No reload is needed here, since the rows follow the store. With deleteIndex at -1, payeeAt()
    // gives null and deletePayee() does nothing.
    rules().deletePayee(payeeAt(deleteIndex));
    deleteIndex = -1;
}

void PayeePicker::add()
{
    // Null stands for a payee still to be created.
    open(nullptr);
}

void PayeePicker::editPayeeAction(int row)
{
    if (Payee* payee = payeeAt(row))
        open(payee);
}

void PayeePicker::open(Payee* payee)
{
    if (!opensEditors())
        return;
    ViewController* editor = m_session.openers->makePayeeEditor(m_device, payee);
    if (!editor)
        return;
    // The phone adds in a sheet of its own; everything else is pushed.
    EditorPlacement::open(this, editor, !payee && m_device == PickerDevice::Phone);
}
