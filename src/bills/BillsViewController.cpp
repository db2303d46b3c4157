/*
 * Holds one month of bill occurrences in `bills` and shows it on two stacked faces, a table and a
 * calendar. The title label's text decides which month getDataSouce reads, while m_logic keeps the
 * calendar's month, so stepMonth has to move both. The data is read first, and the table and the
 * calendar marks are refreshed from it afterwards. A tap on a calendar day puts that day's unpaid
 * bills into currentSelBillList, which the day panel then steps through. loadView must have run
 * before a refill, because refilling uses the widgets it makes.
 */
#include "bills/BillsViewController.h"

#include <QGridLayout>
#include <QLabel>
#include <QStackedLayout>

#include "bills/BillCusBtn.h"
#include "bills/BillMonth.h"
#include "bills/BillEditViewController.h"
#include "bills/BillsArt.h"
#include "bills/BillsCell.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/FigureText.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "kit/TabBarController.h"
#include "kit/TableView.h"
#include "model/BillRule.h"
#include "model/Category.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "services/MoxLogic.h"
#include "services/ZVDataBaseModifyClass.h"
#include "services/ZVNormalClass.h"
#include "store/Clock.h"
#include "widgets/MoxArt.h"
#include "widgets/MoxView.h"

namespace {

const QColor kHeaderText = Palette::headerTitle;

// The list face's empty state: a note under the two section headers, which
// stay visible above it.
QWidget* makeNoRecordView()
{
    auto* cover = new QWidget;
    // The cover lies over the whole table, so it lets the mouse through to the table and its
    // headers.
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(cover);
    // The top margin of 40 equals two section headers of 20 each, the height
    // heightForHeaderInSection returns.
    column->setContentsMargins(0, 40, 0, 0);
    QLabel* note = BillsArt::label(nullptr, QRect(), BillsArt::bold(14), Palette::secondaryText, Qt::AlignCenter);
    note->setText(QStringLiteral("No bills due this month"));
    BillsArt::fillBackground(note, BillsArt::kPaper);
    column->addWidget(note);
    return cover;
}

} // namespace

// The follower only receives its callback here. It is started in viewWillAppear, since refillMonth
// needs the table and the calendar that loadView creates.
BillsViewController::BillsViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_logic(std::make_unique<MoxLogic>())
    , m_follower(session, *this, [this] { refillMonth(); })
{
    setTitle(QStringLiteral("Bills"));
}

// Defined here, where MoxLogic is a complete type; the header only declares it, and the unique_ptr
// needs the full class to delete it.
BillsViewController::~BillsViewController() = default;

// --- Building

