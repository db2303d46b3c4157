/*
 * Draws the chosen report into its PDF file, shows the pages in a strip that pages sideways and
 * mails the file. Each appearance starts the spinner and leaves the work to a timer; drawReport
 * then picks a drawer by pdfType, which takes its settings from a saved row or a filter, builds a
 * model and hands what it drew to showPages. From then on the horizontal scroll bar holds the
 * position: drags and wheel turns move it, and its valueChanged updates the page index and the
 * views kept near it.
 */
#include "reports/PDFPreviewController.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "kit/ActivityIndicatorView.h"
#include "kit/BarButton.h"
#include "kit/DesktopMailComposer.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Palette.h"
#include "model/BudgetTemplate.h"
#include "reports/BillReport.h"
#include "reports/BillReportDrawing.h"
#include "reports/BudgetReport.h"
#include "reports/BudgetReportDrawing.h"
#include "reports/CashFlowReport.h"
#include "reports/CashFlowReportDrawing.h"
#include "reports/PdfPageView.h"
#include "reports/ReportPickLists.h"
#include "reports/ReportScreensArt.h"
#include "reports/TransactionReport.h"
#include "reports/TransactionReportDrawing.h"
#include "kit/PromptPresenter.h"
#include "screens/PhoneArt.h"
#include "screens/Session.h"
#include "store/Clock.h"
#include "store/ProcessHeap.h"

namespace {

// A page of 300 in a stride of 320 leaves 10 points on either side: page 1, counted from 0, starts
// at x = 330 and ends before 630, and page 2 starts at 650.
constexpr int kPageWidth = 300;
constexpr int kPageHeight = 440;

} // namespace

// The handler is set before any report is opened, so each page view made gets the event filter. A
// view that moves to another page keeps it and does not come through here again.
PDFPreviewController::PDFPreviewController(Session& session, QObject* parent)
    : ViewController(parent)
    , contentViews([](int index) { return QRect(10 + kPageStride * index, 0, kPageWidth, kPageHeight); })
    , m_session(session)
{
    // A double tap on a page's margin zooms it; a wheel over it turns the strip.
    contentViews.onMade = [this](PdfPageView* page) { page->viewport()->installEventFilter(this); };
}

PDFPreviewController::~PDFPreviewController()
{
    clearPages();
}

// Adding a half before rounding down finds the nearest page: at a width of 320 an offset of 159
// still gives page 0, and 160 gives page 1. A width of zero gives page 0 and avoids the division.
int PDFPreviewController::pageIndexForOffset(int x, int width)
{
    return width > 0 ? int(std::floor(double(x) / width + 0.5)) : 0;
}

// In a view 320 wide the accepted x runs from 48 to 271, both included; the same margin holds at
// the top and bottom.
bool PDFPreviewController::isInZoomArea(const QPoint& point, const QRect& bounds)
{
    return bounds.adjusted(kDeadMargin, kDeadMargin, -kDeadMargin, -kDeadMargin).contains(point);
}

QWidget* PDFPreviewController::loadView()
{
    QWidget* view = ViewController::loadView();
    view->setStyleSheet(QStringLiteral("background: %1;").arg(Palette::css(Palette::groupedBackground)));
    activityIndicatorView = new ActivityIndicatorView(view);
    return view;
}

void PDFPreviewController::viewDidLoad()
{
    // initMemoryDefine
    pdfPageCount = 0;
    // No page is in view until showPages sets the index to 0.
    cunrrentpdfPageIndex = -1;
    initNavBarStyle();
    initPDFScrollVeiw();
    // addGestureRecognizer: the strip's own surface hears double taps; the
    // page views add theirs as they are made.
    view()->installEventFilter(this);
    // The scroll area was made after the spinner and would lie over it, so the spinner is raised.
    // It is then centred on (160, 220).
    activityIndicatorView->raise();
    activityIndicatorView->move(160 - activityIndicatorView->width() / 2, 220 - activityIndicatorView->height() / 2);
}

void PDFPreviewController::initNavBarStyle()
{
    if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    BarButton* back = BarButton::withImage(QStringLiteral("btn_back.png"));
    back->setFixedSize(50, 30);
    connect(back, &QAbstractButton::clicked, this, &PDFPreviewController::back);
    navigationItem()->setLeftBarButton(back);
    BarButton* mail = BarButton::withImage(QStringLiteral("btn_mail.png"));
    mail->setFixedSize(46, 30);
    connect(mail, &QAbstractButton::clicked, this, &PDFPreviewController::navBarBtnAction);
    // The button waits for drawReport or showPages to turn it on.
    mail->setEnabled(false);
    m_mailButton = mail;
    navigationItem()->setRightBarButton(mail);
    auto* title = new QLabel(QStringLiteral("PDF"));
    title->setFixedSize(200, 44);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 16));
    title->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));
    navigationItem()->setTitleView(title);
}

