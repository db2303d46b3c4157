#include "analysis/ipad_CategoryViewController.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

#include "kit/Popover.h"
#include "model/Setting.h"
#include "screens/Session.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"
#include "widgets/PiChartView.h"
#include "widgets/PiChartViewItem.h"
#include "widgets/TranDataRect.h"

namespace {

constexpr int kCategoryPopover = 3;
constexpr int kBarPopover = 4;
const QColor kBackground(44, 46, 50);
const QColor kExpenseText(232, 92, 92);
const QColor kIncomeText(66, 194, 135);

QPushButton* switchButton(QWidget* parent, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: rgb(70, 72, 78); color: rgb(200, 200, 200); border: 1px solid rgb(30, 30, 30);"
        " font: bold 13px; }"
        "QPushButton:checked { background: rgb(72, 160, 220); color: white; }"));
    return button;
}

QPushButton* menuButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: rgb(70, 72, 78); color: white; border-radius: 4px;"
                                         " font: bold 13px; text-align: left; padding-left: 10px; }"));
    return button;
}

QLabel* label(QWidget* parent, const QRect& frame, const QColor& color, Qt::Alignment align, int size = 12)
{
    auto* l = new QLabel(parent);
    l->setGeometry(frame);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: %1; font: bold %2px; background: transparent;").arg(color.name()).arg(size));
    return l;
}

QColor qColor(const RgbColor& c)
{
    return QColor(c.red, c.green, c.blue);
}

} // namespace

ipad_CategoryViewController::ipad_CategoryViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Spending"), parent)
{
}

QWidget* ipad_CategoryViewController::loadView()
{
    auto* root = new QWidget;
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

    dateDurBtn = menuButton(root);
    dateRangeSelView = new QMenu(dateDurBtn);
    for (const QString& name : TabletSpendingRange::names())
        if (name != QLatin1String("Custom"))
            dateRangeSelView->addAction(name, this, [this, name] { dataRangeBtnAction(name); });
    dateDurBtn->setMenu(dateRangeSelView);
    subdateDurBtn = menuButton(root);
    subdateRangeSelView = new QMenu(subdateDurBtn);
    subdateDurBtn->setMenu(subdateRangeSelView);
    dateDurDesc = label(root, {}, QColor(200, 200, 200), Qt::AlignLeft, 12);

    for (bool expenses : {true, false}) {
        auto* panel = new QWidget(root);
        auto* pie = new PiChartView(panel);
        pie->setGeometry(20, 15, 270, 270);
        pie->allocArray();
        pie->setCanBetouch(false);
        auto* list = new QWidget(panel);
        (expenses ? expDataView : incDataView) = panel;
        (expenses ? piExpchartView : piIncchartView) = pie;
        (expenses ? ExpTableView : IncTableView) = list;
    }

    chartLineView = new QWidget(root);
    lblMaxNum = label(root, {}, QColor(160, 160, 160), Qt::AlignRight, 11);
    lblMidNum = label(root, {}, QColor(160, 160, 160), Qt::AlignRight, 11);
    initMemoryDefine();
    setCategoryMode(true);
    setExpenseShown(true);
    placeControls();
    return root;
}

void ipad_CategoryViewController::initMemoryDefine()
{
    const Setting* settings = m_session.settings;
    dateRangeString = TabletSpendingRange::restoredName(settings ? settings->cateDRstring() : QString());
    if (dateRangeString == QLatin1String("Custom") && settings) {
        startDate = settings->cateDRstartDate();
        endDate = settings->cateDRendDate();
    } else {
        startDate = TabletSpendingRange::startOf(dateRangeString);
        endDate = TabletSpendingRange::endOf(dateRangeString, startDate);
    }
    rebuildSubPeriodMenu();
}

void ipad_CategoryViewController::rebuildSubPeriodMenu()
{
    subDateRangeArray = TabletSpendingRange::subPeriods(dateRangeString);
    m_subPeriod = 0;
    if (!subdateRangeSelView)
        return;
    subdateRangeSelView->clear();
    for (int i = 0; i < subDateRangeArray.size(); ++i)
        subdateRangeSelView->addAction(subDateRangeArray[i].titleString, this, [this, i] { subdataRangeBtnAction(i); });
    subdateDurBtn->setVisible(!subDateRangeArray.isEmpty());
    subdateDurBtn->setText(subDateRangeArray.isEmpty() ? QString() : subDateRangeArray.first().titleString);
}

void ipad_CategoryViewController::dataRangeBtnAction(const QString& name)
{
    dateRangeString = name;
    rebuildSubPeriodMenu();
    if (name == QLatin1String("Custom"))
        return;
    if (!subDateRangeArray.isEmpty()) {
        startDate = subDateRangeArray.first().startDate;
        endDate = subDateRangeArray.first().endDate;
    } else {
        startDate = TabletSpendingRange::startOf(name);
        endDate = TabletSpendingRange::endOf(name, startDate);
    }
    storeRange();
    reloadFromStore();
}

void ipad_CategoryViewController::subdataRangeBtnAction(int index)
{
    if (index < 0 || index >= subDateRangeArray.size())
        return;
    m_subPeriod = index;
    subdateDurBtn->setText(subDateRangeArray[index].titleString);
    startDate = subDateRangeArray[index].startDate;
    endDate = subDateRangeArray[index].endDate;
    reloadFromStore();
}

void ipad_CategoryViewController::storeRange()
{
    Setting* settings = m_session.settings;
    if (!settings || !m_session.context)
        return;
    settings->setCateDRstring(dateRangeString);
    settings->setCateDRstartDate(startDate);
    settings->setCateDRendDate(endDate);
    StoreError error;
    if (!m_session.context->save(&error))
        qWarning("%s", qPrintable(unresolvedErrorText(error)));
}

