/*
 * Runs the tablet spending page: a pie and a list for expenses, the same for income, and a bar
 * chart by period beneath them. A choice of range settles dateRangeString, startDate and endDate;
 * reloadFromStore then builds totals and bars from them, setAllCategoryPiViewData derives the
 * slices, and drawPanels and drawBars show the result. Switching between category and payee
 * regroups totals already held, and switching between expense and income just changes which panel
 * is visible. The popovers share m_popover and are announced to the shell's presenter. The
 * controls are made in loadView, so methods that may run earlier ask for view() first.
 */
#include "analysis/ipad_CategoryViewController.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "analysis/ipad_CategoryCellDetail.h"
#include "analysis/ipad_CategoryTransactionViewController.h"
#include "analysis/ipad_DateRangeTransactionViewController.h"
#include "kit/FigureText.h"
#include "kit/FittedText.h"
#include "kit/FittingLabel.h"
#include "kit/Images.h"
#include "kit/MenuButton.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/RowText.h"
#include "kit/TableView.h"
#include "model/Setting.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"
#include "widgets/ChartView.h"
#include "widgets/PiChartView.h"
#include "widgets/PiChartViewItem.h"
#include "widgets/TranDataRect.h"

namespace {

const QColor kBackground = Palette::chartBackground;
const QColor kExpenseText = Palette::negativeOnDark; // on the chart's dark page
const QColor kIncomeText = Palette::incomeOnDark;
const QColor kScaleText = Palette::idleText;
const QSize kCustomRangeSize(320, 360);
const QSize kCategoryPopoverSize(320, 480);
const QSize kBarPopoverSize(320, 380);
// A bar's column keeps its caption under the base line (TranDataRect).
constexpr int kCaptionBand = 20;
// Room kept free above the tallest bar. barTop and placeControls both reckon with it, so the
// scale's labels and the popovers' arrows agree on where the bars end.
constexpr int kBarTopInset = 5;

// A checkable button flips its own state on a click, so a second click on the chosen one would
// uncheck it. The click handlers therefore set both buttons of a pair anew through setCategoryMode
// or setExpenseShown.
QPushButton* switchButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: %2; border: 1px solid %3;"
        " font: bold 13px; }"
        "QPushButton:checked { background: %4; color: %5; }")
        .arg(Palette::css(Palette::chartButton), Palette::css(Palette::chartText), Palette::css(Palette::chartButtonEdge),
             Palette::css(Palette::chartButtonChosen), Palette::css(Palette::textOnColour)));
    return button;
}

MenuButton* menuButton(QWidget* parent)
{
    auto* button = new MenuButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border-radius: 4px;"
                                         " font: bold 13px; text-align: left; padding-left: 10px; }")
                              .arg(Palette::css(Palette::chartButton), Palette::css(Palette::textOnColour)));
    return button;
}

QLabel* label(QWidget* parent, const QRect& frame, const QColor& color, Qt::Alignment align, int size = 12)
{
    // A name longer than its box shrinks and then ends in "…", never cut.
    auto* l = new FittingLabel(QString(), parent);
    l->setGeometry(frame);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: %1; font: bold %2px; background: transparent;").arg(color.name()).arg(size));
    return l;
}

QWidget* line(QWidget* parent, const QColor& color)
{
    auto* view = new QWidget(parent);
    view->setStyleSheet(QStringLiteral("background: %1;").arg(color.name()));
    return view;
}

QColor qColor(const RgbColor& c)
{
    return QColor(c.red, c.green, c.blue);
}

// Narrow columns (twelve months in portrait) take their captions smaller,
// all alike, rather than run into the next one.
QFont captionFont(const QFont& font, const BarChartColumns& bars, int width)
{
    // The widest caption is found at the given font and fitted once, and the resulting font serves
    // the whole chart. Twelve columns on a chart 630 wide are 52 each, which leaves 48 for the
    // caption after the 4 held back.
    const QFontMetrics metrics(font);
    QString widest;
    for (const BarChartData& column : bars.columns) {
        if (metrics.horizontalAdvance(column.titleString) > metrics.horizontalAdvance(widest))
            widest = column.titleString;
    }
    return FittedText::fit(font, widest, width - 4, 7).font;
}

