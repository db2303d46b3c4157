#include "accounts/AccountEditViewController.h"

#include <algorithm>

#include <QEvent>
#include <QLabel>

#include "accounts/ipad_AccountTypeViewController.h"
#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/FittedText.h"
#include "kit/CashRegisterField.h"
#include "kit/DatePicker.h"
#include "kit/FigureText.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "screens/TabletArt.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "services/MaintenanceNotices.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"
#include "widgets/UICustomSwitch.h"

namespace {

constexpr int kRowHeight = 42;
const QColor kFormBackground = Palette::paper;
constexpr CashRegisterAmount::Kind kSigned = CashRegisterAmount::Kind::Signed;

enum Row { NameRow, AmountRow, DateRow, TypeRow, FirstSwitchRow, SecondSwitchRow };

// The values are placed by the row's width (layOutValues).
QLabel* valueLabel(QWidget* parent)
{
    return AccountsArt::label(parent, QRect(), AccountsArt::bold(14), AccountsArt::kNameText, Qt::AlignRight);
}

TableViewCell* captionCell(const QString& caption, bool transparent)
{
    auto* cell = new TableViewCell;
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    if (transparent)
        cell->setBackgroundColor(Qt::transparent);
    AccountsArt::label(cell->contentView(), QRect(12, 0, 110, kRowHeight), AccountsArt::regular(14),
                       AccountsArt::kDimText)
        ->setText(caption);
    return cell;
}

TextField* field(QWidget* parent, const QString& placeholder)
{
    auto* f = new TextField(parent);
    f->setBorderStyle(TextField::BorderStyle::None);
    f->setPlaceholderText(placeholder);
    f->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    f->setFont(AccountsArt::bold(14));
    return f;
}

ImageButton* signButton(QWidget* parent, const QString& name, int x)
{
    auto* button = new ImageButton(parent);
    button->setImage(name + QStringLiteral(".png"));
    button->setImage(name + QStringLiteral("_sel.png"), ImageButton::State::Selected);
    button->setGeometry(x, 6, 44, 30);
    return button;
}

} // namespace

AccountEditViewController::AccountEditViewController(Session& session, QObject* parent)
    : AccountEditViewController(session, AccountForm::Device::Phone, parent)
{
}

AccountEditViewController::AccountEditViewController(Session& session, AccountForm::Device device, QObject* parent)
    : ViewController(parent)
    , form(session, device)
    , m_session(session)
{
}

AccountEditViewController::~AccountEditViewController() = default;

QWidget* AccountEditViewController::loadView()
{
    auto* root = new QWidget;
    AccountsArt::fillBackground(root, kFormBackground);
    root->installEventFilter(this);

    tableView = new TableView(TableView::Style::Plain, root);
    tableView->setGeometry(0, 5, 320, 320);
    pickerViewBG = new QWidget(root);
    AccountsArt::fillBackground(pickerViewBG, kFormBackground);
    datePicker = new DatePicker(DatePicker::Mode::Date, pickerViewBG);
    datePicker->setGeometry(0, 0, 320, 216);
    amountView = new QLabel(QStringLiteral("Type the digits: the last two are the cents.\nType or tap + or \u2212 for the sign."),
                            root);
    static_cast<QLabel*>(amountView)->setAlignment(Qt::AlignCenter);
    amountView->setFont(AccountsArt::regular(13));
    amountView->hide();
    return root;
}

