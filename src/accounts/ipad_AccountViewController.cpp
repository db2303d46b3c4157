#include "accounts/ipad_AccountViewController.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "accounts/AccountChartSource.h"
#include "accounts/AccountForm.h"
#include "accounts/AccountRangeMenu.h"
#include "accounts/AccountsViewController.h"
#include "accounts/iPad_Account_TransactionCell.h"
#include "accounts/ipad_AccountCell.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "accounts/ipad_AccountViewController_V.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/ShellArt.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "services/AccountBalances.h"
#include "services/AccountChart.h"
#include "services/AccountRegister.h"
#include "services/MaintenanceNotices.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"
#include "transactions/ipad_TransacationEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"
#include "widgets/ChartView.h"
#include "widgets/ClearCusBtn.h"

namespace {

const QString kListCell = QStringLiteral("Cell");
const QString kRegisterCell = QStringLiteral("transcationCell");
const QString kNoRecurring = QStringLiteral("No Recurring");

const QColor kRowText(105, 105, 105);
const QColor kSpent(220, 74, 74);
const QColor kReceived(0, 149, 109);
const QColor kNegative(232, 92, 92);
const QColor kModuleBackground(241, 243, 246);
const QColor kDarkPanel(31, 38, 47);

const QSize kEditSheet(500, 544);
const QSize kAddSheet(502, 564);
const QSize kCustomRangeSize(320, 360);
const QSize kListPopoverSize(320, 640);

// The frames of the two layouts, in the module's coordinates.
struct Layout
{
    QRect rightTableView, titlePanel, rightAmountView, dateDurDesc, transcationTypeBtn, clearBtn,
        addNewTranscationBtn, noRecordViewRight, dateDurBtn, rightViewBG;
};
const Layout kPortrait{
    {9, 87, 705, 820}, {15, 67, 705, 24}, {10, 900, 690, 60}, {292, 35, 226, 27},
    {450, 10, 88, 27}, {538, 10, 80, 27}, {630, 0, 80, 36}, {260, 484, 248, 130}, {10, 37, 150, 27},
    {0, 0, 718, 960}};
const Layout kLandscape{
    {279, 77, 690, 572}, {285, 57, 690, 24}, {285, 644, 690, 60}, {458, 10, 226, 27},
    {690, 10, 88, 27}, {778, 10, 80, 27}, {895, 0, 80, 36}, {548, 284, 248, 130}, {285, 10, 160, 27},
    {272, 0, 702, 704}};

QWidget* filled(QWidget* parent, const QColor& color, const QRect& frame = QRect())
{
    auto* widget = new QWidget(parent);
    AccountsArt::fillBackground(widget, color);
    if (frame.isValid())
        widget->setGeometry(frame);
    return widget;
}

// An empty-state panel: a bold line over a dim one.
QWidget* emptyPanel(QWidget* parent, const QString& title, const QString& hint, const QColor& text)
{
    auto* panel = new QWidget(parent);
    panel->resize(248, 130);
    QLabel* heading = AccountsArt::label(panel, QRect(0, 30, 248, 30), AccountsArt::bold(17), text, Qt::AlignHCenter);
    heading->setText(title);
    QLabel* more = AccountsArt::label(panel, QRect(0, 62, 248, 40), AccountsArt::regular(13), QColor(150, 156, 164),
                                      Qt::AlignHCenter);
    more->setWordWrap(true);
    more->setText(hint);
    return panel;
}

QPushButton* menuButton(QWidget* parent, const QString& title)
{
    auto* button = new QPushButton(title, parent);
    button->setCheckable(true);
    button->setFont(AccountsArt::bold(13));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(60, 70, 82); background: white; border: 1px solid rgb(214, 218, 224);"
        " border-radius: 5px; }"
        "QPushButton:checked { color: white; background: rgb(72, 196, 140); border-color: rgb(58, 160, 114); }"));
    return button;
}

void colourByZero(QLabel* label, Money amount)
{
    AccountsArt::setTextColor(label, amount.isPositive() ? kReceived
                                     : amount.isNegative() ? kNegative
                                                           : AccountsArt::kPanelText);
}

} // namespace

ipad_AccountViewController::ipad_AccountViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Accounts"), parent)
    , m_chartSource(std::make_unique<AccountChartSource>(*this))
{
    setShownEntities({"Accounts", "AccountType", "Transaction", "Category", "Payee", "Setting"});
}

ipad_AccountViewController::~ipad_AccountViewController()
{
    // The chart may ask while its widgets go.
    if (chart)
        chart->delegate = nullptr;
}

// --- The view

QWidget* ipad_AccountViewController::loadView()
{
    auto* root = new QWidget;
    root->resize(moduleFrame(Orientation::Landscape).size());
    AccountsArt::fillBackground(root, kModuleBackground);
    rightViewBG = filled(root, Qt::white, kLandscape.rightViewBG);
    rightLineViewBG = filled(root, QColor(214, 218, 224), QRect(272, 0, 1, 704));
    buildLeftColumn(root);
    buildRegister(root);
    buildPortraitPanel(root);
    buildRangeMenu(root);
    return root;
}

