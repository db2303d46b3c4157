/*
 * Draws the register's rows, sums and filter pictures from a state it holds by const reference,
 * and sends what the user taps out as signals that carry at most a row number. buildGround must
 * run before build, which restacks the ground, and build before layOut and the show methods.
 * Nothing here watches the state: the caller runs showFigures and showFilters after a change,
 * while the table gets its rows and footer from the same state whenever it asks through the data
 * source and delegate methods.
 */
#include "accounts/ipad_AccountRegisterPanel.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "accounts/AccountModuleState.h"
#include "accounts/AccountPanelParts.h"
#include "accounts/iPad_Account_TransactionCell.h"
#include "kit/FittedText.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "services/AccountRegister.h"
#include "services/ZVNormalClass.h"
#include "widgets/ClearCusBtn.h"

using namespace AccountPanelParts;

namespace {

const QString kRegisterCell = QStringLiteral("transcationCell");
const QString kNoRecurring = QStringLiteral("No Recurring");

// The date column, in a row and in the start balance row: the locale's short
// date, in a smaller face where it is long ("15 Dec 2020"), so that it never
// runs into the payee beside it. The whole column takes one size, the one the
// widest date fits in, so that a short date ("1 Dec 2026") is not drawn larger
// than its neighbours.
void showDate(QLabel* label, const QDate& date)
{
    // The fitted font is shared by all date labels and measured again only when the locale's
    // format or the label's width changes. The empty format and the width of -1 make the first
    // call measure.
    static QString fittedFormat;
    static int fittedWidth = -1;
    static QFont columnFont;
    const QLocale locale;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    // The contents rectangle leaves out the label's margins, so a caller that wants a gap after
    // the date must set the margins before calling.
    const int width = label->contentsRect().width();
    if (format != fittedFormat || width != fittedWidth) {
        const QFont largest = AccountsArt::bold(14);
        const QFontMetricsF metrics(largest);
        QString widest;
        for (int month = 1; month <= 12; ++month) {
            // The 28th has two digits and exists in each month, so the twelve samples cover the
            // long days and every month name. The year only has to be a valid one with four
            // digits.
            const QString text = locale.toString(QDate(2000, month, 28), QLocale::ShortFormat);
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
                widest = text;
        }
        columnFont = FittedText::fit(largest, widest, width, FittedText::kLeastReadablePixels).font;
        fittedFormat = format;
        fittedWidth = width;
    }
    FittedText::show(label, columnFont, locale.toString(date, QLocale::ShortFormat), FittedText::kLeastReadablePixels);
}

// The frames of the two layouts, in the module's coordinates.
struct Frames
{
    // kPortrait and kLandscape fill these fields by position, so a field moved or added here must
    // be moved or added in both of them.
    QRect rightTableView, titlePanel, rightAmountView, transcationTypeBtn, clearBtn, addNewTranscationBtn,
        noRecordViewRight, rightViewBG;
};
const Frames kPortrait{{9, 87, 705, 820}, {15, 67, 705, 24}, {10, 900, 690, 60}, {450, 10, 88, 27},
                       {538, 10, 80, 27}, {630, 0, 80, 36}, {260, 484, 248, 130}, {0, 0, 718, 960}};
// Some frames overlap on purpose of the stacking in build: the table spans y 77 to 649, under the
// last 4 pixels of the heads (57 to 81) and the first 5 of the sums bar, which starts at 644.
const Frames kLandscape{{279, 77, 690, 572}, {285, 57, 690, 24}, {285, 644, 690, 60}, {690, 10, 88, 27},
                        {778, 10, 80, 27}, {895, 0, 80, 36}, {548, 284, 248, 130}, {272, 0, 702, 704}};

// Zero is neither received nor owed and takes the neutral panel colour.
void colourByZero(QLabel* label, Money amount)
{
    AccountsArt::setTextColor(label, amount.isPositive() ? kReceivedOnDark
                                     : amount.isNegative() ? kNegativeOnDark
                                                           : AccountsArt::kPanelText);
}

} // namespace

