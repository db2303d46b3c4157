/*
 * Shows a register that follows the store. getDataSouce settles the account, the title and the
 * fetched rows; rowsChanged then brings the totals panel and the empty view into line, and the
 * table asks for its cells. Row actions save through RegisterRowActions and do not touch the
 * table, since the change comes back through the callback on transactionRows. A second follower,
 * m_names, watches accounts, categories and payees, whose names the rows show. A null account
 * means every account throughout.
 */
#include "accounts/AccountTranscationViewController.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <algorithm>

#include "accounts/AccountEditViewController.h"
#include "kit/BarButton.h"
#include "kit/FigureRow.h"
#include "kit/FigureText.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/Accounts.h"
#include "model/Transaction.h"
#include "screens/PhoneShell.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/GuideOverlay.h"
#include "screens/common/GuidedListArea.h"
#include "screens/common/ScreenOpeners.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"
#include "widgets/ClearCusBtn.h"

namespace {

const QString kCell = QStringLiteral("Cell");

// The panel with its three figures side by side, and with one line each.
constexpr int kPanelHeight = 52;
constexpr int kPanelHeightInLines = 62;
constexpr int kPanelMargin = 6;

// One figure of the panel and its caption, placed by arrangePanel.
QLabel* panelFigure(const QString& caption, QLabel*& name)
{
    // Both labels start without a parent; they get one when arrangePanel puts them in the panel's
    // grid.
    name = AccountsArt::label(nullptr, QRect(), AccountsArt::regular(11), Palette::captionOnDark, Qt::AlignHCenter);
    name->setText(caption);
    QLabel* figure =
        AccountsArt::figure(nullptr, QRect(), AccountsArt::bold(14), AccountsArt::kPanelText, Qt::AlignHCenter);
    // An ignored width hint keeps a long figure from widening its column, so the stretch factors
    // alone divide the panel.
    for (QLabel* label : {name, figure})
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    return figure;
}

// `first`, `separator` and `second` on one line `width` wide: where they do
// not fit, the longer of the two is elided first, so that both show
// ("Everyday Chec… > Holiday Sa…" for a transfer between two accounts).
QString elidedPair(const QFontMetrics& metrics, const QString& first, const QString& separator, const QString& second,
                   int width)
{
    const QString whole = first + separator + second;
    // Both tests must pass: drawable has to hand the text back unchanged, and its measured width
    // has to fit.
    if (RowText::drawable(whole, width) == whole && metrics.horizontalAdvance(whole) <= width)
        return whole;
    // Stays at 0 when the separator alone is wider than the line, so no negative width is handed
    // on.
    const int room = std::max(0, width - metrics.horizontalAdvance(separator));
    const int firstWidth = metrics.horizontalAdvance(RowText::drawable(first, width));
    const int secondWidth = metrics.horizontalAdvance(RowText::drawable(second, width));
    // Each keeps what it needs up to half the room; the other takes the rest.
    const int half = room / 2;
    // With a room of 100: widths 30 and 90 give 30 and 70; widths 80 and 30 give 70 and 30; widths
    // 80 and 80 give 50 and 50.
    const int forFirst = firstWidth <= half ? firstWidth : std::max(half, room - secondWidth);
    return RowText::elided(metrics, first, forFirst) + separator + RowText::elided(metrics, second, room - forFirst);
}

} // namespace

AccountTranscationViewController::AccountTranscationViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

QWidget* AccountTranscationViewController::loadView()
{
    auto* root = new QWidget;
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    detailPanelView = new QWidget;
    AccountsArt::fillBackground(detailPanelView, Palette::darkPanelRaised);
    clearLabel = panelFigure(QStringLiteral("Cleared"), m_panelCaptions[0]);
    outStandingLabel = panelFigure(QStringLiteral("Outstanding"), m_panelCaptions[1]);
    balanceLabel = panelFigure(QStringLiteral("Balance"), m_panelCaptions[2]);
    m_panelGrid = new QGridLayout(detailPanelView);
    // Needs the three figures, their captions and the grid, so it comes after all of them.
    // m_panelInLines is still -1 here, which makes this first call place the labels whatever the
    // layout.
    arrangePanel();
    column->addWidget(detailPanelView);

    GuidedListArea list(QStringLiteral("No transactions yet"));
    mytableview = list.table;
    noRecordView = list.emptyView;
    atvc_swipView = list.addGuide(QStringLiteral("Swipe a transaction to duplicate or delete it."),
                                  ExpenseCell::kSwipeGuideKey);
    atvc_tapOverView = list.addGuide(QStringLiteral("Tap any row to close the buttons again."), ExpenseCell::kTapGuideKey);
    // The stretch gives the list all the height the panel leaves, and the panel's share too while
    // it is hidden.
    column->addWidget(list.area, 1);
    return root;
}