void ipad_AccountViewController::buildLeftColumn(QWidget* root)
{
    leftViewBG = filled(root, kDarkPanel, QRect(0, 0, 272, 704));
    leftTitleView = filled(root, ShellArt::kNavBar, QRect(0, 0, 272, 44));
    QLabel* title = AccountsArt::label(leftTitleView, QRect(14, 0, 150, 44), AccountsArt::bold(17), Qt::white);
    title->setText(QStringLiteral("Accounts"));
    editAccountModuleBtn = new ImageButton(leftTitleView);
    editAccountModuleBtn->setImage(QStringLiteral("ipad_icon_edit_52_30.png"));
    editAccountModuleBtn->setGeometry(168, 7, 52, 30);
    addNewAccountBtn = new ImageButton(leftTitleView);
    addNewAccountBtn->setImage(QStringLiteral("ipad_btn_add.png"));
    addNewAccountBtn->setGeometry(228, 8, 34, 28);
    leftLineViewBG = filled(root, QColor(26, 33, 42), QRect(0, 44, 272, 1));

    leftTableView = new TableView(TableView::Style::Plain, root);
    leftTableView->setGeometry(1, 45, 270, 412);
    QPalette dark = leftTableView->viewport()->palette();
    dark.setColor(QPalette::Base, QColor(38, 47, 58));
    leftTableView->viewport()->setPalette(dark);
    // In edit mode a tap on an account opens its editor.
    leftTableView->setAllowsSelectionDuringEditing(true);
    noRecordViewLeft = emptyPanel(root, QStringLiteral("No Accounts"),
                                  QStringLiteral("Add your first account with the + button."), AccountsArt::kPanelText);
    noRecordViewLeft->move(12, 160);

    chart = new ChartView(QRect(6, 462, 260, 180), root);
    chart->chartType = 1;
    chart->delegate = m_chartSource.get();
    chart->isBaselineFloating = true;
    chart->isStretch = true;

    auto* worth = filled(root, QColor(24, 30, 38), QRect(0, 648, 272, 56));
    worth->setObjectName(QStringLiteral("netWorthPanel"));
    QLabel* caption = AccountsArt::label(worth, QRect(14, 0, 100, 56), AccountsArt::bold(13), QColor(139, 140, 140));
    caption->setText(QStringLiteral("Net Worth"));
    netWorthLabel = AccountsArt::label(worth, QRect(100, 0, 158, 56), AccountsArt::bold(17), AccountsArt::kPanelText,
                                       Qt::AlignRight);
}

void ipad_AccountViewController::buildRegister(QWidget* root)
{
    dateDurBtn = new QPushButton(root);
    dateDurBtn->setFont(AccountsArt::bold(13));
    dateDurBtn->setFocusPolicy(Qt::NoFocus);
    dateDurBtn->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(54, 78, 110); border: 1px solid rgb(20, 30, 46);"
        " border-radius: 5px; text-align: left; padding-left: 10px; }"));
    dateDurBtnEx = AccountsArt::label(dateDurBtn, QRect(0, 0, 0, 0), AccountsArt::bold(11), Qt::white, Qt::AlignHCenter);
    dateDurBtnEx->setText(QStringLiteral("\u25BE"));
    dateDurBtnEx->setAttribute(Qt::WA_TransparentForMouseEvents);
    dateDurDesc = AccountsArt::label(root, QRect(), AccountsArt::bold(13), kRowText);
    transcationTypeBtn = new ImageButton(root);
    clearBtn = new ImageButton(root);
    addNewTranscationBtn = new ImageButton(root);
    addNewTranscationBtn->setImage(QStringLiteral("ipad_btn_add_transaction_80_36.png"));

    // The column heads, with and without the balance column's account.
    const std::pair<int, QString> heads[] = {{45, QStringLiteral("Date")}, {125, QStringLiteral("Payee / Memo")},
                                             {300, QStringLiteral("Category")}};
    for (QWidget** panel : {&titlePanelNoAccount, &titlePanelWithAccount}) {
        *panel = filled(root, QColor(236, 239, 243));
        for (const auto& [x, text] : heads)
            AccountsArt::label(*panel, QRect(x, 0, 150, 24), AccountsArt::bold(11), QColor(120, 128, 138))->setText(text);
        AccountsArt::label(*panel, QRect(440, 0, 110, 24), AccountsArt::bold(11), QColor(120, 128, 138), Qt::AlignRight)
            ->setText(QStringLiteral("Amount"));
        AccountsArt::label(*panel, QRect(550, 0, 120, 24), AccountsArt::bold(11), QColor(120, 128, 138), Qt::AlignRight)
            ->setText(QStringLiteral("Balance"));
    }
    titlePanelWithAccount->hide();
    titlePanelNoAccount->raise();

    rightTableView = new TableView(TableView::Style::Plain, root);
    rightTableView->lower();
    rightViewBG->lower();
    noRecordViewRight = emptyPanel(root, QStringLiteral("No Transactions"),
                                   QStringLiteral("Nothing in this range. Add one with + New."), kRowText);

    rightAmountView = filled(root, kDarkPanel);
    const QString captions[] = {QStringLiteral("Expense"), QStringLiteral("Income"), QStringLiteral("Cleared"),
                                QStringLiteral("Uncleared"), QStringLiteral("Transactions")};
    QLabel** figures[] = {&totalExpenseLabel, &totalIncomeLabel, &totalCleared, &totalUnCleared, &transcationCount};
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + i * 136;
        AccountsArt::label(rightAmountView, QRect(x, 8, 130, 18), AccountsArt::regular(11), QColor(139, 150, 162))
            ->setText(captions[i]);
        *figures[i] = AccountsArt::label(rightAmountView, QRect(x, 26, 130, 26), AccountsArt::bold(15),
                                         AccountsArt::kPanelText);
    }
    AccountsArt::setTextColor(totalExpenseLabel, kNegative);
    AccountsArt::setTextColor(totalIncomeLabel, AccountsArt::kIncome);
}

