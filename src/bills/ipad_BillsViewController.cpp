/*
 * Shows one month of bills on the tablet as a calendar, a list of unpaid and paid rows, and a
 * totals panel. The three share the bills member, which getDataSouce() fills for the month named
 * in the title label; the table and the calendar marks must be refreshed after it. Stepping a
 * month changes the title first and reads afterwards, while a store change rereads the month on
 * display. Taps on a day or a row lead to a popover or to a sheet on the tablet root. The shell's
 * presenter keeps track of which popover is open.
 */
#include "bills/ipad_BillsViewController.h"

#include <QLabel>
#include <QTimer>

#include "bills/BillCusBtn.h"
#include "bills/BillMonth.h"
#include "bills/BillEditForm.h"
#include "bills/BillListFollower.h"
#include "bills/BillTotalsPanel.h"
#include "bills/BillsArt.h"
#include "bills/BillsCell.h"
#include "bills/ipad_BillEditViewController.h"
#include "bills/ipad_DateSelBillsViewController.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/FigureText.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/TableView.h"
#include "model/BillRule.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"
#include "services/MoxLogic.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "widgets/MoxView.h"

namespace {

const QSize kSheetSize(502, 564);
const QColor kCaption = Palette::secondaryText;
const QColor kFigure = Palette::tableHeaderText;

} // namespace

ipad_BillsViewController::ipad_BillsViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Bills"), parent)
    , m_logic(std::make_unique<MoxLogic>())
{
    m_logic->isIpadShow = true;
    // The root screen refreshes the module after a change to these while it
    // is on display, and once when it is picked again otherwise.
    setShownEntities(BillListFollower::shownEntities());
}

// Defined here, where MoxLogic is a complete type, as deleting it through m_logic requires.
ipad_BillsViewController::~ipad_BillsViewController() = default;

// --- Building

QWidget* ipad_BillsViewController::loadView()
{
    auto* root = new QWidget;
    // No style sheet here: one would restyle every widget of the module.
    BillsArt::fillBackground(root, BillsArt::kPaper);

    m_headStrip = new QWidget(root);
    auto* plate = new QLabel(m_headStrip);
    plate->setScaledContents(true);
    plate->setPixmap(Images::named(QStringLiteral("title_bg.png")));
    plate->setGeometry(111, 3, 380, 36);
    titleViewLabel = BillsArt::label(m_headStrip, QRect(151, 0, 300, 42), BillsArt::bold(18), Palette::textOnColour,
                                     Qt::AlignCenter);
    // The label's text is also the module's month: getDataSouce() reads the month from it and
    // stepMonth() counts from it. It must therefore keep the form BillMonth works with. It starts
    // from m_logic, so title and calendar begin on the same month.
    titleViewLabel->setText(m_logic->selectedMonthNameAndYear());
    leftBtn = new ImageButton(m_headStrip);
    rightBtn = new ImageButton(m_headStrip);
    leftBtn->setImage(QStringLiteral("bill_nav_date_left_20_20.png"));
    rightBtn->setImage(QStringLiteral("bill_nav_date_right_20_20.png"));
    leftBtn->setGeometry(111, 1, 40, 40);
    rightBtn->setGeometry(451, 1, 40, 40);
    connect(leftBtn, &QAbstractButton::clicked, this, &ipad_BillsViewController::lastMonthBtnPressed);
    connect(rightBtn, &QAbstractButton::clicked, this, &ipad_BillsViewController::nextMonthBtnPressed);

    addNewBillBtn = new ImageButton(m_headStrip);
    addNewBillBtn->setImage(QStringLiteral("ipad_bills_btn_add.png"));
    addNewBillBtn->setGeometry(560, 6, 34, 30);
    connect(addNewBillBtn, &QAbstractButton::clicked, this, &ipad_BillsViewController::addBtnPressed);

    iPad_kaiView = new MoxView(QRect(31, 72, 602, 456), this, *m_logic, true, m_session.zvnc, root);

    myTableview = new TableView(TableView::Style::Plain, root);
    BillsArt::fillBackground(myTableview->viewport(), BillsArt::kPaper);
    myTableview->setDataSource(this);
    myTableview->setDelegate(this);

    buildTotalsPanel(root);

    auto* note = BillsArt::label(root, QRect(), BillsArt::bold(15), kCaption, Qt::AlignCenter);
    note->setText(QStringLiteral("No bills this month"));
    noRecordView = note;
    // Hidden until a read or a layout pass finds the month empty.
    noRecordView->hide();

    indicatorView = new ActivityIndicatorView(root);
    indicatorView->setGeometry(493, 355, 37, 37);
    return root;
}