const ZVNormalClass& ipad_AccountRegisterPanel::zvnc() const
{
    return *m_session.zvnc;
}

// Both references are kept, so the state and the session must outlive the panel. The widget
// pointers stay null until buildGround and build have run.
ipad_AccountRegisterPanel::ipad_AccountRegisterPanel(const AccountModuleState& state, const Session& session, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_session(session)
{
}

// The ground gets its portrait frame from layOut; the dividing line has no portrait frame and is
// hidden there instead.
void ipad_AccountRegisterPanel::buildGround(QWidget* root)
{
    rightViewBG = filled(root, Palette::surface, kLandscape.rightViewBG);
    rightLineViewBG = filled(root, Palette::divider, QRect(272, 0, 1, 704));
}

void ipad_AccountRegisterPanel::build(QWidget* root)
{
    transcationTypeBtn = new ImageButton(root);
    clearBtn = new ImageButton(root);
    addNewTranscationBtn = new ImageButton(root);
    addNewTranscationBtn->setImage(QStringLiteral("ipad_btn_add_transaction_80_36.png"));

    // The column heads, with and without the balance column's account.
    const std::pair<int, QString> heads[] = {{45, QStringLiteral("Date")}, {125, QStringLiteral("Payee / Memo")},
                                             {300, QStringLiteral("Category")}};
    // The loop goes over the addresses of the two members because it creates the panels as well as
    // filling them. Both get the same heads and, in layOut, the same frame, so only one may show
    // at a time.
    for (QWidget** panel : {&titlePanelNoAccount, &titlePanelWithAccount}) {
        *panel = filled(root, Palette::bandBackground);
        for (const auto& [x, text] : heads)
            AccountsArt::label(*panel, QRect(x, 0, 150, 24), AccountsArt::bold(11), Palette::columnCaption)->setText(text);
        AccountsArt::label(*panel, QRect(440, 0, 110, 24), AccountsArt::bold(11), Palette::columnCaption, Qt::AlignRight)
            ->setText(QStringLiteral("Amount"));
        AccountsArt::label(*panel, QRect(550, 0, 120, 24), AccountsArt::bold(11), Palette::columnCaption, Qt::AlignRight)
            ->setText(QStringLiteral("Balance"));
    }
    titlePanelWithAccount->hide();
    titlePanelNoAccount->raise();

    rightTableView = new TableView(TableView::Style::Plain, root);
    rightTableView->lower();
    // The order of the two calls matters: each sends its widget to the very bottom, so the ground,
    // lowered last, ends up beneath the table. The other way round it would cover the rows.
    rightViewBG->lower();
    // The button's name is bound by a no-break space: the note never parts "+" from "New".
    noRecordViewRight = emptyPanel(root, QStringLiteral("No Transactions"),
                                   QStringLiteral("Nothing in this range. Add one with +\u00A0New."), kRowText);

    rightAmountView = filled(root, kDarkPanel);
    const QString captions[] = {QStringLiteral("Expense"), QStringLiteral("Income"), QStringLiteral("Cleared"),
                                QStringLiteral("Uncleared"), QStringLiteral("Transactions")};
    // Each entry pairs with the caption at the same index, so the two arrays must keep one order.
    // The columns step by 136 pixels: the fifth starts at 10 + 4 * 136 = 554 and ends at 684,
    // inside the bar's 690.
    QLabel** figures[] = {&totalExpenseLabel, &totalIncomeLabel, &totalCleared, &totalUnCleared, &transcationCount};
    for (int i = 0; i < 5; ++i) {
        const int x = 10 + i * 136;
        AccountsArt::label(rightAmountView, QRect(x, 8, 130, 18), AccountsArt::regular(11), Palette::amountCaption)
            ->setText(captions[i]);
        *figures[i] = AccountsArt::figure(rightAmountView, QRect(x, 26, 130, 26), AccountsArt::bold(15),
                                          AccountsArt::kPanelText);
    }
    // These two colours are fixed here, whatever the sums are; the cleared and uncleared figures
    // are coloured by sign in showFigures.
    AccountsArt::setTextColor(totalExpenseLabel, kNegativeOnDark);
    AccountsArt::setTextColor(totalIncomeLabel, kReceivedOnDark);

    rightTableView->setDataSource(this);
    rightTableView->setDelegate(this);
    // The three buttons are wired signal to signal: the panel decides nothing about a tap and
    // changes no filter itself.
    connect(addNewTranscationBtn, &ImageButton::clicked, this, &ipad_AccountRegisterPanel::addTransactionAsked);
    connect(transcationTypeBtn, &ImageButton::clicked, this, &ipad_AccountRegisterPanel::kindFilterTapped);
    connect(clearBtn, &ImageButton::clicked, this, &ipad_AccountRegisterPanel::clearedFilterTapped);
}

void ipad_AccountRegisterPanel::layOut(bool portrait)
{
    const Frames& frames = portrait ? kPortrait : kLandscape;
    rightViewBG->setGeometry(frames.rightViewBG);
    rightTableView->setGeometry(frames.rightTableView);
    titlePanelWithAccount->setGeometry(frames.titlePanel);
    titlePanelNoAccount->setGeometry(frames.titlePanel);
    rightAmountView->setGeometry(frames.rightAmountView);
    transcationTypeBtn->setGeometry(frames.transcationTypeBtn);
    clearBtn->setGeometry(frames.clearBtn);
    addNewTranscationBtn->setGeometry(frames.addNewTranscationBtn);
    noRecordViewRight->setGeometry(frames.noRecordViewRight);
    rightLineViewBG->setVisible(!portrait);
}

void ipad_AccountRegisterPanel::showControls(bool rows)
{
    transcationTypeBtn->setVisible(rows);
    clearBtn->setVisible(rows);
}

void ipad_AccountRegisterPanel::showFigures()
{
    totalExpenseLabel->setText(zvnc().formatterString(m_state.totalExpenseSum));
    totalIncomeLabel->setText(zvnc().formatterString(m_state.totalIncomeSum));
    totalCleared->setText(zvnc().formatterString(m_state.accClear));
    totalUnCleared->setText(zvnc().formatterString(m_state.accUnClear));
    colourByZero(totalCleared, m_state.accClear);
    colourByZero(totalUnCleared, m_state.accUnClear);
    // The count and the empty note both come from transactionArray, the same list that gives the
    // table its rows, so the three agree.
    transcationCount->setText(QString::number(m_state.transactionArray.size()));
    noRecordViewRight->setVisible(m_state.transactionArray.isEmpty());
    noRecordViewRight->raise();
}

void ipad_AccountRegisterPanel::showFilters()
{
    const char* kinds[] = {"ipad_btn_All_type.png", "ipad_btn_expense.png", "ipad_btn_income.png"};
    const char* states[] = {"ipad_btn_All_status.png", "ipad_btn_cleared.png", "ipad_btn_Uncleared.png"};
    // Both choices count from 1, so an EIBtnType of 2 picks index 1, the expense picture. They
    // must be 1, 2 or 3, as the index is not checked.
    transcationTypeBtn->setImage(QString::fromLatin1(kinds[m_state.EIBtnType - 1]));
    clearBtn->setImage(QString::fromLatin1(states[m_state.CLEARBtnType - 1]));
}

// The order is matched exactly, capitals included; any other text leaves the table where it is.
// With no rows there is no index path to scroll to, hence the early return.
void ipad_AccountRegisterPanel::scrollBySortType(const QString& order)
{
    if (m_state.transactionArray.isEmpty())
        return;
    if (order == QLatin1String("ASC"))
        scrollToLastRow();
    else if (order == QLatin1String("DESC"))
        rightTableView->scrollToRowAtIndexPath(IndexPath::forRow(0, 0), TableView::ScrollPosition::Top, true);
}

void ipad_AccountRegisterPanel::scrollToLastRow()
{
    // With an empty list the row would come out as -1.
    if (!m_state.transactionArray.isEmpty())
        rightTableView->scrollToRowAtIndexPath(IndexPath::forRow(int(m_state.transactionArray.size()) - 1, 0),
                                               TableView::ScrollPosition::Top, true);
}

int ipad_AccountRegisterPanel::swipCellIndex() const
{
    return ExpenseCell::swipCellIndex(rightTableView);
}

// --- The rows

int ipad_AccountRegisterPanel::numberOfRowsInSection(TableView*, int)
{
    return int(m_state.transactionArray.size());
}

TableViewCell* ipad_AccountRegisterPanel::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<iPad_Account_TransactionCell*>(tableView->dequeueReusableCellWithIdentifier(kRegisterCell));
    if (!cell) {
        cell = new iPad_Account_TransactionCell(kRegisterCell);
        ClearCusBtn* toggle = cell->clearedIconBtn;
        // The connection is made once, when the cell is created, because cells are reused;
        // connecting at each fill would send several signals for one tap. The row is read from the
        // property at the time of the tap, so a cell made for row 3 and now showing row 12 reports
        // 12.
        connect(toggle, &ClearCusBtn::clicked, this, [this, toggle] { emit clearedToggled(toggle->property("row").toInt()); });
    }
    configureTransactionCell(cell, indexPath.row);
    return cell;
}

