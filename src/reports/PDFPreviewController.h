#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "kit/DelegatePointer.h"
#include "kit/OwnedWidget.h"
#include "kit/ViewController.h"
#include "reports/NearPageViews.h"
#include "reports/PhoneReportFilters.h"
#include "reports/ReportTarget.h"

class ActivityIndicatorView;
class BillReports;
class BudgetReports;
class CashFlowReports;
class DesktopMailComposer;
class MailComposer;
class PdfPageView;
class QScrollArea;
class Session;
class TransactionReports;

// The phone's report preview ("PDF"). Each time it is shown it draws the
// report of `pdfType` into the kind's PDF file (after a zero delay, with the
// spinner on), from the filter screen that opened it or from a saved row,
// and lays the pages side by side in a paging strip, 300 x 440 every 320
// points; only the page in view and the one on either side have a page view. A double click away from the screen's edges on the strip between
// the pages (or on a page's margin) zooms the page in view in one step; a
// right double click (the second finger) zooms it out. The mail button hands
// the file to the mail program, once it holds the report asked for; a report
// that cannot be written is told in an alert.
class PDFPreviewController : public ViewController
{
    Q_OBJECT
public:
    static constexpr int kPageStride = 320;
    static constexpr int kDeadMargin = 48; // a double tap this near an edge does nothing

    explicit PDFPreviewController(Session& session, QObject* parent = nullptr);
    ~PDFPreviewController() override;

    QString pdfType;
    DelegatePointer<TransactionReportFilter> repTranFilterVC;
    DelegatePointer<CashFlowReportFilter> repCashFlowFilterVC;
    DelegatePointer<BudgetReportFilter> repBudgetFilterVC;
    DelegatePointer<BillReportFilter> repBillFilterVC;
    TransactionReports* itr = nullptr;
    CashFlowReports* icr = nullptr;
    BillReports* ibrep = nullptr;
    BudgetReports* ibr = nullptr;
    // Where the mail goes; none: the desktop's mail program (tests set a fake).
    MailComposer* mailComposer = nullptr;

    bool isAccount = false;
    int pdfPageCount = 0;
    int cunrrentpdfPageIndex = -1;
    QScrollArea* theScrollView = nullptr;
    ActivityIndicatorView* activityIndicatorView = nullptr;
    // The page views of the strip, for the pages near the one in view (they
    // go with the screen's view, which may go first).
    NearPageViews contentViews;

    // The page in view for a strip offset: the nearest page, a half counting up.
    static int pageIndexForOffset(int x, int width);
    // Whether a double tap at `point` of a view with `bounds` may zoom.
    static bool isInZoomArea(const QPoint& point, const QRect& bounds);

    // The drawers: each draws from its saved row when given, else from its
    // filter screen, and lays out the pages.
    void drawTransactionPDF(TransactionReports* saved);
    void drawCashFlowPDF(CashFlowReports* saved);
    void drawBudgetPDF(BudgetReports* saved);
    void drawBillPDF(BillReports* saved);

    void scrollViewDidScroll();
    // A desktop's wheel over the strip: a page a notch, down or right for the next.
    void turnPagesByWheel(const QPoint& angleDelta);
    // A double tap at `point` of the screen's view: in with one finger, out with two.
    void handleDoubleTap(bool zoomIn, const QPoint& point);

public slots:
    void navBarBtnAction();
    void displayComposerSheet();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initNavBarStyle();
    void initPDFScrollVeiw();
    // Picks the drawer by the report code; an unknown code draws nothing.
    void drawReport();
    // Lets go of the page views and the document, so the file can be replaced.
    void clearPages();
    void showPages(const ReportOutput& output);
    // Gives the pages in view and one on either side their views.
    void keepPagesNearTheView();
    ReportTarget target() const;
    MailComposer& composer();

    Session& m_session;
    QWidget* m_strip = nullptr;
    QWidget* m_mailButton = nullptr;
    int m_wheelTurn = 0; // a wheel's turn not yet a whole notch

    // The file holds the report of the settings now shown: only then has the
    // mail button something to send (a file left from before is not it).
    bool m_reportWritten = false;
    std::unique_ptr<DesktopMailComposer> m_desktopMail;
};
