/*
 * Shows one day's transactions under a header with the totals of the accounts and a budget bar,
 * and runs the pending daily recalculation. The view is built once in loadView(); viewWillAppear()
 * then either fetches the day or queues handleDate(), which recalculates and fetches afterwards.
 * Once a context is there, a StoreFollower repeats the fetch and both sets of figures on each
 * announced change, so row actions change the store and leave the redrawing to it. `day` decides
 * which rows are fetched, while totals and budget bar do not depend on it. Several methods can run
 * before the view exists and check for that.
 */
#include "analysis/TodayOverViewController.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/OverviewArt.h"
#include "analysis/OvreDaySelMoxViewController.h"
#include "analysis/SpendingViews.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/BarButton.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "screens/PhoneShell.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/GuideOverlay.h"
#include "screens/common/GuidedListArea.h"
#include "screens/common/ScreenOpeners.h"
#include "services/AccountBalances.h"
#include "services/BudgetFigures.h"
#include "services/BudgetProgressBar.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"
#include "store/ContextChanges.h"

const QString TodayOverViewController::kFirstVisitGuideKey = QStringLiteral("firstTobeHere");
const QString TodayOverViewController::kBudgetGuideKey = QStringLiteral("tovc_budgetViewDefaults");

namespace {

const QString kCell = QStringLiteral("OverViewCell");
const QColor kPanel = Palette::darkPanelRaised;
const QColor kCaption = Palette::captionOnDark;
// The track's width and the scale for the spent part, so both ends of the bar agree.
constexpr int kBarWidth = 280;
constexpr int kFigureInset = 2; // a header figure's margin in its column

// Zero is tested before the sign, so the caller chooses how an empty amount looks.
QColor toneOf(Money amount, const QColor& zero)
{
    if (amount.isZero())
        return zero;
    return amount.isNegative() ? AccountsArt::kExpenseOnDark : AccountsArt::kIncomeOnDark;
}

// Ties keep the order of the day, so the rows stay put as the store changes.
bool byCategoryName(const Transaction* a, const Transaction* b)
{
    // A transaction without a category sorts under an empty name, ahead of the named ones. QString
    // compares by character code, so upper case comes before lower case: "Zoo" stands before
    // "auto".
    const QString x = a->category() ? a->category()->categoryName() : QString();
    const QString y = b->category() ? b->category()->categoryName() : QString();
    if (x != y)
        return x < y;
    return a->dateTimeSeconds() < b->dateTimeSeconds();
}

} // namespace

// The session is kept by reference and has to outlive the controller. No widget is made here; the
// pointers stay null until loadView().
TodayOverViewController::TodayOverViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Overview"));
}

TodayOverViewController::~TodayOverViewController() = default;