QString moneyText(const ZVNormalClass* zvnc, Money amount)
{
    // Without a formatter in the session the amount still shows, as a plain number with two
    // decimals.
    return zvnc ? zvnc->formatterString(amount) : QString::number(amount.toAmount(), 'f', 2);
}

} // namespace

ipad_CategoryViewController::ipad_CategoryViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Spending"), parent)
{
    setShownEntities({"Transaction", "Category", "Payee", "Setting"});
}

ipad_CategoryViewController::~ipad_CategoryViewController() = default;

QWidget* ipad_CategoryViewController::loadView()
{
    auto* root = new QWidget;
    // The size is a starting value; placeControls at the end sets the controls by isV, and a
    // change of orientation places them again.
    root->resize(moduleFrame(Orientation::Landscape).size());
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, kBackground);
    root->setPalette(palette);

    payeeTypeSelBtn = switchButton(root, QStringLiteral("Payee"));
    cateTypeSelBtn = switchButton(root, QStringLiteral("Category"));
    expTypeSelBtn = switchButton(root, QStringLiteral("Expense"));
    incTypeSelBtn = switchButton(root, QStringLiteral("Income"));
    connect(cateTypeSelBtn, &QPushButton::clicked, this, [this] { setCategoryMode(true); });
    connect(payeeTypeSelBtn, &QPushButton::clicked, this, [this] { setCategoryMode(false); });
    connect(expTypeSelBtn, &QPushButton::clicked, this, [this] { setExpenseShown(true); });
    connect(incTypeSelBtn, &QPushButton::clicked, this, [this] { setExpenseShown(false); });

    MenuButton* rangeButton = menuButton(root);
    dateDurBtn = rangeButton;
    dateRangeSelView = new QMenu(dateDurBtn);
    // The name is captured by value, because the loop's reference is gone by the time the entry is
    // chosen. markMenus later finds the chosen entry by this same text.
    for (const QString& name : TabletSpendingRange::names())
        dateRangeSelView->addAction(name, this, [this, name] { dataRangeBtnAction(name); })->setCheckable(true);
    rangeButton->setPopupMenu(dateRangeSelView);
    MenuButton* periodButton = menuButton(root);
    subdateDurBtn = periodButton;
    subdateRangeSelView = new QMenu(subdateDurBtn);
    periodButton->setPopupMenu(subdateRangeSelView);
    dateDurDesc = label(root, {}, Palette::chartText, Qt::AlignLeft, 12);

    // Both sides are built now and filled together by drawPanels, so changing between expense and
    // income needs no reload.
    for (bool expenses : {true, false}) {
        auto* panel = new QWidget(root);
        auto* pie = new PiChartView(panel);
        pie->setGeometry(20, 15, 270, 270);
        pie->allocArray();
        pie->setCanBetouch(false);
        auto* list = new TableView(TableView::Style::Plain, panel);
        list->viewport()->setAutoFillBackground(false);
        list->setRowHeight(25);
        // This object serves both lists; the callbacks tell them apart by comparing the table with
        // ExpTableView.
        list->setDataSource(this);
        list->setDelegate(this);
        list->setTableFooterView(makeListFooter(list, expenses));
        (expenses ? expDataView : incDataView) = panel;
        (expenses ? piExpchartView : piIncchartView) = pie;
        (expenses ? ExpTableView : IncTableView) = list;
    }

    // Holds nothing but the bars' columns, since drawBars deletes all its direct children. That is
    // why the axes, the scale's labels and the note are children of root instead.
    chartLineView = new QWidget(root);
    chartLineX = line(root, Palette::chartAxis);
    chartLineY = line(root, Palette::chartAxis);
    // The scale's amounts show whole however large a month grows.
    lblMaxNum = FigureText::keepWhole(label(root, {}, kScaleText, Qt::AlignRight, 11));
    lblMidNum = FigureText::keepWhole(label(root, {}, kScaleText, Qt::AlignRight, 11));
    lblMinNum = label(root, {}, kScaleText, Qt::AlignRight, 11);
    lblMinNum->setText(QStringLiteral("0"));
    noBarsNote = label(root, {}, kScaleText, Qt::AlignHCenter, 13);
    noBarsNote->setText(QStringLiteral("A custom range has no bar chart."));
    // These calls need the widgets above: the first fills the sub-period menu, setCategoryMode
    // draws into the pies, lists and totals, and placeControls ends by drawing the bars. Moving
    // one up would make it use pointers not yet set.
    initMemoryDefine();
    setCategoryMode(true);
    setExpenseShown(true);
    placeControls();
    return root;
}