void ipad_AccountViewController::buildPortraitPanel(QWidget* root)
{
    addAccountViewPanel_V = new QWidget(root);
    addAccountViewPanel_V->setGeometry(0, 0, 290, 34);
    showAccountList_V = new QPushButton(addAccountViewPanel_V);
    showAccountList_V->setGeometry(10, 2, 230, 30);
    showAccountList_V->setFocusPolicy(Qt::NoFocus);
    showAccountList_V->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; border: 1px solid rgb(214, 218, 224); border-radius: 5px; }"));
    accName_V = AccountsArt::label(showAccountList_V, QRect(10, 0, 190, 30), AccountsArt::bold(15),
                                   AccountsArt::kNameText);
    accName_V->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel* arrow = AccountsArt::label(showAccountList_V, QRect(200, 0, 24, 30), AccountsArt::bold(12),
                                       AccountsArt::kNameText, Qt::AlignHCenter);
    arrow->setText(QStringLiteral("\u25BE"));
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    addNewAccountBtn_V = new ImageButton(addAccountViewPanel_V);
    addNewAccountBtn_V->setImage(QStringLiteral("ipad_btn_add.png"));
    addNewAccountBtn_V->setGeometry(248, 3, 34, 28);
    addAccountViewPanel_V->hide();
}

void ipad_AccountViewController::buildRangeMenu(QWidget* root)
{
    dateRangeSelView = filled(root, QColor(248, 249, 251));
    dateRangeSelView->setObjectName(QStringLiteral("dateRangeSelView"));
    dateRangeSelView->setStyleSheet(QStringLiteral("#dateRangeSelView { border: 1px solid rgb(200, 205, 212); }"));
    dateRangeSelView->resize(3 * 120 + 16, 3 * 40 + 16);
    const QStringList& names = AccountRangeMenu::names();
    for (int i = 0; i < names.size(); ++i) {
        QPushButton* button = menuButton(dateRangeSelView, names.at(i));
        button->setGeometry(8 + (i % 3) * 120, 8 + (i / 3) * 40, 114, 34);
        connect(button, &QPushButton::clicked, this, [this, i] { dataRangeBtnAction(i); });
        dataSelBtns.append(button);
    }
    dateRangeSelView->hide();
}

void ipad_AccountViewController::viewDidLoad()
{
    initMemoryDefine();
    dateDurBtn->setText(dateRangeString);
    connect(editAccountModuleBtn, &ImageButton::clicked, this, &ipad_AccountViewController::editAccountModuleBtnAction);
    connect(addNewAccountBtn, &ImageButton::clicked, this, &ipad_AccountViewController::addNewAccountBtnAction);
    connect(addNewAccountBtn_V, &ImageButton::clicked, this, &ipad_AccountViewController::addNewAccountBtnAction);
    connect(addNewTranscationBtn, &ImageButton::clicked, this, &ipad_AccountViewController::addNewTranscationBtnAction);
    connect(dateDurBtn, &QPushButton::clicked, this, &ipad_AccountViewController::dateDurBtnAction);
    connect(transcationTypeBtn, &ImageButton::clicked, this, &ipad_AccountViewController::transcationTypeBtnAction);
    connect(clearBtn, &ImageButton::clicked, this, &ipad_AccountViewController::clearBtnAction);
    connect(showAccountList_V, &QPushButton::clicked, this, &ipad_AccountViewController::showAccountList_VAction);
    transcationTypeBtn->setImage(QStringLiteral("ipad_btn_All_type.png"));
    clearBtn->setImage(QStringLiteral("ipad_btn_All_status.png"));
    markRangeButton(AccountRangeMenu::menuName(dateRangeString));
    if (AccountRangeMenu::menuName(dateRangeString) != dateRangeString)
        dateRangeString = AccountRangeMenu::kFallback;
    leftTableView->setDataSource(this);
    leftTableView->setDelegate(this);
    rightTableView->setDataSource(this);
    rightTableView->setDelegate(this);
    reSetViewFrameByOrientation(m_orientation, false, 0);
}

void ipad_AccountViewController::initMemoryDefine()
{
    const AccountRangeMenu::Range range = m_session.settings && m_session.zvnc
        ? AccountRangeMenu::stored(*m_session.zvnc, *m_session.settings)
        : AccountRangeMenu::Range{AccountRangeMenu::kAllDates, {}, {}};
    dateRangeString = range.name;
    startDate = range.startDate;
    endDate = range.endDate;
    accountArray.clear();
    transactionArray.clear();
    runningBalanceArray.clear();
    chartTransactionArray.clear();
    indexOfAccount = -1;
    EIBtnType = 1;
    CLEARBtnType = 1;
    setDateDurDescByDate();
    chartStartDate = AccountChart::getChartStartDate();
    chartEndDate = AccountChart::getChartEndDate(chartStartDate);
}

void ipad_AccountViewController::viewWillAppear(bool)
{
    if (!m_session.context)
        return;
    getDataSouce();
    leftTableView->reloadData();
    reselectListRow();
    rightTableView->reloadData();
}

// --- Refreshing