void AccountEditViewController::viewDidLoad()
{
    form.fill();

    navigationItem()->setTitleView(AccountsArt::titleLabel(form.title(), 200));
    BarButton* cancelButton = BarButton::withImage(isPhone() ? QStringLiteral("btn_Cancel.png")
                                                             : QStringLiteral("ipad_btn_cancel.png"));
    BarButton* saveButton = BarButton::withImage(isPhone() ? QStringLiteral("btn_save.png")
                                                           : QStringLiteral("ipad_btn_save.png"));
    connect(cancelButton, &BarButton::clicked, this, &AccountEditViewController::cancel);
    connect(saveButton, &BarButton::clicked, this, &AccountEditViewController::save);
    navigationItem()->setLeftBarButton(cancelButton);
    navigationItem()->setRightBarButton(saveButton);

    buildForm();
    showValues();
    connect(datePicker, &DatePicker::valueChanged, this, &AccountEditViewController::dateSelected);
    pickerViewBG->setVisible(!isPhone());

    if (isPhone() && form.typeOftodo == AccountForm::kEdit) {
        auto* footer = new QWidget;
        footer->setFixedSize(320, 60);
        deleteBtn = new ImageButton(footer);
        deleteBtn->setImage(QStringLiteral("btn_delete_account.png"));
        deleteBtn->setGeometry(31, 10, 248, 40);
        connect(deleteBtn, &ImageButton::clicked, this, &AccountEditViewController::removeBtnAction);
        tableView->setTableFooterView(footer);
    }
    tableView->setDataSource(m_rows.get());
    tableView->setDelegate(m_rows.get());
    tableView->reloadData();
    if (!isPhone() || form.typeOftodo == AccountForm::kAdd)
        nameText->becomeFirstResponder();
}

void AccountEditViewController::buildForm()
{
    // The rows answer taps through the form's own table delegate.
    m_rows = std::make_unique<StaticTableDataSource>();
    m_rows->rowTapped = [this](TableView*, IndexPath path) { tapRow(path.row); };
    const bool clear = !isPhone();

    TableViewCell* nameCell = captionCell(QStringLiteral("Name"), clear);
    nameText = field(nameCell->contentView(), QStringLiteral("Account name"));
    connect(nameText, &TextField::editingChanged, this, [this] { form.name = nameText->text(); });

    TableViewCell* amountCell = captionCell(QStringLiteral("Balance"), clear);
    positiveBtn = signButton(amountCell->contentView(), QStringLiteral("positive"), 100);
    negativeBtn = signButton(amountCell->contentView(), QStringLiteral("negative"), 146);
    amountText = field(amountCell->contentView(), QString());
    m_amountEntry = new CashRegisterField(amountText, kSigned);
    // Not being typed in, the balance reads as money; typing begins on its
    // plain digits, so the first deletion takes the last digit off. The
    // tablet begins a balance of 0 empty, the phone on "0.00".
    m_amountEntry->beginEditingOn([this] { return form.accAmount.cents(); }, !isPhone());
    amountText->setDelegate(this);
    connect(m_amountEntry, &CashRegisterField::signChosen, this, &AccountEditViewController::chooseSign);
    connect(positiveBtn, &ImageButton::clicked, this, &AccountEditViewController::positiveBtnPressed);
    connect(negativeBtn, &ImageButton::clicked, this, &AccountEditViewController::negativeBtnPressed);
    connect(amountText, &TextField::editingDidBegin, this, &AccountEditViewController::amountEditingBegan);
    connect(amountText, &TextField::editingChanged, this, &AccountEditViewController::amountEditingChanged);
    connect(amountText, &TextField::editingDidEnd, this, &AccountEditViewController::amountEditingEnded);
    connect(amountText, &QLineEdit::textChanged, this, &AccountEditViewController::fitAmountText);

    TableViewCell* timeCell = captionCell(QStringLiteral("Start Date"), clear);
    TimeLabel = valueLabel(timeCell->contentView());

    TableViewCell* typeCell = captionCell(QStringLiteral("Type"), clear);
    typeCell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
    typeLabel = valueLabel(typeCell->contentView());

    const int height = isPhone() ? kRowHeight : 43;
    for (TableViewCell* cell : {nameCell, amountCell, timeCell, typeCell})
        m_rows->addCell(cell, height);
    if (isPhone()) {
        TableViewCell* reconcileCell = captionCell(QStringLiteral("Reconcile"), clear);
        reconcileSwith = new UICustomSwitch(QRect(0, 8, 90, 27), reconcileCell->contentView());
        connect(reconcileSwith, &UICustomSwitch::valueChanged, this, [this] { form.reconcile = reconcileSwith->isOn(); });
        m_rows->addCell(reconcileCell, height);
    }
    TableViewCell* autoClearCell = captionCell(QStringLiteral("Auto Clear"), clear);
    autoClearSwitch = new UICustomSwitch(QRect(0, 8, 90, 27), autoClearCell->contentView());
    connect(autoClearSwitch, &UICustomSwitch::valueChanged, this, [this] { form.autoClear = autoClearSwitch->isOn(); });
    m_rows->addCell(autoClearCell, height);
    layOutValues(isPhone() ? 320 : Window::formSheetSize().width());
}

