/*
 * Counts one category's transactions over a date range and shows them as a pie, a tiled legend and
 * a list of rows. The opener fills in c, the dates and the kind before the screen loads, since
 * viewDidLoad takes the title from c. getDateSouce carries the data from store to screen: it
 * rebuilds figures, then hands them to the header, pie, legend and table, whose rows are read back
 * from figures.transactionArray. It runs on appearing, on a change of kind and on store changes
 * while shown. viewWillAppear works out thisCategoryisBeenDelete, which stops the counting and
 * makes viewDidAppear leave.
 */
#include "analysis/CategoryExpenseViewController.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TableView.h"
#include "model/Category.h"
#include "model/FetchTemplates.h"
#include "screens/PhoneShell.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/ExpenseCell.h"
#include "screens/common/ScreenOpeners.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"
#include "widgets/PiChartView.h"
#include "widgets/SubCateRect.h"

namespace {

const QString kCell = QStringLiteral("Cell");

} // namespace

CategoryExpenseViewController::CategoryExpenseViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setHidesBottomBarWhenPushed(false);
}

QWidget* CategoryExpenseViewController::loadView()
{
    auto* root = new QWidget;
    QVBoxLayout* column = SpendingViews::stackedPage(root);
    QWidget* top = kinds.buildHeader(226);
    auto* chart = new QWidget(top);
    // The chart strip ends at 58 + 146 = 204, where the caption starts; the caption ends at 224,
    // inside the header's 226.
    chart->setGeometry(0, 58, 320, 146);
    pieView = new PiChartView(chart);
    childCateCountView = new QScrollArea(chart);
    childCateCountView->setGeometry(160, 7, 160, 135);
    childCateCountView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    childCateCountView->setFrameShape(QFrame::NoFrame);
    // An empty holder, so that widget() is not null two lines down; layOutPieAndLegend replaces it
    // with the real tiles.
    childCateCountView->setWidget(new QWidget);
    AccountsArt::fillBackground(childCateCountView->widget(), Palette::surface);
    AccountsArt::fillBackground(childCateCountView->viewport(), Palette::surface);
    lblCateTranString = AccountsArt::label(top, QRect(0, 204, 320, 20), AccountsArt::bold(12), AccountsArt::kDimText,
                                           Qt::AlignHCenter);
    column->addWidget(top);
    trantableview = SpendingViews::addList(column, 44);
    return root;
}

void CategoryExpenseViewController::viewDidLoad()
{
    navigationItem()->setTitleView(AccountsArt::titleLabel(c ? c->categoryName() : QString(), 100));
    auto* backButton = new ImageButton;
    backButton->setFixedSize(50, 30);
    backButton->setImage(QStringLiteral("btn_back.png"));
    connect(backButton, &QAbstractButton::clicked, this, &CategoryExpenseViewController::back);
    navigationItem()->setLeftBarButton(backButton);
    pieView->allocArray();
    kinds.onTap(this, [this](int tag) { dataModuleChange(tag); });
    kinds.showKind(isShowExpenseData);
    trantableview->setDataSource(this);
    trantableview->setDelegate(this);
    // The callback captures this, so the follower is a member and goes when the screen goes.
    // Without a context there is nothing to follow.
    if (m_session.context)
        m_follower = std::make_unique<StoreFollower>(
            *m_session.context,
            QSet<QString>{QStringLiteral("Transaction"), QStringLiteral("Category"), QStringLiteral("Payee")},
            [this](const ContextChanges&) { storeChanged(); });
}

void CategoryExpenseViewController::viewWillAppear(bool)
{
    // Worked out afresh on each appearance. A missing context counts as deleted too, as there
    // would be nothing to count from.
    thisCategoryisBeenDelete = !m_session.context
        || !m_session.context->fetch<Category>(FetchTemplates::ipad_fetchAllCategory()).contains(c);
    if (thisCategoryisBeenDelete)
        return;
    pieView->setClickIndex(-1);
    pieView->setCanBetouch(false);
    getDateSouce();
    kinds.setEnabled(true);
    SpendingViews::showShellTabBar(*this, m_session.phoneShell);
}

void CategoryExpenseViewController::viewDidAppear(bool)
{
    // viewWillAppear just sets the flag; the pop waits until the screen has appeared.
    if (thisCategoryisBeenDelete)
        back();
}