QWidget* ipad_CategoryViewController::makeListFooter(QWidget* list, bool expenses)
{
    auto* footer = new QWidget(list);
    footer->resize(380, 60);
    // The dark line covers y 5 and 6 and the light one y 7 directly beneath it, which together
    // read as an engraved groove.
    line(footer, Palette::engravedDark)->setGeometry(0, 5, 380, 2);
    line(footer, Palette::engravedLight)->setGeometry(0, 7, 380, 1);
    label(footer, {40, 8, 90, 32}, Palette::textOnColour, Qt::AlignLeft, 14)->setText(QStringLiteral("Total:"));
    // The box ends at 200 + 170 = 370, the right edge of the amounts in ipad_CategoryCellDetail
    // (270 + 100), so the total stands in line with the figures it sums.
    QLabel* total = FigureText::keepWhole(
        label(footer, {200, 8, 170, 32}, expenses ? kExpenseText : kIncomeText, Qt::AlignRight, 14));
    (expenses ? lblTotalExp : lblTotalInc) = total;
    return footer;
}

void ipad_CategoryViewController::initMemoryDefine()
{
    const Setting* settings = m_session.settings;
    // The settings may be missing. A stored custom range takes its dates from them too; for the
    // other ranges just the name is restored and the dates are worked out afresh.
    dateRangeString = TabletSpendingRange::restoredName(settings ? settings->cateDRstring() : QString());
    if (dateRangeString == QLatin1String("Custom") && settings) {
        startDate = settings->cateDRstartDate();
        endDate = settings->cateDRendDate();
    } else {
        // The start is settled first because endOf takes it as an argument.
        startDate = TabletSpendingRange::startOf(dateRangeString);
        endDate = TabletSpendingRange::endOf(dateRangeString, startDate);
    }
    rebuildSubPeriodMenu();
}

void ipad_CategoryViewController::rebuildSubPeriodMenu()
{
    // Array and menu are rebuilt together: each entry captures its index into subDateRangeArray,
    // so changing one without the other would make entries pick the wrong period. The first period
    // becomes the one in force, and the button hides when the range has none. startDate and
    // endDate are left to the caller.
    subDateRangeArray = TabletSpendingRange::subPeriods(dateRangeString);
    m_subPeriod = 0;
    if (!subdateRangeSelView)
        return;
    subdateRangeSelView->clear();
    for (int i = 0; i < subDateRangeArray.size(); ++i)
        subdateRangeSelView->addAction(subDateRangeArray[i].titleString, this, [this, i] { subdataRangeBtnAction(i); })
            ->setCheckable(true);
    subdateDurBtn->setVisible(!subDateRangeArray.isEmpty());
    subdateDurBtn->setText(subDateRangeArray.isEmpty() ? QString() : subDateRangeArray.first().titleString);
}

