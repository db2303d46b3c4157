/*
 * Shows where the money of a period went, on two pages that share one controller: a pie with a
 * list of slices, and a list of transactions. The period member supplies the dates; getDateSouce
 * turns them into figures and showFigures puts those on the labels and the pie, while
 * setDetailTranscationDateSouce fills detailTranArray for the second page. Both tables read these
 * members by row, so data has to be rebuilt before a table reloads. A type panel and a custom
 * range panel lie over the pages, and setPanelLayOutByStatus keeps the bar in step with them.
 * Tapping a slice pushes a CategoryExpenseViewController with the same dates and kind.
 */
#include "analysis/ExpenseViewController.h"

#include <QLabel>
#include <QLocale>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "analysis/CategoryExpenseViewController.h"
#include "kit/DatePicker.h"
#include "kit/FigureRow.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "screens/PhoneShell.h"
#include "screens/RegisterRowActions.h"
#include "screens/Session.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/ExpenseCell.h"
#include "screens/common/ScreenOpeners.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "widgets/PiChartView.h"
#include "widgets/SubCateRect.h"

namespace {

const QString kSliceCell = QStringLiteral("TrackCell");
const QString kTransactionCell = QStringLiteral("Cell");
const QColor kPanel = Palette::darkPanelRaised;
const QColor kGreyText = Palette::nameText;
// Closed, the panel ends at -250 + 169 = -81, wholly above the root view, so it is out of sight
// without being hidden. Open, it reaches down to 164.
const QRect kPanelClosed(0, -250, 214, 169);
const QRect kPanelOpen(0, -5, 214, 169);

// A slice row: swatch, name, amount and share.
class TrackerCell : public TableViewCell
{
public:
    TrackerCell()
        : TableViewCell(CellStyle::Default, kSliceCell)
    {
        setSelectionStyle(SelectionStyle::None);
        QWidget* content = contentView();
        bgImageView = new QLabel(content);
        bgImageView->setGeometry(0, 0, 320, 50);
        bgImageView->setScaledContents(true);
        colorLabel = new QLabel(content);
        colorLabel->setGeometry(13, 19, 12, 12);
        categoryLabel = AccountsArt::label(content, QRect(30, 0, 105, 50), AccountsArt::bold(14), kGreyText);
        amountLabel =
            AccountsArt::figure(content, QRect(120, 0, 110, 50), AccountsArt::bold(14), kGreyText, Qt::AlignRight);
        percentLabel = AccountsArt::label(content, QRect(240, 0, 68, 50), AccountsArt::bold(14), kGreyText, Qt::AlignRight);
        // The name box runs from 30 to 135 and the amount box from 120 to 230, an overlap of 15,
        // which is why the two are handed over together.
        FigureRow::keep(amountLabel, {categoryLabel});
    }

    QLabel* bgImageView;
    QLabel* colorLabel;
    QLabel* categoryLabel;
    QLabel* amountLabel;
    QLabel* percentLabel;
};

// The two plates make setSelected visible: the type buttons and the start and end buttons mark the
// current choice by it. An empty text suits callers that lay their own labels on the button.
ImageButton* plateButton(QWidget* parent, const QRect& frame, const QString& text)
{
    auto* button = new ImageButton(parent);
    button->setGeometry(frame);
    button->setImage(SpendingViews::plateImage(frame.size(), false));
    button->setImage(SpendingViews::plateImage(frame.size(), true), ImageButton::State::Selected);
    QLabel* caption = AccountsArt::label(button, QRect(QPoint(), frame.size()), AccountsArt::bold(14), Palette::textOnColour,
                                         Qt::AlignHCenter);
    caption->setText(text);
    return button;
}

} // namespace

ExpenseViewController::ExpenseViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Spending"));
}

