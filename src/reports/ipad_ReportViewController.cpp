/*
 * Runs the tablet's report screen: it keeps the settings of four report kinds, draws the chosen
 * report to a file, shows its pages and mails it. The settings live in the controls themselves, in
 * the date members and in the pick lists, and handleGenReport gathers them into a settings object
 * when a report is asked for. A page count per kind records whether that kind has pages to show;
 * layOutPages relies on it when the kind changes or the screen turns. The same settings can be
 * changed from the side panel in landscape or from the popover panel in portrait, which calls back
 * into this class.
 */
#include "reports/ipad_ReportViewController.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "kit/ActionSheet.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/DesktopMailComposer.h"
#include "kit/Fonts.h"
#include "kit/ImageButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "reports/BillReport.h"
#include "reports/BillReportDrawing.h"
#include "reports/BudgetReport.h"
#include "reports/BudgetReportDrawing.h"
#include "reports/CashFlowReport.h"
#include "reports/CashFlowReportDrawing.h"
#include "reports/ReportDateRanges.h"
#include "reports/ReportPageArea.h"
#include "reports/ReportPickLists.h"
#include "reports/ReportSelectAccountViewController.h"
#include "reports/ReportSelectBudgetViewController.h"
#include "reports/ReportSelectCategoryViewController.h"
#include "reports/SetDateRangeViewController.h"
#include "reports/TransactionReport.h"
#include "reports/TransactionReportDrawing.h"
#include "reports/ipad_ReportControlPanelViewController.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "store/Clock.h"
#include "store/ProcessHeap.h"

namespace {

const QSize kListPopoverSize(320, 480);
const QSize kCustomRangeSize(320, 360);
const QSize kControlPanelSize(320, 600);
const QString kEmptyNote = QStringLiteral("Choose the settings, then Generate Report.");

// The pieces that move when the screen turns.
struct Frames
{
    QRect indicator;
    QRect pageArea;
    QRect pageBackground;
    QRect mailButton;
};
// In landscape the page area lies 6 inside its background on the left and right (375 against 369,
// 876 against 882). In portrait it reaches 24 beyond it on both sides (-20 against 4, 748 against
// 724).
const Frames kLandscape{QRect(653, 355, 37, 37), QRect(375, 7, 501, 705), QRect(369, 0, 513, 704),
                        QRect(900, 15, 50, 35)};
const Frames kPortrait{QRect(365, 483, 37, 37), QRect(-20, 100, 768, 900), QRect(4, 96, 720, 864),
                       QRect(650, 15, 50, 35)};

struct KindLook
{
    const char* normalImage;
    const char* selectedImage;
    const char* title;
    const char* module; // the range opener code; none for budgets
    ReportKind report;
};
// Indexed by the kind's number, and by moduleOf with the number of a
// ReportDateRangeOpener::Report, so the rows must keep the order of both enumerations. The kind
// buttons are built in this order too.
const KindLook kKinds[] = {
    {"ipad_btn_trans_64_42.png", "ipad_btn_trans_sel_64_42.png", "Expense VS Income", "REPORT_TRANSCATION",
     ReportKind::Transaction},
    {"ipad_btn_flow_63_42.png", "ipad_btn_flow_sel_63_42.png", "Cash Flow", "REPORT_CASHFLOW", ReportKind::CashFlow},
    {"ipad_btn_bill_63_42.png", "ipad_btn_bill_sel_63_42.png", "Bills", "REPORT_BILL", ReportKind::Bill},
    {"ipad_btn_budget_63_42.png", "ipad_btn_budget_sel_63_42.png", "Budgets", "", ReportKind::Budget},
};

// Returns false and leaves the report untouched for a string that is none of the three, such as
// the empty module of budgets. Callers must test the result before they read the report.
bool reportOfModule(const QString& module, ReportDateRangeOpener::Report* report)
{
    using Report = ReportDateRangeOpener::Report;
    if (module == QLatin1String("REPORT_TRANSCATION"))
        *report = Report::Transactions;
    else if (module == QLatin1String("REPORT_CASHFLOW"))
        *report = Report::CashFlow;
    else if (module == QLatin1String("REPORT_BILL"))
        *report = Report::Bills;
    else
        return false;
    return true;
}

ReportSettingControls::Row dateRow(ReportDateRangeOpener::Report report)
{
    using Row = ReportSettingControls::Row;
    switch (report) {
    case ReportDateRangeOpener::Report::Transactions: return Row::TranDate;
    case ReportDateRangeOpener::Report::CashFlow: return Row::CashDate;
    case ReportDateRangeOpener::Report::Bills: break;
    }
    return Row::BillDate;
}

QString moduleOf(ReportDateRangeOpener::Report report)
{
    return QString::fromLatin1(kKinds[int(report)].module);
}

// The pixmap is stretched to whatever geometry the label is given, so the background pieces need
// no image of the exact size.
QLabel* imageView(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(Images::named(name));
    label->setScaledContents(true);
    return label;
}

// Wraps a list in a navigation controller with the tablet's bar. The custom range popover does
// without this and takes a plain one.
NavigationController* listNavigation(ViewController* list)
{
    auto* navigation = new NavigationController(list);
    TabletArt::styleTabletBar(navigation);
    return navigation;
}

} // namespace

