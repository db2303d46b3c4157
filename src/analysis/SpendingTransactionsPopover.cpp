/*
 * Shows titled sections of transactions that a subclass supplies. Each appearance asks for the
 * title and the sections once and keeps them, and the table's callbacks then read that kept list.
 * What is on screen is therefore a snapshot until the next appearance. The rows are plain pointers
 * to transactions this class does not own.
 */
#include "analysis/SpendingTransactionsPopover.h"

#include <QFontMetrics>
#include <QVBoxLayout>

#include "analysis/SpendingPopoverArt.h"
#include "analysis/SpendingViews.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/common/ExpenseCell.h"
#include "services/ZVNormalClass.h"

namespace {

const QString kCell = QStringLiteral("categoryTranCell");

} // namespace

SpendingTransactionsPopover::SpendingTransactionsPopover(Session& session, const QSize& contentSize, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_contentSize(contentSize)
{
}

SpendingTransactionsPopover::~SpendingTransactionsPopover() = default;

QWidget* SpendingTransactionsPopover::loadView()
{
    auto* page = new QWidget;
    page->resize(m_contentSize);
    myTableView = new TableView(TableView::Style::Plain, page);
    auto* fill = new QVBoxLayout(page);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(myTableView);
    m_tableLink.link(myTableView, this);
    return page;
}

void SpendingTransactionsPopover::viewWillAppear(bool)
{
    m_title = makeTitle();
    navigationItem()->setTitleView(TabletArt::barTitle(m_title, titleWidth()));
    // Stored before the reload, which reads its counts and rows from m_sections; the other way
    // round the table would show the previous appearance's content.
    m_sections = makeSections();
    myTableView->reloadData();
}

int SpendingTransactionsPopover::numberOfRowsInSection(TableView*, int section)
{
    // value() answers an unknown section with a default Section, so it has no rows, and by the
    // same means no header height.
    return int(m_sections.value(section).rows.size());
}

TableViewCell* SpendingTransactionsPopover::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<ExpenseCell*>(tableView->dequeueReusableCellWithIdentifier(kCell));
    if (!cell) {
        cell = new ExpenseCell(kCell);
        // Set once per cell, as it does not depend on the row.
        cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    }
    // Unlike the counts, this lookup does not tolerate a bad index: the path must lie within the
    // sections and rows reported to the table.
    const Transaction* t = m_sections[indexPath.section].rows[indexPath.row];
    SpendingViews::fillTransactionRow(cell, t, indexPath.row, *m_session.zvnc);
    // The colours are applied after the row is filled, so they have the last word.
    cell->nameLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::secondaryText)));
    cell->memoLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::plainText)));
    return cell;
}

int SpendingTransactionsPopover::heightForHeaderInSection(TableView*, int section)
{
    return m_sections.value(section).headerHeight;
}

QWidget* SpendingTransactionsPopover::viewForHeaderInSection(TableView*, int section)
{
    const Section& s = m_sections[section];
    // A height of 0 means no header, so no strip is built for it.
    if (s.headerHeight == 0)
        return nullptr;
    QWidget* header = SpendingPopoverArt::sectionStrip(s.headerHeight);
    const QRect frame(10, 0, header->width() - 20, s.headerHeight);
    // The amount takes the room it needs at the right; the caption the rest.
    constexpr int kGap = 8;
    const QString amount = m_session.zvnc->formatterString(s.amount);
    // Measured in the 12 point strip font, the size both labels get below; changing one without
    // the other would make the width wrong. The strip is 320 wide, so the frame is 300. If the
    // amount needs 60, the caption gets 300 - 60 - 8 = 232 and ends at x 242, and the amount
    // starts at x 250.
    const int amountWidth = RowText::valueWidth(QFontMetrics(SpendingPopoverArt::stripFont(12)), s.caption, amount,
                                                frame.width(), kGap);
    SpendingPopoverArt::stripLabel(header, frame.adjusted(0, 0, -amountWidth - kGap, 0), s.caption, 12);
    SpendingPopoverArt::stripFigure(header, frame.adjusted(frame.width() - amountWidth, 0, 0, 0), amount, 12);
    return header;
}