void ipad_BillsViewController::buildTotalsPanel(QWidget* parent)
{
    accountView = new QWidget(parent);
    accountInnerView = new QWidget(accountView);
    accountPanelView = new QLabel(accountInnerView);
    accountPanelView->setScaledContents(true);
    // The x position also picks the alignment: x 30 is the line captions' column and aligns left,
    // the rest align right. Being 140 wide, the three figure columns end at 301, 455 and 600,
    // under their captions' ends.
    auto label = [this](int x, int y, const QColor& color, const QString& text = QString()) {
        QLabel* l = BillsArt::label(accountInnerView, QRect(x, y, 140, 22), BillsArt::bold(13), color,
                                    x == 30 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        l->setText(text);
        return l;
    };
    const int y9 = BillTotalsPanel::kCaptionY;
    totalAmountString = label(161, y9, kCaption, QStringLiteral("Total"));
    totalPaymentString = label(315, y9, kCaption, QStringLiteral("Paid"));
    totalDueString = label(460, y9, kCaption, QStringLiteral("Due"));
    const int ey = BillTotalsPanel::kExpenseY;
    expenseBillString = label(30, ey, kFigure, QStringLiteral("Bills"));
    // Captions and figures of one line share the same y from BillTotalsPanel, so the text stays in
    // step with the panel's background.
    totalExpense = FigureText::keepWhole(label(161, ey, Palette::billExpense));
    totalExpensePayment = FigureText::keepWhole(label(315, ey, kFigure));
    totalExpenseDue = FigureText::keepWhole(label(460, ey, kFigure));
    const int iy = BillTotalsPanel::kIncomeY;
    incomeBillString = label(30, iy, kFigure, QStringLiteral("Income"));
    totalIncome = FigureText::keepWhole(label(161, iy, Palette::income));
    totalIncomePayment = FigureText::keepWhole(label(315, iy, kFigure));
    totalIncomeDue = FigureText::keepWhole(label(460, iy, kFigure));
}

// --- Layout

void ipad_BillsViewController::reSetViewFrameByOrientation(Orientation orientation, bool isCurrentView,
                                                           double withDuration)
{
    // The base class lays itself out first; the frames below are this module's own.
    TabletModuleViewController::reSetViewFrameByOrientation(orientation, isCurrentView, withDuration);
    isV = isPortrait(orientation);
    // Portrait moves the calendar and its head strip right by the same 28, from x 31 to 59 and
    // from 34 to 62, so the two stay lined up.
    const int shift = isV ? 28 : 0;
    iPad_kaiView->move(31 + shift, 72);
    m_headStrip->setGeometry(34 + shift, 30, 602, 42);
    indicatorView->setGeometry(isV ? QRect(365, 483, 37, 37) : QRect(493, 355, 37, 37));
    noRecordView->setGeometry(isV ? QRect(260, 560, 248, 109) : QRect(650, 189, 320, 109));
    myTableview->setGeometry(650, 30, 319, 556);
    // The list and the totals are for landscape only. They keep their frames and contents while
    // hidden, so turning the tablet back needs no new read.
    myTableview->setVisible(!isV);
    accountView->setGeometry(0, 580, 704, 124);
    accountView->setVisible(!isV);
    accountInnerView->setGeometry(17, 4, 630, 114);
    // A month without bills says so in both layouts; in portrait under the calendar.
    noRecordView->setVisible(bills.unpaid.isEmpty() && bills.paid.isEmpty());
    // A module that is not the current view stops here, so laying it out does not close what is
    // open over another one.
    if (!isCurrentView || !m_session.shell)
        return;
    m_session.shell->presenter().closeUpTo(ShellPresenter::ThirdLevel);
}

// --- Data

void ipad_BillsViewController::reloadFromStore()
{
    // The calls below use widgets that loadView() creates, so the view is asked for first; its
    // result is not needed.
    view();
    getDataSouce();
    myTableview->reloadData();
    // The marks are made from the lists getDataSouce() has just read, so this has to come after
    // it.
    iPad_kaiView->paidmarkTilesForDates(bills.unpaid, bills.paid, Clock::now());
}

// Replaces the month's bills and updates the note and the totals, but not the table or the
// calendar marks. A caller must refresh those itself, or the rows would no longer match the data.
void ipad_BillsViewController::getDataSouce()
{
    bills = BillMonth::read(m_session.context, titleViewLabel->text());
    noRecordView->setVisible(bills.unpaid.isEmpty() && bills.paid.isEmpty());
    showTotals();
}

void ipad_BillsViewController::showTotals()
{
    // The two totals decide which lines the panel has, and with that its background and height.
    const BillTotalsPanel panel = BillTotalsPanel::forTotals(bills.totalExpensAmount, bills.totalIncomeAmount);
    accountPanelView->setPixmap(Images::named(panel.background));
    accountPanelView->setGeometry(0, 0, 630, panel.height);
    // The panel is a sibling of the labels and would cover them if it were not at the bottom.
    accountPanelView->lower();
    for (QLabel* l : {expenseBillString, totalExpense, totalExpensePayment, totalExpenseDue})
        l->setVisible(panel.showsExpenses);
    for (QLabel* l : {incomeBillString, totalIncome, totalIncomePayment, totalIncomeDue})
        l->setVisible(panel.showsIncomes);
    const ZVNormalClass& zvnc = *m_session.zvnc;
    totalExpense->setText(zvnc.formatterString(bills.totalExpensAmount));
    totalExpensePayment->setText(zvnc.formatterString(bills.totalExpensPaidAmount));
    // Due is worked out here as total less paid: 300 in bills with 120 paid leaves 180.
    totalExpenseDue->setText(zvnc.formatterString(bills.totalExpensAmount - bills.totalExpensPaidAmount));
    totalIncome->setText(zvnc.formatterString(bills.totalIncomeAmount));
    totalIncomePayment->setText(zvnc.formatterString(bills.totalIncomePaidAmount));
    totalIncomeDue->setText(zvnc.formatterString(bills.totalIncomeAmount - bills.totalIncomePaidAmount));
}

// --- Months

void ipad_BillsViewController::lastMonthBtnPressed()
{
    stepMonth(-1);
}

void ipad_BillsViewController::nextMonthBtnPressed()
{
    stepMonth(1);
}

void ipad_BillsViewController::showPreviousMonth()
{
    stepMonth(-1);
}

void ipad_BillsViewController::showFollowingMonth()
{
    stepMonth(1);
}

// Changes the title at once and leaves the reading to the next turn of the event loop. The queued
// step reads whatever month the title names when it runs, so if two presses come before it, both
// runs read the later month while the calendar still moves once for each. With this object as the
// timer's context, a queued step is dropped if the module is destroyed.
void ipad_BillsViewController::stepMonth(int months)
{
    titleViewLabel->setText(BillMonth::stepped(titleViewLabel->text(), months));
    indicatorView->startAnimating();
    // The indicator is drawn before the month is read.
    QTimer::singleShot(0, this, [this, months] {
        getDataSouce();
        myTableview->reloadData();
        // The logic changes month before the view slides, so the slide brings in the new month.
        if (months < 0) {
            m_logic->retreatToPreviousMonth();
            iPad_kaiView->slideDown();
        } else {
            m_logic->advanceToFollowingMonth();
            iPad_kaiView->slideUp();
        }
        // Marked last, once the calendar has moved to the month whose bills were read.
        iPad_kaiView->paidmarkTilesForDates(bills.unpaid, bills.paid, Clock::now());
        indicatorView->stopAnimating();
    });
}

// --- The day popover and the sheets

void ipad_BillsViewController::didSelectDate(MoxDate date, bool showPanel, const QRect& withFrame)
{
    if (!date.isValid())
        return;
    const QDate day = date.date();
    // The title follows the chosen day even when no popover is wanted.
    titleViewLabel->setText(BillMonth::title(day));
    if (!showPanel)
        return;
    // Taken from the month already read, and from its unpaid bills alone: a day whose bills are
    // all paid opens nothing.
    const QList<BillItemClass> dayBills = bills.unpaidDueOn(day);
    if (dayBills.isEmpty())
        return;
    ShellActions& shell = *m_session.shell;
    // Whatever is open on the first level is closed before the new popover takes its place there.
    shell.presenter().close(ShellPresenter::FirstLevel);
    shell.presenter().markKindShown(kDayPopover);
    auto* list = new ipad_DateSelBillsViewController(*this, day, dayBills);
    auto* navigation = new NavigationController(list);
    navigation->setNavigationBarHidden(true);
    auto* popover = new Popover(navigation, this);
    popover->setPopoverContentSize(kDayPopoverSize);
    popover->setDelegate(this);
    shell.presenter().hold(ShellPresenter::FirstLevel, popover);
    // The tile's frame is in the calendar's coordinates, but the popover is placed in the view's.
    // With the calendar at (31, 72), a tile at (86, 76) becomes (117, 148); the size is unchanged.
    const QRect tile(iPad_kaiView->mapTo(view(), withFrame.topLeft()), withFrame.size());
    popover->presentPopoverFromRect(tile, view(), Popover::ArrowDirectionUp);
}

void ipad_BillsViewController::dayBillChosen(const BillItemClass& occurrence)
{
    // The occurrence may belong to the popover's list, so it is used before the popover is closed.
    PayBillWithBills(occurrence);
    m_session.shell->presenter().close(ShellPresenter::FirstLevel);
}

// The popover has already gone by now, so only the presenter's record is brought up to date.
void ipad_BillsViewController::popoverControllerDidDismissPopover(Popover*)
{
    m_session.shell->presenter().markClosed();
}

void ipad_BillsViewController::PayBillWithBills(const BillItemClass& occurrence)
{
    m_session.shell->presenter().markClosed();
    if (!m_session.tabletRoot)
        return;
    // The occurrence decides between the pay screen and the payment history; with no screen for
    // it, no sheet opens.
    if (ViewController* screen = BillMonth::occurrenceScreen(m_session, occurrence, BillMonth::Device::Tablet))
        presentSheet(screen);
}

void ipad_BillsViewController::showBillEditViewBill(const BillItemClass& occurrence)
{
    // The row may be older than the rule's deletion, so this is checked before an editor is made.
    if (!occurrence.billRule || occurrence.billRule->isDeleted() || !m_session.tabletRoot)
        return;
    auto* editor = new ipad_BillEditViewController(m_session);
    // The due date goes along with the rule so that the form knows which occurrence was tapped.
    editor->form.setOccurrenceToEdit(occurrence.billRule, occurrence.dueDate, BillEditForm::kIpadEdit);
    presentSheet(editor);
}

void ipad_BillsViewController::addBtnPressed()
{
    // This only offers the choice; the editor is opened from clickedButtonAtIndex().
    BillMonth::showAddSheet(this, view());
}

void ipad_BillsViewController::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    // The button's index doubles as the kind of bill passed to setNewBill(), so the sheet's
    // buttons must keep the order of BillEditForm's values. Any other index, such as a cancel,
    // opens nothing.
    if ((buttonIndex != BillEditForm::Bill && buttonIndex != BillEditForm::IncomeReminder) || !m_session.tabletRoot)
        return;
    auto* editor = new ipad_BillEditViewController(m_session);
    editor->form.setNewBill(buttonIndex, BillEditForm::kIpadAdd);
    presentSheet(editor);
}