ipad_ReportViewController::ipad_ReportViewController(Session& session, QObject* parent)
    : TabletModuleViewController(session, QStringLiteral("Reports"), parent)
{
}

// Defined here, where DesktopMailComposer is a complete type, as the unique pointer to it needs
// when it deletes the composer.
ipad_ReportViewController::~ipad_ReportViewController() = default;

QWidget* ipad_ReportViewController::loadView()
{
    auto* root = new QWidget;
    root->resize(moduleFrame(Orientation::Landscape).size());

    leftViewBG = imageView(QStringLiteral("ipad_report_left_bg.png"), root);
    leftViewBG->setGeometry(0, 0, 84, 704);
    leftLineViewBG = imageView(QStringLiteral("ipad_report_line.png"), root);
    leftLineViewBG->setGeometry(84, 0, 1, 704);
    rightViewBG = imageView(QStringLiteral("ipad_report_panel_bg.png"), root);
    rightViewBG->setGeometry(85, 0, 280, 704);
    rightLineViewBG = imageView(QStringLiteral("ipad_report_line.png"), root);
    rightLineViewBG->setGeometry(365, 0, 1, 704);
    pdfBgImageView = imageView(QStringLiteral("ipad_report_pdf_bg.png"), root);
    // A child of the page background, so it moves with it and lies under the page area, which is
    // created later as a sibling of that background.
    m_emptyNote = new QLabel(kEmptyNote, pdfBgImageView);
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_emptyNote->setFont(Fonts::system(16));
    m_emptyNote->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::columnCaption)));

    ImageButton** kindButtons[] = {&transcationBtn, &cashFlowBtn, &billBtn, &budgetBtn};
    for (int kind = 0; kind < kKindCount; ++kind) {
        auto* button = new ImageButton(root);
        // The buttons stand 56 apart and are 42 high, which leaves 14 between them: their tops are
        // at 16, 72, 128 and 184.
        button->setGeometry(10, 16 + 56 * kind, 64, 42);
        button->setToolTip(QString::fromLatin1(kKinds[kind].title));
        button->setCursor(Qt::PointingHandCursor);
        *kindButtons[kind] = button;
    }

    controlPanelView = new QWidget(root);
    controlPanelView->setGeometry(85, 0, 280, 704);
    controlPanelTitle = new QLabel(controlPanelView);
    controlPanelTitle->setGeometry(14, 10, 252, 30);
    controlPanelTitle->setFont(Fonts::bold(18));
    controlPanelTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::textOnColour)));

    emailBtn = new ImageButton(root);
    emailBtn->setToolTip(QStringLiteral("Mail"));
    emailBtn->setCursor(Qt::PointingHandCursor);
    return root;
}