// Lays the header out with fixed coordinates for a width of 320. It is returned without a parent,
// and the layout in loadView() takes it in. Texts that depend on data stay empty until the fetch
// methods fill them.
QWidget* TodayOverViewController::makeHeader()
{
    auto* header = new QWidget;
    header->setFixedHeight(132);
    AccountsArt::fillBackground(header, kPanel);

    btnLeft = new ImageButton(header);
    btnLeft->setImage(QStringLiteral("btn_overview_left.png"));
    btnLeft->setGeometry(4, 2, 44, 36);
    btnRight = new ImageButton(header);
    btnRight->setImage(QStringLiteral("btn_overview_right.png"));
    btnRight->setGeometry(226, 2, 44, 36);
    btnCalendar = new ImageButton(header);
    btnCalendar->setImage(QStringLiteral("btn_overview_calendar.png"));
    btnCalendar->setGeometry(272, 2, 44, 36);
    // Fills the space between the arrows exactly: the left one ends at 48, and 48 + 178 = 226 is
    // where the right one starts.
    lblDateRange = AccountsArt::label(header, QRect(48, 2, 178, 36), AccountsArt::bold(17), Palette::textOnColour, Qt::AlignHCenter);
    connect(btnLeft, &QAbstractButton::clicked, this, &TodayOverViewController::lastMonthBtnPressed);
    connect(btnRight, &QAbstractButton::clicked, this, &TodayOverViewController::nextMonthBtnPressed);
    connect(btnCalendar, &QAbstractButton::clicked, this, &TodayOverViewController::showCalBtnPressed);

    const std::pair<QString, QLabel**> figures[] = {{QStringLiteral("Expense"), &lblExpAmount},
                                                    {QStringLiteral("Income"), &lblIncAmount},
                                                    {QStringLiteral("Balance"), &lblBalanceAmount}};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 4, 108 and 212 and the last ends at 316, so both edges keep a
        // margin of 4.
        const QRect column(4 + i * 104, 40, 104, 16);
        QLabel* caption = AccountsArt::label(header, column, AccountsArt::regular(11), kCaption, Qt::AlignHCenter);
        caption->setText(figures[i].first);
        // Each figure keeps inside its column with a margin, so two wide ones
        // never run together (Income and Balance may both be green), and
        // still has the 100 px a figure in the millions needs to stay readable.
        *figures[i].second = AccountsArt::figure(header, column.translated(0, 16).adjusted(kFigureInset, 0, -kFigureInset, 4),
                                                AccountsArt::bold(14), Palette::textOnColour, Qt::AlignHCenter);
    }

    auto* rule = new QWidget(header);
    rule->setGeometry(12, 82, 296, 1);
    AccountsArt::fillBackground(rule, Palette::ruleOnDark);
    QLabel* budgetCaption = AccountsArt::label(header, QRect(20, 88, 60, 16), AccountsArt::regular(11), kCaption);
    budgetCaption->setText(QStringLiteral("Budget"));
    // The month ends where the available amount's box begins, whichever way
    // its script runs ("أبريل ٢٠٢٦" stands at its box's right).
    lblBudgetDateString =
        AccountsArt::label(header, QRect(64, 88, 62, 16), AccountsArt::bold(11), Palette::textOnColour);
    lblAvaAmount = AccountsArt::figure(header, QRect(130, 86, 118, 20), AccountsArt::bold(14), Palette::textOnColour,
                                        Qt::AlignRight);
    QLabel* availableCaption = AccountsArt::label(header, QRect(252, 88, 52, 16), AccountsArt::regular(11), kCaption);
    availableCaption->setText(QStringLiteral("available"));
    rightbg = new QLabel(header);
    rightbg->setScaledContents(true);
    rightbg->setGeometry(20, 108, kBarWidth, 15);
    // Created after the track, so it is stacked above it and the spent part covers the track's
    // left end.
    leftbg = new QLabel(header);
    leftbg->setScaledContents(true);
    // Starts with no width; setBudgetSouceAndLayOut() sets the real one once the figures are
    // known.
    leftbg->setGeometry(20, 108, 0, 15);
    // The budget strip is the overview's budget button: a tap opens the list.
    auto* budgetButton = new QPushButton(header);
    budgetButton->setAccessibleName(QStringLiteral("Budgets"));
    budgetButton->setFlat(true);
    budgetButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    budgetButton->setCursor(Qt::PointingHandCursor);
    // Spans y 84 to 128, which takes in the captions, the amount and the bar. Being transparent
    // and on top, it receives the taps meant for those labels while they stay visible.
    budgetButton->setGeometry(12, 84, 296, 44);
    budgetButton->raise();
    connect(budgetButton, &QAbstractButton::clicked, this, &TodayOverViewController::showBudgetBtnPressed);
    return header;
}

QWidget* TodayOverViewController::loadView()
{
    auto* root = new QWidget;
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());

    GuidedListArea list(QStringLiteral("No transactions on this day"));
    mytableview = list.table;
    // The same 44 that heightForRowAtIndexPath() answers; the two have to change together.
    mytableview->setRowHeight(44);
    noRecordView = list.emptyView;
    tovc_guideView = list.addGuide(
        QStringLiteral("Your day at a glance: step through the days with the arrows, or pick one in the calendar."),
        kFirstVisitGuideKey);
    tovc_budgetView = list.addGuide(
        QStringLiteral("The bar shows how much of your budgets is spent, and the amount what is still available."),
        kBudgetGuideKey);
    column->addWidget(list.area, 1);

    // A child of the root but not part of its column, so it can float over the list.
    // layoutChildViews() has to position it.
    m_activityIndicator = new ActivityIndicatorView(root);
    return root;
}