void PDFPreviewController::initPDFScrollVeiw()
{
    theScrollView = new QScrollArea(view());
    // The scroll area is exactly one stride wide, so a settled offset is a multiple of its width;
    // pageIndexForOffset divides by that width, while the snapping and the wheel use kPageStride.
    // Change one and the others must follow.
    theScrollView->setGeometry(0, 5, kPageStride, kPageHeight);
    theScrollView->setFrameShape(QFrame::NoFrame);
    theScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    theScrollView->setStyleSheet(QStringLiteral("background: transparent;"));
    m_strip = new QWidget;
    m_strip->resize(kPageStride, kPageHeight);
    theScrollView->setWidget(m_strip);
    // The surface has to be known before the first keep, because each view is made as its child.
    contentViews.setSurface(m_strip);
    theScrollView->viewport()->installEventFilter(this);
    m_strip->installEventFilter(this);
    // Paging: a drag or a flick settles on a whole page.
    QScroller::grabGesture(theScrollView->viewport(), QScroller::LeftMouseButtonGesture);
    // Snap positions start at 0 and repeat every stride: 0, 320, 640 and so on.
    QScroller::scroller(theScrollView->viewport())->setSnapPositionsX(0, kPageStride);
    connect(theScrollView->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &PDFPreviewController::scrollViewDidScroll);
}

void PDFPreviewController::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    activityIndicatorView->startAnimating();
    // The report is drawn on this thread and holds up the event loop meanwhile. The zero timer
    // lets this call return first, so that the spinner gets a chance to show.
    QTimer::singleShot(0, this, &PDFPreviewController::drawReport);
}

void PDFPreviewController::drawReport()
{
    // Only showPages can set this flag again. An unknown code leaves it false and yet turns the
    // button on, which is why displayComposerSheet checks the code as well as the flag.
    m_reportWritten = false;
    m_mailButton->setEnabled(false);
    ReportKind kind;
    if (!ReportKinds::kindOfCode(pdfType, &kind)) {
        // No file belongs to the code: the mail goes without one.
        m_mailButton->setEnabled(true);
        activityIndicatorView->stopAnimating();
        return;
    }
    // The report's figures and pages live in the drawing functions below: once
    // they are freed, what the whole report took goes back to the system.
    const ProcessHeap::LongJob report;
    // The saved row may be null: the drawer then asks its filter, and with no filter either it
    // works from default settings.
    switch (kind) {
    case ReportKind::Transaction: drawTransactionPDF(itr); break;
    case ReportKind::CashFlow: drawCashFlowPDF(icr); break;
    case ReportKind::Bill: drawBillPDF(ibrep); break;
    case ReportKind::Budget: drawBudgetPDF(ibr); break;
    }
}

// Drawing and mailing both take their target from here, so they agree on the folder and the
// device.
ReportTarget PDFPreviewController::target() const
{
    ReportTarget t;
    t.documentsFolder = m_session.documentsPath;
    t.device = ReportDevice::Phone;
    t.zvnc = m_session.zvnc;
    t.images = [](const QString& name) { return Images::named(name).toImage(); };
    return t;
}

void PDFPreviewController::drawTransactionPDF(TransactionReports* saved)
{
    TransactionReportSettings settings;
    if (saved) {
        settings = TransactionReportSettings::fromSaved(saved, ReportDevice::Phone);
    } else if (repTranFilterVC) {
        settings = repTranFilterVC->transactionReportSettings();
        // The report code decides the type, over whatever the filter's settings carried.
        settings.type = TransactionReportSettings::typeOfCode(pdfType);
    }
    const TransactionReportModel model = TransactionReport::build(settings);
    isAccount = model.byAccount;
    // This must come before the draw call below, which writes the file anew while the old pages
    // may still have it open.
    clearPages();
    showPages(TransactionReport::draw(model, settings.dateRangeText, target()));
}

