/*
 * Sets the amounts of two periods side by side per category, with their difference. Loading runs
 * getDataSource, which fills `comparison` and then derives `columns` from its formatted figures;
 * cells, section strips and row heights read both afterwards. Sections aren't stored: they follow
 * from which of the two row lists has entries, so the section helpers must agree with each other.
 */
#include "analysis/ipad_DateRangeTransactionCompareViewController.h"

#include <QLabel>

#include "analysis/SpendingPopoverArt.h"
#include "kit/NavigationItem.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

ipad_DateRangeTransactionCompareViewController::ipad_DateRangeTransactionCompareViewController(
    Session& session, const BarChartData& bcd, const QString& dateRangeStr, int typeSelIndex, QObject* parent)
    : ViewController(parent)
    , bcd(bcd)
    , dateRangeStr(dateRangeStr)
    , typeSelIndex(typeSelIndex)
    , m_session(session)
{
}

QWidget* ipad_DateRangeTransactionCompareViewController::loadView()
{
    myTableView = new TableView(TableView::Style::Plain);
    myTableView->resize(320, 360);
    myTableView->setAllowsSelection(false);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    return myTableView;
}

void ipad_DateRangeTransactionCompareViewController::viewDidLoad()
{
    navigationItem()->setTitleView(TabletArt::barTitle(QStringLiteral("Compare Results"), 200));
    // The data comes before the reload, because the table's answers on sections, rows and heights
    // depend on `comparison` and `columns`.
    getDataSource();
    myTableView->reloadData();
}

void ipad_DateRangeTransactionCompareViewController::getDataSource()
{
    // Without a store context the comparison is empty, which gives no sections and so no cells or
    // strips.
    comparison = m_session.context ? CategoryComparison::build(*m_session.context, dateRangeStr, typeSelIndex,
                                                               bcd.startDate, bcd.endDate)
                                   : CategoryComparison();
    // Every figure a column shows, rows and totals, decides its width.
    QList<QStringList> figures(3);
    // One call adds a figure to each of the three columns: first period, second period and first
    // minus second.
    const auto add = [&](Money first, Money second) {
        figures[0] << m_session.zvnc->formatterString(first);
        figures[1] << m_session.zvnc->formatterString(second);
        figures[2] << m_session.zvnc->formatterString(first - second);
    };
    if (m_session.zvnc) {
        for (const QList<CategoryCmp>* rows : {&comparison.cateExpCmpDataArray, &comparison.cateIncCmpDataArray})
            for (const CategoryCmp& row : *rows)
                add(row.categoryAmount1, row.categoryAmount2);
        // A total can be wider than every row above it, as 60 and 60 make 120, so it is measured
        // too, but only for a section that will be shown.
        if (!comparison.cateExpCmpDataArray.isEmpty())
            add(comparison.expTotalAmount1, comparison.expTotalAmount2);
        if (!comparison.cateIncCmpDataArray.isEmpty())
            add(comparison.incTotalAmount1, comparison.incTotalAmount2);
    }
    columns = CompareColumns::forFigures(ipad_CategoryCmpCell::rowFont(), figures);
}

// Two with both kinds, one with either alone, none when both lists are empty.
int ipad_DateRangeTransactionCompareViewController::numberOfSections() const
{
    return int(!comparison.cateExpCmpDataArray.isEmpty()) + int(!comparison.cateIncCmpDataArray.isEmpty());
}

// Expenses, when there are any, take section 0. With income only, section 0 is the income section
// and this returns false; with both, income is section 1.
bool ipad_DateRangeTransactionCompareViewController::isExpenseSection(int section) const
{
    return section == 0 && !comparison.cateExpCmpDataArray.isEmpty();
}

// The reference points into `comparison`, so it must not be kept across another getDataSource.
const QList<CategoryCmp>& ipad_DateRangeTransactionCompareViewController::rowsOf(int section) const
{
    return isExpenseSection(section) ? comparison.cateExpCmpDataArray : comparison.cateIncCmpDataArray;
}

TableViewCell* ipad_DateRangeTransactionCompareViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                    IndexPath indexPath)
{
    auto* cell = static_cast<ipad_CategoryCmpCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell)
        cell = new ipad_CategoryCmpCell(QStringLiteral("Cell"));
    const CategoryCmp& row = rowsOf(indexPath.section).at(indexPath.row);
    const ZVNormalClass& zvnc = *m_session.zvnc;
    // A row may come without a category; its name is then empty while its amounts still show.
    cell->nameLabel->setText(RowText::drawable(row.category ? row.category->categoryName() : QString()));
    cell->amount1Label->setText(zvnc.formatterString(row.categoryAmount1));
    cell->amount2Label->setText(zvnc.formatterString(row.categoryAmount2));
    cell->diffAmountLabel->setText(zvnc.formatterString(row.diffCategoryAmount()));
    // Each cell is laid out from the same `columns` as the strips, which keeps figures in line
    // with their headings and totals.
    cell->layOut(columns);
    return cell;
}

// Builds the header or the footer of a section; both share the geometry and differ in height and
// texts.
QWidget* ipad_DateRangeTransactionCompareViewController::sectionStrip(int section, bool footer) const
{
    using SpendingPopoverArt::stripLabel;
    const bool expenses = isExpenseSection(section);
    // With the names on a line of their own, the strip's first line names
    // the section and its second stands over the figures' columns.
    const bool twoLines = columns.nameOnOwnLine;
    const int stripHeight = twoLines ? 38 : 22;
    // These heights must match heightForHeaderInSection and heightForFooterInSection: 20 and 22 +
    // 18 = 40 on one line, 38 and 38 + 18 = 56 on two.
    QWidget* strip = SpendingPopoverArt::sectionStrip(footer ? stripHeight + 18 : (twoLines ? 38 : 20), stripHeight);
    const QRect first = twoLines ? QRect(10, 2, 300, 18) : QRect(10, 2, columns.name.width(), 20);
    // On two lines the figures start at 18, under the name; on one line they share its top of 2
    // and its height of 20.
    const int top = twoLines ? 18 : 2;
    const int lineHeight = twoLines ? 18 : 20;
    const auto column = [&](int i) { return columns.figureAt(i, top, lineHeight); };
    if (footer) {
        const ZVNormalClass& zvnc = *m_session.zvnc;
        const Money one = expenses ? comparison.expTotalAmount1 : comparison.incTotalAmount1;
        const Money two = expenses ? comparison.expTotalAmount2 : comparison.incTotalAmount2;
        stripLabel(strip, first, QStringLiteral("Total"), 10);
        SpendingPopoverArt::stripFigure(strip, column(0), zvnc.formatterString(one), 10, Qt::AlignLeft);
        SpendingPopoverArt::stripFigure(strip, column(1), zvnc.formatterString(two), 10, Qt::AlignLeft);
        // The same order as in getDataSource, first minus second: 120 against 100 gives 20, and
        // the reverse gives a negative amount.
        SpendingPopoverArt::stripFigure(strip, column(2), zvnc.formatterString(one - two), 10);
        return strip;
    }
    stripLabel(strip, first, expenses ? QStringLiteral("Expense") : QStringLiteral("Income"), 10);
    // The first heading comes from the bar's own dates, the second from the choice made, in the
    // order of the amounts below them.
    stripLabel(strip, column(0), CategoryComparison::periodHeader(dateRangeStr, bcd.startDate, bcd.endDate), 10);
    stripLabel(strip, column(1), CategoryComparison::windowHeader(dateRangeStr, typeSelIndex), 10);
    stripLabel(strip, column(2), QStringLiteral("Difference"), 10, Qt::AlignRight);
    return strip;
}
