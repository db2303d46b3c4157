#include "analysis/ipad_DateRangeTransactionCompareViewController.h"

#include <QLabel>

#include "analysis/SpendingPopoverArt.h"
#include "analysis/ipad_CategoryCmpCell.h"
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
    getDataSource();
    myTableView->reloadData();
}

void ipad_DateRangeTransactionCompareViewController::getDataSource()
{
    comparison = m_session.context ? CategoryComparison::build(*m_session.context, dateRangeStr, typeSelIndex,
                                                               bcd.startDate, bcd.endDate)
                                   : CategoryComparison();
}

int ipad_DateRangeTransactionCompareViewController::numberOfSections() const
{
    return int(!comparison.cateExpCmpDataArray.isEmpty()) + int(!comparison.cateIncCmpDataArray.isEmpty());
}

bool ipad_DateRangeTransactionCompareViewController::isExpenseSection(int section) const
{
    return section == 0 && !comparison.cateExpCmpDataArray.isEmpty();
}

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
    cell->nameLabel->setText(RowText::drawable(row.category ? row.category->categoryName() : QString()));
    cell->amount1Label->setText(zvnc.formatterString(row.categoryAmount1));
    cell->amount2Label->setText(zvnc.formatterString(row.categoryAmount2));
    cell->diffAmountLabel->setText(zvnc.formatterString(row.diffCategoryAmount()));
    return cell;
}

QWidget* ipad_DateRangeTransactionCompareViewController::sectionStrip(int section, bool footer) const
{
    using SpendingPopoverArt::stripLabel;
    const bool expenses = isExpenseSection(section);
    QWidget* strip = SpendingPopoverArt::sectionStrip(footer ? 40 : 20);
    if (footer) {
        const ZVNormalClass& zvnc = *m_session.zvnc;
        const Money first = expenses ? comparison.expTotalAmount1 : comparison.incTotalAmount1;
        const Money second = expenses ? comparison.expTotalAmount2 : comparison.incTotalAmount2;
        stripLabel(strip, QRect(10, 2, 75, 20), QStringLiteral("Total"), 10);
        SpendingPopoverArt::stripFigure(strip, QRect(110, 2, 70, 20), zvnc.formatterString(first), 10, Qt::AlignLeft);
        SpendingPopoverArt::stripFigure(strip, QRect(180, 2, 70, 20), zvnc.formatterString(second), 10, Qt::AlignLeft);
        SpendingPopoverArt::stripFigure(strip, QRect(250, 2, 60, 20), zvnc.formatterString(first - second), 10);
        return strip;
    }
    stripLabel(strip, QRect(10, 2, 75, 20), expenses ? QStringLiteral("Expense") : QStringLiteral("Income"), 10);
    stripLabel(strip, QRect(110, 2, 70, 20), CategoryComparison::periodHeader(dateRangeStr, bcd.startDate, bcd.endDate),
               10);
    stripLabel(strip, QRect(180, 2, 70, 20), CategoryComparison::windowHeader(dateRangeStr, typeSelIndex), 10);
    stripLabel(strip, QRect(250, 2, 60, 20), QStringLiteral("Difference"), 10, Qt::AlignRight);
    return strip;
}