void ipad_AccountViewController::reloadFromStore()
{
    if (!m_session.context)
        return;
    dateDurBtn->setText(dateRangeString);
    getDataSouce();
    if (!m_clearing) {
        // A row's own check mark moves the sums itself and keeps the rows.
        getTranscationDateSouce();
        rightTableView->reloadData();
    }
    getChartTranscationDataSource();
    chart->reDraw();
    leftTableView->reloadData();
    reselectListRow();
    hideMenu();
}

void ipad_AccountViewController::refreshNow()
{
    setNeedsReload();
    TabletModuleViewController::reFlashTableViewData();
    scrollRegisterBySortType();
}

void ipad_AccountViewController::reFlashTableViewData()
{
    view();
    refreshNow();
}

void ipad_AccountViewController::scrollRegisterBySortType()
{
    if (transactionArray.isEmpty() || !m_session.settings)
        return;
    const QString order = m_session.settings->sortType();
    if (order == QLatin1String("ASC"))
        scrollRegisterToLastRow();
    else if (order == QLatin1String("DESC"))
        rightTableView->scrollToRowAtIndexPath(IndexPath::forRow(0, 0), TableView::ScrollPosition::Top, true);
}

void ipad_AccountViewController::scrollRegisterToLastRow()
{
    if (!transactionArray.isEmpty())
        rightTableView->scrollToRowAtIndexPath(IndexPath::forRow(int(transactionArray.size()) - 1, 0),
                                               TableView::ScrollPosition::Top, true);
}

void ipad_AccountViewController::reselectListRow()
{
    if (lastSelectRow >= 0 && lastSelectRow < accountArray.size() && !leftTableView->isEditing())
        leftTableView->selectRowAtIndexPath(IndexPath::forRow(lastSelectRow, lastSelectSection), true);
}

void ipad_AccountViewController::hideMenu()
{
    if (dateRangeSelView)
        dateRangeSelView->hide();
}

// --- The list

void ipad_AccountViewController::getDataSouce()
{
    accountArray = AccountBalances::tabletAccountRows(*m_session.context);
    totalIncome = Money();
    totalSpend = Money();
    for (const AccountCount& row : std::as_const(accountArray)) {
        if (row.accountsItem) {
            totalIncome += row.totalIncome + row.defaultAmount;
            totalSpend += row.totalExpense;
        }
    }
    const Money worth = AccountBalances::netWorth(accountArray);
    netWorthLabel->setText(m_session.zvnc->formatterString(worth));
    AccountsArt::setTextColor(netWorthLabel, worth.isNegative() ? kNegative : AccountsArt::kPanelText);
    if (accountArray.isEmpty())
        indexOfAccount = -1;
    else if (indexOfAccount == -1 || indexOfAccount >= accountArray.size())
        indexOfAccount = 0;
    showListState();
}

void ipad_AccountViewController::showListState()
{
    const bool rows = !accountArray.isEmpty();
    noRecordViewLeft->setVisible(rows ? false : !isV);
    editAccountModuleBtn->setVisible(rows && !isV);
    for (QWidget* control : std::initializer_list<QWidget*>{dateDurBtn, transcationTypeBtn, clearBtn})
        control->setVisible(rows);
    if (!rows && leftTableView->isEditing()) {
        editAccountModuleBtn->setSelected(false);
        editAccountModuleBtn->setImage(QStringLiteral("ipad_icon_edit_52_30.png"));
        leftTableView->setEditing(false, true);
    }
}

Accounts* ipad_AccountViewController::shownAccount() const
{
    if (indexOfAccount < 0 || indexOfAccount >= accountArray.size())
        return nullptr;
    return accountArray.at(indexOfAccount).accountsItem;
}

void ipad_AccountViewController::SelectAccountAtIndexPath(int row)
{
    hideMenu();
    rightTableView->closeSwipe();
    lastSelectRow = row;
    lastSelectSection = 0;
    indexOfAccount = row;
    getTranscationDateSouce();
    getChartTranscationDataSource();
    rightTableView->reloadData();
    scrollRegisterToLastRow();
    chart->reDraw();
}

void ipad_AccountViewController::configureAccountCell(ipad_AccountCell* cell, int row, bool editing)
{
    const AccountCount& count = accountArray.at(row);
    const Accounts* account = count.accountsItem;
    const AccountType* type = account ? account->accountType() : nullptr;
    AccountsArt::setElidedText(cell->nameLabel, account ? account->accName() : QStringLiteral("All"));
    cell->titleLabel->setText(account ? (type ? type->typeName() : QString()) : QStringLiteral("All Accounts"));
    cell->blanceLabel->setText(m_session.zvnc->formatterString(count.totalBalance));
    const QColor positive = cell->isVModule() ? QColor(Qt::black) : AccountsArt::kPanelText;
    AccountsArt::setTextColor(cell->blanceLabel, count.totalBalance.isNegative() ? kNegative : positive);
    cell->blanceLabel->setVisible(cell->isVModule() || !editing);
    const bool editable = editing && account;
    cell->setAccessoryType(editable ? TableViewCell::AccessoryType::DetailDisclosureButton
                                    : TableViewCell::AccessoryType::None);
}

void ipad_AccountViewController::editAccountModuleBtnAction()
{
    hideMenu();
    const bool editing = !editAccountModuleBtn->isSelected();
    editAccountModuleBtn->setSelected(editing);
    editAccountModuleBtn->setImage(editing ? QStringLiteral("ipad_btn_done_sel_52_30.png")
                                           : QStringLiteral("ipad_icon_edit_52_30.png"));
    leftTableView->setEditing(editing, true);
    leftTableView->reloadData();
    reselectListRow();
}