void PDFPreviewController::drawCashFlowPDF(CashFlowReports* saved)
{
    CashFlowReportSettings settings;
    // The range text comes from the filter alone; for a saved row it stays empty.
    QString rangeText;
    if (saved) {
        settings = CashFlowReportSettings::fromSaved(saved, pdfType);
    } else if (repCashFlowFilterVC) {
        settings = repCashFlowFilterVC->cashFlowReportSettings();
        settings.setFlowCode(pdfType);
        rangeText = repCashFlowFilterVC->cashFlowRangeText();
    }
    clearPages();
    // Without a context there is nothing to build from. The empty output still goes through
    // showPages, which resets the strip and stops the spinner.
    if (!m_session.context)
        return showPages(ReportOutput());
    const CashFlowReportModel model = CashFlowReport::build(*m_session.context, settings);
    showPages(CashFlowReport::draw(model, rangeText, target()));
}

void PDFPreviewController::drawBudgetPDF(BudgetReports* saved)
{
    BudgetReportSettings settings;
    settings.device = ReportDevice::Phone;
    if (saved) {
        settings = BudgetReportSettings::fromSaved(saved, ReportPickLists::budgets(m_session.context), ReportDevice::Phone);
    } else if (repBudgetFilterVC) {
        settings = repBudgetFilterVC->budgetReportSettings();
    }
    // Budget and transaction models are built while the old pages are still up; the drawers for
    // cash flow and bills clear the pages first. In all four the pages are gone before the drawing
    // starts.
    const BudgetReportModel model = BudgetReport::build(settings);
    clearPages();
    showPages(BudgetReport::draw(model, target()));
}

void PDFPreviewController::drawBillPDF(BillReports* saved)
{
    BillReportSettings settings;
    if (saved) {
        settings = BillReportSettings::fromSaved(saved);
    } else if (repBillFilterVC) {
        settings = repBillFilterVC->billReportSettings();
    }
    clearPages();
    if (!m_session.context)
        return showPages(ReportOutput());
    const BillReportModel model = BillReport::build(*m_session.context, settings);
    showPages(BillReport::draw(model, target()));
}

void PDFPreviewController::clearPages()
{
    contentViews.clear();
}

// Takes the result of every drawer, good or bad, and brings the strip, the mail button and the
// spinner in line with it.
void PDFPreviewController::showPages(const ReportOutput& output)
{
    m_reportWritten = output.written;
    m_mailButton->setEnabled(output.written);
    // The mail button follows the writing alone: a file that was written but cannot be opened here
    // counts as 0 pages, yet it can still be mailed.
    pdfPageCount = output.written && contentViews.open(output.path, output.pageCount) ? output.pageCount : 0;
    // The strip stays at least one page wide, even with no pages; three pages make it 960.
    m_strip->resize(kPageStride * std::max(1, pdfPageCount), kPageHeight);
    cunrrentpdfPageIndex = 0;
    // The scroll bar may not have moved, so the first views are asked for here. It has to follow
    // `open`, which drops all views and sets the count that `keep` clamps to.
    keepPagesNearTheView();
    activityIndicatorView->stopAnimating();
    // Output without a path raises no alert, as nothing was tried.
    if (!output.written && !output.path.isEmpty())
        PromptPresenter::alert(ReportOutput::failureTitle(), output.failureMessage(), nullptr, QStringLiteral("OK"));
}

void PDFPreviewController::scrollViewDidScroll()
{
    cunrrentpdfPageIndex = pageIndexForOffset(theScrollView->horizontalScrollBar()->value(), theScrollView->width());
    keepPagesNearTheView();
}

void PDFPreviewController::keepPagesNearTheView()
{
    const int left = theScrollView->horizontalScrollBar()->value();
    // The right edge is the last visible pixel, hence the -1. Settled at 320 the view spans 320 to
    // 639 and pages 0 to 2 are kept; halfway, at 480, it spans 480 to 799 and pages 0 to 3 are
    // kept. At either end of the strip the range runs past the document, and `keep` clamps it.
    const int right = left + std::max(1, theScrollView->viewport()->width()) - 1;
    contentViews.keep(left / kPageStride - 1, right / kPageStride + 1);
}

void PDFPreviewController::turnPagesByWheel(const QPoint& angleDelta)
{
    constexpr int kNotch = 120; // QWheelEvent's eighths of a degree in one notch
    // The axis that turned further counts, the vertical one on a tie. Small turns add up until
    // they make a notch.
    m_wheelTurn += qAbs(angleDelta.y()) >= qAbs(angleDelta.x()) ? angleDelta.y() : angleDelta.x();
    const int notches = m_wheelTurn / kNotch;
    if (notches == 0)
        return;
    // The remainder is kept with its sign: three turns of 50 make 150, which is one notch with 30
    // left over, and -150 leaves -30.
    m_wheelTurn -= notches * kNotch;
    // A positive delta goes back and a negative one forward. The clamp stops at the first and last
    // page and gives 0 when there are none.
    const int page = std::clamp(cunrrentpdfPageIndex - notches, 0, std::max(0, pdfPageCount - 1));
    // Moving the scroll bar is enough: its signal leads to scrollViewDidScroll, which sets the
    // index and the views.
    theScrollView->horizontalScrollBar()->setValue(page * kPageStride);
}

