/*
 * Lists the budgets with their total and available sums, and opens the detail, editor, set-up and
 * transfer screens. The budget style, read once in viewDidLoad(), decides the month bar, the right
 * bar button, the cells and the source of the figures. rebuild() runs on each appearance, store
 * change and month step: it replaces budgetArray, updates the header and reloads the table. Rows,
 * taps, edits and deletions all index budgetArray, so it has to match what the table shows.
 */
#include "budgets/BudgetViewController.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "budgets/BudgetArt.h"
#include "budgets/BudgetCell.h"
#include "budgets/BudgetCell_NS.h"
#include "budgets/BudgetDetailViewController.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/BudgetEditViewController_New.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/BudgetSetUpViewController.h"
#include "budgets/TransferViewController.h"
#include "budgets/TransferViewController_NS.h"
#include "kit/FigureText.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "kit/UserDefaults.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Setting.h"
#include "screens/EmptyListView.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "services/BudgetFigures.h"
#include "services/BudgetRolloverRecount.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

using namespace BudgetScreenParts;

namespace {

// The guide depends on whether this key exists, not on its value.
const QString kGuideShown = QStringLiteral("bvc_budgetViewDefault");
constexpr int kHeaderHeight = 64;
constexpr int kMonthBarHeight = 40;

} // namespace

BudgetViewController::BudgetViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

BudgetViewController::~BudgetViewController() = default;

QWidget* BudgetViewController::loadView()
{
    m_page = plainPanel(nullptr, Palette::surface);
    auto* grid = new QGridLayout(m_page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(makeHeader(m_page), 0, 0);
    grid->addWidget(makeMonthBar(m_page), 1, 0);
    mytableView = new TableView(TableView::Style::Plain, m_page);
    mytableView->setRowHeight(BudgetCellBase::rowHeight);
    grid->addWidget(mytableView, 2, 0);
    // The empty note shares the table's grid cell and is made after it, so it lies on top when
    // shown.
    grid->addWidget(makeNoRecordView(m_page), 2, 0);
    // The guide spans all three rows and so covers the header and the month bar too.
    grid->addWidget(makeGuide(m_page), 0, 0, 3, 1);
    // Only the table's row stretches; the header and the month bar keep their fixed heights of 64
    // and 40.
    grid->setRowStretch(2, 1);
    return m_page;
}

QWidget* BudgetViewController::makeHeader(QWidget* page)
{
    QWidget* header = plainPanel(page, Palette::surface);
    header->setFixedHeight(kHeaderHeight);
    // The captions and figures start with empty frames, because placeFigures() decides where they
    // stand.
    m_totalCaption = label(header, QRect(), 11, kLightText);
    m_totalCaption->setText(QStringLiteral("Total Budget"));
    totalLabel = figure(header, QRect(), 17, kGreyText);
    m_availCaption = label(header, QRect(), 11, kLightText);
    m_availCaption->setText(QStringLiteral("Available"));
    availLabel = figure(header, QRect(), 17, kSpentBlue);
    // Called once all four labels exist, since it measures the figures and moves the captions with
    // them.
    placeFigures();
    transferButton = new ImageButton(header);
    transferButton->setImage(QString::fromLatin1(BudgetArt::kTransferButton));
    transferButton->setGeometry(212, 17, 96, 30);
    connect(transferButton, &QAbstractButton::clicked, this, &BudgetViewController::addTransfer);
    auto* line = plainPanel(header, Palette::hairline);
    line->setGeometry(0, kHeaderHeight - 1, 320, 1);
    return header;
}

QWidget* BudgetViewController::makeMonthBar(QWidget* page)
{
    dateTitlebg = plainPanel(page, kPageBackground);
    dateTitlebg->setFixedHeight(kMonthBarHeight);
    leftBtn = new ImageButton(dateTitlebg);
    leftBtn->setImage(QString::fromLatin1(BudgetArt::kMonthLeft));
    leftBtn->setGeometry(8, 5, 30, 30);
    rightBtn = new ImageButton(dateTitlebg);
    rightBtn->setImage(QString::fromLatin1(BudgetArt::kMonthRight));
    rightBtn->setGeometry(282, 5, 30, 30);
    // The title runs from 50 to 270, centred on 160, the middle of the 320 wide bar, and stays
    // clear of the arrows, which end at 38 and start at 282.
    dateTitleLabel = label(dateTitlebg, QRect(50, 0, 220, kMonthBarHeight), 16, kGreyText, Qt::AlignCenter);
    connect(leftBtn, &QAbstractButton::clicked, this, &BudgetViewController::lastMonthBtnPressed);
    connect(rightBtn, &QAbstractButton::clicked, this, &BudgetViewController::nextMonthBtnPressed);
    return dateTitlebg;
}

QWidget* BudgetViewController::makeNoRecordView(QWidget* page)
{
    noRecordView = new EmptyListView(page);
    // Both notes are made in the same place, one for each style; viewDidLoad() leaves one of them
    // visible.
    norecordString_OS = emptyListNote(
        noRecordView, QStringLiteral("No budgets yet.\nTap + to give a category an amount for each period."));
    norecordString_NS = emptyListNote(
        noRecordView, QStringLiteral("No budgets yet.\nTap Setup to give your categories a monthly amount."));
    return noRecordView;
}

QWidget* BudgetViewController::makeGuide(QWidget* page)
{
    bvc_budgetView = plainPanel(page, Palette::veil);
    // The card is a child of the veil, so showing, raising or hiding the veil takes the card
    // along.
    auto* card = plainPanel(bvc_budgetView, Palette::surface);
    card->setGeometry(24, 70, 272, 250);
    label(card, QRect(20, 16, 232, 26), 17, kGreyText)->setText(QStringLiteral("Your budgets"));
    QLabel* text = label(card, QRect(20, 46, 232, 140), 13, Palette::noteText, Qt::AlignLeft | Qt::AlignTop);
    text->setWordWrap(true);
    text->setText(QStringLiteral("Each row shows what a budget has spent against its amount: blue is spent, green is "
                                 "left, red is overspent. Tap a row for its transactions, the round button to edit "
                                 "the budget, Transfer to move money between budgets, and swipe a row to delete it."));
    bvc_budgetViewButton = new QPushButton(QStringLiteral("Got it"), card);
    bvc_budgetViewButton->setGeometry(20, 196, 232, 38);
    bvc_budgetViewButton->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 15));
    bvc_budgetViewButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: %1; background: %2; border: none; border-radius: 6px; }")
        .arg(Palette::css(Palette::textOnColour), Palette::css(Palette::spent)));
    connect(bvc_budgetViewButton, &QPushButton::clicked, this, &BudgetViewController::guideBtnPressed);
    bvc_budgetView->hide();
    return bvc_budgetView;
}