void AccountEditViewController::layOutValues(int rowWidth)
{
    // The values end 14 points before the row's end, whatever the width of
    // the phone or of the sheet the tablet shows the form in.
    const int valueEnd = rowWidth - 14;
    nameText->setGeometry(110, 0, valueEnd - 110, kRowHeight);
    amountText->setGeometry(194, 0, valueEnd - 194, kRowHeight);
    fitAmountText();
    TimeLabel->setGeometry(110, 0, valueEnd - 110, kRowHeight);
    typeLabel->setGeometry(110, 0, valueEnd - 136, kRowHeight); // the disclosure mark takes the rest
    for (UICustomSwitch* toggle : {reconcileSwith, autoClearSwitch})
        if (toggle)
            toggle->move(valueEnd - 90, 8);
}

void AccountEditViewController::showValues()
{
    nameText->setText(form.name);
    // Not being typed in, the balance reads as money on both devices.
    amountText->setText(m_session.zvnc->formatterString(form.accAmount));
    showSign();
    datePicker->setDate(form.startDate);
    TimeLabel->setText(form.startDateText());
    typeLabel->setText(form.typeName());
    if (reconcileSwith)
        reconcileSwith->setOn(form.reconcile);
    autoClearSwitch->setOn(form.autoClear);
}

void AccountEditViewController::viewWillAppear(bool)
{
    if (isPhone())
        form.countAccounts();
    else
        TabletArt::showTabletBar(this); // the tablet sheets' bar, whoever opened the editor
    // Back from the type picker: its choice, or nothing when it was deleted.
    typeLabel->setText(form.typeName());
}

bool AccountEditViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (isViewLoaded() && watched == view() && event->type() == QEvent::Resize) {
        const int bottom = view()->height();
        pickerViewBG->setGeometry(0, bottom - 216, view()->width(), 216);
        datePicker->setGeometry(0, 0, view()->width(), 216);
        // The tablet's form reaches down to its wheel, whatever the sheet's
        // height: no strip of the page shows between them.
        if (isPhone())
            tableView->resize(view()->width(), tableView->height());
        else
            setTableHeight(std::max(0, bottom - 216 - 5));
        layOutValues(view()->width());
        amountView->setGeometry(0, 5 + 132, view()->width(), 60);
    }
    return ViewController::eventFilter(watched, event);
}

void AccountEditViewController::chooseAccountType(AccountType* type)
{
    form.accountType = type;
    typeLabel->setText(form.typeName());
}

// --- The amount

bool AccountEditViewController::shouldChangeCharactersInRange(TextField* field, TextRange range,
                                                              const QString& replacement)
{
    if (field != amountText)
        return true;
    // A typed "-" or "+" chooses the sign as its button does (chooseSign).
    return m_amountEntry->enter(range, replacement);
}

void AccountEditViewController::amountEditingBegan()
{
    if (isPhone()) {
        amountView->show();
        pickerViewBG->hide();
        setTableHeight(132);
    }
}

// A balance in the millions with its sign is wider than the field, which
// would scroll its start (the minus, the sign) out of sight beside the sign
// buttons: it is drawn smaller instead, whole, as a figure label is.
void AccountEditViewController::fitAmountText()
{
    constexpr int kTextMargins = 6; // the field's own, at both ends
    const QFont largest = AccountsArt::bold(14);
    amountText->setFont(FittedText::figure(largest, amountText->text(), amountText->width() - kTextMargins,
                                           FittedText::kLeastReadablePixels)
                            .font);
}