// Builds the settings into the side panel and wires the controls, then adds what portrait needs
// and the page area. The portrait button and title start hidden and the frames are those of
// landscape; reSetViewFrameByOrientation swaps them later.
void ipad_ReportViewController::viewDidLoad()
{
    // initMemoryDefine: no pages yet, the lists empty until the first refresh.
    pdfTranPageCount = pdfCFPageCount = pdfBillPageCount = pdfBudgetPageCount = 0;

    // initControlEventAndStyle
    Handlers handlers;
    // These handlers change the screen's controls alone. The portrait panel has handlers of its
    // own, which end up writing to the same controls.
    handlers.radio = [this](Radio radio, int index) { choose(radio, index); };
    handlers.toggle = [this](Toggle toggle) { setToggle(toggle, !toggleButton(toggle)->isSelected()); };
    handlers.row = [this](Row row) { onRow(row); };
    handlers.generate = [this](int kind) { generateReport(kind); };
    buildSettingViews(controlPanelView, sidePanelLook(), handlers);
    for (int kind = 0; kind < kKindCount; ++kind)
        settingsView(kind)->move(0, 44);

    for (int kind = 0; kind < kKindCount; ++kind) {
        ImageButton* button = kindButton(kind);
        button->setImage(QString::fromLatin1(kKinds[kind].normalImage), ImageButton::State::Normal);
        button->setImage(QString::fromLatin1(kKinds[kind].selectedImage), ImageButton::State::Selected);
        connect(button, &ImageButton::clicked, this, [this, kind] { kindBtnAction(kind); });
    }
    transcationBtn->setSelected(true);
    controlPanelTitle->setText(QString::fromLatin1(kKinds[Transactions].title));

    showReportPanel_V = new ImageButton(view());
    showReportPanel_V->setGeometry(20, 10, 144, 40);
    showReportPanel_V->setImage(QStringLiteral("ipad_btn_new_report.png"));
    showReportPanel_V->setToolTip(QStringLiteral("Report settings"));
    showReportPanel_V->setCursor(Qt::PointingHandCursor);
    showReportPanel_V->hide();
    m_portraitTitle = new QLabel(view());
    m_portraitTitle->setGeometry(180, 10, 400, 40);
    m_portraitTitle->setFont(Fonts::bold(20));
    m_portraitTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
        .arg(Palette::css(Palette::darkSheet)));
    m_portraitTitle->setText(controlPanelTitle->text());
    m_portraitTitle->hide();
    connect(showReportPanel_V, &ImageButton::clicked, this, &ipad_ReportViewController::showReportPanelAction);

    emailBtn->setImage(QStringLiteral("ipad_btn_mail_50_35.png"));
    emailBtn->hide();
    connect(emailBtn, &ImageButton::clicked, this, &ipad_ReportViewController::emailBtnAction);

    // initPDFScrollVeiw: the indicator lies on top of the pages.
    theScrollView = new ReportPageArea(view());
    indicatorView = new ActivityIndicatorView(view());
    const Frames& frames = kLandscape;
    theScrollView->setGeometry(frames.pageArea);
    pdfBgImageView->setGeometry(frames.pageBackground);
    m_emptyNote->setGeometry(pdfBgImageView->rect());
    indicatorView->setGeometry(frames.indicator);
    emailBtn->setGeometry(frames.mailButton);
    // The button was made in loadView, before the page area, and would lie beneath the pages if it
    // were not raised.
    emailBtn->raise();
}

// The selected button is the sole record of the current kind. Returns -1 when none is selected,
// and also before the view is loaded, when the button pointers are still null.
int ipad_ReportViewController::currentKind() const
{
    for (int kind = 0; kind < kKindCount; ++kind) {
        if (kindButton(kind) && kindButton(kind)->isSelected())
            return kind;
    }
    return -1;
}

ImageButton* ipad_ReportViewController::kindButton(int kind) const
{
    switch (kind) {
    case Transactions: return transcationBtn;
    case CashFlow: return cashFlowBtn;
    case Bills: return billBtn;
    case Budgets: return budgetBtn;
    default: return nullptr;
    }
}

// Returns a reference so that handleGenReport can store a new count through it. A number outside
// the four kinds falls to the transactions count, so a caller that writes must check the kind
// first.
int& ipad_ReportViewController::pageCount(int kind)
{
    switch (kind) {
    case CashFlow: return pdfCFPageCount;
    case Bills: return pdfBillPageCount;
    case Budgets: return pdfBudgetPageCount;
    default: return pdfTranPageCount;
    }
}