void TodayOverViewController::viewDidLoad()
{
    navigationItem()->setTitleView(AccountsArt::titleLabel(QStringLiteral("Overview"), 100));
    BarButton* settings = BarButton::withText(QStringLiteral("Settings"));
    connect(settings, &QAbstractButton::clicked, this, &TodayOverViewController::turnToSetting);
    navigationItem()->setLeftBarButton(settings);
    BarButton* reports = BarButton::withText(QStringLiteral("Report"));
    connect(reports, &QAbstractButton::clicked, this, &TodayOverViewController::turnToReport);
    navigationItem()->setRightBarButton(reports);
    // The table exists only after loadView(), so it is connected here. From now on it asks this
    // controller for rows, heights, taps and swipe actions.
    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
}

void TodayOverViewController::showBudgetBtnPressed()
{
    m_session.openers->openBudgets(*this);
}

void TodayOverViewController::turnToReport()
{
    m_session.openers->openReports(*this);
}

void TodayOverViewController::turnToSetting()
{
    m_session.openers->openSettings(*this);
}

void TodayOverViewController::layoutChildViews()
{
    // A layout pass may come before the indicator exists. Subtracting its own centre gives its top
    // left corner: in a view of 320 by 400 the centre is (159, 199), a 20 by 20 indicator has (9,
    // 9), so it moves to (150, 190).
    if (m_activityIndicator)
        m_activityIndicator->move(view()->rect().center() - m_activityIndicator->rect().center());
}

void TodayOverViewController::viewWillAppear(bool)
{
    PhoneShell& phone = *m_session.phoneShell;
    SpendingViews::showShellTabBar(*this, &phone);
    // With a recalculation due and no passcode view up, the fetch of the rows is left to
    // handleDate(), as the work may change them. The calls below still run at once, so title and
    // figures are filled while the indicator turns.
    if (phone.isNeedCalData && !m_session.shell->presenter().hasPWDView())
        calDataBaseData();
    else
        getDateSouce();
    setTitleByButtonIndex();
    setBudgetSouceAndLayOut();
    getAllAccountDataSouce();
    showGuides();
}

// The budget guide waits until the first guide no longer appears, so the two are not shown over
// each other, and until the day has rows.
void TodayOverViewController::showGuides()
{
    const bool firstVisit = tovc_guideView->showOnce(true);
    tovc_budgetView->showOnce(!firstVisit && rowCount() > 0);
}

void TodayOverViewController::calDataBaseData()
{
    // A second request before handleDate() has run is dropped, so one run serves both.
    if (m_calculationPending)
        return;
    m_calculationPending = true;
    // Loads the view if that has not happened yet. The passcode lock can start the calculation
    // before this screen was shown, and the indicator is null until then.
    view();
    m_activityIndicator->raise();
    m_activityIndicator->startAnimating();
    m_session.phoneShell->setAllBtnEnableStatus(false);
    // The timer is tied to this object, so nothing is called if the controller is destroyed first.
    QTimer::singleShot(0, this, &TodayOverViewController::handleDate);
}

void TodayOverViewController::handleDate()
{
    m_calculationPending = false;
    if (ZVDataBaseModifyClass* zvdc = m_session.zvdc) {
        // Cleared before the work, so an appearance of the screen during the recalculation does
        // not queue another one.
        m_session.phoneShell->isNeedCalData = false;
        // The lambda captures by reference, so it has to finish before perform() returns. The
        // badge below is updated after it for the same reason: it should reflect the recalculated
        // data.
        m_session.actions.perform([&] {
            zvdc->recalculateDaily(false);
            // The rollover recount runs just when the stored data version differs from the current
            // one, after the daily pass and within the same action.
            if (m_session.zvnc->dbVersionStr() != QLatin1String(ZVNormalClass::kDataVersion))
                zvdc->autoReCountBudgetRollover_V101ToV102();
        });
        m_session.shell->updateScheduleBadge();
        m_session.phoneShell->setAllBtnEnableStatus(true);
    }
    // A new day may have begun since the screen was last shown.
    getDateSouce();
    setTitleByButtonIndex();
    setBudgetSouceAndLayOut();
    // Costs little if the store's announcement already refreshed the totals: the follower's run
    // has cleared the stale flag, and this call returns early.
    getAllAccountDataSouce();
    m_activityIndicator->stopAnimating();
}

