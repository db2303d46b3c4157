/*
 * Collects an amount, an account and a date, plus a memo on the tablet, into `form`, then has the
 * form validated and saved. loadView makes the widgets, viewDidLoad fills the form and copies its
 * values into them, and viewWillAppear makes the bar's title and Pay button and brings the
 * accounts in. After that each input's handler writes to the form first and sets its label from
 * the form. Changes of amount or account also go through updatePayButton, which asks the form
 * whether paying is possible. showInput keeps rowCount and the visible input in step.
 */
#include "bills/BillPayViewController.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "bills/BillsArt.h"
#include "kit/CashRegisterField.h"
#include "kit/DatePicker.h"
#include "kit/FigureText.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PickerView.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/common/ScreenOpeners.h"
#include "services/MaintenanceNotices.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

namespace {

// The height wanted for each of the three inputs, the amount panel included; layOutInputs gives
// them less in a short page.
constexpr int kWheelHeight = 216;
const QColor kCaption = Palette::secondaryText;
const QColor kValue = Palette::slateValue;

// The screen's page: it lays the inputs at its foot out again when its height changes.
class PayPage : public QWidget
{
public:
    explicit PayPage(std::function<void()> relayout) : m_relayout(std::move(relayout)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        m_relayout();
    }

private:
    std::function<void()> m_relayout;
};

QWidget* card(QWidget* parent, const QRect& frame)
{
    auto* box = new QWidget(parent);
    box->setGeometry(frame);
    box->setObjectName(QStringLiteral("card"));
    // Lets the widget paint the background and border that its style sheet gives it.
    box->setAttribute(Qt::WA_StyledBackground);
    // Only the card itself: its labels keep their own clear background.
    box->setStyleSheet(QStringLiteral("QWidget#card { background: %1; border: 1px solid %2; border-radius: 8px; }")
        .arg(Palette::css(Palette::surface), Palette::css(Palette::cardBorder)));
    return box;
}

// One row of the form, `width` wide: a caption, its value on the right and a
// chevron; the whole row is the button.
QPushButton* formRow(QWidget* parent, int y, int width, const QString& caption, QLabel** value)
{
    auto* row = new QPushButton(parent);
    row->setGeometry(12, y, width, 44);
    row->setFlat(true);
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    constexpr int kGap = 8;
    // The caption's text, not its 100-point box, decides where the value starts. In the phone's
    // row of 296, a caption 50 wide gives valueLeft 72 and a value 198 wide, which ends at 270,
    // six points before the chevron.
    QLabel* captionLabel = BillsArt::label(row, QRect(14, 0, 100, 44), BillsArt::bold(14), kCaption);
    captionLabel->setText(caption);
    // The value takes the row from a gap after its caption to the chevron.
    const int valueLeft = 14 + captionLabel->fontMetrics().horizontalAdvance(caption) + kGap;
    *value = BillsArt::label(row, QRect(valueLeft, 0, width - 26 - valueLeft, 44), BillsArt::bold(14), kValue,
                             Qt::AlignRight | Qt::AlignVCenter);
    auto* chevron = new QLabel(row);
    chevron->setPixmap(Images::named(QStringLiteral("access_icon_14_17.png")));
    chevron->setGeometry(width - 20, 13, 14, 17);
    // Mouse events pass through to the button, so a press on the caption, value or chevron is a
    // press on the row. This comes last because it reaches only the children that exist by now.
    for (QWidget* child : row->findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    return row;
}

QPushButton* imageButton(QWidget* parent, const QString& image, const QRect& frame)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(frame);
    button->setFlat(true);
    button->setIcon(QIcon(Images::named(image)));
    // The icon is as large as the button and the style sheet takes the padding away, so the
    // picture fills the whole frame; otherwise it would be drawn at the style's small icon size.
    button->setIconSize(frame.size());
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0; }"));
    return button;
}

} // namespace

// This constructor always makes the phone's screen; a subclass reaches the tablet's layout through
// the protected one below.
BillPayViewController::BillPayViewController(Session& session, QObject* parent)
    : BillPayViewController(session, Device::Phone, parent)
{
}