// Hidden, the screen counts again as it shows; a category deleted meanwhile
// is noticed then.
void CategoryExpenseViewController::storeChanged()
{
    // The flag dates from the last appearance, so c is asked as well: if it was deleted while on
    // show, the last figures stay up and are not counted from a deleted object.
    if (appearance() == Appearance::Shown && !thisCategoryisBeenDelete && c && !c->isDeleted())
        getDateSouce();
}

void CategoryExpenseViewController::back()
{
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}

void CategoryExpenseViewController::getDateSouce()
{
    // The fallback is an empty set of figures: no slices, no rows, and the caption hidden below.
    figures = m_session.context && !thisCategoryisBeenDelete
        ? CategorySpending::build(*m_session.context, c, startDate, endDate, isShowExpenseData)
        : CategorySpending();
    // The widgets are null until loadView has run; called earlier, this method updates figures
    // alone.
    if (!isViewLoaded())
        return;
    kinds.setAmounts(*m_session.zvnc, figures.expenseTotal, figures.incomeTotal);
    lblCateTranString->setText(CategorySpending::caption(int(figures.transactionArray.size())));
    lblCateTranString->setVisible(!figures.slices.isEmpty());
    layOutPieAndLegend();
    pieView->setCateData(SpendingViews::pieItems(figures.slices));
    pieView->update();
    // The table indexes straight into figures.transactionArray, so it must reload whenever that
    // list has been replaced.
    trantableview->reloadData();
}

void CategoryExpenseViewController::layOutPieAndLegend()
{
    // A single slice needs no legend, so the pie is centred: 90 + 140 + 90 = 320. Otherwise it
    // ends at 150 and leaves the legend its place from 160. No slices at all also takes the second
    // layout, with a holder of height 0.
    const bool alone = figures.slices.size() == 1;
    pieView->setGeometry(alone ? 90 : 10, 7, 140, 135);
    childCateCountView->setVisible(!alone);
    auto* tiles = new QWidget;
    AccountsArt::fillBackground(tiles, Palette::surface);
    // The fixed height is what makes the area scroll: four slices take 120 and fit the 135 high
    // view, five take 150 and do not.
    tiles->setFixedSize(158, 30 * int(figures.slices.size()));
    for (int i = 0; i < figures.slices.size(); ++i) {
        const SpendingSlice& slice = figures.slices.at(i);
        auto* tile = new SubCateRect(QRect(5, 30 * i, 150, 20), tiles);
        // Room for a child's full name beside a share of up to "100.00%".
        tile->resize(152, 20);
        tile->nameLabel->setGeometry(20, 0, 84, 20); // clear of the share on its right
        tile->nameLabel->setFont(AccountsArt::bold(10));
        tile->perLabel->setGeometry(108, 0, 44, 20);
        tile->perLabel->setFont(AccountsArt::bold(11));
        // Comes after the geometry and font, which decide how much of the name fits.
        AccountsArt::setElidedText(tile->nameLabel, slice.cName);
        SpendingViews::paintSwatch(tile->colorLabel, slice.cColor);
        tile->perLabel->setText(SpendingSlices::percentText(slice.cPercent));
    }
    childCateCountView->setWidget(tiles); // the old tiles go with their holder
}

void CategoryExpenseViewController::dataModuleChange(int tag)
{
    if (kinds.choose(tag, isShowExpenseData))
        getDateSouce();
}

int CategoryExpenseViewController::numberOfRowsInSection(TableView*, int)
{
    return int(figures.transactionArray.size());
}

int CategoryExpenseViewController::heightForRowAtIndexPath(TableView*, IndexPath)
{
    return 44;
}

TableViewCell* CategoryExpenseViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    return SpendingViews::transactionCell(tableView, kCell, figures.transactionArray.at(indexPath.row), indexPath.row,
                                          *m_session.zvnc);
}

void CategoryExpenseViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    m_session.openers->openTransactionEditor(*this, figures.transactionArray.value(indexPath.row),
                                             ScreenOpeners::Device::Phone);
}

void CategoryExpenseViewController::commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath)
{
    // value() gives null for a row that is out of range, where at() would assert; the test below
    // relies on it.
    Transaction* t = figures.transactionArray.value(indexPath.row);
    if (style == TableViewCellEditingStyle::Delete && t && m_session.context)
        RegisterRowActions::remove(m_session, t); // the figures and rows follow
}