void AccountEditViewController::amountEditingChanged()
{
    form.takeTypedAmount(Money::fromCents(CashRegisterAmount::fromText(amountText->text(), kSigned).cents()));
}

void AccountEditViewController::amountEditingEnded()
{
    amountText->setText(m_session.zvnc->formatterString(form.accAmount));
    amountView->hide();
}

void AccountEditViewController::showSign()
{
    positiveBtn->setSelected(!form.negative);
    negativeBtn->setSelected(form.negative);
    // The amount being typed shows the sign on the phone (a chosen "-" even
    // before any digit), only its size on the tablet. It is the amount the
    // field reads: a currency text being edited reads as 0 (the next digit
    // starts the amount again), while the form keeps its amount until then.
    if (amountText->isEditing()) {
        CashRegisterAmount typed = CashRegisterAmount::fromText(amountText->text(), kSigned);
        typed.setNegative(isPhone() && form.negative);
        amountText->setText(typed.text());
    }
}

void AccountEditViewController::chooseSign(bool negative)
{
    // A sign typed into the amount comes while the field already shows the
    // amount with it: the form takes that amount before its sign.
    if (amountText->isEditing())
        amountEditingChanged();
    form.selectSign(negative);
    showSign();
}

// The buttons choose the sign only: the amount is the form's, held apart.
void AccountEditViewController::positiveBtnPressed()
{
    form.selectSign(false);
    showSign();
}

void AccountEditViewController::negativeBtnPressed()
{
    form.selectSign(true);
    showSign();
}

// --- The date and the rows

void AccountEditViewController::dateSelected()
{
    form.startDate = datePicker->date();
    TimeLabel->setText(form.startDateText());
}

void AccountEditViewController::setTableHeight(int height)
{
    tableView->setGeometry(0, 5, view()->width(), height);
}

void AccountEditViewController::tapRow(int row)
{
    if (!isPhone()) {
        if (row == NameRow)
            nameText->becomeFirstResponder();
        else if (row == AmountRow)
            amountText->becomeFirstResponder();
        else if (row <= TypeRow) {
            nameText->resignFirstResponder();
            amountText->resignFirstResponder();
        }
        if (row == TypeRow)
            navigationController()->push(new ipad_AccountTypeViewController(m_session, this));
        return;
    }
    if (row >= FirstSwitchRow)
        return;
    tableView->scrollToRowAtIndexPath(IndexPath::forRow(row, 0), TableView::ScrollPosition::Top);
    amountView->setVisible(row == AmountRow);
    pickerViewBG->setVisible(row == DateRow);
    switch (row) {
    case NameRow:
        setTableHeight(176);
        nameText->becomeFirstResponder();
        break;
    case AmountRow:
        setTableHeight(132);
        amountText->becomeFirstResponder();
        break;
    case DateRow:
        setTableHeight(176);
        nameText->resignFirstResponder();
        amountText->resignFirstResponder();
        break;
    default:
        setTableHeight(320);
        nameText->resignFirstResponder();
        amountText->resignFirstResponder();
        navigationController()->push(new AccountTypeViewController(m_session, this));
    }
}

// --- Save, cancel and delete

void AccountEditViewController::save()
{
    const SaveOutcome outcome = m_session.actions.save(form.validate(), [&] { return form.save(); });
    if (outcome.isSaved())
        emit accountSaved(outcome.record<Accounts>());
    if (outcome.closesEditor())
        close();
    else if (outcome.linkIsGone() && form.forgetGoneLinks())
        showValues();
}

void AccountEditViewController::cancel()
{
    close();
}

void AccountEditViewController::close()
{
    dismissModal(true);
}

void AccountEditViewController::removeBtnAction()
{
    if (!form.accounts)
        return;
    PromptPresenter::actionSheet(view(), form.deleteQuestion(), this, QStringLiteral("Cancel"),
                                 QStringLiteral("Delete"));
}

void AccountEditViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    if (!form.deleteAccount())
        return;
    if (navController)
        navController->popToRoot(false);
    close();
}
