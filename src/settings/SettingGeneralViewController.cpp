/*
 * Shows the general settings as a table of rows and writes each change through the form as soon as
 * a control moves. buildRows makes the cells once, when the view has loaded; fillControls copies
 * the stored values into them each time the page is about to appear. A handler that cannot save
 * puts its control back to what the form holds, so the page does not show a value that was not
 * stored. The tablet differs by a register order row and by a single currency label. Passcode and
 * currency open screens of their own.
 */
#include "settings/SettingGeneralViewController.h"

#include <QLabel>

#include "kit/AlertView.h"
#include "kit/NavigationController.h"
#include "kit/PromptPresenter.h"
#include "kit/SegmentedControl.h"
#include "kit/StaticTableDataSource.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "screens/Session.h"
#include "screens/common/CategoryArt.h"
#include "settings/CurrencyTable.h"
#include "settings/PasscodeSettingsEntry.h"
#include "settings/SettingsBar.h"
#include "settings/SettingsRows.h"
#include "settings/ipad_CurrencyTypeViewController.h"
#include "widgets/UICustomSwitch.h"

using SettingsRows::captionedCell;
using SettingsRows::kRowHeight;

// The page's sections: the first header stands higher than the rest.
class SettingGeneralViewController::Rows : public StaticTableDataSource
{
public:
    int heightForHeaderInSection(TableView*, int section) override { return section == 0 ? 50 : 20; }
};

SettingGeneralViewController::SettingGeneralViewController(Session& session, bool tablet, QObject* parent)
    : ViewController(parent)
    , form(session)
    , m_session(session)
    , m_tablet(tablet)
{
    setTitle(QStringLiteral("General"));
}

SettingGeneralViewController::~SettingGeneralViewController() = default;

QWidget* SettingGeneralViewController::loadView()
{
    // The table is itself the page's view, so no layout is needed around it.
    mytableView = new TableView(TableView::Style::Grouped);
    mytableView->setRowHeight(kRowHeight);
    return mytableView;
}

void SettingGeneralViewController::viewDidLoad()
{
    form.needReflsh = false;
    SettingsBar::setTitle(this, QStringLiteral("General"), !m_tablet);
    if (!m_tablet)
        SettingsBar::setTextBackButton(this);
    buildRows();
}

// Hands the new switch back through `control`, a reference to the caller's member, so the handlers
// and fillControls can reach it later.
TableViewCell* SettingGeneralViewController::switchRow(const QString& caption, UICustomSwitch*& control)
{
    control = new UICustomSwitch(QRect(0, 0, 90, 27));
    control->setFixedSize(90, 27);
    return captionedCell(caption, {control}, false);
}

