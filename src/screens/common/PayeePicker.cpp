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
#include "screens/common/PayeesCell.h"
#include "screens/common/ipad_PayeeCell.h"

namespace {

PayeePicker::EditorFactory& editorFactory()
{
    static PayeePicker::EditorFactory factory;
    return factory;
}

} // namespace

void PayeePicker::setPayeeEditorFactory(EditorFactory factory)
{
    editorFactory() = std::move(factory);
}

PayeePicker::PayeePicker(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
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
    column->addWidget(mytableview, 1);
    column->addWidget(noRecordView, 1);
    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
    return view;
}

void PayeePicker::viewDidLoad()
{
    setBarTitle(QStringLiteral("Payees"), 100);
    installBackButton();
    if (!editorFactory())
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
    payeesArray = rules().payees();
    const bool empty = payeesArray.isEmpty();
    if (noRecordView) {
        noRecordView->setVisible(empty);
        mytableview->setVisible(!empty);
        mytableview->reloadData();
    }
}

TableViewCell* PayeePicker::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    Payee* payee = payeesArray.at(indexPath.row);
    const auto accessory = editorFactory() ? TableViewCell::AccessoryType::DetailButton
                                           : TableViewCell::AccessoryType::None;
    if (m_device == PickerDevice::Phone) {
        auto* cell = static_cast<PayeesCell*>(tableView->dequeueReusableCellWithIdentifier("Cell"));
        if (!cell)
            cell = new PayeesCell(QStringLiteral("Cell"));
        cell->payeenameLabel->setText(RowText::drawable(payee->name()));
        cell->phoneLabel->setText(payee->phone().isEmpty() ? QString() : QStringLiteral("tel: %1").arg(payee->phone()));
        // The bill editor's payee is marked; the other openers show the chosen name.
        const bool chosen = m_billEditor.get() && payee == rules().chosenPayee();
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
    rules().choose(payeesArray.value(indexPath.row));
    tableView->deselectRowAtIndexPath(indexPath);
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

bool PayeePicker::canEditRowAtIndexPath(TableView* tableView, IndexPath)
{
    return PayeeRowRemoval::canRemove(payeesArray, tableView);
}

void PayeePicker::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (const int asked = PayeeRowRemoval::ask(style, indexPath.row, payeesArray, this, view()); asked >= 0)
        deleteIndex = asked;
}

void PayeePicker::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    rules().deletePayee(payeesArray.value(deleteIndex));
    deleteIndex = -1;
    getDataSouce();
}

void PayeePicker::add()
{
    open(nullptr);
}

void PayeePicker::editPayeeAction(int row)
{
    if (Payee* payee = payeesArray.value(row))
        open(payee);
}

void PayeePicker::open(Payee* payee)
{
    if (!editorFactory())
        return;
    ViewController* editor = editorFactory()(m_session, m_device, payee);
    if (!editor)
        return;
    // The phone adds in a sheet of its own; everything else is pushed.
    EditorPlacement::open(this, editor, !payee && m_device == PickerDevice::Phone);
}