// Callers check m_session.tabletRoot first, as it is used here without a test. The screen gets a
// navigation controller of its own, so it has a bar and can push further screens inside the sheet.
void ipad_BillsViewController::presentSheet(ViewController* screen)
{
    auto* sheet = new NavigationController(screen);
    TabletArt::styleTabletBar(sheet);
    m_session.tabletRoot->presentSheet(sheet, kSheetSize);
}

// --- The list

int ipad_BillsViewController::heightForHeaderInSection(TableView*, int)
{
    return 22;
}

// Section 0 is the unpaid bills and any other the paid ones; sectionList() has to use the same
// order.
QWidget* ipad_BillsViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new QWidget;
    header->setFixedSize(319, 22);
    auto* tag = new QLabel(header);
    tag->setGeometry(0, 0, 96, 22);
    tag->setPixmap(Images::named(section == 0 ? QStringLiteral("ipad_tag_red_96_22.png")
                                              : QStringLiteral("ipad_tag_green_96_22.png")));
    BillsArt::label(tag, QRect(10, 0, 300, 18), BillsArt::bold(12), Palette::textOnColour)
        ->setText(section == 0 ? QStringLiteral("Unpaid") : QStringLiteral("Paid"));
    return header;
}

void ipad_BillsViewController::fillRow(BillsCell* cell, const BillItemClass& occurrence) const
{
    cell->showOccurrence(occurrence, *m_session.zvnc, BillsCell::tablet());
}

TableViewCell* ipad_BillsViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    auto* cell = static_cast<BillsCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("Cell")));
    if (!cell) {
        cell = new BillsCell(QStringLiteral("Cell"), BillsArt::kPaper);
        cell->detailButton->setImage(QStringLiteral("bill_detail_button.png"));
        BillCusBtn* button = cell->detailButton;
        // Connected once, when the cell is made. The handler reads the section and row from the
        // button at the time of the click, so a reused cell opens the bill it shows now, and a
        // position that no longer has a bill is ignored.
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (const BillItemClass* occurrence = occurrenceAt(button->sectionindex, button->rowindex))
                showBillEditViewBill(*occurrence);
        });
    }
    fillRow(cell, sectionList(indexPath.section).at(indexPath.row));
    // Has to be set on each fill, reused cells included, because the click handler finds its bill
    // by these two numbers.
    cell->detailButton->sectionindex = indexPath.section;
    cell->detailButton->rowindex = indexPath.row;
    cell->setBackgroundImage(Images::named(indexPath.row % 2 ? QStringLiteral("cell_white_50.png")
                                                             : QStringLiteral("bill_cell_gray_50.png")),
                             QRect(0, 0, 319, 50));
    return cell;
}