void PDFPreviewController::handleDoubleTap(bool zoomIn, const QPoint& point)
{
    if (!isInZoomArea(point, view()->rect()))
        return;
    // The page in view is zoomed, whichever widget took the click. There is no view for it before
    // a report is shown, or when the report has no pages.
    PdfPageView* page = contentViews.view(cunrrentpdfPageIndex);
    if (!page)
        return;
    if (zoomIn)
        page->zoomIn();
    else
        page->zoomOut();
}

bool PDFPreviewController::eventFilter(QObject* watched, QEvent* event)
{
    // A wheel over the strip turns its pages; a zoomed page scrolls itself.
    if (event->type() == QEvent::Wheel) {
        const QList<PdfPageView*> pages = contentViews.views();
        // Only a page at zoom step 0 gives its wheel to the strip. For a zoomed page the event
        // falls through to the page itself.
        const bool overAFittedPage = std::any_of(pages.begin(), pages.end(), [&](const PdfPageView* page) {
            return watched == page->viewport() && page->zoomSteps() == 0;
        });
        if (overAFittedPage || watched == theScrollView->viewport() || watched == m_strip) {
            turnPagesByWheel(static_cast<QWheelEvent*>(event)->angleDelta());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* click = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        bool onPageMargin = false;
        // A click on a page's viewport is either on the drawn page, and swallowed, or on the
        // margin around it, and then handled like a click on the strip.
        for (const PdfPageView* page : contentViews.views()) {
            if (watched == page->viewport()) {
                // A double tap on the drawn page belongs to the page view,
                // which has no use for it: it must not reach the strip under it.
                if (page->isOnDrawnPage(click->position().toPoint()))
                    return true;
                onPageMargin = true;
            }
        }
        if (onPageMargin || watched == view() || watched == theScrollView->viewport() || watched == m_strip) {
            // The dead margin is measured from the edges of the screen's view, so the point is
            // mapped there first. With the strip scrolled to 480, a click at x = 640 on the strip
            // is at 160 in the view and may zoom.
            const QPoint inView = widget->mapTo(view(), click->position().toPoint());
            handleDoubleTap(click->button() != Qt::RightButton, inView);
            return true;
        }
    }
    return ViewController::eventFilter(watched, event);
}

void PDFPreviewController::navBarBtnAction()
{
    displayComposerSheet();
}

void PDFPreviewController::displayComposerSheet()
{
    ReportKind kind;
    // `kind` is read further down only when the code was known. An unknown code passes the check
    // below and sends a mail with neither subject nor attachment.
    const bool knownKind = ReportKinds::kindOfCode(pdfType, &kind);
    if (knownKind && !m_reportWritten)
        return; // nothing of the settings shown has been written yet
    MailComposer& mail = composer();
    if (!mail.canSendMail()) {
        PromptPresenter::alert(QStringLiteral("Warning"),
                               QStringLiteral("Can't send email, please check the email config."), nullptr,
                               QStringLiteral("OK"));
        return;
    }
    MailMessage message;
    message.body = ReportKinds::mailBody();
    message.bodyIsHTML = true;
    if (knownKind) {
        const ReportKindInfo info = ReportKinds::info(kind);
        message.subject = info.mailSubject;
        QFile file(target().pathOf(kind));
        // The file is read from disk at the moment of sending. If it does not open, the mail goes
        // with its subject and body alone.
        if (file.open(QIODevice::ReadOnly))
            message.attachments.append({file.readAll(), QStringLiteral("application/pdf"), info.fileName});
    }
    mail.send(message);
    // Back from the mail the preview draws again, as on every appearance.
    activityIndicatorView->startAnimating();
    QTimer::singleShot(0, this, &PDFPreviewController::drawReport);
}

// A composer set from outside wins and is not owned here. Otherwise the desktop one is made on
// first use and kept for later mails.
MailComposer& PDFPreviewController::composer()
{
    if (mailComposer)
        return *mailComposer;
    if (!m_desktopMail)
        m_desktopMail = std::make_unique<DesktopMailComposer>(m_session.documentsPath, &Clock::now);
    return *m_desktopMail;
}