QWidget* ExpenseViewController::makeChartPage()
{
    auto* page = new QWidget;
    QVBoxLayout* column = SpendingViews::stackedPage(page);
    QWidget* top = kinds.buildHeader(236);
    pieView = new PiChartView(top);
    pieView->setGeometry(80, 60, 160, 150);
    lblCateTranString = AccountsArt::label(top, QRect(0, 212, 320, 22), AccountsArt::bold(12), AccountsArt::kDimText,
                                           Qt::AlignHCenter);
    column->addWidget(top);
    categorytableview = SpendingViews::addList(column, 50);

    // Placed by hand and not by the column, so showing or hiding it in showFigures moves nothing
    // else on the page.
    QLabel* empty = AccountsArt::label(page, QRect(0, 56, 320, 600), AccountsArt::bold(15), AccountsArt::kDimText,
                                       Qt::AlignHCenter);
    // Top alignment makes the text start right at the margin set below: 212 - 56 = 156 under the
    // label's upper edge, which is level with the caption while the header sits at the top of the
    // page.
    empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The note takes the caption's place, under the empty pie's grey circle.
    empty->setContentsMargins(0, lblCateTranString->y() - empty->y(), 0, 0);
    empty->setText(QStringLiteral("No records in this period"));
    AccountsArt::fillBackground(empty, Palette::surface);
    noRecordView = empty;
    return page;
}

QWidget* ExpenseViewController::makeListPage()
{
    auto* page = new QWidget;
    QVBoxLayout* column = SpendingViews::stackedPage(page);
    auto* header = new QWidget;
    header->setFixedHeight(56);
    AccountsArt::fillBackground(header, kPanel);
    const QColor caption = Palette::captionOnDark;
    // Expense takes the left half (10 to 155) and income the right (165 to 310). Both are filled
    // whichever kind the chart page shows.
    detailExpCount = AccountsArt::label(header, QRect(10, 6, 145, 18), AccountsArt::regular(12), caption, Qt::AlignHCenter);
    detailExpAmount = AccountsArt::figure(header, QRect(10, 24, 145, 24), AccountsArt::bold(16), AccountsArt::kExpenseOnDark,
                                         Qt::AlignHCenter);
    detailIncCount = AccountsArt::label(header, QRect(165, 6, 145, 18), AccountsArt::regular(12), caption, Qt::AlignHCenter);
    detailIncAmount = AccountsArt::figure(header, QRect(165, 24, 145, 24), AccountsArt::bold(16), AccountsArt::kIncomeOnDark,
                                         Qt::AlignHCenter);
    column->addWidget(header);
    tranDetailtableview = SpendingViews::addList(column, 44);
    return page;
}

void ExpenseViewController::makeBar()
{
    titleView = new QWidget;
    titleView->setFixedSize(180, 44);
    btnLeft = new ImageButton(titleView);
    btnLeft->setImage(QStringLiteral("btn_overview_left.png"));
    btnLeft->setGeometry(0, 4, 36, 36);
    btnRight = new ImageButton(titleView);
    btnRight->setImage(QStringLiteral("btn_overview_right.png"));
    btnRight->setGeometry(144, 4, 36, 36);
    lblDateRange = AccountsArt::label(titleView, QRect(34, 0, 112, 44), AccountsArt::bold(14), Palette::textOnColour, Qt::AlignHCenter);
    lblDateRange->setWordWrap(true);
    connect(btnLeft, &QAbstractButton::clicked, this, &ExpenseViewController::lastMonthBtnPressed);
    connect(btnRight, &QAbstractButton::clicked, this, &ExpenseViewController::nextMonthBtnPressed);
    navigationItem()->setTitleView(titleView);

    dateTypeSelBtnView = new ImageButton;
    dateTypeSelBtnView->setFixedSize(50, 30);
    // A starting image; setTitleByButtonIndex replaces it with the one for the actual period at
    // the end of viewDidLoad.
    dateTypeSelBtnView->setImage(SpendingPeriod::buttonImage(SpendingPeriod::Month));
    connect(dateTypeSelBtnView, &QAbstractButton::clicked, this, &ExpenseViewController::dateTypeShowPanelAction);
    navigationItem()->setLeftBarButton(dateTypeSelBtnView);

    rightButton = new ImageButton;
    rightButton->setFixedSize(34, 30);
    rightButton->setImage(QStringLiteral("spending_btn_list.png"));
    connect(rightButton, &QAbstractButton::clicked, this, &ExpenseViewController::showTranBtnAction);
    navigationItem()->setRightBarButton(rightButton);
}