// Indexes the table without a check: the kind must be 0 to 3. Callers rule out -1 beforehand.
QString ipad_ReportViewController::reportPath(int kind) const
{
    return target().pathOf(kKinds[kind].report);
}

// Put together anew for each use, so it carries the session's folder and zvnc as they are at that
// moment. The report drawing gets its images through the function given here and needs no
// knowledge of the screen.
ReportTarget ipad_ReportViewController::target() const
{
    ReportTarget t;
    t.documentsFolder = m_session.documentsPath;
    t.device = ReportDevice::Tablet;
    t.zvnc = m_session.zvnc;
    t.images = [](const QString& name) { return Images::named(name).toImage(); };
    return t;
}

// Finds the label that holds a report's range name: "REPORT_CASHFLOW" gives cashDateTypeString. An
// unknown module gives null. The labels exist once the view is loaded, so a caller that may come
// earlier asks for the view first.
QLabel* ipad_ReportViewController::dateTypeLabel(const QString& module) const
{
    Report report;
    if (!reportOfModule(module, &report))
        return nullptr;
    switch (report) {
    case Report::Transactions: return tranDateTypeString;
    case Report::CashFlow: return cashDateTypeString;
    case Report::Bills: break;
    }
    return billDateTypeString;
}

void ipad_ReportViewController::chooseRangeName(const QString& module, const QString& name)
{
    if (QLabel* label = dateTypeLabel(module)) {
        // The name is written before the refresh, because refreshRanges reads it back from the
        // label to work out the dates.
        label->setText(name);
        reFlashTableViewData();
    }
}

void ipad_ReportViewController::setSheetChoice(int kind, const QString& choice)
{
    if (QLabel* label = sheetLabel(kind))
        label->setText(choice);
}

void ipad_ReportViewController::reFlashTableViewData()
{
    view(); // the labels come with the view
    const Context* context = m_session.context;
    // The ticks are carried over from the old list before the new one replaces it; in the other
    // order the user's selection would be lost at each refresh. The rebuilt list itself comes from
    // the store, so added or deleted entries show up.
    const auto refill = [](auto& list, auto rebuilt) {
        ReportPickLists::keepTicks(rebuilt, list);
        list = rebuilt;
    };
    refill(tranAccountSelectArray, ReportPickLists::accounts(context));
    refill(tranCategorySelectArray, ReportPickLists::categories(context));
    refill(billCategorySelectArray, ReportPickLists::categoriesWithBills(context));
    refill(budgetSelectArray, ReportPickLists::budgets(context));
    refreshRanges();
}

void ipad_ReportViewController::viewWillAppear(bool animated)
{
    TabletModuleViewController::viewWillAppear(animated);
    // Named ranges count from today, which may have moved on since the last showing.
    refreshRanges();
}

// Brings the stored dates and the range texts in line with the range names on the labels. The
// local struct holds references to the date members, so what the loop assigns lands in the members
// that the reports read.
void ipad_ReportViewController::refreshRanges()
{
    struct Kind
    {
        QLabel* name;
        QLabel* text;
        QDateTime& start;
        QDateTime& end;
    };
    const Kind kinds[] = {
        {tranDateTypeString, tranDateRangeString, tranStartDate, tranEndDate},
        {cashDateTypeString, cashDateRangeString, cashStartDate, cashEndDate},
        {billDateTypeString, billDateRangeString, billStartDate, billEndDate},
    };
    for (const Kind& kind : kinds) {
        // A custom range has no rule to work it out from, so its stored dates stay as they are.
        // They also stay when the session has no zvnc. The text is rewritten in both cases.
        if (kind.name->text() != ReportDateRanges::customName() && m_session.zvnc) {
            const ReportDateRanges::Range range = ReportDateRanges::namedRange(*m_session.zvnc, kind.name->text());
            kind.start = range.start;
            kind.end = range.end;
        }
        kind.text->setText(ReportDateRanges::longRangeText(kind.start, kind.end));
    }
}

// Stores the dates and nothing more; the range text follows at the next refreshRanges. The dates
// last only while the label holds the custom name, since under a named range that refresh works
// them out again.
void ipad_ReportViewController::setReportRange(Report report, const QDateTime& start, const QDateTime& end)
{
    switch (report) {
    case Report::Transactions:
        tranStartDate = start;
        tranEndDate = end;
        break;
    case Report::CashFlow:
        cashStartDate = start;
        cashEndDate = end;
        break;
    case Report::Bills:
        billStartDate = start;
        billEndDate = end;
        break;
    }
}