// Runs for new and reused cells alike, so each part of the cell has to be set on every path, or a
// row would keep what the cell showed before. The row must lie within transactionArray, since at()
// does not allow for one outside it.
void ipad_AccountRegisterPanel::configureTransactionCell(TableViewCell* tableCell, int row)
{
    auto* cell = static_cast<iPad_Account_TransactionCell*>(tableCell);
    Transaction* t = m_state.transactionArray.at(row).t;
    const Accounts* shown = m_state.shownAccount();
    const Money amount = Money::fromAmount(t->amount());
    QString category;
    Money figure = amount;
    QColor tone = Palette::plainText;
    auto nameOf = [](const Accounts* a) { return a ? a->accName() : QString(); };
    // Expenses and incomes are named by their category; the rest are treated as transfers and read
    // from the shown account's side. A transfer of 20 from A to B shows "To B" and -20 when A is
    // shown, "From A" and 20 when B is, and "From A To B" with 20 in the plain colour when neither
    // is, as when no single account is shown.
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
        // Both names go in through one arg call, which replaces the two places in a single pass;
        // chained calls would also replace a "%2" found inside the first name.
        category = QStringLiteral("From %1 To %2").arg(nameOf(t->expenseAccount()), nameOf(t->incomeAccount()));
    }
    AccountsArt::setElidedText(cell->categoryLabel, category);
    cell->spentLabel->setText(zvnc().formatterString(figure));
    AccountsArt::setTextColor(cell->spentLabel, tone);
    cell->clearedIconBtn->t = t;
    cell->clearedIconBtn->setSelected(t->isClear());
    // The cleared button's click handler reads this property, so it has to follow the row at every
    // fill.
    cell->clearedIconBtn->setProperty("row", row);
    // value() gives a default Money where there is no balance for the row, unlike the at() used
    // for the transaction.
    const Money balance = m_state.runningBalanceArray.value(row);
    cell->runningBalanceLabel->setText(zvnc().formatterString(balance));
    AccountsArt::setTextColor(cell->runningBalanceLabel, balance.isNegative() ? kSpent : kRowText);
    const Payee* payee = t->payee();
    // A payee that is missing and one with an empty name both show as a dash.
    cell->setPayeeAndMemo(payee && !payee->name().isEmpty() ? payee->name() : QStringLiteral("-"), t->notes());
    showDate(cell->timeLabel, t->dateTime().date());
    // Rows are counted from 0, so the first is yellow and the second white.
    cell->setBackgroundImage(Images::named(row % 2 ? QStringLiteral("cell_690_white.png")
                                                   : QStringLiteral("cell_690_yellow.png")));
    // The comparison is by exact text: any other recurringType, an empty one included, shows the
    // picture.
    cell->cycleImageView->setHidden(t->recurringType() == kNoRecurring);
}