void ExpenseViewController::makeTypePanel(QWidget* root)
{
    dateSelDisablwView = new QWidget(root);
    // While shown, this shade lies over the pages and takes the taps meant for them. It has no
    // handler of its own, so a tap on it does not close the panel.
    dateSelDisablwView->setGeometry(0, 0, 320, 1000);
    dateSelDisablwView->setStyleSheet(QStringLiteral("background-color: %1;")
        .arg(Palette::css(Palette::disabledShade)));
    dateSelDisablwView->setAttribute(Qt::WA_StyledBackground);
    dateSelDisablwView->hide();
    dateTypeSelView = new QWidget(root);
    dateTypeSelView->setGeometry(kPanelClosed);
    AccountsArt::fillBackground(dateTypeSelView, Palette::darkBand);
    // Buttons are appended in type order, so index i belongs to type i + 1; the loops that set the
    // selection rely on this. The fourth button starts at 13 + 3 * 38 = 127 and ends at 161,
    // within the panel's 169.
    for (int type = SpendingPeriod::Week; type <= SpendingPeriod::Custom; ++type) {
        ImageButton* button = plateButton(dateTypeSelView, QRect(8, 13 + (type - 1) * 38, 198, 34),
                                          SpendingPeriod::buttonTitle(type));
        // type is captured by value, because the loop variable is gone by the time of a tap.
        connect(button, &QAbstractButton::clicked, this, [this, type] { dateTypeSelBtn(type); });
        typeButtons.append(button);
    }
}

void ExpenseViewController::makeCustomPanel(QWidget* root)
{
    evc_customSetDateView = new QWidget(root);
    evc_customSetDateView->setGeometry(0, 0, 320, 1000);
    AccountsArt::fillBackground(evc_customSetDateView, Palette::darkBand);
    QLabel* heading = AccountsArt::label(evc_customSetDateView, QRect(0, 10, 320, 24), AccountsArt::bold(15), Palette::textOnColour,
                                         Qt::AlignHCenter);
    heading->setText(QStringLiteral("Custom Range"));
    // Holds the addresses of the members, so that one loop can create both rows and store each
    // button and label where the rest of the class looks for them. Tag 0 is the start, 1 the end.
    const std::pair<ImageButton**, QLabel**> rows[] = {{&evc_startBtn, &evc_startLabel}, {&evc_endBtn, &evc_endLabel}};
    for (int tag = 0; tag < 2; ++tag) {
        ImageButton* button = plateButton(evc_customSetDateView, QRect(20, 44 + tag * 50, 280, 44), QString());
        QLabel* caption = AccountsArt::label(button, QRect(14, 0, 80, 44), AccountsArt::bold(14), Palette::captionOnDark);
        caption->setText(tag == 0 ? QStringLiteral("Start") : QStringLiteral("End"));
        *rows[tag].second = AccountsArt::label(button, QRect(90, 0, 176, 44), AccountsArt::bold(15), Palette::textOnColour, Qt::AlignRight);
        connect(button, &QAbstractButton::clicked, this, [this, tag] { evc_CustomDateBtnPressed(tag); });
        *rows[tag].first = button;
    }
    // The rows above end at 94 + 44 = 138 and the buttons below start at 376, so the picker's 150
    // to 366 fits between them. It stays hidden until a row is tapped and there is a date for it
    // to edit.
    evc_datePicker = new DatePicker(DatePicker::Mode::Date, evc_customSetDateView);
    evc_datePicker->setGeometry(0, 150, 320, 216);
    AccountsArt::fillBackground(evc_datePicker, Palette::surface);
    evc_datePicker->hide();
    connect(evc_datePicker, &DatePicker::valueChanged, this, &ExpenseViewController::evc_PickerValueChanged);
    const std::pair<const char*, void (ExpenseViewController::*)()> buttons[] = {
        {"Cancel", &ExpenseViewController::evc_CancleBtnPressed}, {"Done", &ExpenseViewController::evc_DoneBtnPress}};
    for (int i = 0; i < 2; ++i) {
        ImageButton* button = plateButton(evc_customSetDateView, QRect(20 + i * 150, 376, 130, 40),
                                          QLatin1String(buttons[i].first));
        connect(button, &QAbstractButton::clicked, this, buttons[i].second);
    }
    evc_customSetDateView->hide();
}