void ipad_AccountViewController::askToDeleteAccount(int row, QWidget* inView, ActionSheetDelegate* answeredBy)
{
    const Accounts* account = accountArray.value(row).accountsItem;
    if (!account)
        return;
    deleteIndex = row;
    auto* sheet = new ActionSheet(AccountsViewController::deleteQuestion(account->accName()), answeredBy,
                                  QStringLiteral("Cancel"), QStringLiteral("Delete"));
    sheet->showInView(inView);
}

void ipad_AccountViewController::deleteAccountAtDeleteIndex()
{
    Accounts* account = accountArray.value(deleteIndex).accountsItem;
    if (!account)
        return;
    StoreError error;
    if (!AccountForm::deleteAccount(m_session, account, &error) && m_session.notices)
        m_session.notices->saveFailed(error);
    indexOfAccount = -1;
    lastSelectRow = 0;
    refreshNow();
}

void ipad_AccountViewController::openAccountEditor(Accounts* account)
{
    hideMenu();
    auto* editor = new ipad_AccountEditViewController(m_session);
    editor->form.typeOftodo = account ? AccountForm::kIpadEdit : AccountForm::kIpadAdd;
    editor->form.accounts = account;
    editor->iAccountViewController = this;
    presentSheet(editor, account ? kEditSheet : kAddSheet);
}

void ipad_AccountViewController::addNewAccountBtnAction()
{
    openAccountEditor(nullptr);
}

void ipad_AccountViewController::presentSheet(ViewController* editor, const QSize& size)
{
    auto* navigation = new NavigationController(editor);
    TabletArt::styleTabletBar(navigation);
    if (m_session.tabletRoot)
        m_session.tabletRoot->presentSheet(navigation, size);
    else
        presentModal(navigation, true);
}

void ipad_AccountViewController::addNewTranscationBtnAction()
{
    hideMenu();
    if (accountArray.isEmpty()) {
        (new AlertView(QStringLiteral("Note"),
                       QStringLiteral("You must have at least one account to add a transaction. You can create "
                                      "accounts in the \"Account\" module."),
                       nullptr, QStringLiteral("OK")))
            ->show();
        return;
    }
    auto* entry = new ipad_TranscactionQuickEditViewController(m_session);
    if (Accounts* account = shownAccount()) {
        entry->form.accounts = account;
        entry->form.fromAccounts = account;
    }
    presentSheet(entry, kAddSheet);
}

// --- The date-range menu

void ipad_AccountViewController::dateDurBtnAction()
{
    dateRangeSelView->setVisible(!dateRangeSelView->isVisible());
    if (dateRangeSelView->isVisible()) {
        dateRangeSelView->move(dateDurBtn->x(), dateDurBtn->geometry().bottom() + 4);
        dateRangeSelView->raise();
    }
}

void ipad_AccountViewController::markRangeButton(const QString& name)
{
    for (QPushButton* button : std::as_const(dataSelBtns))
        button->setChecked(button->text() == name);
}

void ipad_AccountViewController::dataRangeBtnAction(int button)
{
    const QString name = dataSelBtns.value(button) ? dataSelBtns.at(button)->text() : QString();
    if (name.isEmpty())
        return;
    dateRangeString = name;
    markRangeButton(name);
    if (name == AccountRangeMenu::kCustom) {
        dateDurBtn->setText(name);
        showCustomRangePopover();
    } else {
        const AccountRangeMenu::Range range = AccountRangeMenu::resolve(*m_session.zvnc, name);
        startDate = range.startDate;
        endDate = range.endDate;
        m_rangeChoice.choose({range.name, range.startDate, range.endDate});
        scrollRegisterBySortType();
        setDateDurDescByDate();
    }
    hideMenu();
}

QRect ipad_AccountViewController::customRangeAnchor() const
{
    return isV ? QRect(20, 32, 120, 40) : QRect(340, 6, 120, 40);
}

void ipad_AccountViewController::showCustomRangePopover()
{
    ShellActions* shell = m_session.shell;
    if (!shell)
        return;
    shell->pvt = kCustomRangePopover;
    auto* picker = new CustomDateRangeViewController(m_session);
    picker->moduleString = QStringLiteral("ACCOUNT");
    picker->iAccountViewController = this;
    auto* popover = new Popover(new NavigationController(picker), this);
    popover->setPopoverContentSize(kCustomRangeSize);
    popover->setDelegate(this);
    shell->AddPopoverController = popover;
    popover->presentPopoverFromRect(customRangeAnchor(), view(), Popover::ArrowDirectionUp);
}

void ipad_AccountViewController::setDateDurDescByDate()
{
    if (dateDurDesc)
        dateDurDesc->setText(AccountRangeMenu::caption({dateRangeString, startDate, endDate}));
}

// --- The filters

void ipad_AccountViewController::transcationTypeBtnAction()
{
    hideMenu();
    EIBtnType = EIBtnType % 3 + 1;
    const char* images[] = {"ipad_btn_All_type.png", "ipad_btn_expense.png", "ipad_btn_income.png"};
    transcationTypeBtn->setImage(QString::fromLatin1(images[EIBtnType - 1]));
    getTranscationDateSouce();
    rightTableView->reloadData();
}