void ipad_CategoryViewController::setCategoryMode(bool byCategory)
{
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
    expDataView->setVisible(expenses);
    incDataView->setVisible(!expenses);
}

void ipad_CategoryViewController::reloadFromStore()
{
    if (!view() || !m_session.context)
        return;
    dateDurBtn->setText(dateRangeString);
    dateDurDesc->setText(TabletSpendingRange::caption(dateRangeString, startDate, endDate));
    totals = TabletSpendingTotals::build(*m_session.context, startDate, endDate);
    bars = BarChartColumns::build(*m_session.context, dateRangeString, startDate);
    setAllCategoryPiViewData();
    drawPanels();
    drawBars();
}

void ipad_CategoryViewController::setAllCategoryPiViewData()
{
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
            item.cPercent = s.cPercent;
            items.append(item);
        }
        (expenses ? piExpchartView : piIncchartView)->setCateData(items);
        fillList(expenses ? ExpTableView : IncTableView, slices, expenses);
    }
}

void ipad_CategoryViewController::fillList(QWidget* list, const QList<SpendingSlice>& slices, bool expenses)
{
    qDeleteAll(list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const QColor light(220, 220, 220);
    const QColor amountColor = expenses ? kExpenseText : kIncomeText;
    const ZVNormalClass* zvnc = m_session.zvnc;
    auto money = [zvnc](Money amount) { return zvnc ? zvnc->formatterString(amount) : QString::number(amount.toAmount(), 'f', 2); };
    int y = 0;
    for (const SpendingSlice& s : slices) {
        auto* swatch = new QLabel(list);
        swatch->setGeometry(12, y + 7, 13, 13);
        swatch->setStyleSheet(QStringLiteral("background: %1;").arg(qColor(s.cColor).name()));
        label(list, {40, y, 140, 25}, light, Qt::AlignLeft)->setText(s.cName);
        label(list, {180, y, 90, 25}, light, Qt::AlignRight)->setText(SpendingSlices::percentText(s.cPercent));
        label(list, {270, y, 100, 25}, amountColor, Qt::AlignRight)->setText(money(expenses ? Money() - s.cData : s.cData));
        y += 25;
    }
    if (slices.isEmpty())
        return;
    auto* line = new QWidget(list);
    line->setGeometry(0, y + 5, 380, 2);
    line->setStyleSheet(QStringLiteral("background: rgb(65, 65, 65);"));
    label(list, {40, y + 8, 90, 32}, Qt::white, Qt::AlignLeft, 14)->setText(QStringLiteral("Total:"));
    label(list, {230, y + 8, 140, 32}, amountColor, Qt::AlignRight, 14)
        ->setText(money(expenses ? Money() - totalExpAmount : totalIncAmount));
    for (QWidget* w : list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->show();
}

void ipad_CategoryViewController::drawBars()
{
    qDeleteAll(chartLineView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const double max = bars.maxOfBarAmount.toAmount();
    lblMaxNum->setVisible(max > 0);
    lblMidNum->setVisible(max > 0);
    lblMaxNum->setText(QString::asprintf("%.1f", max));
    lblMidNum->setText(QString::asprintf("%.1f", max / 2));
    const int n = int(bars.columns.size());
    if (n == 0)
        return;
    const int w = (isV ? 640 : 796) / n;
    for (int i = 0; i < n; ++i) {
        const BarChartData& column = bars.columns[i];
        auto* rect = new TranDataRect(QRect(w * (n - 1 - i), 0, w, chartLineView->height()), chartLineView);
        rect->dateStringLabel->setText(column.titleString);
        rect->setViewByMaxValue(max, column.totalIncAmount.toAmount(), column.totalExpAmount.toAmount(), false);
        rect->show();
    }
}

void ipad_CategoryViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                              double withDuration)
{
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    const int code = popoverCode();
    if (Popover* open = openFirstLevelPopover(); open && (code == kCategoryPopover || code == kBarPopover))
        open->dismissPopoverAnimated(true);
    isV = orientation == Orientation::Portrait;
    placeControls();
}

void ipad_CategoryViewController::placeControls()
{
    payeeTypeSelBtn->setGeometry(isV ? QRect(10, 7, 94, 31) : QRect(40, 7, 94, 31));
    cateTypeSelBtn->setGeometry(isV ? QRect(104, 7, 92, 31) : QRect(134, 7, 92, 31));
    dateDurBtn->setGeometry(isV ? QRect(217, 10, 140, 27) : QRect(292, 10, 140, 27));
    subdateDurBtn->setGeometry(isV ? QRect(365, 10, 140, 27) : QRect(445, 10, 140, 27));
    dateDurDesc->setGeometry(isV ? QRect(242, 40, 220, 27) : QRect(600, 10, 220, 27));
    expTypeSelBtn->setGeometry(isV ? QRect(526, 7, 84, 31) : QRect(736, 7, 84, 31));
    incTypeSelBtn->setGeometry(isV ? QRect(610, 7, 82, 31) : QRect(820, 7, 82, 31));
    for (QWidget* panel : {expDataView, incDataView})
        panel->setGeometry(isV ? QRect(0, 76, 698, 300) : QRect(60, 46, 860, 300));
    for (QWidget* list : {ExpTableView, IncTableView})
        list->setGeometry(isV ? QRect(305, 15, 380, 285) : QRect(405, 15, 380, 285));
    chartLineView->setGeometry(isV ? QRect(70, 470, 620, 270) : QRect(100, 394, 796, 270));
    lblMaxNum->setGeometry(isV ? QRect(0, 466, 65, 20) : QRect(12, 390, 85, 20));
    lblMidNum->setGeometry(isV ? QRect(0, 596, 65, 20) : QRect(12, 520, 85, 20));
    drawBars();
}