QWidget* ExpenseViewController::loadView()
{
    auto* root = new QWidget;
    m_pages = new QStackedLayout(root);
    firstView = makeChartPage();
    secondView = makeListPage();
    m_pages->addWidget(firstView);
    m_pages->addWidget(secondView);
    // The panels are children of the root, not pages of the stack, so they can lie over either
    // page.
    makeTypePanel(root);
    makeCustomPanel(root);
    return root;
}

void ExpenseViewController::viewDidLoad()
{
    makeBar();
    pieView->allocArray();
    pieView->setCanBetouch(false);
    kinds.onTap(this, [this](int tag) { dataModuleChange(tag); });
    kinds.showKind(isShowExpenseData);
    for (TableView* table : {categorytableview, tranDetailtableview}) {
        table->setDataSource(this);
        table->setDelegate(this);
    }
    // Bounding the type to 1 to 4 marks exactly one button even for a type outside that range: 0
    // would mark the first, 7 the last.
    for (int i = 0; i < typeButtons.size(); ++i)
        typeButtons[i]->setSelected(i + 1 == qBound(1, dateType(), 4));
    // Needs the bar: before makeBar has run, dateTypeSelBtnView is null and the call would return
    // without doing anything.
    setTitleByButtonIndex();
}

void ExpenseViewController::viewWillAppear(bool)
{
    pieView->setClickIndex(-1);
    // This screen does not follow the store, so counting on each appearance is what picks up
    // changes made elsewhere, such as in a drill-down.
    getDateSouce();
    // The list page's rows are read when it is in front; the flip reads them.
    if (!isChartView)
        setDetailTranscationDateSouce();
    setPanelLayOutByStatus(false);
    categorytableview->reloadData();
    tranDetailtableview->reloadData();
    SpendingViews::showShellTabBar(*this, m_session.phoneShell);
}

// --- The figures

void ExpenseViewController::getDateSouce()
{
    // Without a context the figures are empty, and showFigures then puts up the note in place of
    // the caption.
    figures = m_session.context
        ? SpendingByCategory::build(*m_session.context, startDate(), endDate(), isShowExpenseData)
        : SpendingByCategory();
    if (isViewLoaded())
        showFigures();
}

void ExpenseViewController::showFigures()
{
    const ZVNormalClass& zvnc = *m_session.zvnc;
    // The sign is turned for display, so an expenseTotal of -42.5 is formatted as 42.5. The kind
    // buttons get both totals with their signs unchanged.
    detailExpAmount->setText(zvnc.formatterString(-figures.expenseTotal));
    detailIncAmount->setText(zvnc.formatterString(figures.incomeTotal));
    detailExpCount->setText(QStringLiteral("Expense (%1)").arg(figures.expenseCount));
    detailIncCount->setText(QStringLiteral("Income (%1)").arg(figures.incomeCount));
    kinds.setAmounts(zvnc, figures.expenseTotal, figures.incomeTotal);
    const bool any = !figures.slices.isEmpty();
    lblCateTranString->setText(isShowExpenseData ? QStringLiteral("Spending by category")
                                                 : QStringLiteral("Income by category"));
    // Caption and note share one spot, so exactly one of them is switched on.
    lblCateTranString->setVisible(any);
    noRecordView->setVisible(!any);
    pieView->setCateData(SpendingViews::pieItems(figures.slices));
    pieView->update();
}