void ipad_AccountViewController::clearBtnAction()
{
    hideMenu();
    CLEARBtnType = CLEARBtnType % 3 + 1;
    const char* images[] = {"ipad_btn_All_status.png", "ipad_btn_cleared.png", "ipad_btn_Uncleared.png"};
    clearBtn->setImage(QString::fromLatin1(images[CLEARBtnType - 1]));
    getTranscationDateSouce();
    rightTableView->reloadData();
}

// --- The chart

void ipad_AccountViewController::getChartTranscationDataSource()
{
    chartTransactionArray.clear();
    if (accountArray.isEmpty() || !m_session.context)
        return;
    chartTransactionArray = AccountChart::transactionsOf(*m_session.context, shownAccount(), chartEndDate);
}

// --- The register

int ipad_AccountViewController::swipCellIndex() const
{
    return ExpenseCell::swipCellIndex(rightTableView);
}

void ipad_AccountViewController::getTranscationDateSouce()
{
    transactionArray.clear();
    runningBalanceArray.clear();
    if (accountArray.isEmpty()) {
        showRegisterFigures();
        return;
    }
    const AccountCount& row = accountArray.at(std::clamp(indexOfAccount, 0, int(accountArray.size()) - 1));
    accName_V->setText(row.accountsItem ? row.accountsItem->accName() : QStringLiteral("All Accounts"));
    RegisterChoice choice;
    choice.startDate = startDate;
    choice.endDate = endDate;
    choice.EIBtnType = EIBtnType;
    choice.CLEARBtnType = CLEARBtnType;
    choice.ascending = m_session.settings && m_session.settings->sortType() == QLatin1String("ASC");
    RunningRegister reg = RunningBalanceRegister::build(*m_session.context, row.accountsItem, row.defaultAmount, choice);
    transactionArray = std::move(reg.transactionArray);
    runningBalanceArray = std::move(reg.runningBalanceArray);
    totalExpenseSum = reg.totalExpense;
    totalIncomeSum = reg.totalIncome;
    accClear = reg.accClear;
    accUnClear = reg.accUnClear;
    showRegisterFigures();
}

void ipad_AccountViewController::showRegisterFigures()
{
    if (transactionArray.isEmpty() && accountArray.isEmpty()) {
        totalExpenseSum = totalIncomeSum = accClear = accUnClear = Money();
        accName_V->setText(QString());
    }
    const ZVNormalClass& zvnc = *m_session.zvnc;
    totalExpenseLabel->setText(zvnc.formatterString(totalExpenseSum));
    totalIncomeLabel->setText(zvnc.formatterString(totalIncomeSum));
    totalCleared->setText(zvnc.formatterString(accClear));
    totalUnCleared->setText(zvnc.formatterString(accUnClear));
    colourByZero(totalCleared, accClear);
    colourByZero(totalUnCleared, accUnClear);
    transcationCount->setText(QString::number(transactionArray.size()));
    noRecordViewRight->setVisible(transactionArray.isEmpty());
    noRecordViewRight->raise();
}

void ipad_AccountViewController::configureTransactionCell(TableViewCell* tableCell, int row)
{
    auto* cell = static_cast<iPad_Account_TransactionCell*>(tableCell);
    Transaction* t = transactionArray.at(row).t;
    const Accounts* shown = shownAccount();
    const ZVNormalClass& zvnc = *m_session.zvnc;
    const Money amount = Money::fromAmount(t->amount());
    QString category;
    Money figure = amount;
    QColor tone = Qt::black;
    auto nameOf = [](const Accounts* a) { return a ? a->accName() : QString(); };
    if (AccountRegister::isExpense(t) || AccountRegister::isIncome(t)) {
        category = AccountRegister::nameOf(t);
        const bool spent = AccountRegister::isExpense(t);
        figure = spent ? -amount : amount;
        tone = spent ? kSpent : kReceived;
    } else if (shown && t->expenseAccount() == shown) {
        category = QStringLiteral("To %1").arg(nameOf(t->incomeAccount()));
        figure = -amount;
        tone = kSpent;
    } else if (shown && t->incomeAccount() == shown) {
        category = QStringLiteral("From %1").arg(nameOf(t->expenseAccount()));
        tone = kReceived;
    } else {
        category = QStringLiteral("From %1 To %2").arg(nameOf(t->expenseAccount()), nameOf(t->incomeAccount()));
    }
    AccountsArt::setElidedText(cell->categoryLabel, category);
    cell->spentLabel->setText(zvnc.formatterString(figure));
    AccountsArt::setTextColor(cell->spentLabel, tone);
    cell->clearedIconBtn->t = t;
    cell->clearedIconBtn->setSelected(t->isClear());
    cell->clearedIconBtn->setProperty("row", row);
    const Money balance = runningBalanceArray.value(row);
    cell->runningBalanceLabel->setText(zvnc.formatterString(balance));
    AccountsArt::setTextColor(cell->runningBalanceLabel, balance.isNegative() ? kSpent : kRowText);
    const Payee* payee = t->payee();
    cell->setPayeeAndMemo(payee && !payee->name().isEmpty() ? payee->name() : QStringLiteral("-"), t->notes());
    cell->timeLabel->setText(QLocale().toString(t->dateTime().date(), QLocale::ShortFormat));
    cell->setBackgroundImage(Images::named(row % 2 ? QStringLiteral("cell_690_white.png")
                                                   : QStringLiteral("cell_690_yellow.png")));
    cell->cycleImageView->setHidden(t->recurringType() == kNoRecurring);
}