void ipad_ReportViewController::setDateTypeCaption(Report report, const QString& text)
{
    view();
    // The report is turned into its module string and back to a label. Unlike chooseRangeName this
    // refreshes neither the dates nor the lists.
    dateTypeLabel(moduleOf(report))->setText(text);
}

void ipad_ReportViewController::kindBtnAction(int kind)
{
    // A tap on the kind already shown leaves its pages as they are, with no new layout.
    if (kindButton(kind)->isSelected())
        return;
    selectKind(kind);
    // When the new kind has no pages to show, the area is emptied so that the former kind's pages
    // do not stay under the new title.
    if (!layOutPages(kind))
        theScrollView->clear();
    emailBtn->setVisible(pageCount(kind) >= 2);
}

// Moves the selection, the settings and both titles to the kind, but not the pages: kindBtnAction
// lays those out itself, and handleGenReport does so after drawing. A kind of -1 deselects the
// buttons and empties the titles.
void ipad_ReportViewController::selectKind(int kind)
{
    view();
    for (int each = 0; each < kKindCount; ++each)
        kindButton(each)->setSelected(each == kind);
    showSettingsView(kind);
    controlPanelTitle->setText(kind >= 0 ? QString::fromLatin1(kKinds[kind].title) : QString());
    m_portraitTitle->setText(controlPanelTitle->text());
}

// Shows the kind's file if a report of it was drawn, and the note if not. With a count of 0, or a
// kind of -1, the file is not touched at all. On false the area may still hold earlier pages, so
// callers clear it.
bool ipad_ReportViewController::layOutPages(int kind)
{
    const int count = kind >= 0 ? pageCount(kind) : 0;
    const bool shown = count > 0 && theScrollView->showPages(reportPath(kind), count, isV);
    m_emptyNote->setVisible(!shown);
    return shown;
}

void ipad_ReportViewController::generateReport(int kind)
{
    view();
    emailBtn->hide();
    indicatorView->startAnimating();
    indicatorView->raise();
    // The delay of 0 lets the event loop paint the indicator first; drawing straight away would
    // block the thread before it showed. With this object as the timer's context, the call is
    // dropped if the screen is destroyed meanwhile.
    QTimer::singleShot(0, this, [this, kind] { handleGenReport(kind); });
}