void AccountTranscationViewController::viewDidLoad()
{
    m_title = AccountsArt::titleLabel(QString(), 200);
    navigationItem()->setTitleView(m_title);
    BarButton* backButton = BarButton::withImage(QStringLiteral("btn_back.png"));
    connect(backButton, &BarButton::clicked, this, &AccountTranscationViewController::back);
    navigationItem()->setLeftBarButton(backButton);
    m_editButton = BarButton::withImage(QStringLiteral("btn_edit2.png"));
    connect(m_editButton, &BarButton::clicked, this, &AccountTranscationViewController::editAccount);
    navigationItem()->setRightBarButton(m_editButton);
    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
}

void AccountTranscationViewController::viewWillAppear(bool)
{
    // Comes before the guide, which is offered if the register has at least one row to swipe.
    refresh();
    if (m_session.phoneShell)
        m_session.phoneShell->showCustomerTabbar();
    atvc_swipView->showOnce(transactionRows && transactionRows->count() > 0);
    atvc_tapOverView->hide();
}

// Cheap unless the register shows another account than before: the rows
// follow the store by themselves.
void AccountTranscationViewController::refresh()
{
    getDataSouce();
    rowsChanged();
}

Accounts* AccountTranscationViewController::account() const
{
    // The opener may be unset or already gone; the register then has no account.
    if (!accountsViewController)
        return nullptr;
    Accounts* item = accountsViewController->accountOfRow(indexOfAccount);
    // An account marked deleted counts as none, so its register turns into the one of every
    // account.
    return item && !item->isDeleted() ? item : nullptr;
}

QList<Transaction*> AccountTranscationViewController::transactionArray() const
{
    return transactionRows ? transactionRows->fetchedObjects() : QList<Transaction*>();
}

void AccountTranscationViewController::getDataSouce()
{
    Accounts* shown = account();
    isReconcile = AccountRegister::isReconciled(shown);
    m_title->setText(shown ? shown->accName() : QStringLiteral("All"));
    // "All" has no account to edit, so the button leaves the bar and returns with the next real
    // account.
    navigationItem()->setRightBarButton(shown ? m_editButton : nullptr);
    // transactionRows is tested as well because m_rowsAccount starts null, which also means "All":
    // the pointer alone would make a first load of "All" look done. The title, button and
    // isReconcile above are renewed even when the rows stay.
    if (!m_session.context || (transactionRows && m_rowsAccount == shown))
        return;
    m_rowsAccount = shown;
    using Rows = FetchedResultsTable<Transaction>;
    transactionRows = std::make_unique<Rows>(*m_session.context, AccountRegister::rowsOf(shown),
                                             AccountRegister::byNewestFirst(), Rows::SectionKey(),
                                             AccountRegister::candidatesOf(shown));
    transactionRows->setTable(mytableview);
    // Capturing `this` is sound because the controller owns transactionRows, and the callback goes
    // with it.
    transactionRows->onChange([this] { rowsChanged(); });
    // Made once, since it does not depend on the account. It must not be replaced on later calls:
    // namesChanged reaches this method from inside the follower's own callback, and a new follower
    // would destroy the one still running.
    if (!m_names) {
        m_names = std::make_unique<StoreFollower>(
            *m_session.context, QSet<QString>{QStringLiteral("Accounts"), QStringLiteral("Category"), QStringLiteral("Payee")},
            [this](const ContextChanges&) { namesChanged(); });
    }
    mytableview->reloadData();
}

// After the rows moved: the totals and the empty view.
void AccountTranscationViewController::rowsChanged()
{
    setLabelLayoutAndValueByTransactions();
    noRecordView->setVisible(!transactionRows || transactionRows->count() == 0);
}

// An account, category or payee changed: the rows on screen read their names
// again, and an account may have been renamed or its reconciling changed.
void AccountTranscationViewController::namesChanged()
{
    // Runs before the rest because it renews isReconcile, which decides whether the panel and the
    // cells' clear buttons show. The rows are usually kept, so the visible cells are reloaded
    // explicitly below.
    getDataSouce();
    rowsChanged();
    mytableview->reloadRowsAtIndexPaths(mytableview->indexPathsForVisibleRows());
}