QWidget* BillsViewController::loadView()
{
    auto* root = new QWidget;
    auto* faces = new QStackedLayout(root);
    faces->setContentsMargins(0, 0, 0, 0);

    billTableView = new QWidget;
    auto* listGrid = new QGridLayout(billTableView);
    listGrid->setContentsMargins(0, 0, 0, 0);
    mytableview = new TableView(TableView::Style::Plain);
    BillsArt::fillBackground(mytableview->viewport(), BillsArt::kPaper);
    mytableview->setDataSource(this);
    mytableview->setDelegate(this);
    listGrid->addWidget(mytableview, 0, 0);
    noRecordView = makeNoRecordView();
    noRecordView->hide();
    // The note shares grid cell (0, 0) with the table, so it covers the table instead of taking
    // space from it. getDataSouce shows or hides it.
    listGrid->addWidget(noRecordView, 0, 0);

    auto* calendarFace = new QLabel;
    calendarFace->setScaledContents(true);
    calendarFace->setPixmap(Images::named(QStringLiteral("mox_bg_320_460.png")));
    const QSize tile = MoxView::tileSize(false);
    // Room for six rows of days, the most a month can need in a seven-day grid: 31 days that start
    // in the last column reach cell 37, and five rows hold only 35.
    calendarView = new MoxView(QRect(0, 0, 320, MoxView::headerHeight(false) + 6 * tile.height()), this, *m_logic,
                               false, m_session.zvnc, calendarFace);
    m_calendarFace = calendarFace;

    // The day panel is a child of the calendar face, so it leaves the screen with that face when
    // the list is flipped to the front.
    payView = new QWidget(calendarFace);
    payView->setGeometry(25, 70, 278, 170);
    auto* panel = new QLabel(payView);
    panel->setPixmap(Images::named(QStringLiteral("pop3_bg.png")));
    panel->setGeometry(QRect(QPoint(0, 0), panel->pixmap().deviceIndependentSize().toSize()));
    const QColor light = Palette::textOnDark, dim(150, 150, 150);
    billName = BillsArt::label(payView, QRect(0, 5, 270, 30), BillsArt::bold(16), light, Qt::AlignCenter);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    billAmount = BillsArt::figure(payView, QRect(60, 40, 180, 20), BillsArt::bold(14), dim, right);
    billCateName = BillsArt::label(payView, QRect(60, 60, 180, 20), BillsArt::bold(14), dim, right);
    billNotes = BillsArt::label(payView, QRect(60, 80, 180, 20), BillsArt::bold(14), dim, right);
    const std::pair<const char*, int> captions[] = {{"Amount:", 40}, {"Category:", 60}, {"Notes:", 80}};
    for (const auto& [caption, y] : captions)
        BillsArt::label(payView, QRect(20, y, 100, 20), BillsArt::bold(14), dim)->setText(QString::fromLatin1(caption));
    struct PanelButton
    {
        const char* image;
        QRect frame;
        void (BillsViewController::*action)();
    };
    const PanelButton buttons[] = {
        {"btn_nex_72_31.png", QRect(175, 124, 72, 31), &BillsViewController::nextBtnPressed},
        {"btn_pay_72_31.png", QRect(15, 124, 72, 31), &BillsViewController::payBtnPressed},
        {"calendar_popup_close.png", QRect(220, 5, 30, 30), &BillsViewController::closeBtnPressed},
    };
    // Each entry pairs an image and a frame with the member function its click calls, so a further
    // panel button needs only another entry.
    for (const PanelButton& b : buttons) {
        auto* button = new ImageButton(payView);
        button->setImage(QString::fromLatin1(b.image));
        button->setGeometry(b.frame);
        connect(button, &QAbstractButton::clicked, this, b.action);
    }
    payView->hide();

    faces->addWidget(billTableView);
    faces->addWidget(calendarFace);
    faces->setCurrentWidget(billTableView);

    // The indicator belongs to the root but not to the stacked layout, so it floats over whichever
    // face is in front; flip has to raise it again.
    indicatorView = new ActivityIndicatorView(root);
    indicatorView->setGeometry(141, 189, 37, 37);
    return root;
}

void BillsViewController::viewDidLoad()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));

    // The title starts with m_logic's month. From here on the label's text is the month that
    // getDataSouce reads, so it must stay in the form BillMonth can parse.
    const MoxArt::MonthTitle title = MoxArt::phoneMonthTitle(m_logic->selectedMonthNameAndYear());
    titleViewLabel = title.label;
    connect(title.previous, &QAbstractButton::clicked, this, &BillsViewController::lastMonthBtnPressed);
    connect(title.next, &QAbstractButton::clicked, this, &BillsViewController::nextMonthBtnPressed);
    navigationItem()->setTitleView(title.view);

    flipButton = new ImageButton;
    flipButton->setImage(QStringLiteral("btn_list.png"));
    flipButton->setFixedSize(34, 30);
    connect(flipButton, &QAbstractButton::clicked, this, &BillsViewController::flip);
    navigationItem()->setLeftBarButton(flipButton);
    auto* add = new ImageButton;
    add->setImage(QStringLiteral("bill_btn_add.png"));
    add->setFixedSize(34, 30);
    connect(add, &QAbstractButton::clicked, this, &BillsViewController::addBtnPressed);
    navigationItem()->setRightBarButton(add);
}

// --- Appearance

void BillsViewController::viewWillAppear(bool)
{
    payView->hide();
    // The day's bills are chosen again by a tap; those kept may have changed.
    currentSelBillList.clear();
    // -1 means that no bill is chosen, and payBtnPressed ignores it.
    indexOfBill = -1;
    indicatorView->startAnimating();
    m_follower.start();
}

void BillsViewController::viewDidAppear(bool)
{
    // The month is read only now, while the indicator started in viewWillAppear is on; it is
    // stopped once the list, the marks and the badge are set.
    refillMonth();
    if (m_session.zvdc && m_session.shell)
        m_session.shell->setScheduleBadge(QString::number(m_session.zvdc->getNeedRemindCount()));
    indicatorView->stopAnimating();
}

void BillsViewController::refillMonth()
{
    // This has to come first, because both the table's rows and the calendar's marks are taken
    // from `bills`.
    getDataSouce();
    mytableview->reloadData();
    markCalendar();
}

