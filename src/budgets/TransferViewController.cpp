/*
 * Runs the transfer screen on top of a BudgetTransferForm, which holds both sides, the amount and
 * the list of budgets on offer. User actions change the form first, and showSides() then copies
 * its state into the labels and marks. The form is created in viewDidLoad(), so the opener must
 * set its fields before the view loads. Whenever the list may have changed, setDateSource() has to
 * run before setCustomerPickView(), which reads that list.
 */
#include "budgets/TransferViewController.h"

#include <QLabel>

#include "budgets/BudgetAmountEntry.h"
#include "budgets/BudgetScreenParts.h"
#include "kit/FigureRow.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/PickerView.h"
#include "kit/TextField.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

using namespace BudgetScreenParts;

namespace {


} // namespace

TransferViewController::TransferViewController(Session& session, QObject* parent)
    : TransferViewController(session, BudgetTransferForm::Style::OldStyle, parent)
{
}

// Only remembers the style; the form that uses it is built in viewDidLoad().
TransferViewController::TransferViewController(Session& session, BudgetTransferForm::Style style, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_style(style)
{
}

TransferViewController::~TransferViewController() = default;

// Builds the row of one side and hands its two labels back through `name` and `total`. The
// returned button gets its click handler in viewDidLoad().
QAbstractButton* TransferViewController::makeSide(QWidget* page, int y, const QString& caption, QLabel*& name,
                                                  QLabel*& total)
{
    QWidget* row = nullptr;
    QAbstractButton* button = tappableRow(page, QRect(0, y, 320, 56), &row);
    label(row, QRect(18, 8, 120, 16), 11, kLightText)->setText(caption);
    // The name runs to the row's end: the available figure, laid out first,
    // leaves it all but the drawn figure and a gap.
    name = label(row, QRect(18, 24, 288, 24), 16, kGreyText);
    label(row, QRect(190, 8, 116, 16), 11, kLightText, Qt::AlignRight | Qt::AlignVCenter)
        ->setText(QStringLiteral("Available"));
    total = figure(row, QRect(170, 24, 136, 24), 16, kSpentBlue, Qt::AlignRight | Qt::AlignVCenter);
    FigureRow::keep(total, {name});
    return button;
}

QWidget* TransferViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, kPageBackground);

    btnFromBudget = makeSide(page, 10, QStringLiteral("From Budget"), fromLabel, fromTotalLabel);
    btnToBudget = makeSide(page, 67, QStringLiteral("To Budget"), toLabel, toTotalLabel);
    // The marks are created after the rows so that they lie over the rows' left edges. They share
    // the rows' geometry: the first covers y 10 to 66, the second starts at 67. showSides() shows
    // one of them at a time.
    m_fromMark = plainPanel(page, kSpentBlue);
    m_toMark = plainPanel(page, kSpentBlue);
    m_fromMark->setGeometry(0, 10, 5, 56);
    m_toMark->setGeometry(0, 67, 5, 56);

    amountText = amountRow(page, {QRect(0, 135, 320, 48), 18, 15, QRect(120, 0, 186, 48), 17});
    // The field takes focus by click, not by Tab, since starting to edit hides the wheel.
    amountText->setFocusPolicy(Qt::ClickFocus);

    customerPick = new PickerView(page);
    customerPick->setGeometry(0, 200, 320, 216);
    customerPick->setAutoFillBackground(true);
    QPalette wheelPalette = customerPick->palette();
    wheelPalette.setColor(QPalette::Window, Palette::surface);
    customerPick->setPalette(wheelPalette);
    return page;
}

void TransferViewController::viewDidLoad()
{
    // The order matters: prepareForm() may set the month, and fillFromTransfer() has to find it in
    // place. This happens here and not in the constructor because a subclass's override would not
    // be reached from there, and because the opener sets `budgetTransfer` after construction.
    m_form = std::make_unique<BudgetTransferForm>(*m_session.context, m_style);
    prepareForm(*m_form);
    m_form->fillFromTransfer(budgetTransfer);
    // Both callbacks go through m_form, so the form must exist before the entry does.
    m_amountEntry = new BudgetAmountEntry(
        amountText, *m_session.zvnc, [this] { return m_form->amountNum; },
        [this](Money amount) { m_form->amountNum = amount; });
    connect(amountText, &TextField::editingDidBegin, customerPick, &QWidget::hide);
    connect(btnFromBudget, &QAbstractButton::clicked, this, &TransferViewController::btnFromBudgetAction);
    connect(btnToBudget, &QAbstractButton::clicked, this, &TransferViewController::btnToBudgetAction);
    customerPick->setDataSource(this);
    customerPick->setDelegate(this);

    const BarButtons bar = styleBar(this, QStringLiteral("Budget Transfer"), QStringLiteral("btn_Cancel.png"),
                                    QStringLiteral("btn_save.png"));
    connect(bar.left, &QAbstractButton::clicked, this, &TransferViewController::cancel);
    connect(bar.right, &QAbstractButton::clicked, this, &TransferViewController::save);
}