void ipad_CategoryViewController::dataRangeBtnAction(const QString& name)
{
    // Asks for the view first, because the button and menus used below are made in loadView.
    view();
    dateRangeString = name;
    rebuildSubPeriodMenu();
    if (name == QLatin1String("Custom")) {
        // The period stays until the popover gives one; the range already
        // reads "Custom" (without bars from the next refresh on).
        dateDurBtn->setText(name);
        // No new range is handed on along this path yet, so the check marks are brought up to date
        // here.
        markMenus();
        showCustomRangePopover();
        return;
    }
    // The dates follow the first sub-period, matching the index 0 that rebuildSubPeriodMenu has
    // just set. Ranges without sub-periods take their own start and end.
    if (!subDateRangeArray.isEmpty()) {
        startDate = subDateRangeArray.first().startDate;
        endDate = subDateRangeArray.first().endDate;
    } else {
        startDate = TabletSpendingRange::startOf(name);
        endDate = TabletSpendingRange::endOf(name, startDate);
    }
    m_rangeChoice.choose({dateRangeString, startDate, endDate});
}

void ipad_CategoryViewController::chooseCustomRange(const QDateTime& start, const QDateTime& end)
{
    view();
    const QString custom = QStringLiteral("Custom");
    // When "Custom" came from the menu, the name and the sub-period menu are already set; a
    // rebuild is needed just when another range was in force.
    if (dateRangeString != custom) {
        dateRangeString = custom;
        rebuildSubPeriodMenu();
    }
    startDate = start;
    endDate = end;
    m_rangeChoice.choose({custom, startDate, endDate});
}

void ipad_CategoryViewController::subdataRangeBtnAction(int index)
{
    // An index outside the current array is ignored and leaves the period as it is.
    if (index < 0 || index >= subDateRangeArray.size())
        return;
    m_subPeriod = index;
    subdateDurBtn->setText(subDateRangeArray[index].titleString);
    startDate = subDateRangeArray[index].startDate;
    endDate = subDateRangeArray[index].endDate;
    // A sub-period changes the dates but not the range, so it does not go through m_rangeChoice;
    // the page is refreshed directly.
    reFlashTableViewData();
}

// Exactly one entry of each menu shows as chosen: the range and the
// sub-period in force.
void ipad_CategoryViewController::markMenus()
{
    for (QAction* action : dateRangeSelView->actions())
        action->setChecked(action->text() == dateRangeString);
    const QList<QAction*> periods = subdateRangeSelView->actions();
    // Sub-periods are matched by position, not by text as the ranges are, since m_subPeriod is an
    // index and the menu follows the array's order.
    for (int i = 0; i < periods.size(); ++i)
        periods[i]->setChecked(i == m_subPeriod);
}

void ipad_CategoryViewController::showCustomRangePopover()
{
    // presentPopover uses the shell without checking it, so each of its callers makes sure of one
    // beforehand.
    if (!m_session.shell)
        return;
    auto* picker = new CustomDateRangeViewController(m_session);
    picker->moduleString = QStringLiteral("CATEGORY");
    picker->iCategoryViewController = this;
    presentPopover(picker, kCustomRangePopover, kCustomRangeSize, dateDurBtn->geometry(), Popover::ArrowDirectionUp);
}

void ipad_CategoryViewController::presentPopover(ViewController* content, int code, const QSize& size,
                                                 const QRect& anchor, int arrowDirections)
{
    ShellActions* shell = m_session.shell;
    shell->presenter().markKindShown(code);
    auto* navigation = new NavigationController(content);
    navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("ipad_nav_502_44.png")));
    // m_popover owns the popover, and assigning a new one destroys the one before. The presenter
    // gets a plain pointer, so this object has to keep the popover alive while it shows.
    m_popover = std::make_unique<Popover>(navigation);
    m_popover->setPopoverContentSize(size);
    m_popover->setDelegate(this);
    shell->presenter().hold(ShellPresenter::FirstLevel, m_popover.get());
    m_popover->presentPopoverFromRect(anchor, view(), Popover::ArrowDirections(arrowDirections));
}