void BudgetViewController::viewDidLoad()
{
    // Without settings the screen uses the old style. The value is fixed before anything below
    // depends on it: the bar button is connected and the reused cells are made for one style, so
    // changing it later would leave them mismatched.
    isNewBudgetStyle = m_session.settings && m_session.settings->budgetNewStyle();
    noRecordView->hide();
    dateTitlebg->setVisible(isNewBudgetStyle);
    norecordString_NS->setVisible(isNewBudgetStyle);
    norecordString_OS->setVisible(!isNewBudgetStyle);
    // Sets startDate and endDate as well as the title, which getDataSouce_New() needs before the
    // first rebuild().
    if (isNewBudgetStyle)
        setMonthTitleByIndex();

    const BarButtons bar = styleBar(this, QStringLiteral("Budgets"), QStringLiteral("btn_back.png"),
                                    isNewBudgetStyle ? QStringLiteral("btn_Setup.png") : QStringLiteral("btn_add.png"));
    connect(bar.left, &QAbstractButton::clicked, this, &ViewController::back);
    if (isNewBudgetStyle)
        connect(bar.right, &QAbstractButton::clicked, this, &BudgetViewController::setupaction);
    else
        connect(bar.right, &QAbstractButton::clicked, this, &BudgetViewController::add);
    m_tableLink.link(mytableView, this);
    // The follower keeps the list up to date while the screen exists, so the actions started here
    // need no refresh of their own.
    m_follower = std::make_unique<StoreFollower>(*m_session.context, kBudgetEntities,
                                                 [this](const ContextChanges&) { rebuild(); });
}

void BudgetViewController::viewWillAppear(bool)
{
    showBarBackground(this);
    // Needed besides the follower: the old style's figures depend on the current time, and a
    // period can end without any change in the store.
    rebuild();
    if (m_session.phoneShell)
        m_session.phoneShell->showCustomerTabbar();
    UserDefaults& defaults = UserDefaults::standard();
    if (!defaults.contains(kGuideShown)) {
        // Stored as soon as the guide is shown, so leaving the screen without pressing "Got it"
        // does not bring it back on the next visit.
        defaults.setValue(kGuideShown, true);
        bvc_budgetView->show();
        bvc_budgetView->raise();
    } else {
        bvc_budgetView->hide();
    }
}

void BudgetViewController::rebuild()
{
    if (isNewBudgetStyle)
        getDataSouce_New();
    else
        getDataSouce();
    // Reloaded only after budgetArray has been replaced, because the cells are filled from it.
    mytableView->reloadData();
}

