/*
 * Shows a table of the periods that a bar can be compared with and, on a tap, pushes the results
 * screen onto the same navigation controller. Row count and titles both come from choiceTitles(),
 * worked out anew from `dateRangeStr` on each call. Row 0 is the header, so the choice at list
 * index i stands at row i + 1, and that row number goes on unchanged as the results screen's
 * `typeSelIndex`.
 */
#include "analysis/ipad_DateRangeTransactionCompareSelectViewController.h"

#include <QLabel>

#include "analysis/SpendingPopoverArt.h"
#include "analysis/ipad_DateRangeTransactionCompareViewController.h"
#include "kit/Fonts.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "screens/TabletArt.h"
#include "services/CategoryComparison.h"

namespace {

const QString kCellIdentifier = QStringLiteral("Cell");

// A choice row: its title in the row's own font and colour.
class CompareChoiceCell : public TableViewCell
{
public:
    CompareChoiceCell()
        : TableViewCell(CellStyle::Default, kCellIdentifier)
    {
        setSelectionStyle(SelectionStyle::None);
        textLabel = new QLabel(contentView());
        textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        textLabel->setStyleSheet(QStringLiteral("background: transparent;"));
    }

    // A reused cell may have been the header before, so text, font, colour and accessory are set
    // for both kinds of row.
    void show(const QString& text, bool header)
    {
        textLabel->setText(text);
        textLabel->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), header ? 14 : 12));
        textLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                     .arg((header ? Palette::headerTitle : Palette::memoText).name()));
        setAccessoryType(header ? AccessoryType::None : AccessoryType::DisclosureIndicator);
    }

    QLabel* textLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        TableViewCell::resizeEvent(event);
        // The label starts 15 in and ends 5 short of the content's right edge: a width of 320
        // gives it 300. Below 20 the width stays at 0 instead of going negative.
        textLabel->setGeometry(15, 0, std::max(0, contentView()->width() - 20), height());
    }
};

} // namespace

ipad_DateRangeTransactionCompareSelectViewController::ipad_DateRangeTransactionCompareSelectViewController(
    Session& session, const BarChartData& bcd, const QString& dateRangeStr, QObject* parent)
    : ViewController(parent)
    , bcd(bcd)
    , dateRangeStr(dateRangeStr)
    , m_session(session)
{
}

QStringList ipad_DateRangeTransactionCompareSelectViewController::choiceTitles() const
{
    return CategoryComparison::choices(dateRangeStr);
}

QWidget* ipad_DateRangeTransactionCompareSelectViewController::loadView()
{
    myTableView = new TableView(TableView::Style::Plain);
    myTableView->resize(320, 360);
    myTableView->setDataSource(this);
    myTableView->setDelegate(this);
    return myTableView;
}

void ipad_DateRangeTransactionCompareSelectViewController::viewDidLoad()
{
    navigationItem()->setTitleView(TabletArt::barTitle(QStringLiteral("Compare To"), 200));
}

int ipad_DateRangeTransactionCompareSelectViewController::numberOfRowsInSection(TableView*, int)
{
    // Three choices make four rows; with no choices the header still stands alone.
    return 1 + int(choiceTitles().size());
}

TableViewCell* ipad_DateRangeTransactionCompareSelectViewController::cellForRowAtIndexPath(TableView* tableView,
                                                                                          IndexPath indexPath)
{
    // The unchecked cast holds as long as this table's cells under this identifier are all
    // CompareChoiceCell.
    auto* cell = static_cast<CompareChoiceCell*>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
    if (!cell)
        cell = new CompareChoiceCell;
    if (indexPath.row == 0)
        cell->show(QStringLiteral("Compare %1 to").arg(bcd.titleString), true);
    else
        cell->show(choiceTitles().value(indexPath.row - 1), false);
    return cell;
}

// An empty path for row 0 keeps it from reaching didSelectRowAtIndexPath, which would pass on 0
// where choices count from 1.
IndexPath ipad_DateRangeTransactionCompareSelectViewController::willSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // The header row only says what is compared.
    return indexPath.row == 0 ? IndexPath() : indexPath;
}

void ipad_DateRangeTransactionCompareSelectViewController::didSelectRowAtIndexPath(TableView* tableView,
                                                                                  IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    NavigationController* navigation = navigationController();
    // Leaving before the results screen is created means nothing is left without an owner.
    if (!navigation)
        return;
    auto* results = new ipad_DateRangeTransactionCompareViewController(m_session, bcd, dateRangeStr, indexPath.row);
    results->isExpense = isExpense;
    navigation->push(results, true);
}