bool ipad_CategoryViewController::popoverControllerShouldDismissPopover(Popover*)
{
    // The presenter is told before the answer true lets the popover close, so it does not go on
    // counting it as open.
    if (m_session.shell)
        m_session.shell->presenter().markClosed();
    return true;
}

void ipad_CategoryViewController::reFlashTableViewData()
{
    view();
    setNeedsReload();
    TabletModuleViewController::reFlashTableViewData();
}

void ipad_CategoryViewController::setDateDurDescByDate()
{
    if (dateDurDesc)
        dateDurDesc->setText(TabletSpendingRange::caption(dateRangeString, startDate, endDate));
}

void ipad_CategoryViewController::setCategoryMode(bool byCategory)
{
    // The store is not read here: totals holds both groupings, and only the slices, pies, lists
    // and sums are derived again. The bars do not depend on this choice and stay as they are.
    m_byCategory = byCategory;
    cateTypeSelBtn->setChecked(byCategory);
    payeeTypeSelBtn->setChecked(!byCategory);
    setAllCategoryPiViewData();
    drawPanels();
}

void ipad_CategoryViewController::setExpenseShown(bool expenses)
{
    m_showExpenses = expenses;
    expTypeSelBtn->setChecked(expenses);
    incTypeSelBtn->setChecked(!expenses);
    // Both panels are already filled and placed, so this is a matter of visibility alone.
    expDataView->setVisible(expenses);
    incDataView->setVisible(!expenses);
}

void ipad_CategoryViewController::reloadFromStore()
{
    // Without a view there is nothing to draw into, and without a context nothing to read.
    if (!view() || !m_session.context)
        return;
    dateDurBtn->setText(dateRangeString);
    setDateDurDescByDate();
    markMenus();
    // The order matters from here: the slices are taken from totals, drawPanels reads the slices
    // and their sums, and drawBars reads bars.
    totals = TabletSpendingTotals::build(*m_session.context, startDate, endDate);
    bars = BarChartColumns::build(*m_session.context, dateRangeString, startDate);
    setAllCategoryPiViewData();
    drawPanels();
    drawBars();
}

void ipad_CategoryViewController::setAllCategoryPiViewData()
{
    // Each call returns the slices of one side and writes their sum through the pointer, so slices
    // and totals change together. The second argument is true for the payee grouping.
    piViewExpDateArray = totals.slices(true, !m_byCategory, &totalExpAmount);
    piViewIncDateArray = totals.slices(false, !m_byCategory, &totalIncAmount);
}

void ipad_CategoryViewController::drawPanels()
{
    for (bool expenses : {true, false}) {
        const QList<SpendingSlice>& slices = expenses ? piViewExpDateArray : piViewIncDateArray;
        QList<PiChartViewItem> items;
        for (const SpendingSlice& s : slices) {
            PiChartViewItem item(s.cName, qColor(s.cColor), s.cData.toAmount());
            // The share is copied from the slice rather than worked out again, so the pie and the
            // list's percentage come from the same figure.
            item.cPercent = s.cPercent;
            items.append(item);
        }
        PiChartView* pie = expenses ? piExpchartView : piIncchartView;
        pie->setCateData(items);
        pie->update();
        TableView* list = expenses ? ExpTableView : IncTableView;
        // The footer carries the "Total:" line, which is hidden when the side has no rows.
        list->tableFooterView()->setVisible(!slices.isEmpty());
        list->reloadData();
    }
    // Expenses are subtracted from zero for display: a sum of 12.50 is shown as -12.50. Income
    // keeps its sign, and the list's rows follow the same rule.
    lblTotalExp->setText(moneyText(m_session.zvnc, Money() - totalExpAmount));
    lblTotalInc->setText(moneyText(m_session.zvnc, totalIncAmount));
}

// --- The lists