void BudgetViewController::getDataSouce()
{
    const BudgetListFigures figures = BudgetFigures::oldStyleList(*m_session.context, Clock::now());
    // Assigned before showFigures(), which decides from budgetArray whether the empty note shows.
    budgetArray = figures.rows;
    currentBudgetItem = figures.currentBudgetItem;
    showFigures(figures.totalAmount, figures.totalAvailable);
    // A transfer takes two different budgets, as the form leaves the other side's budget out of
    // its offer; with fewer than two the button is disabled.
    transferButton->setEnabled(currentBudgetItem >= 2);
}

void BudgetViewController::getDataSouce_New()
{
    const BudgetListFigures figures = BudgetFigures::newStyleList(*m_session.context, {startDate, endDate});
    budgetArray = figures.rows;
    // Not used for the button in this style, where the number of rows decides.
    currentBudgetItem = 0;
    showFigures(figures.totalAmount, figures.totalAvailable);
    transferButton->setEnabled(budgetArray.size() >= 2);
}

void BudgetViewController::showFigures(Money total, Money available)
{
    totalLabel->setText(m_session.zvnc->formatterString(total));
    availLabel->setText(m_session.zvnc->formatterString(available));
    // Placed after the texts are set, since the layout depends on how wide the new figures are.
    placeFigures();
    noRecordView->setVisible(budgetArray.isEmpty());
}

// The two figures stand side by side under their captions while each fits
// its column at a readable size. Where one would not (figures in the tens of
// millions, a sign of several letters), each takes a line of the width left
// of the transfer button, its caption at the left and the figure at the
// right: the figures never shrink past reading.
void BudgetViewController::placeFigures()
{
    // The columns leave a gap between them: a total as wide as its column
    // would otherwise run into the available sum as one figure.
    const QRect totalColumn(14, 26, 100, 26);
    const QRect availColumn(120, 26, 88, 26);
    // One figure that does not fit is enough to stack both. The total's column ends at 114 and the
    // available one starts at 120, which leaves the gap of 6.
    const bool sideBySide = FigureText::readableIn(totalLabel, totalColumn.width())
                            && FigureText::readableIn(availLabel, availColumn.width());
    if (sideBySide) {
        m_totalCaption->setGeometry(14, 10, 100, 16);
        m_availCaption->setGeometry(availColumn.x(), 10, 92, 16);
        totalLabel->setGeometry(totalColumn);
        availLabel->setGeometry(availColumn);
    } else {
        // Stacked, the captions take 14 to 86 and the figures 86 to 206, so a figure has 120
        // points instead of 100 or 88 and still ends 6 short of the transfer button at 212.
        m_totalCaption->setGeometry(14, 8, 72, 24);
        m_availCaption->setGeometry(14, 32, 72, 24);
        totalLabel->setGeometry(86, 8, 120, 24);
        availLabel->setGeometry(86, 32, 120, 24);
    }
    // Alignment is set on every call, because a change of figures can switch the layout either
    // way. Stacked figures align right so that their ends line up.
    for (QLabel* figure : {totalLabel, availLabel})
        figure->setAlignment((sideBySide ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    for (QLabel* caption : {m_totalCaption, m_availCaption})
        caption->setAlignment(Qt::AlignLeft | (sideBySide ? Qt::AlignTop : Qt::AlignVCenter));
}

TableViewCell* BudgetViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // One reuse identifier serves both cell classes, which works because a screen makes cells of
    // one style only; the cast goes to their common base.
    auto* cell = static_cast<BudgetCellBase*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell) {
        if (isNewBudgetStyle)
            cell = new BudgetCell_NS;
        else
            cell = new BudgetCell;
        // Connected once, when the cell is made, as a reused cell keeps its connection. fill()
        // gives the cell its current row number each time.
        connect(cell, &BudgetCellBase::editRequested, this, &BudgetViewController::editBudgetAction);
    }
    cell->fill(budgetArray.at(indexPath.row), indexPath.row, *m_session.zvnc);
    return cell;
}

int BudgetViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return BudgetCellBase::rowHeight;
}

void BudgetViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    // Checks the row because the list may have become shorter than the table that sent the
    // request.
    if (style != TableViewCellEditingStyle::Delete || indexPath.row >= budgetArray.size())
        return;
    // Deleting the budget takes its periods and their transfers with it.
    BudgetTemplate* budget = budgetArray.at(indexPath.row).bt;
    // The budget's pointer is taken from the list beforehand, as a refill replaces budgetArray. No
    // rebuild is called here: the follower watches the budget records and refills the list.
    m_session.actions.perform([&] { m_session.zvdc->deleteBudgetRel(budget); });
}

void BudgetViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    BudgetTemplate* budget = budgetArray.at(indexPath.row).bt;
    auto* detail = new BudgetDetailViewController(m_session);
    detail->typeOftodo = QStringLiteral("DETAIL");
    detail->isNewBudgetStyle = isNewBudgetStyle;
    detail->budgetTemplate = budget;
    // The new style hands over the budget's oldest period, or null if it has none, but the dates
    // of the month on show. The old style takes both from the period running now; without one, the
    // detail keeps its own defaults for all three.
    if (isNewBudgetStyle) {
        const QList<BudgetItem*> periods = BudgetRolloverRecount::periodsOldestFirst(budget);
        detail->budgetItem = periods.isEmpty() ? nullptr : periods.first();
        detail->startDate = startDate;
        detail->endDate = endDate;
    } else if (BudgetItem* current = BudgetFigures::currentPeriod(budget, Clock::now())) {
        detail->budgetItem = current;
        detail->startDate = current->startDate();
        detail->endDate = current->endDate();
    }
    // The session may have no phone shell. The tab bar hidden here comes back in viewWillAppear()
    // when the user returns.
    if (m_session.phoneShell)
        m_session.phoneShell->hideCustomerTabbar();
    navigationController()->push(detail, true);
}

void BudgetViewController::presentInNavigation(ViewController* screen)
{
    // Each presented screen gets a navigation controller of its own, which gives it a stack to
    // push on, as the set-up screen does to open its selection.
    presentModal(new NavigationController(screen), true);
}

void BudgetViewController::add()
{
    auto* editor = new BudgetEditViewController(m_session);
    editor->typeOftodo = QStringLiteral("ADD");
    presentInNavigation(editor);
}

void BudgetViewController::setupaction()
{
    presentInNavigation(new BudgetSetUpViewController(m_session));
}

void BudgetViewController::editBudgetAction(int row)
{
    // The row number comes from a cell, so it is checked against the present list before use.
    if (row < 0 || row >= budgetArray.size())
        return;
    BudgetTemplate* budget = budgetArray.at(row).bt;
    if (isNewBudgetStyle) {
        auto* editor = new BudgetEditViewController_New(m_session);
        editor->budgetTemplate = budget;
        presentInNavigation(editor);
        return;
    }
    auto* editor = new BudgetEditViewController(m_session);
    editor->typeOftodo = QStringLiteral("EDIT");
    editor->budgetTemplate = budget;
    presentInNavigation(editor);
}

void BudgetViewController::addTransfer()
{
    if (isNewBudgetStyle) {
        auto* transfer = new TransferViewController_NS(m_session);
        transfer->typeOftodo = QStringLiteral("ADD");
        // The viewed month goes along, so that the transfer screen can work with the same month as
        // this list.
        transfer->startDate = startDate;
        transfer->endDate = endDate;
        presentInNavigation(transfer);
        return;
    }
    auto* transfer = new TransferViewController(m_session);
    transfer->typeOftodo = QStringLiteral("ADD");
    presentInNavigation(transfer);
}

void BudgetViewController::setMonthTitleByIndex()
{
    // Index 0 is the month a new transfer form also starts from; -1 and 1 are its neighbours.
    const BudgetFigures::Month month = BudgetFigures::viewedMonth(dateTitleIndex);
    startDate = month.start;
    endDate = month.end;
    dateTitleLabel->setText(endDate.toString(QStringLiteral("MMMM")));
}

void BudgetViewController::showMonthButtons()
{
    // The index stays within -1 to 1. At 0 both arrows show; at -1 the left one goes and at 1 the
    // right one, so three months can be reached.
    leftBtn->setVisible(dateTitleIndex > -1);
    rightBtn->setVisible(dateTitleIndex < 1);
    // The dates must change before rebuild(), or the list would be filled for the month just left.
    setMonthTitleByIndex();
    rebuild();
}

void BudgetViewController::lastMonthBtnPressed()
{
    // The limit is held here too, not just by hiding the arrow, so a call at -1 changes nothing.
    if (dateTitleIndex <= -1)
        return;
    --dateTitleIndex;
    showMonthButtons();
}

void BudgetViewController::nextMonthBtnPressed()
{
    // The same guard at the other end: from 1 there is no further step.
    if (dateTitleIndex >= 1)
        return;
    ++dateTitleIndex;
    showMonthButtons();
}

void BudgetViewController::guideBtnPressed()
{
    UserDefaults::standard().setValue(kGuideShown, true);
    // Hides the card and this button as well, since they lie inside the veil.
    bvc_budgetView->hide();
}