void ipad_ReportViewController::handleGenReport(int kind)
{
    // The page views hold the file open: they go before it is replaced.
    theScrollView->clear();
    // What the report takes, its figures and pages freed as each case below
    // ends, goes back to the system as this function returns.
    const ProcessHeap::LongJob report;
    // A case that draws nothing, such as cash flow or bills without a context, leaves this as
    // constructed, and the steps after the switch deal with that too.
    ReportOutput output;
    const ReportTarget where = target();
    switch (kind) {
    case Transactions: {
        TransactionReportSettings settings;
        settings.device = ReportDevice::Tablet;
        const int type = selectedIndex(Radio::TranType);
        // Index 1 is expense and 2 is income; 0 and no selection (-1) both mean all.
        settings.type = type == 1   ? TransactionReportSettings::Type::Expense
                        : type == 2 ? TransactionReportSettings::Type::Income
                                    : TransactionReportSettings::Type::All;
        settings.startDate = tranStartDate;
        settings.endDate = tranEndDate;
        settings.accounts = tranAccountSelectArray;
        settings.categories = tranCategorySelectArray;
        // Any text other than "Account" groups by category. The drawing names its third column
        // after the other of the two: by account it is headed "Category", by category "Account".
        settings.byAccount = tranSortString->text() == QLatin1String("Account");
        settings.includeTransfers = true;
        settings.ascending = tranOrderAscBtn->isSelected();
        // Taken from the label, so the line printed in the report is the one the user sees on the
        // screen.
        settings.dateRangeText = tranDateRangeString->text();
        output = TransactionReport::draw(TransactionReport::build(settings), settings.dateRangeText, where);
        break;
    }
    case CashFlow: {
        CashFlowReportSettings settings;
        settings.startDate = cashStartDate;
        settings.endDate = cashEndDate;
        settings.columnPeriod = cashColumnString->text();
        if (m_session.context)
            output = CashFlowReport::draw(CashFlowReport::build(*m_session.context, settings),
                                          cashDateRangeString->text(), where);
        break;
    }
    case Bills: {
        BillReportSettings settings;
        const int type = selectedIndex(Radio::BillType);
        // Here no selection (-1) gives None, unlike the transactions report, where it falls back
        // to All. The 0 therefore needs a test of its own.
        settings.type = type == 0   ? BillReportSettings::Type::All
                        : type == 1 ? BillReportSettings::Type::Expense
                        : type == 2 ? BillReportSettings::Type::Income
                                    : BillReportSettings::Type::None;
        settings.categories = BillReportSettings::ticked(billCategorySelectArray);
        settings.startDate = billStartDate;
        settings.endDate = billEndDate;
        settings.grouping = billSortString->text();
        settings.ascending = billSortAscBtn->isSelected();
        if (m_session.context)
            output = BillReport::draw(BillReport::build(*m_session.context, settings), where);
        break;
    }
    case Budgets: {
        BudgetReportSettings settings;
        settings.device = ReportDevice::Tablet;
        // Index 0 passes true and any later one false. With no choice made, the budgets stay as
        // the settings object starts them.
        const int chosen = selectedIndex(Radio::BudgetIncExc);
        if (chosen >= 0)
            settings.budgets = BudgetReportSettings::chosenOnTablet(budgetSelectArray, chosen == 0);
        settings.history = budgetIncHistoryBtn->isSelected();
        settings.transactions = budgetIncTranBtn->isSelected();
        output = BudgetReport::draw(BudgetReport::build(settings), where);
        break;
    }
    default: break;
    }
    // The check guards both the table and the counts, since pageCount would hand out the
    // transactions count for an unknown kind. A failed write stores 0, so an older file under the
    // same path is not shown as if it were the new report.
    if (kind >= 0 && kind < kKindCount) {
        pageCount(kind) = output.written ? output.pageCount : 0;
        if (!layOutPages(kind))
            theScrollView->clear();
    }
    indicatorView->stopAnimating();
    // The kind's file holds an older report when this one could not be
    // written: the mail button stays hidden, so that report is never sent.
    emailBtn->setVisible(output.written);
    // An output with no path raises no alert: the message is for a file that was tried and could
    // not be written.
    if (!output.written && !output.path.isEmpty())
        PromptPresenter::alert(ReportOutput::failureTitle(), output.failureMessage(), nullptr, QStringLiteral("OK"));
}

// Lays the whole screen out for one orientation: frames first, then the pages of the selected
// kind, then which widgets show, and last the stacking order and the popovers.
void ipad_ReportViewController::reSetViewFrameByOrientation(Orientation orientation, bool, double)
{
    const bool portrait = isPortrait(orientation);
    const Frames& frames = portrait ? kPortrait : kLandscape;
    view()->setGeometry(moduleFrame(orientation));
    // Set before the pages are laid out, because layOutPages passes it on to the page area. It
    // also decides later where the custom range popover hangs.
    isV = portrait;
    controlPanelView->setVisible(!portrait);
    indicatorView->setGeometry(frames.indicator);
    theScrollView->setGeometry(frames.pageArea);
    pdfBgImageView->setGeometry(frames.pageBackground);
    m_emptyNote->setGeometry(pdfBgImageView->rect());
    emailBtn->setGeometry(frames.mailButton);

    // The kinds are tested in the order transactions, budgets, cash flow, bills.
    for (int kind : {int(Transactions), int(Budgets), int(CashFlow), int(Bills)}) {
        if (!kindButton(kind)->isSelected())
            continue;
        if (pageCount(kind) >= 1) {
            // The zoom goes back to its minimum before the pages are placed in the portrait area;
            // a turn to landscape leaves it alone.
            if (portrait)
                theScrollView->setZoomScale(ReportPageArea::kMinimumZoom);
            // A file gone since it was drawn leaves the area empty; the
            // rest of the layout still follows the turn.
            if (!layOutPages(kind)) {
                theScrollView->clear();
                emailBtn->hide();
            }
        }
        break;
    }

    for (QWidget* landscapeOnly : {static_cast<QWidget*>(leftViewBG), static_cast<QWidget*>(leftLineViewBG),
                                   static_cast<QWidget*>(rightViewBG), static_cast<QWidget*>(rightLineViewBG)})
        landscapeOnly->setVisible(!portrait);
    for (int kind = 0; kind < kKindCount; ++kind)
        kindButton(kind)->setVisible(!portrait);
    showReportPanel_V->setVisible(portrait);
    m_portraitTitle->setVisible(portrait);
    // The mail button is raised first and the indicator after it, so the indicator ends on top of
    // both the button and the pages.
    emailBtn->raise();
    indicatorView->raise();

    // Popovers hang from a row or from the panel button, and the turn has just moved or hidden
    // these, so both levels are closed.
    if (ShellActions* shell = m_session.shell)
        shell->presenter().closeUpTo(ShellPresenter::SecondLevel);
}

