/*
 * Shows one budget period: two figures in a header, and below it rows of transactions and
 * transfers. The caller sets the mode, the period and the dates before the screen is shown,
 * because viewDidLoad reads the mode and the title from them once. getDataSouce then fills the
 * rows and the figures together, at each appearance and whenever the store follower reports a
 * change. The table's methods index dataSouceList, so a new list must be followed by a reload.
 */
#include "budgets/BudgetDetailViewController.h"

#include <QGridLayout>
#include <QLabel>

#include "budgets/BudgetArt.h"
#include "budgets/BudgetDetailViewControllerCell.h"
#include "budgets/BudgetHistoryViewController.h"
#include "budgets/BudgetScreenParts.h"
#include "budgets/TransferViewController.h"
#include "kit/FigureText.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "model/Accounts.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "screens/EmptyListView.h"
#include "screens/Session.h"
#include "screens/common/ScreenOpeners.h"
#include "services/BudgetPeriodDetail.h"
#include "services/MediumDateStyle.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

using namespace BudgetScreenParts;

namespace {

constexpr int kHeaderHeight = 64;

constexpr int kPlateCaptionWidth = 56;

// A figure on a soft plate: a caption over an amount, or beside it where the
// plate is a line (see placeFigures).
QWidget* figurePlate(QWidget* parent, const QString& caption, const QColor& color, QLabel*& amount)
{
    // The plate and its two labels have no useful geometry yet; arrangePlate gives it once the
    // figures are known.
    QWidget* plate = plainPanel(parent, kPageBackground);
    label(plate, QRect(), 11, kLightText)->setText(caption);
    amount = figure(plate, QRect(), 16, color);
    return plate;
}

// Places a plate's caption and figure: the caption over the figure, or on
// the left of the line with the figure at the right.
void arrangePlate(QWidget* plate, QLabel* amount, const QRect& frame, bool captionAbove)
{
    // The amount must still be a child of the plate, as its position is given in the plate's
    // coordinates. The caption is found as the plate's other direct label, so a third label would
    // make that search ambiguous.
    plate->setGeometry(frame);
    QLabel* caption = nullptr;
    for (QLabel* text : plate->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (text != amount)
            caption = text;
    if (captionAbove) {
        caption->setGeometry(10, 6, frame.width() - 20, 14);
        amount->setGeometry(10, 20, frame.width() - 20, 24);
    } else {
        caption->setGeometry(10, 0, kPlateCaptionWidth, frame.height());
        amount->setGeometry(10 + kPlateCaptionWidth, 0, frame.width() - 20 - kPlateCaptionWidth, frame.height());
    }
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    amount->setAlignment((captionAbove ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

} // namespace

BudgetDetailViewController::BudgetDetailViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setHidesBottomBarWhenPushed(true);
}

BudgetDetailViewController::~BudgetDetailViewController() = default;

// Fixes only the button's place. The figures get theirs from placeFigures, after their texts are
// set.
QWidget* BudgetDetailViewController::makeHeader(QWidget* page)
{
    QWidget* header = plainPanel(page, Palette::surface);
    header->setFixedHeight(kHeaderHeight);
    spentImageView = figurePlate(header, QStringLiteral("Spent"), kSpentBlue, spentLabel);
    incomeImageView = figurePlate(header, QStringLiteral("Income"), kIncomeGreen, incomeLabel);
    historyBtn = new ImageButton(header);
    historyBtn->setImage(QString::fromLatin1(BudgetArt::kHistoryButton));
    historyBtn->setGeometry(214, 17, 96, 30);
    return header;
}

QWidget* BudgetDetailViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, Palette::surface);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(makeHeader(page), 0, 0);
    mytableView = new TableView(TableView::Style::Plain, page);
    mytableView->setRowHeight(BudgetDetailViewControllerCell::rowHeight);
    grid->addWidget(mytableView, 1, 0);
    // Shares the table's grid cell and is added after it, so it covers the table while it is
    // visible.
    noRecordView = new EmptyListView(page);
    emptyListNote(noRecordView, QStringLiteral("Nothing spent or received in this period yet."));
    grid->addWidget(noRecordView, 1, 0);
    grid->setRowStretch(1, 1);
    return page;
}

void BudgetDetailViewController::viewDidLoad()
{
    QString title;
    // A past period is titled by its dates, the current one by its category. The title stays empty
    // when the period, the template or its category is missing.
    if (isHistory()) {
        if (budgetItem)
            title = QStringLiteral("%1 ~ %2").arg(MediumDateStyle::rowDate(budgetItem->startDate()),
                                                  MediumDateStyle::rowDate(budgetItem->endDate()));
    } else if (budgetTemplate && budgetTemplate->category()) {
        title = budgetTemplate->category()->categoryName();
    }
    const BarButtons bar = styleBar(this, title, QStringLiteral("btn_back.png"), QStringLiteral("btn_add.png"));
    connect(bar.left, &QAbstractButton::clicked, this, &ViewController::back);
    connect(bar.right, &QAbstractButton::clicked, this, &BudgetDetailViewController::add);
    for (QWidget* part : {static_cast<QWidget*>(historyBtn), spentImageView, incomeImageView})
        part->setVisible(!isHistory());
    // Hiding a plate hides its children too, so the two figures are moved up to the header, which
    // stays visible. Their captions remain in the plates and disappear with them.
    if (isHistory()) {
        // The figures stay readable without their plates.
        spentLabel->setParent(spentImageView->parentWidget());
        incomeLabel->setParent(incomeImageView->parentWidget());
        // setParent leaves a widget hidden, so both labels have to be shown again.
        spentLabel->show();
        incomeLabel->show();
    }
    connect(historyBtn, &QAbstractButton::clicked, this, &BudgetDetailViewController::historyBtnPressed);
    m_tableLink.link(mytableView, this);
    // Created after the view's parts, because its callback runs getDataSouce, which writes to the
    // labels and the table.
    m_follower = std::make_unique<StoreFollower>(*m_session.context, kBudgetEntities,
                                                 [this](const ContextChanges&) { getDataSouce(); });
}

void BudgetDetailViewController::viewWillAppear(bool)
{
    showBarBackground(this);
    // Also covers the return from a pushed screen.
    getDataSouce();
}

void BudgetDetailViewController::getDataSouce()
{
    // The new style shows the list's month; otherwise the period's own dates.
    const bool month = isNewBudgetStyle && !isHistory();
    // Three cases: the new style's current view takes startDate and endDate and only transfers
    // dated between them; a period on its own takes its item's dates and its transfers without
    // that limit; with no item, the given dates serve again. A history period counts as the second
    // case even if isNewBudgetStyle is set.
    const QDateTime start = month || !budgetItem ? startDate : budgetItem->startDate();
    const QDateTime end = month || !budgetItem ? endDate : budgetItem->endDate();
    const BudgetPeriodDetail::Rows rows = BudgetPeriodDetail::build(
        budgetItem, start, end, month ? BudgetPeriodDetail::Transfers::DatedInRange : BudgetPeriodDetail::Transfers::All);
    dataSouceList = rows.rows;
    spentLabel->setText(m_session.zvnc->formatterString(rows.spent));
    incomeLabel->setText(m_session.zvnc->formatterString(rows.income));
    // Needs the new texts in place, since it measures them to choose the layout.
    placeFigures();
    noRecordView->setVisible(dataSouceList.isEmpty());
    mytableView->reloadData();
}

// The two plates stand side by side, caption over figure, while each figure
// fits its plate at a readable size. Where one would not (tens of millions, a
// sign of several letters), each plate takes a line of the width left of the
// history button, caption at the left and figure at the right. A period of
// the history has neither plates nor the button: its two figures share the
// header's width.
void BudgetDetailViewController::placeFigures()
{
    if (isHistory()) {
        // These are header coordinates, valid because viewDidLoad has moved the labels out of
        // their plates.
        spentLabel->setGeometry(18, 28, 136, 24);
        incomeLabel->setGeometry(166, 28, 136, 24);
        return;
    }
    // The plate's width less the 10 points arrangePlate leaves at each side; the two must change
    // together.
    constexpr int kFigureInPlate = 96 - 20;
    const bool sideBySide =
        FigureText::readableIn(spentLabel, kFigureInPlate) && FigureText::readableIn(incomeLabel, kFigureInPlate);
    // One figure that does not fit switches both plates, so they always match. Either layout ends
    // at x 206 (110 + 96, or 8 + 198), 8 points before the history button at 214.
    if (sideBySide) {
        arrangePlate(spentImageView, spentLabel, QRect(8, 8, 96, 48), true);
        arrangePlate(incomeImageView, incomeLabel, QRect(110, 8, 96, 48), true);
    } else {
        arrangePlate(spentImageView, spentLabel, QRect(8, 5, 198, 26), false);
        arrangePlate(incomeImageView, incomeLabel, QRect(8, 33, 198, 26), false);
    }
}

TableViewCell* BudgetDetailViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast relies on this table getting no other cell class under the identifier.
    auto* cell = static_cast<BudgetDetailViewControllerCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell)
        cell = new BudgetDetailViewControllerCell;
    cell->fill(dataSouceList.at(indexPath.row), indexPath.row, *m_session.zvnc);
    return cell;
}

int BudgetDetailViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return BudgetDetailViewControllerCell::rowHeight;
}

void BudgetDetailViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    const BudgetDetailClassType& row = dataSouceList.at(indexPath.row);
    // Any kind other than a transaction is treated as a transfer, here as well as in
    // commitEditingStyle and the cell's fill.
    if (row.dct != BudgetDetailClassType::TransactionRow) {
        auto* transfer = new TransferViewController(m_session);
        transfer->typeOftodo = QStringLiteral("EDIT");
        transfer->budgetTransfer = row.budgetTransfer;
        navigationController()->push(transfer, true);
        return;
    }
    m_session.openers->openTransactionEditor(*this, row.transaction, ScreenOpeners::Device::Phone);
}

void BudgetDetailViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    // A row number past the end of the list is ignored, as the list can have been rebuilt shorter
    // in the meantime.
    if (style != TableViewCellEditingStyle::Delete || indexPath.row >= dataSouceList.size())
        return;
    // Each deletion recounts the budgets it touches.
    const BudgetDetailClassType row = dataSouceList.at(indexPath.row);
    // The row above is a copy, not a reference: a deletion can make the follower rebuild
    // dataSouceList, which would leave a reference into it dangling. The lambda captures that copy
    // by reference, so it must run before this method returns.
    m_session.actions.perform([&] {
        if (row.dct == BudgetDetailClassType::TransactionRow)
            m_session.zvdc->deleteTransactionRel(row.transaction);
        else
            m_session.zvdc->deleteTransferRel(row.budgetTransfer);
    });
}

