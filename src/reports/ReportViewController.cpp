/*
 * Runs the phone's report screen: a two-way switch over two pages lying side by side, one with a
 * button for each report kind, the other with tiles of the saved reports. A kind button pushes
 * that kind's filter screen, and a tile pushes the PDF preview of its stored row. Before each
 * appearance the rows of the four report tables are gathered into repPreiewList, sorted newest
 * first and laid out as new tiles. The tiles are given addresses of elements in that list, so the
 * list and the tiles have to be renewed together.
 */
#include "reports/ReportViewController.h"

#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>

#include <algorithm>
#include <memory>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationPush.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "model/BillReports.h"
#include "model/BudgetReports.h"
#include "model/CashFlowReports.h"
#include "model/TransactionReports.h"
#include "reports/PDFPreviewController.h"
#include "reports/RepBillFilterViewController.h"
#include "reports/RepBudgetFilterViewController.h"
#include "reports/RepCashflowFilterViewController.h"
#include "reports/RepDetailRect.h"
#include "reports/RepTransactionFilterViewController.h"
#include "reports/ReportPageDots.h"
#include "reports/ReportScreensArt.h"
#include "screens/PhoneArt.h"
#include "screens/Session.h"
#include "store/Context.h"
#include "screens/common/PickerArt.h"

namespace {

// The switch buttons end at 10 + 32 = 42, which leaves a gap of 10 above the pages.
constexpr int kPageTop = 52;
constexpr int kPageWidth = 320;
constexpr int kPageHeight = 452;
// Fits two tile columns: 10 + 120 for the first, the second from 145 to 265, and a margin of 10.
constexpr int kTileAreaWidth = 275;

// A switch button: its background images and a title in grey 150, or 220
// while selected.
ImageButton* switchButton(QWidget* parent, const QRect& frame, const QString& image, const QString& title)
{
    auto* button = new ImageButton(parent);
    button->setGeometry(frame);
    button->setImage(image);
    // The selected image is found by name: "btn_report_model.png" gives
    // "btn_report_model_sel.png", so both images have to exist under that pattern.
    button->setImage(QString(image).replace(QStringLiteral(".png"), QStringLiteral("_sel.png")),
                     ImageButton::State::Selected);
    auto* label = new QLabel(title, button);
    label->setGeometry(button->rect());
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    // The label covers the whole button and would otherwise take the clicks meant for it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // showSelected finds the label by this name; with another name the title would keep its old
    // colour.
    label->setObjectName(QStringLiteral("title"));
    return button;
}

// Sets the button's state, which picks its image, and recolours the title, a separate child label
// that does not follow that state by itself. Use this instead of a bare setSelected on the switch
// buttons.
void showSelected(ImageButton* button, bool selected)
{
    button->setSelected(selected);
    if (auto* label = button->findChild<QLabel*>(QStringLiteral("title")))
        label->setStyleSheet(selected ? QStringLiteral("color: %1; background: transparent;")
            .arg(Palette::css(Palette::textOnDark))
                                      : QStringLiteral("color: %1; background: transparent;")
                                          .arg(Palette::css(Palette::secondaryText)));
}

// Fetches the stored rows of one report table ordered by genDateTime, or an empty list when the
// session has no context. The order across the four tables is made later, in
// getAllReportPreviewData.
template <class Row>
QList<Row*> savedRows(const Context* context)
{
    return context ? context->fetch<Row>({}, sortBy(&Row::genDateTime)) : QList<Row*>();
}

} // namespace

ReportViewController::ReportViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Report"));
}