void BillsViewController::getDataSouce()
{
    // Before viewDidLoad has made the title label, the month comes from m_logic instead.
    bills = BillMonth::read(m_session.context,
                            titleViewLabel ? titleViewLabel->text() : m_logic->selectedMonthNameAndYear());
    if (noRecordView)
        noRecordView->setVisible(bills.unpaid.isEmpty() && bills.paid.isEmpty());
}

QString BillsViewController::unpaidHeaderAmount() const
{
    // With 300 due and 120 paid the header shows 180. With 300 of 300 paid nothing is open, and
    // the text is empty instead of a zero.
    const Money open = bills.totalExpensAmount - bills.totalExpensPaidAmount;
    return open.isPositive() && m_session.zvnc ? m_session.zvnc->formatterString(open) : QString();
}

void BillsViewController::markCalendar()
{
    calendarView->paidmarkTilesForDates(bills.unpaid, bills.paid, Clock::now());
}

// --- Months

void BillsViewController::lastMonthBtnPressed()
{
    stepMonth(-1);
}

void BillsViewController::nextMonthBtnPressed()
{
    stepMonth(1);
}

// When the calendar itself asks for another month it takes the same path as the title's arrows, so
// the title and the list move with it.
void BillsViewController::showPreviousMonth()
{
    stepMonth(-1);
}

void BillsViewController::showFollowingMonth()
{
    stepMonth(1);
}

void BillsViewController::stepMonth(int months)
{
    // A slide under way is finished by the next one: every tap moves the
    // title and the calendar together.
    titleViewLabel->setText(BillMonth::stepped(titleViewLabel->text(), months));
    // The new title must already be set, since the bills are read for the month it names. The
    // marks come last, when both `bills` and m_logic stand on the new month.
    getDataSouce();
    mytableview->reloadData();
    if (months < 0) {
        m_logic->retreatToPreviousMonth();
        calendarView->slideDown();
    } else {
        m_logic->advanceToFollowingMonth();
        calendarView->slideUp();
    }
    markCalendar();
}

void BillsViewController::showAndSelectToday()
{
    if (calendarView->isSliding())
        return;
    m_logic->moveToTodaysMonth();
    calendarView->jumpToSelectedMonth();
    calendarView->selectTodayIfVisible();
    markCalendar();
}

// --- Faces and the add button

void BillsViewController::flip()
{
    // The cast holds because loadView gives the root a QStackedLayout; a change of layout there
    // has to be followed here.
    auto* faces = static_cast<QStackedLayout*>(view()->layout());
    const bool calendarComes = faces->currentWidget() == billTableView;
    faces->setCurrentWidget(calendarComes ? m_calendarFace : billTableView);
    // Bringing a face to the front would otherwise leave the indicator beneath it.
    indicatorView->raise();
    flipButton->setImage(calendarComes ? QStringLiteral("btn_list.png") : QStringLiteral("btn_calendar2.png"));
    isMoxView = !isMoxView;
}

void BillsViewController::addBtnPressed()
{
    // The sheet goes over the tab bar controller's view when there is one, so that it is not
    // confined to this screen. The choice comes back through clickedButtonAtIndex.
    BillMonth::showAddSheet(this, tabBarController() ? tabBarController()->view() : view());
}

void BillsViewController::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    // The button's index is passed on as the kind of the new bill, so the sheet's first two
    // buttons must stay in that order. Any other index opens nothing.
    if (buttonIndex == 0 || buttonIndex == 1)
        openEditor(buttonIndex, nullptr);
}

// --- The day panel

void BillsViewController::didSelectDate(MoxDate date, bool showPanel)
{
    if (!showPanel || !date.isValid())
        return;
    indexOfBill = -1;
    // The day's bills come from the month already in memory, without another read of the store. A
    // day without unpaid bills leaves the list empty and the index at -1.
    currentSelBillList = bills.unpaidDueOn(date.date());
    if (currentSelBillList.isEmpty())
        return;
    indexOfBill = 0;
    payView->show();
    showBillInPanel();
}

void BillsViewController::showBillInPanel()
{
    // Callers must make sure that indexOfBill lies within currentSelBillList, since at() does not
    // allow an index outside the list.
    const BillRule* bill = currentSelBillList.at(indexOfBill).billRule;
    billName->setText(bill->name());
    billAmount->setText(m_session.zvnc->formatterString(Money::fromAmount(bill->amountDue())));
    billCateName->setText(bill->category() ? bill->category()->categoryName() : QString());
    billNotes->setText(bill->notes());
}