void AccountTranscationViewController::setLabelLayoutAndValueByTransactions()
{
    // The sums are taken over all fetched rows again, not adjusted step by step, so they cannot
    // drift from the list.
    panel = AccountRegister::panelOf(transactionArray(), account());
    const std::pair<QLabel*, Money> figures[] = {
        {clearLabel, panel.cleared}, {outStandingLabel, panel.outstanding}, {balanceLabel, panel.balance()}};
    for (const auto& [label, amount] : figures) {
        label->setText(m_session.zvnc->formatterString(amount));
        // The colour is set both ways because the labels stay: a figure that was negative has to
        // lose its expense colour.
        AccountsArt::setTextColor(label, amount.isNegative() ? AccountsArt::kExpenseOnDark : AccountsArt::kPanelText);
    }
    // Follows the new texts, since the choice of layout measures them.
    arrangePanel();
    detailPanelView->setVisible(isReconcile);
}

// The three figures stand side by side, each over its caption in a third of
// the panel, while each fits its third at a readable size. Where one would
// not (balances in the tens of millions, a sign of several letters), the
// panel takes one line for each, its caption at the left and its figure at
// the right, a little taller: the figures never shrink past reading.
void AccountTranscationViewController::arrangePanel()
{
    const std::array<QLabel*, 3> figures{clearLabel, outStandingLabel, balanceLabel};
    // The phone's width: the panel spans it, laid out or not yet.
    const int panelWidth = Window::phoneSize().width();
    const int spacing = std::max(0, m_panelGrid->horizontalSpacing());
    // For example, a width of 320 with a spacing of 6 leaves (320 - 12 - 12) / 3 = 98 for each
    // figure.
    const int third = (panelWidth - 2 * kPanelMargin - 2 * spacing) / 3;
    const bool inLines =
        std::ranges::any_of(figures, [&](const QLabel* figure) { return !FigureText::readableIn(figure, third); });
    // The layout is rebuilt when the mode flips, or at the first call, where -1 equals neither 0
    // nor 1.
    if (m_panelInLines == int(inLines))
        return;
    m_panelInLines = int(inLines);
    QGridLayout* grid = m_panelGrid;
    const int edge = inLines ? 3 : kPanelMargin;
    grid->setContentsMargins(kPanelMargin, edge, kPanelMargin, edge);
    grid->setVerticalSpacing(inLines ? 0 : 2);
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = m_panelCaptions[std::size_t(i)];
        QLabel* figure = figures[std::size_t(i)];
        // Taken out before being added again, or the grid would hold the label in its old cell as
        // well. At the first call there is nothing to take out.
        grid->removeWidget(caption);
        grid->removeWidget(figure);
        caption->setAlignment(inLines ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter);
        figure->setAlignment(inLines ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignHCenter);
        // Side by side, figure 2 has its caption at row 0, column 2 and its value at row 1, column
        // 2; in lines they sit at row 2, columns 0 and 1.
        grid->addWidget(caption, inLines ? i : 0, inLines ? 0 : i);
        grid->addWidget(figure, inLines ? i : 1, inLines ? 1 : i);
        // Side by side the three share the width alike, whatever their texts;
        // in lines the figures take the most of it.
        grid->setColumnStretch(i, inLines ? (i == 1 ? 3 : i == 0 ? 1 : 0) : 1);
    }
    detailPanelView->setFixedHeight(inLines ? kPanelHeightInLines : kPanelHeight);
}

// --- Rows

int AccountTranscationViewController::numberOfRowsInSection(TableView*, int)
{
    // Zero until getDataSouce has made the rows, as the table may ask earlier.
    return transactionRows ? transactionRows->numberOfRows(0) : 0;
}

int AccountTranscationViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return 44;
}