// Runs on each appearance, so the budgets on offer are worked out again for the current time when
// the user returns to the screen.
void TransferViewController::viewWillAppear(bool)
{
    showBarBackground(this);
    m_amountEntry->showAmount();
    setDateSource();
    setCustomerPickView();
}

void TransferViewController::setDateSource()
{
    m_form->setDateSource(Clock::now());
    showSides();
}

void TransferViewController::setCustomerPickView()
{
    customerPick->reloadAllComponents();
    // Puts the wheel on the active side's budget. With that budget third in the list, row 2 is
    // selected; if it is not in the list, no row is selected here.
    const BudgetTransferForm::Side& active = m_form->selectFromBudget ? m_form->from : m_form->to;
    for (int row = 0; row < m_form->selectBudgetArray.size(); ++row)
        if (m_form->selectBudgetArray.at(row).bt == active.budget)
            customerPick->selectRow(row, 0);
}

void TransferViewController::showSides()
{
    const ZVNormalClass& zvnc = *m_session.zvnc;
    fromLabel->setText(m_form->from.name);
    toLabel->setText(m_form->to.name);
    // A side without a budget shows an empty figure instead of a formatted zero.
    fromTotalLabel->setText(m_form->from.budget ? zvnc.formatterString(m_form->from.available) : QString());
    toTotalLabel->setText(m_form->to.budget ? zvnc.formatterString(m_form->to.available) : QString());
    m_fromMark->setVisible(m_form->selectFromBudget);
    m_toMark->setVisible(!m_form->selectFromBudget);
}

int TransferViewController::numberOfRowsInComponent(PickerView*, int)
{
    // The wheel has no rows until the form exists.
    return m_form ? int(m_form->selectBudgetArray.size()) : 0;
}

QString TransferViewController::titleForRow(PickerView*, int row, int)
{
    return m_form->pickItemArray().value(row);
}

void TransferViewController::didSelectRow(PickerView*, int row, int)
{
    m_form->chooseRow(row);
    showSides();
}

void TransferViewController::switchSide(bool fromSide)
{
    // Editing the amount had hidden the wheel, so the field gives up focus first and the wheel is
    // shown again.
    amountText->resignFirstResponder();
    customerPick->show();
    // When selectSide() returns false the list and the wheel's position are kept, and only the
    // labels and marks are refreshed.
    if (!m_form->selectSide(fromSide)) {
        showSides();
        return;
    }
    setDateSource();
    setCustomerPickView();
}

void TransferViewController::btnFromBudgetAction()
{
    switchSide(true);
}

void TransferViewController::btnToBudgetAction()
{
    switchSide(false);
}

void TransferViewController::save()
{
    // Editing ends before validate() looks at the form.
    amountText->resignFirstResponder();
    const SaveOutcome outcome = m_session.actions.save(m_form->validate(Clock::now()), [&] { return m_form->save(); });
    // Hands the stored transfer back through the public field, where the opener can read it.
    if (outcome.isSaved())
        budgetTransfer = m_form->budgetTransfer;
    // If the screen stays open because a linked object is gone, the sides are redrawn only when
    // the form did drop something.
    if (outcome.closesEditor())
        close();
    else if (outcome.linkIsGone() && m_form->forgetGoneLinks())
        showSides();
}

void TransferViewController::cancel()
{
    close();
}

// Leaves the screen the way it was opened. "IPAD_EDIT" is not equal to "EDIT", so it reaches the
// popover branch through its prefix; "ADD" and any other value dismiss the modal presentation.
void TransferViewController::close()
{
    if (typeOftodo == QLatin1String("EDIT")) {
        ViewController::back();
    } else if (typeOftodo.startsWith(QLatin1String("IPAD_"))) {
        // On the tablet the screen sits in the shell's popover, not in a
        // modal presentation: close that popover, then let the module show
        // the figures the save changed.
        if (m_session.shell)
            m_session.shell->presenter().close(ShellPresenter::FirstLevel);
        if (iBudgetViewController)
            iBudgetViewController->reFlashTableViewData();
    } else {
        dismissModal(true);
    }
}