// `form` is declared before m_session and so is built first; it takes the parameter because the
// member is not bound yet.
BillPayViewController::BillPayViewController(Session& session, Device device, QObject* parent)
    : ViewController(parent)
    , form(session)
    , m_session(session)
    , m_device(device)
    // The phone's screen, or the tablet's sheet.
    , m_width(device == Device::Phone ? 320 : 500)
{
}

BillPayViewController::~BillPayViewController() = default;

QWidget* BillPayViewController::loadView()
{
    // The callback reads payFullBtn, the amount panel, both wheels and addAccountBtn, which are
    // made further down, so no resize event may reach the page before they exist.
    auto* page = new PayPage([this] { layOutInputs(); });
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("PayPage, QWidget#page { background: %1; }").arg(Palette::css(Palette::paper)));
    page->setObjectName(QStringLiteral("page"));

    const int width = m_width - 24; // the cards, 12 points in from each side

    // What is due, paid and left.
    QWidget* figures = card(page, QRect(12, 12, width, 64));
    // The table holds the addresses of the label members, so the loop can set each one as it makes
    // its column.
    const std::pair<const char*, QLabel**> columns[] = {{"Due", &dueLabel}, {"Paid", &paidLabel}, {"Left", &leftLabel}};
    // Integer division: the phone's 296 gives columns of 98 and the tablet's 476 gives 158, with
    // two points left over at the right in both.
    const int column = width / 3;
    int x = 0;
    for (const auto& [caption, value] : columns) {
        QLabel* title = BillsArt::label(figures, QRect(x, 8, column, 18), BillsArt::bold(12), kCaption, Qt::AlignCenter);
        title->setText(QString::fromLatin1(caption));
        *value = BillsArt::figure(figures, QRect(x, 28, column, 28), BillsArt::bold(16), kValue, Qt::AlignCenter);
        x += column;
    }

    // Amount, account, date and, on the tablet, the memo.
    const int rowsShown = isTablet() ? 4 : 3;
    QWidget* rows = card(page, QRect(12, 88, width, rowsShown * 44 + 1));
    // Rules go between rows only, so three rows get two of them, at 44 and 88. Each starts 14
    // points in, level with the captions.
    for (int line = 1; line < rowsShown; ++line) {
        auto* rule = new QWidget(rows);
        rule->setGeometry(14, line * 44, width - 14, 1);
        BillsArt::fillBackground(rule, Palette::payRule);
    }
    // The rows are children of the page and not of the card. They are made after it, so they lie
    // above it and its rules. Their tops, 88, 132 and 176, are the card's top plus 44 for each row
    // before.
    QPushButton* amountRow = formRow(page, 88, width, QStringLiteral("Amount"), &amountLabel);
    FigureText::keepWhole(amountLabel);
    selectAccountBtn = formRow(page, 132, width, QStringLiteral("Account"), &accountLabel);
    QPushButton* dateRow = formRow(page, 176, width, QStringLiteral("Date"), &payDateLabel);
    connect(amountRow, &QPushButton::clicked, this, &BillPayViewController::amountBtnPressed);
    connect(selectAccountBtn, &QPushButton::clicked, this, &BillPayViewController::accountBtnPressed);
    connect(dateRow, &QPushButton::clicked, this, &BillPayViewController::payDateBtnPressed);
    if (isTablet()) {
        // The memo is typed in place, so its row is a caption and a field instead of a button. The
        // field is 30 high and starts 7 points into the 44-point row at 220, which centres it.
        BillsArt::label(page, QRect(26, 220, 100, 44), BillsArt::bold(14), kCaption)->setText(QStringLiteral("Memo"));
        memoText = new TextField(page);
        memoText->setGeometry(112, 227, width - 114, 30);
        memoText->setFont(BillsArt::bold(14));
        memoText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        memoText->setPlaceholderText(QStringLiteral("Memo"));
    }
    // The first free line under the card and a gap of 12: 232 with the phone's three rows, 276
    // with the tablet's four.
    const int belowRows = 88 + rowsShown * 44 + 12;

    payFullBtn = imageButton(page, QStringLiteral("btn_pay_full.png"), QRect(m_width - 108, belowRows, 96, 30));
    connect(payFullBtn, &QPushButton::clicked, this, &BillPayViewController::payFullBtnPressed);
    // The y of 0 is provisional: layOutInputs moves the button up or down and keeps the x given
    // here, which ends it 12 points from the right like the cards.
    addAccountBtn = imageButton(page, QStringLiteral("btn_add_account.png"), QRect(m_width - 152, 0, 140, 30));
    connect(addAccountBtn, &QPushButton::clicked, this, &BillPayViewController::addAccountBtnPressed);

    // The amount's input: the field the digits go into, where a phone's keyboard would be.
    m_amountPanel = new QWidget(page);
    m_amountPanel->setAttribute(Qt::WA_StyledBackground);
    m_amountPanel->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::amountPanel)));
    BillsArt::label(m_amountPanel, QRect(0, 40, m_width, 20), BillsArt::bold(12), kCaption, Qt::AlignCenter)
        ->setText(QStringLiteral("Type the amount"));
    amountText = new TextField(m_amountPanel);
    amountText->setGeometry((m_width - 200) / 2, 70, 200, 44);
    amountText->setKeyboardType(TextField::KeyboardType::NumberPad);
    amountText->setBorderStyle(TextField::BorderStyle::RoundedRect);
    amountText->setAlignment(Qt::AlignCenter);
    amountText->setFont(BillsArt::bold(20));
    amountText->setPlaceholderText(QStringLiteral("0.00"));
    // hasValue takes the amount from this object and does not parse the field's text itself.
    m_amountEntry = new CashRegisterField(amountText);
    connect(amountText, &TextField::editingChanged, this, &BillPayViewController::hasValue);

    accountPicker = new PickerView(page);
    accountPicker->setDataSource(this);
    accountPicker->setDelegate(this);
    datePicker = new DatePicker(DatePicker::Mode::Date, page);
    connect(datePicker, &DatePicker::valueChanged, this, &BillPayViewController::datePickerSelected);
    if (isTablet()) {
        BillsArt::fillBackground(accountPicker, Palette::surface);
        BillsArt::fillBackground(datePicker, Palette::surface);
    }
    return page;
}