int ipad_CategoryViewController::numberOfRowsInSection(TableView* tableView, int)
{
    return int(tableView == ExpTableView ? piViewExpDateArray.size() : piViewIncDateArray.size());
}

TableViewCell* ipad_CategoryViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<ipad_CategoryCellDetail*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell)
        cell = new ipad_CategoryCellDetail(QStringLiteral("Cell"));
    const bool expenses = tableView == ExpTableView;
    const SpendingSlice& s = (expenses ? piViewExpDateArray : piViewIncDateArray)[indexPath.row];
    cell->colorLabel->setStyleSheet(QStringLiteral("background: %1;").arg(qColor(s.cColor).name()));
    cell->nameLabel->setText(RowText::drawable(s.cName));
    cell->percentLabel->setText(SpendingSlices::percentText(s.cPercent));
    cell->spentLabel->setText(moneyText(m_session.zvnc, expenses ? Money() - s.cData : s.cData));
    // The cell's constructor gives the amount a neutral colour; the side's own colour is set here,
    // where it is known which list is asking.
    cell->spentLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                        .arg((expenses ? kExpenseText : kIncomeText).name()));
    // Comes after the texts, because it measures them. With an amount 130 wide and a share 30
    // wide, the amount may take up to 370 - 180 - 30 - 6 = 154 and so gets its 130, from x 240 to
    // 370. The share then ends at 234 and the name has 234 - 30 - 6 - 40 = 158.
    cell->placeShareAndAmount();
    return cell;
}

void ipad_CategoryViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    const bool expenses = tableView == ExpTableView;
    const QList<SpendingSlice>& slices = expenses ? piViewExpDateArray : piViewIncDateArray;
    if (!m_session.shell || indexPath.row < 0 || indexPath.row >= slices.size())
        return;
    // A row's place in the slices need not be its place in totals; the slice carries the index of
    // its source, and that is what looks up the full record below.
    const int source = slices[indexPath.row].indexOfMemArr;
    auto* screen = new ipad_CategoryTransactionViewController(m_session);
    if (m_byCategory) {
        const QList<CategoryTotal>& rows = expenses ? totals.categoryExpArrayList : totals.categoryIncArrayList;
        // The list has to be the one the slices came from, by side and by grouping. QList::value
        // gives a default total for an index out of range instead of failing.
        screen->ct = rows.value(source);
    } else {
        const QList<PayeeTotal>& rows = expenses ? totals.payeeExpArrayList : totals.payeeIncArrayList;
        screen->pt = rows.value(source);
    }
    // The row's rectangle counts from the top of the content, so the scroll offset is taken off:
    // row 10 starts at 250 and, scrolled by 100, stands at 150 in the viewport. mapTo then turns
    // that into the page's coordinates for the arrow.
    const QRect row = tableView->rectForRowAtIndexPath(indexPath).translated(0, -tableView->contentOffset());
    const QRect anchor(tableView->viewport()->mapTo(view(), row.topLeft()), row.size());
    presentPopover(screen, kCategoryPopover, kCategoryPopoverSize, anchor, Popover::ArrowDirectionRight);
}

// --- The bar chart