// --- The day

void TodayOverViewController::getDateSouce()
{
    // Emptied first, so without a context the screen shows its empty state instead of pointers
    // from an earlier fetch.
    transactionArray.clear();
    if (m_session.context) {
        // The array holds plain pointers to stored transactions. Following the store before
        // fetching them makes sure that a later change replaces the list.
        followStore();
        transactionArray = m_session.context->fetch<Transaction>(
            FetchTemplates::getAllTranscationsWithDate(day.startDate(), day.endDate()), byCategoryName);
    }
    showRows();
}

// Whatever changes the store (an editor, a duplicate, a deletion, the
// recalculation, a failed save rolled back) changes the rows and the figures
// above them.
void TodayOverViewController::followStore()
{
    // Both getDateSouce() and getAllAccountDataSouce() come through here, also from inside the
    // callback below; the check keeps it to one follower.
    if (m_storeFollower)
        return;
    // Changes made before the follower existed went unheard, so earlier totals cannot be relied
    // on.
    m_totalsStale = true;
    m_storeFollower = std::make_unique<StoreFollower>(*m_session.context, QSet<QString>(), [this](const ContextChanges&) {
        // Has to be set before getAllAccountDataSouce(), which otherwise returns without counting.
        m_totalsStale = true;
        getDateSouce();
        setBudgetSouceAndLayOut();
        getAllAccountDataSouce();
    });
}

void TodayOverViewController::showRows()
{
    // The day can be set before the screen is loaded. The array is filled all the same, and the
    // table reads it once it exists.
    if (!isViewLoaded())
        return;
    noRecordView->setVisible(transactionArray.isEmpty());
    mytableview->reloadData();
}

// The common path of both arrows and the calendar. Totals and budget bar are left alone because
// neither depends on the shown day.
void TodayOverViewController::setShownDay(const QDate& shown)
{
    day.setDay(shown);
    setTitleByButtonIndex();
    getDateSouce();
}

void TodayOverViewController::setTitleByButtonIndex()
{
    // Null until the header is built; viewWillAppear() sets the title again then.
    if (lblDateRange)
        lblDateRange->setText(day.title());
}

void TodayOverViewController::lastMonthBtnPressed()
{
    // Steps one day, not a month, and crosses month ends by itself: from 1 March 2026 it goes to
    // 28 February 2026.
    setShownDay(day.day().addDays(-1));
}

void TodayOverViewController::nextMonthBtnPressed()
{
    setShownDay(day.day().addDays(1));
}

void TodayOverViewController::showCalBtnPressed()
{
    auto* calendar = new OvreDaySelMoxViewController(m_session);
    // The picked day arrives as a signal and takes the same path as an arrow tap, so the calendar
    // needs no knowledge of this screen.
    connect(calendar, &OvreDaySelMoxViewController::daySelected, this, &TodayOverViewController::setShownDay);
    presentModal(new NavigationController(calendar), true);
}

// --- The figures

// The totals cover every day of every account: they change only with the
// store, whose every change is announced, so a showing without one keeps them.
void TodayOverViewController::getAllAccountDataSouce()
{
    // Returning here leaves m_totalsStale as it is, so a change that arrives before the view is
    // loaded is still counted at the first showing.
    if (!m_session.context || !isViewLoaded())
        return;
    followStore();
    if (!m_totalsStale)
        return;
    m_totalsStale = false;
    const AccountCount all = AccountBalances::allAccounts(*m_session.context);
    const ZVNormalClass& zvnc = *m_session.zvnc;
    lblExpAmount->setText(zvnc.formatterString(all.totalExpense));
    // The three figures follow different rules: expense is coloured whenever it is not zero,
    // income only above zero, and the balance by its sign, so a balance of -200 takes the expense
    // colour.
    AccountsArt::setTextColor(lblExpAmount, all.totalExpense.isZero() ? Palette::textOnColour : AccountsArt::kExpenseOnDark);
    lblIncAmount->setText(zvnc.formatterString(all.totalIncome));
    AccountsArt::setTextColor(lblIncAmount, all.totalIncome.isPositive() ? AccountsArt::kIncomeOnDark : Palette::textOnColour);
    lblBalanceAmount->setText(zvnc.formatterString(all.totalBalance));
    AccountsArt::setTextColor(lblBalanceAmount, toneOf(all.totalBalance, Palette::textOnColour));
}