void BudgetDetailViewController::add()
{
    // Without an account the method ends at the alert and no editor opens.
    if (m_session.context->count<Accounts>() == 0) {
        PromptPresenter::alert(QStringLiteral("Warning"),
                               QStringLiteral("In order to add transactions you need to add an account first."),
                               nullptr, QStringLiteral("Ok"));
        return;
    }
    // The new transaction is offered the period's own category. With no period, or no template on
    // it, the editor is given null.
    const BudgetTemplate* budget = budgetItem ? budgetItem->budgetTemplate() : nullptr;
    m_session.openers->openNewTransactionEditor(*this, budget ? budget->category() : nullptr);
}

void BudgetDetailViewController::historyBtnPressed()
{
    auto* history = new BudgetHistoryViewController(m_session);
    history->budgetTemplate = budgetTemplate;
    // An ended period opens in a detail of its own, pushed over the history.
    connect(history, &BudgetHistoryViewController::periodChosen, history, [history, &session = m_session](BudgetItem* period) {
        // The lambda holds the session and the history screen but not this screen, and the
        // connection ends when the history is destroyed.
        auto* detail = new BudgetDetailViewController(session);
        detail->budgetItem = period;
        // Set before the push, because viewDidLoad uses it to choose the title and to hide the
        // plates and the history button.
        detail->typeOftodo = QStringLiteral("history");
        history->navigationController()->push(detail, true);
    });
    // The history gets a navigation controller of its own, which is the one the chosen period is
    // pushed on.
    presentModal(new NavigationController(history), true);
}