void BillsViewController::nextBtnPressed()
{
    if (currentSelBillList.isEmpty())
        return;
    // The index wraps round: with three bills it goes 0, 1, 2 and back to 0, and with a single
    // bill it stays at 0.
    indexOfBill = (indexOfBill + 1) % currentSelBillList.size();
    showBillInPanel();
}

void BillsViewController::payBtnPressed()
{
    // The range check also covers the -1 that stands for no chosen bill.
    if (indexOfBill >= 0 && indexOfBill < currentSelBillList.size())
        openOccurrence(currentSelBillList.at(indexOfBill));
}

void BillsViewController::closeBtnPressed()
{
    payView->hide();
}

// --- Opening

void BillsViewController::openOccurrence(const BillItemClass& occurrence)
{
    // No screen may come back for an occurrence, and then nothing is presented.
    if (ViewController* screen = BillMonth::occurrenceScreen(m_session, occurrence, BillMonth::Device::Phone))
        presentModal(new NavigationController(screen));
}

void BillsViewController::editBillAction(int section, int row)
{
    // The row is looked up when the button is clicked, so a position that no longer has an
    // occurrence does nothing.
    if (const BillItemClass* occurrence = occurrenceAt(section, row))
        openEditor(-1, occurrence);
}

// With an occurrence the kind is ignored, which is why editBillAction can pass -1; without one the
// kind decides what new bill the form starts with.
void BillsViewController::openEditor(int kind, const BillItemClass* occurrence)
{
    // A bill deleted since the row was drawn must not reach the editor.
    if (occurrence && (!occurrence->billRule || occurrence->billRule->isDeleted()))
        return;
    auto* editor = new BillEditViewController(m_session);
    if (occurrence)
        editor->form.setOccurrenceToEdit(occurrence->billRule, occurrence->dueDate, BillEditForm::kEdit);
    else
        editor->form.setNewBill(kind, BillEditForm::kAdd);
    presentModal(new NavigationController(editor), true);
}

// --- The list

int BillsViewController::heightForHeaderInSection(TableView*, int)
{
    return 20;
}

QWidget* BillsViewController::viewForHeaderInSection(TableView*, int section)
{
    auto* header = new QLabel;
    header->setFixedSize(320, 20);
    header->setPixmap(Images::named(QStringLiteral("chart_section_header_320_20.png")));
    const QRect frame(10, 0, 300, 20);
    BillsArt::label(header, frame, BillsArt::bold(12), kHeaderText)
        ->setText(section == 0 ? QStringLiteral("Unpaid") : QStringLiteral("Paid"));
    // The amount's frame starts 60 further right, at 70, and ends at 310 like the caption's. Only
    // the unpaid section has a figure.
    if (section == 0)
        BillsArt::figure(header, frame.adjusted(60, 0, 0, 0), BillsArt::bold(12), kHeaderText,
                         Qt::AlignRight | Qt::AlignVCenter)
            ->setText(unpaidHeaderAmount());
    return header;
}

TableViewCell* BillsViewController::cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath)
{
    // The cast relies on this table holding nothing but BillsCell rows under "BillCell".
    auto* cell = static_cast<BillsCell*>(tableView->dequeueReusableCellWithIdentifier(QStringLiteral("BillCell")));
    if (!cell) {
        cell = new BillsCell(QStringLiteral("BillCell"), BillsArt::kPaper);
        BillCusBtn* button = cell->detailButton;
        // Connected once, when the cell is made; connecting on each reuse would open several
        // editors for one click. The lambda reads the button's section and row at the time of the
        // click, so it follows the cell to its new place.
        connect(button, &QAbstractButton::clicked, this,
                [this, button] { editBillAction(button->sectionindex, button->rowindex); });
    }
    cell->showOccurrence(sectionList(indexPath.section).at(indexPath.row), *m_session.zvnc, BillsCell::phone());
    cell->setBackgroundImage(Images::named(indexPath.row % 2 ? QStringLiteral("cell_white_50.png")
                                                             : QStringLiteral("bill_cell_gray_50.png")),
                             QRect(0, 0, 320, 50));
    // These must be set on every use, as a reused cell still carries the position of its former
    // row.
    cell->detailButton->sectionindex = indexPath.section;
    cell->detailButton->rowindex = indexPath.row;
    return cell;
}