// Builds the widgets only; apart from the scroll bar, the signals are connected in
// initBtnControlStyle, and the tiles come with viewWillAppear.
QWidget* ReportViewController::loadView()
{
    QWidget* view = ViewController::loadView();
    view->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::groupedBackground)));
    moduleBtn = switchButton(view, QRect(10, 10, 150, 32), QStringLiteral("btn_report_model.png"),
                             QStringLiteral("Reports"));
    savedRepBtn = switchButton(view, QRect(160, 10, 150, 32), QStringLiteral("btn_saved_report.png"),
                               QStringLiteral("Saved Reports"));

    moduleView = new QWidget(view);
    moduleView->setGeometry(0, kPageTop, kPageWidth, kPageHeight);
    const struct
    {
        // The address of the member pointer, so that the loop below can store each new button in
        // its own member.
        ImageButton** button;
        const char* kind;
        QPoint at;
    } kinds[] = {
        {&expenseBtn, "tran", QPoint(13, 16)},
        {&cfBtn, "cf", QPoint(167, 16)},
        {&budgetBtn, "budget", QPoint(13, 184)},
        {&billBtn, "bill", QPoint(167, 184)},
    };
    for (const auto& kind : kinds) {
        *kind.button = new ImageButton(moduleView);
        (*kind.button)->setImage(ReportScreensArt::kindButtonImage(QString::fromLatin1(kind.kind)));
        (*kind.button)->setGeometry(QRect(kind.at, QSize(140, 150)));
        (*kind.button)->setCursor(Qt::PointingHandCursor);
    }

    savedRepView = new QWidget(view);
    // Starts one page width to the right, outside the 320 wide screen, until slidePages brings it
    // in.
    savedRepView->setGeometry(kPageWidth, kPageTop, kPageWidth, kPageHeight);
    savedRepScrollView = new QScrollArea(savedRepView);
    savedRepScrollView->setGeometry((kPageWidth - kTileAreaWidth) / 2, 16, kTileAreaWidth, 340);
    savedRepScrollView->setFrameShape(QFrame::NoFrame);
    savedRepScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    savedRepScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    savedRepScrollView->setStyleSheet(QStringLiteral("background: transparent;"));
    savedRepScrollView->setWidget(new QWidget);
    // Both scroll bars are hidden, so the tiles are paged by dragging; the scroller turns a left
    // button drag into scrolling.
    QScroller::grabGesture(savedRepScrollView->viewport(), QScroller::LeftMouseButtonGesture);
    // A hidden scroll bar still reports its value, which is how the page dots follow the drag.
    connect(savedRepScrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ReportViewController::scrollViewDidScroll);
    scrollViewPageControl = new ReportPageDots(savedRepView);
    scrollViewPageControl->setGeometry(0, 364, kPageWidth, 20);
    m_noSavedReports = new QLabel(QStringLiteral("No saved reports"), savedRepView);
    m_noSavedReports->setGeometry(0, 150, kPageWidth, 30);
    m_noSavedReports->setAlignment(Qt::AlignCenter);
    m_noSavedReports->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    m_noSavedReports->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::secondaryText)));
    return view;
}

void ReportViewController::viewDidLoad()
{
    repPreiewList.clear();
    initNavBarStyle();
    initBtnControlStyle();
}

void ReportViewController::initNavBarStyle()
{
    // Without a navigation controller only the bar image is skipped; the button and the title are
    // still set on this screen's own item.
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    BarButton* done = BarButton::withImage(QStringLiteral("btn_done.png"));
    done->setFixedSize(46, 30);
    connect(done, &QAbstractButton::clicked, this, &ReportViewController::back);
    navigationItem()->setLeftBarButton(done);
    auto* title = new QLabel(QStringLiteral("Report"));
    title->setFixedSize(200, 44);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    navigationItem()->setTitleView(title);
}

// Puts the switch on the kind buttons, matching the page positions set in loadView, and connects
// the clicks. A second call would connect every button twice and run each action twice per click.
void ReportViewController::initBtnControlStyle()
{
    showSelected(moduleBtn, true);
    showSelected(savedRepBtn, false);
    connect(moduleBtn, &QAbstractButton::clicked, this, &ReportViewController::moduleBtnAction);
    connect(savedRepBtn, &QAbstractButton::clicked, this, &ReportViewController::savedRepBtnAction);
    connect(expenseBtn, &QAbstractButton::clicked, this, &ReportViewController::expVSincBtnAction);
    connect(cfBtn, &QAbstractButton::clicked, this, &ReportViewController::cashflowBtnAction);
    connect(budgetBtn, &QAbstractButton::clicked, this, &ReportViewController::budgetBtnAction);
    connect(billBtn, &QAbstractButton::clicked, this, &ReportViewController::billBtnAction);
}

void ReportViewController::viewWillAppear(bool animated)
{
    // Reloaded at every appearance, so that reports saved or removed while another screen was on
    // top are reflected on return.
    getAllReportPreviewData();
    ViewController::viewWillAppear(animated);
}