void ExpenseViewController::setDetailTranscationDateSouce()
{
    // No kind is passed: the list holds expenses and income together, which is why
    // dataModuleChange has no need to refill it.
    detailTranArray = m_session.context
        ? SpendingByCategory::periodTransactions(*m_session.context, startDate(), endDate())
        : QList<Transaction*>();
}

void ExpenseViewController::rebuildAndReload()
{
    getDateSouce();
    // With the chart in front the list is not read here; showTranBtnAction reads it at the flip.
    if (!isChartView)
        setDetailTranscationDateSouce();
    categorytableview->reloadData();
    tranDetailtableview->reloadData();
}

void ExpenseViewController::setTitleByButtonIndex()
{
    // The bar is built in viewDidLoad, after the view itself, so both have to be there.
    if (!isViewLoaded() || !dateTypeSelBtnView)
        return;
    dateTypeSelBtnView->setImage(SpendingPeriod::buttonImage(dateType()));
    lblDateRange->setText(period.caption());
    // The custom caption gets smaller type, as its box stays 112 by 44.
    lblDateRange->setFont(AccountsArt::bold(dateType() == SpendingPeriod::Custom ? 11 : 14));
}

// --- Periods

void ExpenseViewController::lastMonthBtnPressed()
{
    // The step comes first, since the caption and the counting both read the period. The arrows
    // that lead here are hidden for a custom range.
    period.step(-1);
    // The click index refers to a slice of the old period, so it is reset before new slices
    // arrive.
    pieView->setClickIndex(-1);
    setTitleByButtonIndex();
    rebuildAndReload();
}

void ExpenseViewController::nextMonthBtnPressed()
{
    period.step(1);
    pieView->setClickIndex(-1);
    setTitleByButtonIndex();
    rebuildAndReload();
}

bool ExpenseViewController::isTypePanelOpen() const
{
    // The button's selected state is the sole record of the panel being open;
    // setPanelLayOutByStatus writes it.
    return dateTypeSelBtnView && dateTypeSelBtnView->isSelected();
}

bool ExpenseViewController::isCustomPanelShown() const
{
    // isVisible() is also false while a parent is hidden, so this answers whether the panel is on
    // display, not whether it was asked for.
    return evc_customSetDateView && evc_customSetDateView->isVisible();
}

void ExpenseViewController::dateTypeShowPanelAction()
{
    setPanelLayOutByStatus(!isTypePanelOpen());
}

void ExpenseViewController::setPanelLayOutByStatus(bool open)
{
    // The flip button leaves the bar while the panel is open, so the page cannot change beneath
    // it. The same button returns on closing and so has to outlive its time off the bar.
    navigationItem()->setRightBarButton(open ? nullptr : rightButton);
    // Arrows need a closed panel and a period that can be stepped: Month shows them, Custom does
    // not. As this reads dateType(), a new period must be chosen before the call.
    const bool arrows = !open && dateType() != SpendingPeriod::Custom;
    btnLeft->setVisible(arrows);
    btnRight->setVisible(arrows);
    kinds.setEnabled(!open);
    dateSelDisablwView->setVisible(open);
    // QStackedLayout raises the page it brings forward, which would leave these two underneath
    // after a flip. The shade goes up first so that the panel ends above it.
    dateSelDisablwView->raise();
    dateTypeSelView->raise();
    dateTypeSelView->setGeometry(open ? kPanelOpen : kPanelClosed);
    dateTypeSelBtnView->setSelected(open);
}

void ExpenseViewController::restoreBar()
{
    setPanelLayOutByStatus(false);
}