void ipad_AccountViewController::SelectTransactinAtIndexPath(int row)
{
    Transaction* t = transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    auto* editor = new ipad_TransacationEditViewController(m_session);
    editor->form.setTransactionToEdit(t, TransactionEditForm::kIpadEdit);
    editor->closesSheetAfterSave = true;
    presentSheet(editor, kAddSheet);
}

void ipad_AccountViewController::clearTranAction(int row)
{
    Transaction* t = transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    m_clearing = true;
    const bool saved = RegisterRowActions::toggleCleared(m_session, t);
    m_clearing = false;
    if (saved) {
        RunningRegister sums;
        sums.accClear = accClear;
        sums.accUnClear = accUnClear;
        RunningBalanceRegister::clearedChanged(sums, t, shownAccount());
        accClear = sums.accClear;
        accUnClear = sums.accUnClear;
    }
    showRegisterFigures();
    rightTableView->reloadRowsAtIndexPaths({IndexPath::forRow(row, 0)});
}

void ipad_AccountViewController::cellDuplicateBtnPressed(int row)
{
    Transaction* t = transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    RegisterRowActions::duplicate(m_session, t);
    refreshNow();
}

void ipad_AccountViewController::cellDeleteBtnPressed(int row)
{
    Transaction* t = transactionArray.value(row).t;
    if (!t || t->isDeleted())
        return;
    if (t->recurringType() == kNoRecurring) {
        deleteTransaction(t);
        return;
    }
    m_pendingDelete = t;
    auto* sheet = new ActionSheet(
        QStringLiteral("This will also delete all its future transactions. Are you sure you want to do this?"), this,
        QStringLiteral("Cancel"), QStringLiteral("Remove"));
    sheet->setTag(kRecurringDeleteSheet);
    sheet->showInView(view());
}

void ipad_AccountViewController::deleteTransaction(Transaction* t)
{
    RegisterRowActions::remove(m_session, t);
    refreshNow();
}

void ipad_AccountViewController::editAccountFromRightTableViewFotter()
{
    if (swipCellIndex() != -1) {
        rightTableView->closeSwipe();
        return;
    }
    if (Accounts* account = shownAccount())
        openAccountEditor(account);
}

// --- The tables

int ipad_AccountViewController::numberOfRowsInSection(TableView* tableView, int)
{
    return int(tableView == leftTableView ? accountArray.size() : transactionArray.size());
}

TableViewCell* ipad_AccountViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView == leftTableView) {
        auto* cell = static_cast<ipad_AccountCell*>(tableView->dequeueReusableCellWithIdentifier(kListCell));
        if (!cell)
            cell = new ipad_AccountCell(kListCell, false);
        configureAccountCell(cell, indexPath.row, tableView->isEditing());
        return cell;
    }
    auto* cell = static_cast<iPad_Account_TransactionCell*>(tableView->dequeueReusableCellWithIdentifier(kRegisterCell));
    if (!cell) {
        cell = new iPad_Account_TransactionCell(kRegisterCell);
        ClearCusBtn* toggle = cell->clearedIconBtn;
        connect(toggle, &ClearCusBtn::clicked, this, [this, toggle] { clearTranAction(toggle->property("row").toInt()); });
    }
    configureTransactionCell(cell, indexPath.row);
    return cell;
}

bool ipad_AccountViewController::canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView == leftTableView)
        return tableView->isEditing() && accountArray.value(indexPath.row).accountsItem;
    return true;
}

TableViewCellEditingStyle ipad_AccountViewController::editingStyleForRowAtIndexPath(TableView* tableView,
                                                                                     IndexPath indexPath)
{
    if (tableView == leftTableView && accountArray.value(indexPath.row).accountsItem)
        return TableViewCellEditingStyle::Delete;
    return TableViewCellEditingStyle::None;
}

void ipad_AccountViewController::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style,
                                                    IndexPath indexPath)
{
    if (tableView == leftTableView && style == TableViewCellEditingStyle::Delete)
        askToDeleteAccount(indexPath.row, view(), this);
}

QList<TableViewRowAction> ipad_AccountViewController::editActionsForRowAtIndexPath(TableView* tableView,
                                                                                  IndexPath indexPath)
{
    if (tableView != rightTableView)
        return {};
    return ExpenseCell::swipeActions(this, indexPath);
}

int ipad_AccountViewController::heightForRowAtIndexPath(TableView* tableView, IndexPath)
{
    return tableView == leftTableView ? 54 : 44;
}

Accounts* ipad_AccountViewController::startBalanceAccount(TableView* tableView) const
{
    // An empty register shows its empty state alone, without a row under it.
    return tableView == rightTableView && !transactionArray.isEmpty() ? shownAccount() : nullptr;
}

int ipad_AccountViewController::heightForFooterInSection(TableView* tableView, int)
{
    return startBalanceAccount(tableView) ? 44 : 0;
}