// Date and sort rows go through their own button actions, while the four pickers share openPicker,
// which tells them apart by the row.
void ipad_ReportViewController::onRow(Row row)
{
    switch (row) {
    case Row::TranDate: tranDateTypeBtnAction(); break;
    case Row::CashDate: cashDateTypeBtnAction(); break;
    case Row::BillDate: billDateTypeBtnAction(); break;
    case Row::TranSort: tranSortBtnAction(); break;
    case Row::CashColumn: cashColumnBtnAction(); break;
    case Row::BillSort: billSortBtnAction(); break;
    case Row::TranAccounts:
    case Row::TranCategories:
    case Row::BillCategories:
    case Row::BudgetSelect: openPicker(row); break;
    }
}

QRect ipad_ReportViewController::rowAnchor(Row row)
{
    // The right end of the row, where the arrow of its popover points.
    const QPushButton* button = rowButton(row);
    // A row button 252 wide and 36 high gives the point (248, 16) before mapping. The button must
    // lie inside this screen's view, as mapTo needs an ancestor to map to.
    const QPoint end = button->mapTo(view(), QPoint(button->width() - 4, button->height() / 2 - 2));
    return QRect(end, QSize(5, 5));
}

// Shared by the range lists, the pickers and the portrait panel, so they all stand at the
// presenter's first level. The popover is handed to the presenter before it is shown, and this
// screen is its delegate.
Popover* ipad_ReportViewController::presentInFirstSlot(ViewController* content, const QSize& size, const QRect& anchor,
                                                       int arrow)
{
    auto* popover = new Popover(content, this);
    popover->setPopoverContentSize(size);
    popover->setDelegate(this);
    if (ShellActions* shell = m_session.shell)
        shell->presenter().hold(ShellPresenter::FirstLevel, popover);
    popover->presentPopoverFromRect(anchor, view(), Popover::ArrowDirections(arrow));
    return popover;
}

void ipad_ReportViewController::openRangeList(Report report)
{
    if (m_session.shell)
        m_session.shell->presenter().markKindShown(1);
    auto* list = new SetDateRangeViewController(m_session);
    list->iReportViewController = this;
    list->moduleString = moduleOf(report);
    // The list gets the range name now in force. The label is found without a null test because a
    // report's own module string is one that dateTypeLabel knows.
    list->dateRangeString = dateTypeLabel(list->moduleString)->text();
    presentInFirstSlot(listNavigation(list), kListPopoverSize, rowAnchor(dateRow(report)), Popover::ArrowDirectionLeft);
}

// Opens the entry of a custom start and end date for the module's report. A module with no date
// range, such as the empty one of budgets, opens nothing.
void ipad_ReportViewController::showCustomDateRangeViewByModule(const QString& module)
{
    Report report;
    if (!reportOfModule(module, &report))
        return;
    auto* custom = new CustomDateRangeViewController(m_session);
    custom->moduleString = module;
    custom->iReportViewController = this;
    // In portrait the range rows are in the control panel, which has closed:
    // the popover hangs from the panel button instead.
    const QRect anchor = isV ? showReportPanel_V->geometry() : rowAnchor(dateRow(report));
    presentInFirstSlot(new NavigationController(custom), kCustomRangeSize, anchor,
                       isV ? Popover::ArrowDirectionUp : Popover::ArrowDirectionLeft);
}