void ExpenseViewController::dateTypeSelBtn(int tag)
{
    // Any tag outside Week to Year counts as custom, not just the Custom value itself.
    const bool custom = tag < SpendingPeriod::Week || tag > SpendingPeriod::Year;
    // Tapping the current type merely closes the panel. Custom is let through even when current,
    // so that its range can be edited again.
    if (tag == dateType() && !custom) {
        setPanelLayOutByStatus(false);
        return;
    }
    for (int i = 0; i < typeButtons.size(); ++i)
        typeButtons[i]->setSelected(i + 1 == (custom ? int(SpendingPeriod::Custom) : tag));
    dateTypeSelBtnView->setImage(SpendingPeriod::buttonImage(tag));
    if (custom) {
        // The period stays until Done.
        evc_customSetDateView->raise();
        evc_customSetDateView->show();
        // This raises the type panel above the custom one, but in its closed place out of sight,
        // and the shade is hidden, so neither covers it.
        setPanelLayOutByStatus(false);
        // Undoes the image set above for the tapped type: dateType() is still the old one until
        // evc_DoneBtnPress hands over the range.
        dateTypeSelBtnView->setImage(SpendingPeriod::buttonImage(dateType()));
        return;
    }
    period.choose(tag);
    setTitleByButtonIndex();
    rebuildAndReload();
    // Closing comes after choose: on going from Custom to Month the arrows must return, and they
    // are worked out from the new type.
    setPanelLayOutByStatus(false);
}

void ExpenseViewController::evc_CustomDateBtnPressed(int tag)
{
    // The selection has to be set before the picker is touched, because evc_PickerValueChanged
    // reads it to know which of the two dates to write.
    evc_startBtn->setSelected(tag == 0);
    evc_endBtn->setSelected(tag != 0);
    const QDateTime shown = tag == 0 ? evc_CustomStartDate : evc_CustomEndDate;
    // A date not picked so far is invalid, and the picker then starts from the current time.
    evc_datePicker->setDate(shown.isValid() ? shown : Clock::now());
    evc_datePicker->show();
    // Called by hand so that the date on show is stored and labelled even if the user leaves the
    // picker as it is; otherwise an accepted default would stay invalid.
    evc_PickerValueChanged(evc_datePicker->date());
}

void ExpenseViewController::evc_PickerValueChanged(const QDateTime& date)
{
    // In an English locale 5 March 2024 reads Mar-05-2024; the month name follows the user's
    // locale.
    const QString text = QLocale().toString(date, QStringLiteral("MMM-dd-yyyy"));
    if (evc_startBtn->isSelected()) {
        evc_startLabel->setText(text);
        evc_CustomStartDate = date;
    } else {
        evc_endLabel->setText(text);
        evc_CustomEndDate = date;
    }
}

void ExpenseViewController::evc_DoneBtnPress()
{
    // A non-empty answer is the reason for refusing the range. It is shown as an alert and the
    // panel stays open with both dates, ready to be corrected.
    const QString refused = period.chooseCustom(evc_CustomStartDate, evc_CustomEndDate);
    if (!refused.isEmpty()) {
        PromptPresenter::alert(refused, QString(), nullptr, QStringLiteral("OK"));
        return;
    }
    evc_customSetDateView->hide();
    // Has to follow chooseCustom, as the arrows are shown or hidden by the type now in force.
    restoreBar();
    // The last button is Custom; dateTypeSelBtn cleared the others when it opened this panel.
    typeButtons.last()->setSelected(true);
    setTitleByButtonIndex();
    rebuildAndReload();
}

void ExpenseViewController::evc_CancleBtnPressed()
{
    // The period was not touched, so nothing is counted again. The picked dates remain in their
    // members and come up when a row is next tapped.
    evc_customSetDateView->hide();
    restoreBar();
}

// --- Kind and pages

void ExpenseViewController::dataModuleChange(int tag)
{
    if (!kinds.choose(tag, isShowExpenseData))
        return;
    setTitleByButtonIndex();
    getDateSouce();
    categorytableview->reloadData();
}

void ExpenseViewController::showTranBtnAction()
{
    isChartView = !isChartView;
    // The page coming forward gets fresh rows before it is shown; for the list this is also where
    // a period changed on the chart page reaches detailTranArray.
    if (!isChartView) {
        setDetailTranscationDateSouce();
        tranDetailtableview->reloadData();
    } else {
        categorytableview->reloadData();
    }
    m_pages->setCurrentWidget(isChartView ? firstView : secondView);
    rightButton->setImage(isChartView ? QStringLiteral("spending_btn_list.png") : QStringLiteral("btn_report.png"));
}