void ipad_CategoryViewController::drawBars()
{
    // The old columns go first, and their tap buttons with them as children; otherwise each redraw
    // would pile new bars on the old.
    qDeleteAll(chartLineView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // The scale reads the largest column's amount at the top and half of it
    // in the middle, and the bars are drawn against that amount.
    const double max = bars.maxOfBarAmount.toAmount();
    // With nothing above zero the upper two labels would have no amount to name, so they hide,
    // while the axes and the "0" stay as long as there are columns.
    lblMaxNum->setVisible(max > 0);
    lblMidNum->setVisible(max > 0);
    // In thousands and millions, as the account chart's axis reads.
    lblMaxNum->setText(ChartView::valueText(float(max), true));
    lblMidNum->setText(ChartView::valueText(float(max / 2), true));
    const int n = int(bars.columns.size());
    // Without columns the chart's place says why rather than show empty axes.
    for (QWidget* axis : {chartLineX, chartLineY, static_cast<QWidget*>(lblMinNum)})
        axis->setVisible(n > 0);
    noBarsNote->setVisible(n == 0);
    // Leaves before the division by n below.
    if (n == 0)
        return;
    // Whole pixels per column, with the remainder left free at the right: 630 / 12 gives 52 and
    // leaves 6.
    const int w = chartLineView->width() / n;
    // The font is worked out at the first column, because the starting font is read from a
    // TranDataRect's own label, and then used for the rest.
    std::optional<QFont> captions;
    for (int i = 0; i < n; ++i) {
        const BarChartData& column = bars.columns[i];
        // Column 0 stands at the far right and later ones go leftwards: with twenty-four fewer
        // columns than pixels to spare this would not matter, but with 12 columns of 52, column 0
        // starts at x 572 and column 11 at 0. barTop uses the same formula and has to change with
        // it.
        auto* rect = new TranDataRect(QRect(w * (n - 1 - i), 0, w, chartLineView->height()), chartLineView);
        if (!captions)
            captions = captionFont(rect->dateStringLabel->font(), bars, w);
        rect->dateStringLabel->setFont(*captions);
        rect->dateStringLabel->setText(column.titleString);
        rect->setViewByMaxValue(max, column.totalIncAmount.toAmount(), column.totalExpAmount.toAmount(), false);
        // Made after the column's own parts, the clear button lies over them and takes clicks on
        // the whole column, empty space and caption included. The captured i is an index into
        // bars.columns; reloadFromStore redraws the bars after replacing them, so the two keep in
        // step.
        auto* tap = new QPushButton(rect);
        tap->setGeometry(rect->rect());
        tap->setFlat(true);
        tap->setFocusPolicy(Qt::NoFocus);
        tap->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
        connect(tap, &QPushButton::clicked, this, [this, i] { tanRectBtnAction(i); });
        // A child added to a parent that is already visible stays hidden until it is shown.
        rect->show();
    }
}

QRect ipad_CategoryViewController::barTop(int column) const
{
    // Finds where a column's taller bar ends, so that the popover's arrow points there. The column
    // has to exist, since n divides the width; tanRectBtnAction checks the index first.
    const int n = int(bars.columns.size());
    const int w = chartLineView->width() / n;
    const int h = chartLineView->height();
    const BarChartData& data = bars.columns[column];
    const double max = bars.maxOfBarAmount.toAmount();
    const double tallest = std::max(data.totalIncAmount.toAmount(), data.totalExpAmount.toAmount());
    const int barsHeight = h - kCaptionBand - kBarTopInset;
    // Height is measured up from the base line. On a chart 470 high the bars have 445, so a column
    // at half the maximum gets 470 - 20 - 222 = 228, and one at the maximum gets 5, which is
    // kBarTopInset. With a maximum of zero the arrow points at the base line.
    const int top = max > 0 ? h - kCaptionBand - int(barsHeight * tallest / max) : h - kCaptionBand;
    return QRect(chartLineView->mapToParent(QPoint(w * (n - 1 - column), top)), QSize(w, h));
}

void ipad_CategoryViewController::tanRectBtnAction(int column)
{
    // A column without content opens no popover, and neither does one tapped without a shell to
    // present it.
    if (column < 0 || column >= bars.columns.size() || bars.columns[column].isEmpty() || !m_session.shell)
        return;
    auto* screen = new ipad_DateRangeTransactionViewController(m_session);
    screen->bcd = bars.columns[column];
    screen->dateRangeStr = ipad_DateRangeTransactionViewController::comparisonRange(dateRangeString);
    presentPopover(screen, kBarPopover, kBarPopoverSize, barTop(column), Popover::ArrowDirectionDown);
}

// --- The two layouts

void ipad_CategoryViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                              double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    // Set before placeControls, which chooses between its two sets of positions by isV.
    isV = isPortrait(orientation);
    placeControls();
    Popover* open = openFirstLevelPopover();
    if (!open)
        return;
    const int code = popoverCode();
    // These popovers point at a list row or a bar, and the new layout has just moved both, so they
    // are closed and the presenter is told. The custom range hangs on a button that is still
    // there, so it is presented again at the button's new place if this page is the current one.
    if (code == kCategoryPopover || code == kBarPopover) {
        open->dismissPopoverAnimated(true);
        m_session.shell->presenter().markClosed();
    } else if (code == kCustomRangePopover && isCurrentView) {
        open->presentPopoverFromRect(dateDurBtn->geometry(), view(), Popover::ArrowDirectionUp);
    }
}