void BillPayViewController::viewDidLoad()
{
    NavigationController* navigation = navigationController();
    if (navigation && !isTablet())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    auto* cancelButton = new ImageButton;
    cancelButton->setImage(isTablet() ? QStringLiteral("ipad_btn_cancel.png") : QStringLiteral("btn_Cancel.png"));
    cancelButton->setFixedSize(52, isTablet() ? 28 : 30);
    connect(cancelButton, &QAbstractButton::clicked, this, &BillPayViewController::cancel);
    navigationItem()->setLeftBarButton(cancelButton);

    rowCount = 0;
    // The opener must have set form.billItem by now. The date, the three figures and the suggested
    // memo are read from the form below, so this call has to come before them.
    form.fill();
    datePicker->setDate(form.payDate);
    payDateLabel->setText(MediumDateStyle::rowDate(form.payDate));
    const ZVNormalClass& zvnc = *m_session.zvnc;
    dueLabel->setText(zvnc.formatterString(form.due));
    paidLabel->setText(zvnc.formatterString(form.paid));
    leftLabel->setText(zvnc.formatterString(form.leftPaid));
    // A zero or negative remainder keeps the slate colour it got in loadView.
    if (form.leftPaid.isPositive())
        BillsArt::setTextColor(leftLabel, BillsArt::kRed);
    // The row shows a formatted zero until hasValue or payFullBtnPressed puts a real amount there.
    amountLabel->setText(zvnc.formatterString(Money()));
    if (isTablet()) {
        // No input opens by itself; the add-account button shows until a row is used.
        memoText->setText(form.suggestedMemo());
        // On the tablet showInput hides the add-account button whatever its argument, so the
        // button's visibility is set after this call.
        showInput(-1);
        // Replaces the -1 that showInput stored. No panel is open although 0 stands for the
        // amount; the tablet's row handlers do not return early on rowCount, so the amount row
        // still opens.
        rowCount = 0;
        addAccountBtn->setVisible(!form.accountIsFixed());
        return;
    }
    // The phone starts with the amount open and ready for typing.
    showInput(0);
    amountText->becomeFirstResponder();
}