void TodayOverViewController::setBudgetSouceAndLayOut()
{
    if (!m_session.context || !isViewLoaded())
        return;
    // Read once for both the month's name and the bar, so the two cannot fall into different
    // months when midnight passes between them.
    const QDateTime now = Clock::now();
    lblBudgetDateString->setText(QLocale().toString(now.date(), QStringLiteral("MMM yyyy")));
    // Without a settings record the old style applies.
    const bool newStyle = m_session.settings && m_session.settings->budgetNewStyle();
    const BudgetFigures::OverviewBar bar = BudgetFigures::overviewBar(*m_session.context, newStyle, now);
    lblAvaAmount->setText(m_session.zvnc->formatterString(bar.available));
    // Nothing available reads white on the dark header, as the totals above do.
    AccountsArt::setTextColor(lblAvaAmount, toneOf(bar.available, Palette::textOnColour));
    const BudgetProgressBar::Pieces pieces = BudgetProgressBar::piecesFor(bar.base, bar.spent, kBarWidth);
    rightbg->setPixmap(Images::named(OverviewArt::barImage(pieces.backImage)));
    // An empty name means there is no picture to load; the label then keeps the one it had.
    if (!pieces.frontImage.isEmpty())
        leftbg->setPixmap(Images::named(OverviewArt::barImage(pieces.frontImage)));
    // The width can be a fraction of a pixel count and is rounded to the nearest: 139.6 of the 280
    // becomes 140. A width of zero hides the label.
    leftbg->setFixedWidth(qRound(pieces.frontWidth));
    leftbg->setVisible(pieces.frontWidth > 0);
}

// --- Rows

int TodayOverViewController::numberOfRowsInSection(TableView*, int)
{
    // The section is ignored, as the list has just one.
    return rowCount();
}

int TodayOverViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return 44;
}

TableViewCell* TodayOverViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // transactionAt() gives null for a row out of range, which the cell filling cannot take. Count
    // and cells read the same array, and showRows() reloads the table after each fetch, so the two
    // stay in step.
    return SpendingViews::transactionCell(tableView, kCell, transactionAt(indexPath.row), indexPath.row, *m_session.zvnc);
}

void TodayOverViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // Comes before the swipe check, so the row does not stay highlighted in either case.
    tableView->deselectRowAtIndexPath(indexPath);
    // While a row's swipe buttons are out, a tap on a row just puts them away; the editor opens on
    // the next one.
    if (tableView->swipedRow().isValid()) {
        tableView->closeSwipe();
        return;
    }
    m_session.openers->openTransactionEditor(*this, transactionAt(indexPath.row), ScreenOpeners::Device::Phone);
}

QList<TableViewRowAction> TodayOverViewController::editActionsForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // Passing this controller as the owner lets the buttons reach cellDuplicateBtnPressed() and
    // cellDeleteBtnPressed().
    return ExpenseCell::swipeActions(this, indexPath);
}

int TodayOverViewController::swipCellIndex() const
{
    return ExpenseCell::swipCellIndex(mytableview);
}

void TodayOverViewController::cellDuplicateBtnPressed(int row)
{
    // Null if the row no longer exists, for example when the list was fetched again and became
    // shorter; the tap then does nothing.
    Transaction* t = transactionAt(row);
    if (!t)
        return;
    RegisterRowActions::duplicate(m_session, t);
}

void TodayOverViewController::cellDeleteBtnPressed(int row)
{
    Transaction* t = transactionAt(row);
    if (!t)
        return;
    // The rows are not touched here: the store's announcement makes the follower fetch them again.
    // `t` must not be used after this call.
    RegisterRowActions::remove(m_session, t);
}