void ipad_CategoryViewController::placeControls()
{
    // The two halves of each switch adjoin: in portrait the first ends at 10 + 94 = 104, where the
    // second begins. A change of one width has to move its neighbour.
    payeeTypeSelBtn->setGeometry(isV ? QRect(10, 7, 94, 31) : QRect(40, 7, 94, 31));
    cateTypeSelBtn->setGeometry(isV ? QRect(104, 7, 92, 31) : QRect(134, 7, 92, 31));
    dateDurBtn->setGeometry(isV ? QRect(217, 10, 140, 27) : QRect(292, 10, 140, 27));
    subdateDurBtn->setGeometry(isV ? QRect(365, 10, 140, 27) : QRect(445, 10, 140, 27));
    // The caption shows only for ranges without sub-periods: in landscape it
    // takes the sub-period button's place.
    dateDurDesc->setGeometry(isV ? QRect(217, 40, 288, 27) : QRect(447, 10, 280, 27));
    expTypeSelBtn->setGeometry(isV ? QRect(526, 7, 84, 31) : QRect(736, 7, 84, 31));
    incTypeSelBtn->setGeometry(isV ? QRect(610, 7, 82, 31) : QRect(820, 7, 82, 31));
    // The hidden panel is placed as well, so that setExpenseShown can reveal it without a layout.
    for (QWidget* panel : {expDataView, incDataView})
        panel->setGeometry(isV ? QRect(0, 76, 698, 300) : QRect(60, 46, 860, 300));
    for (QWidget* list : {ExpTableView, IncTableView})
        list->setGeometry(isV ? QRect(305, 15, 380, 285) : QRect(405, 15, 380, 285));
    // Portrait gives the chart the page's lower half.
    const QRect chart = isV ? QRect(70, 430, 630, 470) : QRect(100, 394, 796, 270);
    chartLineView->setGeometry(chart);
    // QRect::bottom() is top + height - 1, hence the + 1. In portrait the base line comes to 430 +
    // 470 - 20 = 880 and the bars' upper limit to 435.
    const int base = chart.bottom() + 1 - kCaptionBand;
    const int barsTop = chart.top() + kBarTopInset;
    chartLineX->setGeometry(chart.left(), base, chart.width(), 1);
    chartLineY->setGeometry(chart.left() - 1, chart.top(), 1, base - chart.top());
    // The labels are 62 wide and start 68 to the left, so they end 6 before the chart. Each is 20
    // high and raised by 10 to centre on its level: the maximum at barsTop, zero at the base line,
    // the half midway between them.
    const int labelX = chart.left() - 68;
    lblMaxNum->setGeometry(labelX, barsTop - 10, 62, 20);
    lblMidNum->setGeometry(labelX, (barsTop + base) / 2 - 10, 62, 20);
    lblMinNum->setGeometry(labelX, base - 10, 62, 20);
    noBarsNote->setGeometry(chart.left(), (barsTop + base) / 2 - 15, chart.width(), 30);
    // Column widths and heights are taken from chartLineView, so the bars are rebuilt once it has
    // its new size.
    drawBars();
}