QWidget* ipad_AccountViewController::viewForFooterInSection(TableView* tableView, int)
{
    Accounts* account = startBalanceAccount(tableView);
    if (!account)
        return nullptr;
    auto* footer = new QPushButton;
    footer->setFixedSize(690, 44);
    footer->setFocusPolicy(Qt::NoFocus);
    footer->setFlat(true);
    footer->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* image = new QLabel(footer);
    image->setGeometry(0, 0, 690, 44);
    image->setScaledContents(true);
    image->setPixmap(Images::named(QStringLiteral("cell_690_white.png")));
    const ZVNormalClass& zvnc = *m_session.zvnc;
    const Money opening = accountArray.at(indexOfAccount).defaultAmount;
    const std::tuple<int, int, Qt::Alignment, QString> texts[] = {
        {45, 80, Qt::AlignLeft, QLocale().toString(account->dateTime().date(), QLocale::ShortFormat)},
        {125, 175, Qt::AlignLeft, QStringLiteral("Start Balance")},
        {300, 140, Qt::AlignLeft, QStringLiteral("[%1]").arg(account->accName())},
        {450, 100, Qt::AlignRight, zvnc.formatterString(opening)},
        {550, 120, Qt::AlignRight, zvnc.formatterString(opening)},
    };
    for (const auto& [x, width, alignment, text] : texts) {
        QLabel* label = AccountsArt::label(footer, QRect(x, 0, width, 44), AccountsArt::bold(14), kRowText, alignment);
        AccountsArt::setElidedText(label, text);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(footer, &QPushButton::clicked, this, &ipad_AccountViewController::editAccountFromRightTableViewFotter);
    return footer;
}

void ipad_AccountViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView == leftTableView && tableView->isEditing()) {
        tableView->deselectRowAtIndexPath(indexPath);
        accessoryButtonTappedForRowWithIndexPath(tableView, indexPath);
        return;
    }
    if (tableView == leftTableView) {
        SelectAccountAtIndexPath(indexPath.row);
        return;
    }
    tableView->deselectRowAtIndexPath(indexPath);
    SelectTransactinAtIndexPath(indexPath.row);
}

void ipad_AccountViewController::accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath)
{
    if (tableView == leftTableView)
        if (Accounts* account = accountArray.value(indexPath.row).accountsItem)
            openAccountEditor(account);
}

void ipad_AccountViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    if (buttonIndex != actionSheet->destructiveButtonIndex())
        return;
    if (actionSheet->tag() == kRecurringDeleteSheet) {
        Transaction* t = m_pendingDelete;
        m_pendingDelete = nullptr;
        if (t && !t->isDeleted())
            deleteTransaction(t);
        return;
    }
    deleteAccountAtDeleteIndex();
}

// --- Popovers and the two layouts

bool ipad_AccountViewController::popoverControllerShouldDismissPopover(Popover*)
{
    if (m_session.shell)
        m_session.shell->pvt = 0;
    if (!isShowAccListPop)
        return false;
    isShowAccListPop = false;
    return true;
}

void ipad_AccountViewController::showAccountList_VAction()
{
    hideMenu();
    ShellActions* shell = m_session.shell;
    if (accountArray.isEmpty() || !shell) {
        (new AlertView(QStringLiteral("Note"), QStringLiteral("No account. You can add it by \"+\" button."), nullptr,
                       QStringLiteral("OK")))
            ->show();
        return;
    }
    shell->pvt = kAccountListPopover;
    isShowAccListPop = true;
    auto* list = new ipad_AccountViewController_V(m_session);
    list->iAccountViewController = this;
    auto* navigation = new NavigationController(list);
    navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    auto* popover = new Popover(navigation, this);
    popover->setPopoverContentSize(kListPopoverSize);
    popover->setDelegate(this);
    shell->AddPopoverController = popover;
    popover->presentPopoverFromRect(QRect(183, 0, 1, 40), view(), Popover::ArrowDirectionUp);
}

void ipad_AccountViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView, double)
{
    m_orientation = orientation;
    isV = isPortrait(orientation);
    const Layout& frames = isV ? kPortrait : kLandscape;
    view()->setGeometry(moduleFrame(orientation));
    rightViewBG->setGeometry(frames.rightViewBG);
    rightTableView->setGeometry(frames.rightTableView);
    titlePanelWithAccount->setGeometry(frames.titlePanel);
    titlePanelNoAccount->setGeometry(frames.titlePanel);
    rightAmountView->setGeometry(frames.rightAmountView);
    dateDurDesc->setGeometry(frames.dateDurDesc);
    transcationTypeBtn->setGeometry(frames.transcationTypeBtn);
    clearBtn->setGeometry(frames.clearBtn);
    addNewTranscationBtn->setGeometry(frames.addNewTranscationBtn);
    noRecordViewRight->setGeometry(frames.noRecordViewRight);
    dateDurBtn->setGeometry(frames.dateDurBtn);
    dateDurBtnEx->setGeometry(frames.dateDurBtn.width() - 22, 0, 18, frames.dateDurBtn.height());
    for (QWidget* landscapeOnly : {static_cast<QWidget*>(leftTableView), leftTitleView, leftViewBG, leftLineViewBG,
                                   rightLineViewBG, static_cast<QWidget*>(chart),
                                   view()->findChild<QWidget*>(QStringLiteral("netWorthPanel"))})
        landscapeOnly->setVisible(!isV);
    addAccountViewPanel_V->setVisible(isV);
    showListState();
    hideMenu();

    Popover* held = m_session.shell ? m_session.shell->AddPopoverController.data() : nullptr;
    if (held && popoverCode() == kAccountListPopover)
        held->dismissPopoverAnimated(true);
    else if (held && popoverCode() == kCustomRangePopover && isCurrentView)
        held->presentPopoverFromRect(customRangeAnchor(), view(), Popover::ArrowDirectionUp);
    rightTableView->reloadData();
}