TableViewCell* AccountTranscationViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<ExpenseCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new ExpenseCell(kCell);
        ClearCusBtn* toggle = cell->clearBtn;
        // Connected once, when the cell is made, and not at each reuse, which would toggle several
        // times per click. The row is read from the property at the moment of the click, because
        // the cell may by then show another row.
        connect(toggle, &ClearCusBtn::clicked, this, [this, toggle] { clearTranAction(toggle->property("row").toInt()); });
    }
    const int row = indexPath.row;
    Transaction* t = transactionRows->objectAtIndexPath(indexPath);
    const RegisterAmount amount = AccountRegister::amountOf(t, account());
    QColor tone = Palette::plainText;
    if (amount.tone == RegisterAmount::Tone::Spent)
        tone = AccountsArt::kExpense;
    else if (amount.tone == RegisterAmount::Tone::Received)
        tone = AccountsArt::kIncome;
    // A reused cell still carries its last row's look, so tone, texts, icon, background and button
    // are all set again, also where they take their plain value.
    AccountsArt::setTextColor(cell->spentLabel, tone);
    cell->spentLabel->setText(m_session.zvnc->formatterString(amount.shown));
    cell->timeLabel->setText(MediumDateStyle::rowDate(t->dateTime()));
    cell->cycleImageView->setHidden(t->recurringType() == QLatin1String("No Recurring"));
    // The date and the label positions are settled before the name, which is cut to the room left
    // beside them.
    cell->setStringPostionByStatus(isReconcile);
    // Both accounts must be there for the pair; a transfer lacking one falls back to the usual
    // name.
    if (AccountRegister::isTransfer(t) && t->expenseAccount() && t->incomeAccount())
        // Both accounts show, each shortened where the room the date leaves
        // is too short.
        cell->nameLabel->setText(elidedPair(cell->nameLabel->fontMetrics(), t->expenseAccount()->accName(),
                                            QStringLiteral(" > "), t->incomeAccount()->accName(),
                                            FigureRow::roomBeside(cell->nameLabel).width()));
    else
        AccountsArt::setElidedText(cell->nameLabel, AccountRegister::nameOf(t));
    AccountsArt::setElidedText(cell->memoLabel, AccountRegister::memoOf(t));
    cell->setBackgroundImage(
        Images::named(row % 2 ? QStringLiteral("cell_white_44.png") : QStringLiteral("cell_gray_44.png")));
    cell->clearBtn->setVisible(isReconcile);
    cell->clearBtn->t = t;
    cell->clearBtn->setSelected(t->isClear());
    // Read back by the click handler connected above; without it a reused cell would toggle the
    // transaction of an earlier row.
    cell->clearBtn->setProperty("row", row);
    return cell;
}

void AccountTranscationViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    m_session.openers->openTransactionEditor(*this, transactionRows->objectAtIndexPath(indexPath),
                                             ScreenOpeners::Device::Phone);
}

QList<TableViewRowAction> AccountTranscationViewController::editActionsForRowAtIndexPath(TableView*,
                                                                                        IndexPath indexPath)
{
    // The cell class builds the actions and gets this controller as their owner, whose
    // cellDuplicateBtnPressed and cellDeleteBtnPressed take the row.
    return ExpenseCell::swipeActions(this, indexPath);
}

void AccountTranscationViewController::setSwipeGuideShown(bool shown)
{
    atvc_swipView->setVisible(shown);
}

void AccountTranscationViewController::setTapGuideShown(bool shown)
{
    atvc_tapOverView->setVisible(shown);
    // Lifted above its siblings, so that the swipe guide or the table cannot cover it.
    if (shown)
        atvc_tapOverView->raise();
}

// --- Row actions

Transaction* AccountTranscationViewController::transactionAt(int row) const
{
    // Actions arrive with a row number that may have been stored before the list shrank, so a row
    // out of range gives null and the callers do nothing.
    if (!transactionRows || row < 0 || row >= transactionRows->numberOfRows(0))
        return nullptr;
    return transactionRows->objectAtIndexPath(IndexPath::forRow(row, 0));
}

// The saves below are announced: the rows and totals follow by themselves.
void AccountTranscationViewController::clearTranAction(int row)
{
    if (Transaction* t = transactionAt(row))
        RegisterRowActions::toggleCleared(m_session, t);
}

void AccountTranscationViewController::cellDuplicateBtnPressed(int row)
{
    if (Transaction* t = transactionAt(row))
        RegisterRowActions::duplicate(m_session, t);
}

void AccountTranscationViewController::cellDeleteBtnPressed(int row)
{
    if (Transaction* t = transactionAt(row))
        RegisterRowActions::remove(m_session, t);
}

void AccountTranscationViewController::editAccount()
{
    Accounts* shown = account();
    // Reached when the account has gone since the button was shown: the editor would otherwise
    // open without one.
    if (!shown)
        return;
    auto* editor = new AccountEditViewController(m_session);
    // The form is filled before the editor is presented, so that it opens on this account in edit
    // mode.
    editor->form.typeOftodo = AccountForm::kEdit;
    editor->form.accounts = shown;
    // This is the register's own navigation controller, not the new one below that wraps the
    // editor for the modal.
    editor->navController = navigationController();
    presentModal(new NavigationController(editor));
}