// The order matters: the cells and their switches come first, then the connections that need the
// switches, then the sections that take the cells, and last the table is given the finished rows.
void SettingGeneralViewController::buildRows()
{
    using Flag = GeneralSettingsForm::Flag;
    passcodeLabel = SettingsRows::valueLabel();
    PasscodeCell = captionedCell(QStringLiteral("Passcode"), {passcodeLabel}, true);
    currencyLabel = SettingsRows::valueLabel();
    // The tablet puts the whole currency text in one label, while the phone shows the sign and the
    // name in two. fillControls makes the same split and has to change along with this one.
    if (m_tablet) {
        currencyCell = captionedCell(QStringLiteral("Currency"), {currencyLabel}, true);
    } else {
        symbolLabel = SettingsRows::valueLabel();
        currencyCell = captionedCell(QStringLiteral("Currency"), {symbolLabel, currencyLabel}, true);
    }
    // The labels' width follows their text up to the room beside the caption.
    for (QLabel* label : {passcodeLabel, currencyLabel})
        label->setMaximumWidth(m_tablet ? 190 : 170);

    tranAlertCell = switchRow(QStringLiteral("Notify New Transactions"), tranAlertSwitch);
    budgetCell = switchRow(QStringLiteral("Monthly Budgets"), budgetSwitch);
    payeeNameCell = switchRow(QStringLiteral("Payee Name"), payeeNameSwitch);
    payeeCategoryCell = switchRow(QStringLiteral("Category"), payeeCategorySwitch);
    payeeTranAmountCell = switchRow(QStringLiteral("Amount"), payeeTranAmountSwitch);
    payeeTranTypeCell = switchRow(QStringLiteral("Transaction Type"), payeeTranTypeSwitch);
    payeeMemoCell = switchRow(QStringLiteral("Memo"), payeeMemoSwitch);
    payeeTranClearCell = switchRow(QStringLiteral("Cleared"), payeeTranClearSwitch);

    connect(tranAlertSwitch, &UICustomSwitch::valueChanged, this, &SettingGeneralViewController::tranAlertSwitchAction);
    connect(budgetSwitch, &UICustomSwitch::valueChanged, this, &SettingGeneralViewController::budgetSwitchAction);
    // Pairs each payee switch with the flag it stores, so one handler serves them all. A new payee
    // switch needs an entry here, a cell in the section below and a line in fillControls.
    const std::pair<UICustomSwitch*, Flag> payeeSwitches[] = {
        {payeeNameSwitch, Flag::PayeeName},         {payeeCategorySwitch, Flag::PayeeCategory},
        {payeeTranAmountSwitch, Flag::PayeeTranAmount}, {payeeTranTypeSwitch, Flag::PayeeTranType},
        {payeeMemoSwitch, Flag::PayeeMemo},         {payeeTranClearSwitch, Flag::PayeeTranClear}};
    for (const auto& [control, flag] : payeeSwitches) {
        // The captures copy the pointer and the flag under their own names, since C++17 does not
        // let a lambda capture a structured binding directly. The copies also outlast the loop.
        connect(control, &UICustomSwitch::valueChanged, this,
                [this, control = control, flag = flag] { payeeSwitchAction(control, flag); });
    }

    m_rows = std::make_unique<Rows>();
    m_rows->addSection(QStringLiteral("Application"));
    m_rows->addCell(PasscodeCell);
    m_rows->addCell(currencyCell);
    m_rows->addSection(QStringLiteral("Transaction"));
    m_rows->addCell(tranAlertCell);
    // This extra section moves the ones after it: Budget is section 2 on the phone and 3 on the
    // tablet. The tap handler looks only at section 0, which is the same on both.
    if (m_tablet) {
        orderSeg = new SegmentedControl({QStringLiteral("Oldest First"), QStringLiteral("Newest First")});
        orderSeg->setFixedSize(200, 29);
        // Selected before the signal is connected, so this starting value does not reach
        // sortSwitchAction and is not saved as a choice.
        orderSeg->setSelectedSegmentIndex(0);
        connect(orderSeg, &SegmentedControl::valueChanged, this, &SettingGeneralViewController::sortSwitchAction);
        sortCell = captionedCell(QStringLiteral("Register"), {orderSeg}, false);
        m_rows->addSection(QStringLiteral("Accounts"));
        m_rows->addCell(sortCell);
    }
    m_rows->addSection(QStringLiteral("Budget"));
    m_rows->addCell(budgetCell);
    m_rows->addSection(QStringLiteral("Payee Autosave"));
    for (TableViewCell* cell : {payeeNameCell, payeeCategoryCell, payeeTranAmountCell, payeeTranTypeCell,
                                payeeMemoCell, payeeTranClearCell})
        m_rows->addCell(cell);
    m_rows->rowTapped = [this](TableView* table, IndexPath path) {
        table->deselectRowAtIndexPath(path, true);
        // Only the Application rows open a screen; the rows of the other sections are worked by
        // the control they carry.
        if (path.section != 0)
            return;
        // Follows the order of the addCell calls above: row 0 is the passcode and row 1 the
        // currency.
        if (path.row == 0)
            openPasscode();
        else
            openCurrency();
    };
    mytableView->setDataSource(m_rows.get());
    mytableView->setDelegate(m_rows.get());
}

void SettingGeneralViewController::viewWillAppear(bool animated)
{
    ViewController::viewWillAppear(animated);
    if (m_tablet)
        CategoryArt::useTabletSettingsBar(this);
    // Filled on each appearance and not just once, so a passcode or currency changed on a pushed
    // screen shows when the user comes back.
    fillControls();
    mytableView->reloadData();
}