void BillPayViewController::viewWillAppear(bool)
{
    auto* title = BillsArt::label(nullptr, QRect(0, 0, 100, 44), BillsArt::bold(16), Palette::textOnColour, Qt::AlignCenter);
    title->setFixedSize(100, 44);
    title->setText(form.title());
    navigationItem()->setTitleView(title);

    // A new button is made at each appearance, and the member follows the one now in the bar. It
    // is null before the first appearance, which is why updatePayButton tests it.
    payButton = new ImageButton;
    payButton->setImage(isTablet() ? QStringLiteral("ipad_btn_pay.png") : QStringLiteral("btn_pay.png"));
    payButton->setFixedSize(46, isTablet() ? 28 : 30);
    // This holds only until the end of the method: both paths below reach showAccount, which sets
    // the button from the form as it stands, with any amount entered before a visit to the account
    // editor.
    payButton->setEnabled(false);
    connect(payButton, &QAbstractButton::clicked, this, &BillPayViewController::save);
    navigationItem()->setRightBarButton(payButton);
    if (isTablet())
        TabletArt::showTabletBar(this);

    if (form.accountIsFixed()) {
        // An income reminder's money arrives in its own account.
        showAccount();
        accountPicker->hide();
        addAccountBtn->hide();
        // The wheel is not filled on this path, so the row that would open it is switched off;
        // accountBtnPressed checks for a fixed account as well.
        selectAccountBtn->setEnabled(false);
        return;
    }
    // Back from the account editor: a new account is on the wheel.
    readAccountsIntoWheel();
}

void BillPayViewController::readAccountsIntoWheel()
{
    form.readAccounts();
    accountPicker->setEnabled(!form.accountList.isEmpty());
    // The wheel gets its rows from the form's lists through the data source methods below, so the
    // reload has to follow readAccounts.
    accountPicker->reloadAllComponents();
    // The tablet takes the first account at once; the phone when its row is used.
    if (isTablet())
        form.chooseFirstAccountIfNone();
    // Puts the wheel back on the account the form holds. indexOf gives -1 when that account is not
    // in the list, and the wheel is then left where it is.
    if (const int row = form.accountList.indexOf(form.accounts); row >= 0)
        accountPicker->selectRow(row, 0);
    showAccount();
}

// --- The inputs at the foot of the screen

void BillPayViewController::layOutInputs()
{
    // An input stands under "Pay in Full", never over it: in a sheet too
    // short for the whole of one it is shorter.
    const int underPayFull = payFullBtn->geometry().bottom() + 1 + 8;
    // QRect's bottom() is one less than top plus height, hence the 1 in underPayFull. On the phone
    // "Pay in Full" spans 232 to 262, which makes underPayFull 270: a page 504 high gives a top of
    // 288 and the full 216, a page 416 high a top of 270 and only 146.
    const int top = std::max(view()->height() - kWheelHeight, underPayFull);
    const int height = view()->height() - top;
    m_amountPanel->setGeometry(0, top, m_width, height);
    accountPicker->setGeometry(0, top, m_width, height);
    datePicker->setGeometry(0, top, m_width, height);
    // The phone's add-account button rides on the account wheel. The
    // tablet's shows only while no wheel does: it takes the same place where
    // the page leaves room there, and keeps just under "Pay in Full" in a
    // shorter sheet.
    const int onWheel = top - 38;
    // The 38 is the button's height of 30 and a gap of 8. On the tablet underPayFull is 314, so a
    // sheet 620 high puts the button at 366 and one 540 high puts it at 314.
    addAccountBtn->move(addAccountBtn->x(), isTablet() ? std::max(onWheel, underPayFull) : onWheel);
}

// `input` -1 shows none. The tablet's add-account button stays hidden once a
// row is used.
void BillPayViewController::showInput(int input)
{
    rowCount = input;
    // All three inputs share one rectangle, so each call sets the visibility of every one of them;
    // one left visible could cover another.
    m_amountPanel->setVisible(input == 0);
    accountPicker->setVisible(input == 1 && !form.accountIsFixed());
    addAccountBtn->setVisible(input == 1 && !form.accountIsFixed() && !isTablet());
    datePicker->setVisible(input == 2);
    // Opening an input ends typing in the memo. The -1 from viewDidLoad opens none and leaves the
    // memo's focus alone.
    if (memoText && input >= 0)
        memoText->resignFirstResponder();
}