void ReportViewController::viewDidAppear(bool animated)
{
    // Undoes the hiding done by pushFilter; without it the saved page would stay blank after
    // returning from a filter screen.
    savedRepView->show();
    ViewController::viewDidAppear(animated);
}

void ReportViewController::back()
{
    dismissModal(true);
}

void ReportViewController::moduleBtnAction()
{
    // A press on the side already showing does nothing, so no needless slide is started.
    if (moduleBtn->isSelected())
        return;
    showSelected(moduleBtn, true);
    showSelected(savedRepBtn, false);
    slidePages(0, kPageWidth);
}

void ReportViewController::savedRepBtnAction()
{
    if (savedRepBtn->isSelected())
        return;
    showSelected(savedRepBtn, true);
    showSelected(moduleBtn, false);
    // The kind page goes to x = -320 and the saved page to 0; moduleBtnAction puts them back at 0
    // and 320.
    slidePages(-kPageWidth, 0);
}

// Moves both pages together to the given x positions in half a second, leaving their y alone. No
// start value is set, so each page starts from where it is at that moment, even when the switch is
// pressed in the middle of a slide.
void ReportViewController::slidePages(int moduleX, int savedX)
{
    auto* group = new QParallelAnimationGroup(this);
    const struct
    {
        QWidget* page;
        int x;
    } moves[] = {{moduleView, moduleX}, {savedRepView, savedX}};
    for (const auto& move : moves) {
        auto* slide = new QPropertyAnimation(move.page, "pos", group);
        slide->setDuration(500);
        slide->setEndValue(QPoint(move.x, move.page->y()));
        group->addAnimation(slide);
    }
    // The group owns both slides and deletes itself when it stops, so no pointer to it may be
    // kept.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Takes ownership of `filter`, which has to be newly allocated and must not be used by the caller
// afterwards. The saved page is hidden first and shown again in viewDidAppear.
void ReportViewController::pushFilter(ViewController* filter)
{
    savedRepView->hide();
    pushOrDiscard(navigationController(), std::unique_ptr<ViewController>(filter));
}

void ReportViewController::expVSincBtnAction()
{
    pushFilter(new RepTransactionFilterViewController(m_session));
}

void ReportViewController::cashflowBtnAction()
{
    pushFilter(new RepCashflowFilterViewController(m_session));
}

void ReportViewController::budgetBtnAction()
{
    pushFilter(new RepBudgetFilterViewController(m_session));
}

void ReportViewController::billBtnAction()
{
    pushFilter(new RepBillFilterViewController(m_session));
}

// Rebuilds the list and the tiles in a fixed order: clear, or the rows would be added twice;
// gather all four kinds; sort; and only then lay out, because sorting moves the elements whose
// addresses the tiles receive.
void ReportViewController::getAllReportPreviewData()
{
    repPreiewList.clear();
    getAllTransactionRepData();
    getAllCashFlowRepData();
    getAllBillRepData();
    getAllBudgetRepData();
    // Newest first. The sort is stable, so reports with equal times keep the order of the calls
    // above: transactions, cash flows, bills, budgets.
    std::stable_sort(repPreiewList.begin(), repPreiewList.end(),
                     [](const RepPreview& a, const RepPreview& b) { return a.repDateTime > b.repDateTime; });
    setScrollViewByRepData();
}

void ReportViewController::getAllTransactionRepData()
{
    for (TransactionReports* row : savedRows<TransactionReports>(m_session.context)) {
        // The type text decides the branch taken in ReportRectDelegate, so the two spellings must
        // stay equal. Only the row pointer of the item's own kind is set.
        RepPreview item{row->reportName(), row->genDateTime(), QStringLiteral("Transaction")};
        item.tranRep = row;
        repPreiewList.append(item);
    }
}

void ReportViewController::getAllCashFlowRepData()
{
    for (CashFlowReports* row : savedRows<CashFlowReports>(m_session.context)) {
        // "CashFlow" goes with cfRep; the preview is opened from that pair.
        RepPreview item{row->reportName(), row->genDateTime(), QStringLiteral("CashFlow")};
        item.cfRep = row;
        repPreiewList.append(item);
    }
}

void ReportViewController::getAllBillRepData()
{
    for (BillReports* row : savedRows<BillReports>(m_session.context)) {
        // "Bill" goes with billRep in the same way.
        RepPreview item{row->reportName(), row->genDateTime(), QStringLiteral("Bill")};
        item.billRep = row;
        repPreiewList.append(item);
    }
}

void ReportViewController::getAllBudgetRepData()
{
    for (BudgetReports* row : savedRows<BudgetReports>(m_session.context)) {
        // "Budget" goes with budgetRep in the same way.
        RepPreview item{row->reportName(), row->genDateTime(), QStringLiteral("Budget")};
        item.budgetRep = row;
        repPreiewList.append(item);
    }
}

// Lays out the sorted list as pages of two columns and two rows on a fresh content widget, then
// swaps it in and resets the dots to the first page.
void ReportViewController::setScrollViewByRepData()
{
    QWidget* content = new QWidget;
    const int width = savedRepScrollView->width();
    const int count = int(repPreiewList.size());
    // Rounds up: with four tiles to a page, 4 reports give 7 / 4 = 1 page and 5 give 8 / 4 = 2. An
    // empty list gives 0.
    const int pages = (count + kTilesPerPage - 1) / kTilesPerPage;
    // At least one page wide, so the content still fills the scroll area when there are no
    // reports.
    content->resize(width * std::max(1, pages), savedRepScrollView->height());
    for (int k = 0; k < count; ++k) {
        const int page = k / kTilesPerPage;
        const int place = k % kTilesPerPage;
        // Places 0 and 1 form the upper row, 2 and 3 the lower. With four to a page, k = 6 is
        // place 2 on page 1: x = 275 + 10 + 0 = 285, y = 170.
        auto* tile = new RepDetailRect(QRect(page * width + 10 + (place % 2) * 135, place < 2 ? 0 : 170, 120, 168),
                                       content);
        tile->delegate = this;
        // Points into repPreiewList, so any later change to the list has to be followed by a new
        // layout.
        tile->setRp(&repPreiewList.at(k));
    }
    savedRepScrollView->setWidget(content); // the old tiles go with the old content
    scrollViewPageControl->setNumberOfPages(pages);
    scrollViewPageControl->setCurrentPage(0);
    m_noSavedReports->setVisible(count == 0);
    // Snap positions lie at 0, 275, 550 and so on, one area width apart, so a drag comes to rest
    // on a whole page.
    QScroller::scroller(savedRepScrollView->viewport())->setSnapPositionsX(0, width); // whole pages
}

void ReportViewController::scrollViewDidScroll()
{
    const int x = savedRepScrollView->horizontalScrollBar()->value();
    // Uses the preview screen's own offset rule, so the dots change page at the same point on both
    // screens.
    scrollViewPageControl->setCurrentPage(PDFPreviewController::pageIndexForOffset(x, savedRepScrollView->width()));
}

// Opens the preview of a pressed tile: hands the stored row to the member for its kind and names
// the layout in pdfType. Both have to be set before the push.
void ReportViewController::ReportRectDelegate(const RepPreview& preview)
{
    auto pdf = std::make_unique<PDFPreviewController>(m_session);
    // The row is tested here because this branch reads its type; the other branches only pass
    // their pointer on.
    if (preview.repType == QLatin1String("Transaction") && preview.tranRep) {
        const QString type = preview.tranRep->transactionRepType();
        pdf->itr = preview.tranRep;
        // "Expense" and "Income" get their own layout; every other text, an empty one included,
        // falls back to TRANALL.
        pdf->pdfType = type == QLatin1String("Expense")  ? QStringLiteral("TRANEXPENSE")
                       : type == QLatin1String("Income") ? QStringLiteral("TRANINCOME")
                                                         : QStringLiteral("TRANALL");
    } else if (preview.repType == QLatin1String("CashFlow")) {
        // The row keeps no flow kind: a reopened cash flow shows both flows.
        pdf->icr = preview.cfRep;
        pdf->pdfType = QStringLiteral("ALLFLOW");
    } else if (preview.repType == QLatin1String("Bill")) {
        pdf->ibrep = preview.billRep;
        pdf->pdfType = QStringLiteral("BILL");
    } else if (preview.repType == QLatin1String("Budget")) {
        pdf->ibr = preview.budgetRep;
        pdf->pdfType = QStringLiteral("BUDGET");
    }
    // Ownership moves with the call, so `pdf` is empty afterwards.
    pushOrDiscard(navigationController(), std::move(pdf));
}