QList<TableViewRowAction> ipad_AccountRegisterPanel::editActionsForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // The panel passes itself as the owner of the swipe buttons; its overrides of ExpenseCellOwner
    // turn their presses into duplicateAsked and deleteAsked.
    return ExpenseCell::swipeActions(this, indexPath);
}

// Height and view of the footer both ask this one method, so the table is never given a height
// without a view or a view without a height.
const Accounts* ipad_AccountRegisterPanel::startBalanceAccount() const
{
    // An empty register shows its empty state alone, without a row under it.
    return m_state.transactionArray.isEmpty() ? nullptr : m_state.shownAccount();
}

int ipad_AccountRegisterPanel::heightForFooterInSection(TableView*, int)
{
    // The 44 has to match the fixed height of the footer made in viewForFooterInSection.
    return startBalanceAccount() ? 44 : 0;
}

QWidget* ipad_AccountRegisterPanel::viewForFooterInSection(TableView*, int)
{
    const Accounts* account = startBalanceAccount();
    if (!account)
        return nullptr;
    // A new footer is made at each call and returned without a parent. It is a button so that the
    // whole row can be tapped.
    auto* footer = new QPushButton;
    footer->setFixedSize(690, 44);
    footer->setFocusPolicy(Qt::NoFocus);
    footer->setFlat(true);
    footer->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    auto* image = new QLabel(footer);
    image->setGeometry(0, 0, 690, 44);
    image->setScaledContents(true);
    image->setPixmap(Images::named(QStringLiteral("cell_690_white.png")));
    // Relies on the state having a shown row whenever it has a shown account; the pointer is not
    // checked.
    const Money opening = m_state.shownRow()->defaultAmount;
    QLabel* date = AccountsArt::label(footer, QRect(45, 0, 80, 44), AccountsArt::bold(14), kRowText);
    // The margin must come before showDate, which fits the font to the width left inside it.
    date->setContentsMargins(0, 0, iPad_Account_TransactionCell::kDateGap, 0);
    showDate(date, account->dateTime().date());
    date->setAttribute(Qt::WA_TransparentForMouseEvents);
    using Cell = iPad_Account_TransactionCell;
    QLabel* title = AccountsArt::label(footer, QRect(125, 0, 175, 44), AccountsArt::bold(14), kRowText);
    title->setText(QStringLiteral("Start Balance"));
    QLabel* name = AccountsArt::label(footer, Cell::kCategoryFrame, AccountsArt::bold(14), kRowText);
    name->setText(RowText::drawable(QStringLiteral("[%1]").arg(account->accName())));
    QLabel* amount = AccountsArt::figure(footer, Cell::kAmountFrame, AccountsArt::bold(14), kRowText, Qt::AlignRight);
    QLabel* balance = AccountsArt::figure(footer, Cell::kBalanceFrame, AccountsArt::bold(14), kRowText, Qt::AlignRight);
    // The opening amount fills both columns, since the balance starts from it: an opening of 100
    // reads 100 as amount and 100 as balance.
    amount->setText(zvnc().formatterString(opening));
    balance->setText(zvnc().formatterString(opening));
    Cell::lineUpFigures(name, amount, balance);
    // The labels lie over the button and let the mouse through, so a tap on a text still clicks
    // the footer.
    for (QLabel* label : {title, name, amount, balance})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(footer, &QPushButton::clicked, this, &ipad_AccountRegisterPanel::startBalanceTapped);
    return footer;
}

void ipad_AccountRegisterPanel::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The row is deselected before the signal goes out, while the index path still fits the table,
    // whatever a receiver then does to the rows.
    tableView->deselectRowAtIndexPath(indexPath);
    emit transactionChosen(indexPath.row);
}