void SettingGeneralViewController::fillControls()
{
    using Flag = GeneralSettingsForm::Flag;
    passcodeLabel->setText(form.passcodeText());
    const QString currency = form.currency();
    // Sign first, as the currency list reads.
    if (m_tablet) {
        currencyLabel->setText(CurrencyTable::signFirst(currency));
    } else {
        // The dash joins the symbol before signFirst orders the text; it separates the sign from
        // the name in the next label.
        symbolLabel->setText(CurrencyTable::signFirst(CurrencyTable::symbolOf(currency) + QStringLiteral(" -")));
        currencyLabel->setText(CurrencyTable::nameOf(currency));
    }
    tranAlertSwitch->setOn(form.flag(Flag::Notification));
    budgetSwitch->setOn(form.budgetNewStyle());
    payeeNameSwitch->setOn(form.flag(Flag::PayeeName));
    payeeCategorySwitch->setOn(form.flag(Flag::PayeeCategory));
    payeeTranAmountSwitch->setOn(form.flag(Flag::PayeeTranAmount));
    payeeTranTypeSwitch->setOn(form.flag(Flag::PayeeTranType));
    payeeMemoSwitch->setOn(form.flag(Flag::PayeeMemo));
    payeeTranClearSwitch->setOn(form.flag(Flag::PayeeTranClear));
    // The order control is made on the tablet alone, so the phone skips this. Index 0, "Oldest
    // First", stands for ascending and index 1 for descending, as sortSwitchAction reads them.
    if (orderSeg)
        orderSeg->setSelectedSegmentIndex(form.sortsAscending() ? 0 : 1);
}

void SettingGeneralViewController::openPasscode()
{
    openPasscodeSettings(m_session, this, m_tablet ? PasscodeEntryScreen::Device::Tablet : PasscodeEntryScreen::Device::Phone);
}

void SettingGeneralViewController::openCurrency()
{
    NavigationController* navigation = navigationController();
    // Tested before the list is made, so none is created without a stack to push it on.
    if (!navigation)
        return;
    CurrencyTypeViewController* list = m_tablet ? new ipad_CurrencyTypeViewController(m_session)
                                                : new CurrencyTypeViewController(m_session);
    // Handed over before the push, so the list has the current currency when it goes on the stack.
    list->selectedCurrency = form.currency();
    list->setHidesBottomBarWhenPushed(m_tablet);
    navigation->push(list, true);
}

void SettingGeneralViewController::payeeSwitchAction(UICustomSwitch* control, GeneralSettingsForm::Flag flag)
{
    // The switch moves before the save is tried. When the save fails it is set back to the stored
    // flag: a switch just turned on over a stored off returns to off.
    if (!form.setFlag(flag, control->isOn()))
        control->setOn(form.flag(flag));
}

void SettingGeneralViewController::tranAlertSwitchAction()
{
    using Flag = GeneralSettingsForm::Flag;
    if (!form.setFlag(Flag::Notification, tranAlertSwitch->isOn())) {
        tranAlertSwitch->setOn(form.flag(Flag::Notification));
        // Leaves before the message below, which would otherwise announce a setting that was not
        // saved.
        return;
    }
    if (tranAlertSwitch->isOn()) {
        // Shown only after turning the switch on. It has no delegate because the single button
        // decides nothing.
        PromptPresenter::alert(
            QStringLiteral("Notification is ON"),
            QStringLiteral("Notify you whenever a scheduled or a recurring transaction has been generated."), nullptr,
            QStringLiteral("OK"));
    }
}

void SettingGeneralViewController::sortSwitchAction()
{
    // The left segment means ascending. If saving fails, the selection returns to the order the
    // form still holds.
    if (!form.setSortAscending(orderSeg->selectedSegmentIndex() == 0))
        orderSeg->setSelectedSegmentIndex(form.sortsAscending() ? 0 : 1);
}

// The switch has moved already; the question decides whether it stays.
void SettingGeneralViewController::budgetSwitchAction()
{
    // Nothing is stored here. The answer arrives in clickedButtonAtIndex, which knows this
    // question by its tag and until then leaves the switch in its new position.
    PromptPresenter::alert(
        QStringLiteral("Warning"),
        QStringLiteral("Switching budget mode will reset your current budget calculations. Do you want to proceed?"),
        this, QStringLiteral("No"), {QStringLiteral("Yes")})
        .setTag(budgetAlertTag());
}

void SettingGeneralViewController::clickedButtonAtIndex(AlertView* alertView, int buttonIndex)
{
    // Answers to alerts with another tag are ignored, so they cannot change the budget mode.
    if (alertView->tag() != budgetAlertTag())
        return;
    // Button 1 is "Yes", the first one after the cancel button "No". Every other index counts as a
    // refusal and flips the switch back: moved from off to on, it returns to off.
    if (buttonIndex != 1) {
        budgetSwitch->setOn(!budgetSwitch->isOn());
        return;
    }
    // The switch already shows the wanted mode, so its state is the value to store. On failure it
    // is read back from the form.
    if (!form.changeBudgetStyle(budgetSwitch->isOn()))
        budgetSwitch->setOn(form.budgetNewStyle());
}
