#include "analysis/SpendingTransactionsPopover.h"

#include <QLabel>
#include <QVBoxLayout>

#include "analysis/SpendingViews.h"
#include "kit/Fonts.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "services/ZVNormalClass.h"
#include "transactions/ExpenseCell.h"

namespace {

const QString kCell = QStringLiteral("categoryTranCell");

QLabel* headerLabel(QWidget* parent, const QRect& frame, Qt::Alignment alignment, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 12));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

SpendingTransactionsPopover::SpendingTransactionsPopover(Session& session, const QSize& contentSize, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_contentSize(contentSize)
{
}

SpendingTransactionsPopover::~SpendingTransactionsPopover()
{
    delete myTableView;
}

QWidget* SpendingTransactionsPopover::loadView()
{
    auto* page = new QWidget;
    page->resize(m_contentSize);
    myTableView = new TableView(TableView::Style::Plain, page);
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(myTableView);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    return page;
}

void SpendingTransactionsPopover::viewWillAppear(bool)
{
    m_title = makeTitle();
    auto* title = new QLabel(m_title);
    title->setObjectName(QStringLiteral("popoverTitle"));
    title->resize(titleWidth(), 44);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    title->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    navigationItem()->setTitleView(title);
    m_sections = makeSections();
    myTableView->reloadData();
}

int SpendingTransactionsPopover::numberOfRowsInSection(TableView*, int section)
{
    return int(m_sections.value(section).rows.size());
}

TableViewCell* SpendingTransactionsPopover::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<ExpenseCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new ExpenseCell(kCell);
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    const Transaction* t = m_sections[indexPath.section].rows[indexPath.row];
    SpendingViews::fillTransactionRow(cell, t, indexPath.row, *m_session.zvnc);
    cell->nameLabel->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150); background: transparent;"));
    cell->memoLabel->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return cell;
}

int SpendingTransactionsPopover::heightForHeaderInSection(TableView*, int section)
{
    return m_sections.value(section).headerHeight;
}

QWidget* SpendingTransactionsPopover::viewForHeaderInSection(TableView* tableView, int section)
{
    const Section& s = m_sections[section];
    if (s.headerHeight == 0)
        return nullptr;
    auto* header = new QWidget;
    header->resize(tableView->width(), s.headerHeight);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                                         " stop:0 rgb(96, 98, 104), stop:1 rgb(64, 66, 72));"));
    const int width = tableView->width() - 20;
    headerLabel(header, QRect(10, 0, width, s.headerHeight), Qt::AlignLeft, s.caption);
    headerLabel(header, QRect(10, 0, width, s.headerHeight), Qt::AlignRight,
                m_session.zvnc->formatterString(s.amount));
    return header;
}
