/*
 * Shows the ended periods of one budget and lets the user open or remove one. loadHistory asks
 * BudgetHistory for the periods as of now, keeps them in historyArray and redraws through
 * showRows, so the rows on screen and the array stay in step. It runs on each appearance and again
 * whenever the store follower reports a change. Removal takes two calls: commitEditingStyle
 * remembers the row and asks, and clickedButtonAtIndex acts on the answer. The opener sets
 * budgetTemplate beforehand; with none set, the list is empty.
 */
#include "budgets/BudgetHistoryViewController.h"

#include <QGridLayout>
#include <QLabel>

#include "budgets/BudgetScreenParts.h"
#include "kit/ActionSheet.h"
#include "kit/Images.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "model/BudgetItem.h"
#include "screens/EmptyListView.h"
#include "screens/Session.h"
#include "services/BudgetHistory.h"
#include "services/MediumDateStyle.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "store/Context.h"

using namespace BudgetScreenParts;

namespace {

// A past period: its two dates and its net flow.
class HistoryCell : public TableViewCell
{
public:
    HistoryCell()
        : TableViewCell(CellStyle::Default, QStringLiteral("cellIdentifier"))
    {
        setSelectionStyle(SelectionStyle::None);
        startDateLabel = label(contentView(), QRect(20, 5, 140, 20), 12, kLightText);
        endDateLabel = label(contentView(), QRect(20, 25, 140, 20), 12, kLightText);
        // Spans the full 50 of the row height, so the figure is centred against both date lines.
        amountLabel = figure(contentView(), QRect(150, 0, 140, 50), 12, kGreyText, Qt::AlignRight | Qt::AlignVCenter);
        imageView(contentView(), QRect(298, 16, 14, 17), QStringLiteral("budget_access_icon_14_17.png"));
    }

    QLabel* startDateLabel;
    QLabel* endDateLabel;
    QLabel* amountLabel;
};


} // namespace

BudgetHistoryViewController::BudgetHistoryViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
}

BudgetHistoryViewController::~BudgetHistoryViewController() = default;

QWidget* BudgetHistoryViewController::loadView()
{
    QWidget* page = plainPanel(nullptr, Palette::surface);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    mytableView = new TableView(TableView::Style::Plain, page);
    mytableView->setRowHeight(50);
    grid->addWidget(mytableView, 0, 0);
    noRecordView = new EmptyListView(page);
    emptyListNote(noRecordView, QStringLiteral("No inactive budgets yet.\nA period of this budget shows here once it has ended."));
    // Goes into the same grid cell as the table, so the note lies over it and showRows only has to
    // switch its visibility.
    grid->addWidget(noRecordView, 0, 0);
    return page;
}

void BudgetHistoryViewController::viewDidLoad()
{
    const BarButtons bar = styleBar(this, QStringLiteral("Inactive Budgets"), QStringLiteral("btn_done.png"), QString());
    connect(bar.left, &QAbstractButton::clicked, this, &BudgetHistoryViewController::cancel);
    m_tableLink.link(mytableView, this);
    // Made after loadView has built the table, because the callback runs loadHistory, which
    // reloads that table.
    m_follower = std::make_unique<StoreFollower>(*m_session.context, kBudgetEntities,
                                                 [this](const ContextChanges&) { loadHistory(); });
}

void BudgetHistoryViewController::viewWillAppear(bool)
{
    showBarBackground(this);
    loadHistory();
}

void BudgetHistoryViewController::loadHistory()
{
    historyArray = budgetTemplate ? BudgetHistory::endedPeriods(budgetTemplate, Clock::now()) : QList<BudgetHistoryCount>();
    if (!historyArray.isEmpty()) {
        // Two dates need a wider title in a smaller face.
        QLabel* span = label(nullptr, QRect(0, 0, 250, 44), 13, Palette::textOnColour, Qt::AlignCenter);
        span->setText(BudgetHistory::span(historyArray));
        navigationItem()->setTitleView(span);
    }
    showRows();
}

void BudgetHistoryViewController::showRows()
{
    mytableView->reloadData();
    noRecordView->setVisible(historyArray.isEmpty());
}

TableViewCell* BudgetHistoryViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast holds because the cells this table gets under this identifier are the HistoryCells
    // made just below.
    auto* cell = static_cast<HistoryCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("cellIdentifier")));
    if (!cell)
        cell = new HistoryCell;
    const BudgetHistoryCount& row = historyArray.at(indexPath.row);
    cell->startDateLabel->setText(QStringLiteral("From %1").arg(MediumDateStyle::rowDate(row.bi->startDate())));
    cell->endDateLabel->setText(QStringLiteral("To %1").arg(MediumDateStyle::rowDate(row.bi->endDate())));
    // Net flow of the period: 120 in and 45 out gives 75, while 45 in and 120 out gives -75.
    cell->amountLabel->setText(m_session.zvnc->formatterString(row.incomeAmount - row.usedAmount));
    return cell;
}

void BudgetHistoryViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // Done before the signal, since a directly connected slot runs inside the emit and may put
    // another screen up.
    tableView->deselectRowAtIndexPath(indexPath, true);
    emit periodChosen(historyArray.at(indexPath.row).bi);
}

void BudgetHistoryViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (style != TableViewCellEditingStyle::Delete)
        return;
    // The answer arrives later in clickedButtonAtIndex, which is told the button but not the row,
    // so the row is kept here.
    m_rowToRemove = indexPath.row;
    PromptPresenter::actionSheet(
        view(),
        QStringLiteral("Removing an inactive budget will also delete all budget transfers related to the inactive "
                       "budget and detach all related incomes/expenses. Are you sure you want to proceed?"),
        this, QStringLiteral("Cancel"), QStringLiteral("Remove"));
}

void BudgetHistoryViewController::clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex)
{
    const int row = m_rowToRemove;
    // Cleared before the answer is looked at, so Cancel uses up the remembered row too and a
    // further call without a new question finds -1 and does nothing.
    m_rowToRemove = -1;
    // The follower can refill the list while the question is open, so the row is checked against
    // the present size before it is used as an index.
    if (buttonIndex != actionSheet->destructiveButtonIndex() || row < 0 || row >= historyArray.size())
        return;
    // historyArray is not edited here; the save makes the follower run loadHistory, which drops
    // the removed row and redraws.
    m_session.actions.perform([&] { BudgetHistory::removePeriod(*m_session.context, historyArray.at(row).bi); });
}

void BudgetHistoryViewController::cancel()
{
    dismissModal(true);
}