// --- Tables

int ExpenseViewController::numberOfRowsInSection(TableView* tableView, int)
{
    // One controller serves both tables and tells them apart by pointer. These counts must match
    // the lists that cellForRowAtIndexPath indexes with at().
    return tableView == categorytableview ? int(figures.slices.size()) : int(detailTranArray.size());
}

int ExpenseViewController::heightForRowAtIndexPath(TableView* tableView, IndexPath)
{
    return tableView == categorytableview ? 50 : 44;
}

TableViewCell* ExpenseViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    const int row = indexPath.row;
    const ZVNormalClass& zvnc = *m_session.zvnc;
    if (tableView == categorytableview) {
        // The cast holds because kSliceCell is the identifier of TrackerCell alone; null means
        // there is no cell to reuse.
        auto* cell = static_cast<TrackerCell*>(tableView->dequeueReusableCellWithIdentifier(kSliceCell));
        if (!cell)
            cell = new TrackerCell;
        const SpendingSlice& slice = figures.slices.at(row);
        // A reused cell still carries another row's content, so every part that varies is set
        // again, the colour of the amount included.
        cell->percentLabel->setText(SpendingSlices::percentText(slice.cPercent));
        AccountsArt::setElidedText(cell->categoryLabel, slice.cName);
        SpendingViews::paintSwatch(cell->colorLabel, slice.cColor);
        // Turned as in showFigures: an expense slice of -30 reads as 30, an income slice keeps its
        // sign.
        cell->amountLabel->setText(zvnc.formatterString(isShowExpenseData ? -slice.cData : slice.cData));
        AccountsArt::setTextColor(cell->amountLabel, isShowExpenseData ? AccountsArt::kExpense : AccountsArt::kIncome);
        cell->bgImageView->setPixmap(
            Images::named(row % 2 ? QStringLiteral("spending_cell_white_50.png") : QStringLiteral("cell_gray_50.png")));
        return cell;
    }
    return SpendingViews::transactionCell(tableView, kTransactionCell, detailTranArray.at(row), row, zvnc);
}

void ExpenseViewController::didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath);
    if (tableView == tranDetailtableview) {
        m_session.openers->openTransactionEditor(*this, detailTranArray.value(indexPath.row),
                                                 ScreenOpeners::Device::Phone);
        return;
    }
    const SpendingSlice& slice = figures.slices.at(indexPath.row);
    // A negative index means the slice has no entry in categoryArrayList, so there is no category
    // to open.
    if (slice.indexOfMemArr < 0 || !navigationController())
        return;
    auto* drill = new CategoryExpenseViewController(m_session);
    // All four fields are set before the push, because the drill-down reads them as it loads and
    // counts. The dates are copies, so a later change of period here does not reach it.
    drill->isShowExpenseData = isShowExpenseData;
    drill->startDate = startDate();
    drill->endDate = endDate();
    drill->c = figures.categoryArrayList.at(slice.indexOfMemArr).c;
    navigationController()->push(drill);
}

bool ExpenseViewController::canEditRowAtIndexPath(TableView* tableView, IndexPath)
{
    // Slices are sums over many transactions, so deleting is offered on the list page alone.
    return tableView == tranDetailtableview;
}

void ExpenseViewController::commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath)
{
    if (tableView != tranDetailtableview || style != TableViewCellEditingStyle::Delete)
        return;
    Transaction* t = detailTranArray.value(indexPath.row);
    if (!t || !m_session.context)
        return;
    RegisterRowActions::remove(m_session, t);
    // With no follower here, the recount is done by hand. detailTranArray still holds the removed
    // t, so it is read anew before the tables reload.
    getDateSouce();
    setDetailTranscationDateSouce();
    categorytableview->reloadData();
    tranDetailtableview->reloadData();
}