// Each picker class has its own pointer to the screen, so it is set on the concrete type before
// the picker is kept as a plain ViewController. The last branch serves both category rows, and
// only the bills row changes the picker's type.
void ipad_ReportViewController::openPicker(Row row)
{
    ViewController* picker = nullptr;
    if (row == Row::TranAccounts) {
        auto* accounts = new ReportSelectAccountViewController(m_session);
        accounts->iReportViewController = this;
        picker = accounts;
    } else if (row == Row::BudgetSelect) {
        auto* budgets = new ReportSelectBudgetViewController(m_session);
        budgets->iReportViewController = this;
        picker = budgets;
    } else {
        auto* categories = new ReportSelectCategoryViewController(m_session);
        categories->iReportViewController = this;
        if (row == Row::BillCategories)
            categories->selectType = QStringLiteral("BILLCATEGORY");
        picker = categories;
    }
    presentInFirstSlot(listNavigation(picker), kListPopoverSize, rowAnchor(row), Popover::ArrowDirectionLeft);
}

void ipad_ReportViewController::showChoiceSheet(int kind)
{
    // The kind is not carried along with the sheet: clickedButtonAtIndex asks currentKind again
    // when the answer comes. The sheet must therefore belong to the kind that is selected.
    PromptPresenter::actionSheet(view(), QString(), this, QStringLiteral("Cancel"), QString(), sheetChoices(kind));
}

void ipad_ReportViewController::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    const int kind = currentKind();
    const QStringList choices = sheetChoices(kind);
    // An index outside the choices leaves the label as it is. With two choices, 0 and 1 are taken
    // and -1 or 2 is not.
    if (buttonIndex >= 0 && buttonIndex < choices.size())
        sheetLabel(kind)->setText(choices.at(buttonIndex));
}

void ipad_ReportViewController::showReportPanelAction()
{
    if (m_session.shell)
        m_session.shell->presenter().markKindShown(10);
    auto* panel = new ipad_ReportControlPanelViewController(m_session);
    // Set before the panel is presented: without a screen its refresh returns early, and it would
    // appear without the settings copied in.
    panel->iReportViewController = this;
    presentInFirstSlot(listNavigation(panel), kControlPanelSize, showReportPanel_V->geometry(),
                       Popover::ArrowDirectionUp);
}

// Mails the selected kind's report as it stands on disk, read anew at each tap. Settings changed
// since it was drawn do not show in it. With no kind selected the message goes out with the body
// alone.
void ipad_ReportViewController::emailBtnAction()
{
    MailComposer& mail = composer();
    if (!mail.canSendMail())
        return;
    MailMessage message;
    message.body = ReportKinds::mailBody();
    message.bodyIsHTML = true;
    const int kind = currentKind();
    if (kind >= 0) {
        const ReportKindInfo info = ReportKinds::info(kKinds[kind].report);
        QFile file(reportPath(kind));
        // Switched to in the control panel and never drawn: nothing to attach.
        if (!file.open(QIODevice::ReadOnly)) {
            showNoFileAlert();
            return;
        }
        // The subject and the attachment's name come from the kind, and the whole file is read
        // into the message, so later drawing over the file does not change what is sent.
        message.subject = info.mailSubject;
        message.attachments.append({file.readAll(), QStringLiteral("application/pdf"), info.fileName});
    }
    mail.send(message);
}

void ipad_ReportViewController::showNoFileAlert()
{
    PromptPresenter::alert(QStringLiteral("No Report"),
                           QStringLiteral("There is no report of this kind to mail yet. Generate it first."), nullptr,
                           QStringLiteral("OK"));
}

// A composer set from outside comes first. Otherwise the desktop one is made at the first use and
// kept, so the reference returned stays valid while this screen lives.
MailComposer& ipad_ReportViewController::composer()
{
    if (mailComposer)
        return *mailComposer;
    if (!m_desktopMail)
        m_desktopMail = std::make_unique<DesktopMailComposer>(m_session.documentsPath, &Clock::now);
    return *m_desktopMail;
}