// The phone does nothing for the row already open; the tablet opens it again.
void BillPayViewController::amountBtnPressed()
{
    if (rowCount == 0 && !isTablet())
        return;
    showInput(0);
    // The field lies inside the amount panel, so the panel is shown before the field is given the
    // typing.
    amountText->becomeFirstResponder();
}

void BillPayViewController::accountBtnPressed()
{
    if ((rowCount == 1 && !isTablet()) || form.accountIsFixed())
        return;
    amountText->resignFirstResponder();
    showInput(1);
    // Wheel and label move only when the form has just taken the first account; an earlier choice
    // stays as it is. The tablet has normally made this choice already in readAccountsIntoWheel.
    if (form.chooseFirstAccountIfNone()) {
        accountPicker->selectRow(0, 0);
        showAccount();
    }
}

void BillPayViewController::payDateBtnPressed()
{
    if (rowCount == 2 && !isTablet())
        return;
    // Takes the typing away from the amount field, which is about to be hidden with its panel.
    amountText->resignFirstResponder();
    showInput(2);
}

int BillPayViewController::numberOfComponentsInPickerView(PickerView*)
{
    return 1;
}

int BillPayViewController::numberOfRowsInComponent(PickerView*, int)
{
    return int(form.pickerViewList.size());
}

QString BillPayViewController::titleForRow(PickerView*, int row, int)
{
    // value() gives an empty title for a row outside the list, where at() would require a valid
    // one.
    return form.pickerViewList.value(row);
}

void BillPayViewController::didSelectRow(PickerView*, int row, int)
{
    if (form.accountList.isEmpty())
        return;
    // The wheel's row serves as an index into accountList here and into pickerViewList for the
    // titles, so the two lists must keep the same order.
    form.chooseAccountAt(row);
    showAccount();
}

void BillPayViewController::showAccount()
{
    // With no account chosen the label is blank. Pay is checked again here, so code that changes
    // the account needs only this call.
    accountLabel->setText(form.accounts ? form.accounts->accName() : QString());
    updatePayButton();
}

void BillPayViewController::datePickerSelected()
{
    form.payDate = datePicker->date();
    payDateLabel->setText(MediumDateStyle::rowDate(form.payDate));
}

// --- The amount

void BillPayViewController::hasValue()
{
    // The field's own amount type and Money meet in whole cents, so nothing is rounded on the way;
    // payFullBtnPressed goes back by the same route.
    form.amountNum = Money::fromCents(m_amountEntry->amount().cents());
    amountLabel->setText(m_session.zvnc->formatterString(form.amountNum));
    updatePayButton();
}

void BillPayViewController::payFullBtnPressed()
{
    form.payInFull();
    // The field, the label and Pay are each set here, so the result does not depend on setText
    // raising editingChanged. The open input stays as it is.
    amountText->setText(CashRegisterAmount::fromCents(form.amountNum.cents()).text());
    amountLabel->setText(m_session.zvnc->formatterString(form.amountNum));
    updatePayButton();
}

void BillPayViewController::updatePayButton()
{
    if (payButton)
        payButton->setEnabled(form.canPay());
}

// --- Adding an account, paying, cancelling

void BillPayViewController::addAccountBtnPressed()
{
    m_session.openers->openNewAccountEditor(*this, ScreenOpeners::Device::Phone);
}

void BillPayViewController::save()
{
    // No handler follows the memo while it is typed, so it is read just before validating and
    // saving. The phone has no field and leaves form.memo alone.
    if (memoText)
        form.memo = memoText->text();
    // The lists that show the payment follow the store.
    const SaveOutcome outcome = m_session.actions.save(form.validate(), [&] { return form.save(); });
    // A finished save leaves by the same way as Cancel. If a linked record is gone and the form
    // let go of it, the account label and Pay are brought up to date for another try. After any
    // other outcome the inputs stay untouched.
    if (outcome.closesEditor()) {
        cancel();
    } else if (outcome.linkIsGone() && form.forgetGoneLinks()) {
        showAccount();
        updatePayButton();
    }
}

void BillPayViewController::cancel()
{
    NavigationController* navigation = navigationController();
    // The pointer is a QPointer, so it reads as null once the list is destroyed, and the screen
    // then closes as a modal instead of popping.
    if (iRemindViewController && navigation) {
        navigation->pop(true);
        return;
    }
    if (navigation)
        navigation->dismissModal(true);
    else
        dismissModal(true);
}
