// The tablet's report screen and its portrait control panel, driven through
// their controls in a tablet window: generating each kind from either panel,
// the page area in both orientations, the mail button, the popovers across
// turns, and the pick lists across refreshes.
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <memory>

#include "kit/ActionSheet.h"
#include "kit/ActivityIndicatorView.h"
#include "kit/AlertView.h"
#include "kit/FittingLabel.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "model/BillRule.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Transaction.h"
#include "reports/PdfPageView.h"
#include "reports/ReportPageArea.h"
#include "reports/ReportSelectCategoryViewController.h"
#include "reports/SetDateRangeViewController.h"
#include "reports/ipad_ReportControlPanelViewController.h"
#include "reports/ipad_ReportViewController.h"
#include "reports/ReportScreenFixture.h"
#include "reports/ReportScreensArt.h"
#include "screens/ScreenSessionFixture.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "settings/FakeMailComposer.h"
#include "store/Clock.h"
#include "widgets/WidgetArtwork.h"
#include "FileSizeLimit.h"
#include "PaintedScreen.h"
#include "ScreenshotPage.h"

namespace {

using Kind = ReportSettingControls::Kind;

// The report screen alone in a tablet window, as the root screen makes it,
// over a small ledger: two accounts, three categories, 60 lunches in
// December 2026 (two pages of transactions), one bill and one budget.
class TabletReportScreenTest : public ReportScreenFixture
{
protected:
    // The order matters: the base fixture first, since its context and session are used here, then
    // the ledger, the art, the window and the screen. The last refresh of the lists comes after
    // the records exist, so the screen starts with all three categories and the budget in its pick
    // lists.
    void SetUp() override
    {
        ReportScreenFixture::SetUp();
        Accounts* bank = account("Bank");
        account("Cash");
        // Kept in a member because a later test hangs 400 more transactions on the same category.
        food = category("Food");
        Category* rent = category("Rent");
        category("Salary", "INCOME");
        // Days run from 1 to 12 through i % 12, so each of those December days gets five lunches;
        // the amounts run from 10 to 69.
        for (int i = 0; i < 60; ++i) {
            auto* t = context.insert<Transaction>();
            t->setAmount(10 + i);
            t->setTransactionType(QStringLiteral("expense"));
            t->setDateTime(QDateTime(QDate(2026, 12, 1 + i % 12), QTime(12, 0)));
            t->setCategory(food);
            t->setExpenseAccount(bank);
            t->setNotes(QStringLiteral("Lunch %1").arg(i));
        }
        auto* bill = context.insert<BillRule>();
        bill->setName(QStringLiteral("Rent"));
        bill->setBillType(QStringLiteral("expense"));
        bill->setCategory(rent);
        bill->setCycle(QStringLiteral("Monthly"));
        bill->setIsRule(true);
        bill->setAmountDue(900);
        bill->setStartDate(QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
        auto* budget = context.insert<BudgetTemplate>();
        budget->setCategory(food);
        budget->setAmount(400);
        budget->setCycleType(QStringLiteral("Monthly"));

        // The art is there before the screen, as the program registers it at launch.
        registerArt();
        window = std::make_unique<Window>(Window::tabletSize(Orientation::Landscape));
        screen = new ipad_ReportViewController(session);
        // Set before any button is clicked, so that messages land in mail.sent, where the tests
        // read them.
        screen->mailComposer = &mail;
        window->setRootViewController(screen);
        window->show();
        // The same layout call that turn makes, so the tests begin from a complete landscape
        // layout and not from whatever the constructor left.
        screen->reSetViewFrameByOrientation(Orientation::Landscape, true, 0.5);
        screen->reFlashTableViewData();
        settle();
    }

    // As the root screen turns: the window takes the shape, then the module its layout.
    void turn(Orientation orientation)
    {
        // The window is resized before the screen is laid out. Tests also call this with the
        // orientation already in force, which runs the layout once more without a change of shape.
        window->resize(Window::tabletSize(orientation));
        screen->reSetViewFrameByOrientation(orientation, true, 0.5);
        settle();
    }

    // Takes the base type, so the same helper drives the side panel (the screen itself) and the
    // control panel in the popover. It settles after the click, which means the spinner has
    // already stopped when it returns; a test that wants to see the spinner has to click the
    // button itself.
    void generate(ReportSettingControls& panel, int kind)
    {
        panel.genReportBtn(kind)->click();
        settle();
    }

    // The images the switches and panels are drawn with, as the program registers them.
    static void registerArt()
    {
        ReportScreensArt::registerImages();
        WidgetArtwork::registerImages();
    }

    // A null popover counts as closed, so callers can pass what the presenter returns without
    // checking it first.
    static bool isOpen(Popover* popover) { return popover && popover->isPopoverVisible(); }

    // Looks through the navigation controller that wraps a popover's content. The result is null
    // when there is no popover, when its content is no navigation controller, or when the top
    // screen is of another type; callers assert on it before use.
    template <class Screen>
    static Screen* contentOf(Popover* popover)
    {
        auto* navigation = popover ? qobject_cast<NavigationController*>(popover->contentViewController()) : nullptr;
        return navigation ? qobject_cast<Screen*>(navigation->topViewController()) : nullptr;
    }

    // Meant for portrait, where the button that opens the panel is shown. Generating or turning
    // closes the popover, so tests call this again afterwards and take the new pointer instead of
    // going on with the old one.
    ipad_ReportControlPanelViewController* openPanel()
    {
        screen->showReportPanel_V->click();
        settle();
        return contentOf<ipad_ReportControlPanelViewController>(shell.presenter().AddPopoverController());
    }

    // The frames of the page views, in page order.
    QList<QRect> pageFrames() const
    {
        // Holds frames just for pages that have a view at the moment, so on a long report the list
        // is shorter than the page count.
        QList<QRect> frames;
        for (const PdfPageView* page : screen->theScrollView->pageViews())
            frames.append(page->geometry());
        return frames;
    }

    // A plain pointer into the window's screen, set in SetUp; nothing in this class deletes it.
    ipad_ReportViewController* screen = nullptr;
};

// Subjects and file names are spelled out here rather than read from the screen, so changing
// either one in the screen makes the tests fail.
const struct
{
    int kind;
    const char* subject;
    const char* file;
} kKinds[] = {
    {Kind::Transactions, "Zentrova Transaction Report", "ZentrovaReport_Transaction.pdf"},
    {Kind::CashFlow, "Zentrova CashFlow Report", "ZentrovaReport_CashFlow.pdf"},
    {Kind::Bills, "Zentrova Bill Report", "ZentrovaReport_Bill.pdf"},
    {Kind::Budgets, "Zentrova Budget Report", "ZentrovaReport_Budget.pdf"},
};

// Runs the whole path for each kind in turn on one screen: select, generate, check the layout,
// mail. Page counts of earlier kinds stay in place while later ones are drawn.
TEST_F(TabletReportScreenTest, EachKindFromTheSidePanelInLandscapeLaysItsPagesOutAndMailsItsFile)
{
    EXPECT_TRUE(screen->transcationBtn->isSelected());
    EXPECT_TRUE(screen->controlPanelView->isVisible());
    EXPECT_FALSE(screen->showReportPanel_V->isVisible());
    EXPECT_EQ(screen->theScrollView->geometry(), QRect(375, 7, 501, 705));
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.file);
        // On the first pass this clicks the kind that is already selected, which must leave the
        // panel as it is.
        screen->kindButton(kind.kind)->click();
        EXPECT_EQ(screen->currentKind(), kind.kind);
        EXPECT_TRUE(screen->settingsView(kind.kind)->isVisible());
        // Clicked directly and not through generate, because that helper settles and the state in
        // between would be gone.
        screen->genReportBtn(kind.kind)->click();
        // The spinner turns and the mail button hides until the next turn of the loop.
        EXPECT_TRUE(screen->indicatorView->isAnimating());
        EXPECT_FALSE(screen->emailBtn->isVisible());
        settle();
        EXPECT_FALSE(screen->indicatorView->isAnimating());
        EXPECT_TRUE(screen->emailBtn->isVisible());
        const int pages = screen->pageCount(kind.kind);
        ASSERT_GE(pages, 1);
        // At the top, the first page and the next have views; the rest come as they near.
        QList<QRect> expected;
        // Pages are 685 high at a step of 705, leaving a gap of 20. The second starts at 7 + 705 =
        // 712, just below the 705 high area, and still has a view: the neighbour is made ready
        // before it scrolls in.
        for (int i = 0; i < std::min(pages, 2); ++i)
            expected.append(QRect(0, 7 + 705 * i, 484, 685));
        EXPECT_EQ(pageFrames(), expected);
        // The height allows 800 a page although pages step by 705, so two pages give 1600 while
        // the second one ends at 1397. The spare room lets the last page scroll up to the top of
        // the area.
        EXPECT_EQ(screen->theScrollView->contentSize(), QSize(0, 800 * pages));

        // Emptied for each kind, so that the count of one below speaks for this click alone.
        mail.sent.clear();
        screen->emailBtn->click();
        ASSERT_EQ(mail.sent.size(), 1);
        const MailMessage& sent = mail.sent.first();
        EXPECT_EQ(sent.subject, QString::fromLatin1(kind.subject));
        EXPECT_EQ(sent.body, QByteArray("<Html>The attachment is exported from Zentrova for the iPad.</Html>"));
        ASSERT_EQ(sent.attachments.size(), 1);
        EXPECT_EQ(sent.attachments.first().fileName, QString::fromLatin1(kind.file));
        // A PDF file opens with this signature, so the attachment holds the written report and not
        // just its name.
        EXPECT_TRUE(sent.attachments.first().data.startsWith("%PDF"));
    }
    // Other tests lean on this: the mail button after a switch and the scrolling both need a
    // transaction report of at least two pages.
    EXPECT_GE(screen->pdfTranPageCount, 2); // sixty lunches
}

// The portrait counterpart of the landscape run. The controls sit in a popover here, so each kind
// needs the panel opened anew, since generating closes it.
TEST_F(TabletReportScreenTest, EachKindFromThePanelInPortraitClosesThePanelAndShowsPortraitPages)
{
    turn(Orientation::Portrait);
    EXPECT_TRUE(screen->isV);
    EXPECT_FALSE(screen->controlPanelView->isVisible());
    EXPECT_FALSE(screen->transcationBtn->isVisible());
    EXPECT_TRUE(screen->showReportPanel_V->isVisible());
    EXPECT_EQ(screen->theScrollView->geometry(), QRect(-20, 100, 768, 900));
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.file);
        ipad_ReportControlPanelViewController* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        // The presenter reads 10 while the control panel is up, against 1 for a range list opened
        // from the side panel and 0 once such a list has been saved.
        EXPECT_EQ(shell.presenter().pvt(), 10);
        EXPECT_EQ(shell.presenter().AddPopoverController()->popoverContentSize(), QSize(320, 600));
        // The kind number doubles as the segment index. One tap has to move both the panel and the
        // screen behind it to the new kind.
        panel->typeReportSeg->tapSegment(kind.kind);
        EXPECT_EQ(screen->currentKind(), kind.kind);
        EXPECT_EQ(panel->title(), ipad_ReportControlPanelViewController::titleOfKind(kind.kind));
        EXPECT_TRUE(panel->settingsView(kind.kind)->isVisible());
        generate(*panel, kind.kind);
        EXPECT_FALSE(isOpen(shell.presenter().AddPopoverController()));
        const int pages = screen->pageCount(kind.kind);
        ASSERT_GE(pages, 1);
        QList<QRect> expected;
        // Portrait pages are 708 wide and start at 30, which leaves 30 on either side of the 768
        // wide area. They step by 999, so the second begins at 9 + 999 = 1008, below the 900 high
        // area but already with a view.
        for (int i = 0; i < std::min(pages, 2); ++i)
            expected.append(QRect(30, 9 + 999 * i, 708, 910));
        EXPECT_EQ(pageFrames(), expected);
        EXPECT_EQ(screen->theScrollView->contentSize(), QSize(0, 999 * pages));
        EXPECT_TRUE(screen->emailBtn->isVisible());
    }
    // Checked as literals because the loop above compares the panel's title with this same
    // function and would accept a wrong text in it.
    EXPECT_EQ(QStringList({ipad_ReportControlPanelViewController::titleOfKind(0),
                           ipad_ReportControlPanelViewController::titleOfKind(1),
                           ipad_ReportControlPanelViewController::titleOfKind(2),
                           ipad_ReportControlPanelViewController::titleOfKind(3)}),
              QStringList({"Expense VS Income", "Cash Flow", "Bills", "Budgets"}));
}

// Turning to the orientation already in force is used on purpose here: it runs the layout again,
// which is what keeps or resets the zoom.
TEST_F(TabletReportScreenTest, TheZoomStaysInLandscapeAndReturnsToOneAtEachPortraitLayout)
{
    ReportPageArea& area = *screen->theScrollView;
    // The scale is held between 1 and 5: a request for 9 gives 5, and one for 0.2 gives 1. Both
    // hold before anything is drawn.
    area.setZoomScale(9);
    EXPECT_EQ(area.zoomScale(), 5.0);
    area.setZoomScale(0.2);
    EXPECT_EQ(area.zoomScale(), 1.0);

    generate(*screen, Kind::Transactions);
    area.setZoomScale(2);
    // Position and size both scale: the landscape frame 0, 7, 484 x 685 at a zoom of 2 becomes 0,
    // 14, 968 x 1370.
    EXPECT_EQ(pageFrames().first(), QRect(0, 14, 968, 1370));
    turn(Orientation::Landscape);
    EXPECT_EQ(area.zoomScale(), 2.0);
    turn(Orientation::Portrait);
    EXPECT_EQ(area.zoomScale(), 1.0);
    // The frame is back at its unscaled portrait place, so the reset reaches the pages and not
    // just the stored number.
    EXPECT_EQ(pageFrames().first(), QRect(30, 9, 708, 910));
    // Turning while the kind has no pages leaves the area as it was.
    screen->pdfTranPageCount = 0;
    // With pages this portrait layout would bring the zoom back to 1, so a 3 that survives shows
    // the layout left the area alone.
    area.setZoomScale(3);
    turn(Orientation::Portrait);
    EXPECT_EQ(area.zoomScale(), 3.0);
}

// The button follows two rules. Right after generating, one page is enough to show it; after
// switching to a kind drawn earlier, it takes two or more. The transaction report has at least two
// pages and the budget report exactly one, which tells the rules apart.
TEST_F(TabletReportScreenTest, TheMailButtonShowsAfterGeneratingAndOnASwitchOnlyForTwoPagesOrMore)
{
    EXPECT_FALSE(screen->emailBtn->isVisible());
    generate(*screen, Kind::Transactions);
    ASSERT_GE(screen->pdfTranPageCount, 2);
    screen->budgetBtnAction();
    // Not drawn in this run: nothing shown, no mail, even with a file of an earlier run.
    QFile(screen->reportPath(Kind::Budgets)).open(QIODevice::WriteOnly);
    // What counts is the number of pages drawn in this run, not whether a file lies at the kind's
    // path.
    EXPECT_TRUE(pageFrames().isEmpty());
    EXPECT_FALSE(screen->emailBtn->isVisible());
    generate(*screen, Kind::Budgets);
    // Exactly one page is needed here: with two, the switch back to this kind further down would
    // show the button.
    ASSERT_EQ(screen->pdfBudgetPageCount, 1);
    EXPECT_TRUE(screen->emailBtn->isVisible()); // one page, right after generating
    screen->transcationBtnAction();
    EXPECT_TRUE(screen->emailBtn->isVisible());
    EXPECT_EQ(pageFrames().size(), std::min(screen->pdfTranPageCount, 2));
    screen->budgetBtnAction();
    EXPECT_FALSE(screen->emailBtn->isVisible()); // one page, after a switch
    EXPECT_EQ(pageFrames().size(), 1);
    // Tapping the current kind changes nothing.
    screen->emailBtn->show();
    // The button was shown by hand just before. A real switch to this one-page kind would hide it
    // again, so its staying visible shows that the tap was ignored.
    screen->budgetBtnAction();
    EXPECT_TRUE(screen->emailBtn->isVisible());
}

// Works through a table of ways to open a popover. For each it turns to the starting orientation,
// opens, checks the size, turns the other way and expects both popovers closed, including a list
// that was stacked on the control panel.
TEST_F(TabletReportScreenTest, TurningClosesWhicheverPopoverIsOpen)
{
    struct Opener
    {
        const char* name;
        Orientation from;
        std::function<void()> open;
        // True when the popover under test is the second one, opened on top of the control panel;
        // the presenter keeps the two apart.
        bool sub;
    };
    // Declared outside the table because two of its entries assign it by reference when they run.
    ipad_ReportControlPanelViewController* panel = nullptr;
    const Opener openers[] = {
        {"the control panel", Orientation::Portrait, [&] { openPanel(); }, false},
        {"a picker", Orientation::Landscape, [&] { screen->transelectCategoryBtn->click(); }, false},
        {"the range list", Orientation::Landscape, [&] { screen->cashDateTypeBtn->click(); }, false},
        {"the custom range", Orientation::Landscape,
         [&] { screen->showCustomDateRangeViewByModule(QStringLiteral("REPORT_BILL")); }, false},
        {"a picker of the panel", Orientation::Portrait, [&] { (panel = openPanel())->transelectAccountBtn->click(); }, true},
        {"the panel's range list", Orientation::Portrait, [&] { (panel = openPanel())->tranDateTypeBtn->click(); }, true},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        // The previous entry ended in the opposite orientation, so each one has to set its own
        // start.
        turn(opener.from);
        opener.open();
        settle();
        Popover* open = opener.sub ? shell.presenter().AddSubPopoverController() : shell.presenter().AddPopoverController();
        ASSERT_TRUE(isOpen(open));
        // The expected size is picked by words in the entry's name: "custom" gives 320 x 360,
        // "control" gives 320 x 600 and other names 320 x 480. Renaming an entry can therefore
        // change what is expected of it.
        EXPECT_EQ(open->popoverContentSize(),
                  QString::fromLatin1(opener.name).contains(QLatin1String("custom")) ? QSize(320, 360)
                  : QString::fromLatin1(opener.name).contains(QLatin1String("control")) ? QSize(320, 600)
                                                                                        : QSize(320, 480));
        turn(isPortrait(opener.from) ? Orientation::Landscape : Orientation::Portrait);
        EXPECT_FALSE(isOpen(shell.presenter().AddPopoverController()));
        // For the entries opened from the panel this is the list itself, while the line before
        // covers the panel beneath it.
        EXPECT_FALSE(isOpen(shell.presenter().AddSubPopoverController()));
    }
    // The panel's lists stay open on a tap outside; the screen's close.
    turn(Orientation::Portrait);
    (panel = openPanel())->billDateTypeBtn->click();
    settle();
    shell.presenter().AddSubPopoverController()->tapOutside();
    EXPECT_TRUE(isOpen(shell.presenter().AddSubPopoverController()));
    turn(Orientation::Landscape);
    screen->tranDateTypeBtn->click();
    EXPECT_EQ(shell.presenter().pvt(), 1);
    shell.presenter().AddPopoverController()->tapOutside();
    EXPECT_FALSE(isOpen(shell.presenter().AddPopoverController()));
}

// The screen holds the choices. A panel writes each one through to it at once, and a panel opened
// later reads them back, so choices outlive the panel they were made in. The test follows both
// directions, with a turn to landscape and back in the middle.
TEST_F(TabletReportScreenTest, APanelChoiceIsOnTheScreenAtOnceAndThePanelMirrorsTheScreen)
{
    turn(Orientation::Portrait);
    ipad_ReportControlPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    panel->tranTypeExpenseBtn->click();
    panel->tranOrderDescBtn->click();
    EXPECT_TRUE(screen->tranTypeExpenseBtn->isSelected());
    // The choices of a group exclude one another, so the earlier one must go off on the screen
    // too, although the tap was on the panel.
    EXPECT_FALSE(screen->tranTypeAllBtn->isSelected());
    EXPECT_TRUE(screen->tranOrderDescBtn->isSelected());
    EXPECT_FALSE(screen->tranOrderAscBtn->isSelected());
    panel->typeReportSeg->tapSegment(Kind::Budgets);
    panel->budgetIncHistoryBtn->click();
    panel->budgetExcBtn->click();
    EXPECT_TRUE(screen->budgetIncHistoryBtn->isSelected());
    // The side panel is hidden in portrait, so isVisible would be false whatever the mark's own
    // state is. isHidden asks about the mark's own flag alone.
    EXPECT_FALSE(screen->budgetIncHistorySelect->isHidden());
    // Asks whether the mark would show if the panel's view did, which leaves out the state of
    // anything above that view.
    EXPECT_TRUE(panel->budgetIncHistorySelect->isVisibleTo(panel->view()));
    EXPECT_TRUE(screen->budgetExcBtn->isSelected());
    panel->typeReportSeg->tapSegment(Kind::CashFlow);
    panel->cashColumnBtn->click();
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    EXPECT_EQ(ActionSheet::openSheets().first()->numberOfButtons(), 7);
    // Buttons of the sheet are found by their title, so these strings have to match the titles
    // exactly.
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Quarter"));
    settle();
    EXPECT_EQ(screen->cashColumnString->text(), QStringLiteral("Quarter"));
    EXPECT_EQ(panel->cashColumnString->text(), QStringLiteral("Quarter"));
    panel->cashColumnBtn->click();
    // Cancel closes the sheet without a choice, so the column picked before has to stay.
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Cancel"));
    EXPECT_EQ(screen->cashColumnString->text(), QStringLiteral("Quarter"));
    shell.presenter().AddPopoverController()->tapOutside();
    EXPECT_FALSE(isOpen(shell.presenter().AddPopoverController()));

    // Back in landscape the side panel shows the kind and the choices.
    turn(Orientation::Landscape);
    EXPECT_TRUE(screen->cashFlowBtn->isSelected());
    EXPECT_TRUE(screen->cashFlowView->isVisible());

    // A new panel copies what the side panel holds.
    screen->billBtnAction();
    screen->billSortBtn->click();
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Date"));
    screen->billSortDescBtn->click();
    screen->billTypeIncomeBtn->click();
    turn(Orientation::Portrait);
    // The variable now points to the new panel; the one from before the turn is not used again.
    panel = openPanel();
    EXPECT_EQ(panel->typeReportSeg->selectedSegmentIndex(), int(Kind::Bills));
    EXPECT_TRUE(panel->billView->isVisibleTo(panel->view()));
    EXPECT_FALSE(panel->transcationView->isVisibleTo(panel->view()));
    EXPECT_EQ(panel->billSortString->text(), QStringLiteral("Date"));
    EXPECT_TRUE(panel->billSortDescBtn->isSelected());
    EXPECT_TRUE(panel->billTypeIncomeBtn->isSelected());
    // Chosen on the first panel, before two turns, and not touched since. It can reach this panel
    // only by way of the screen.
    EXPECT_TRUE(panel->tranTypeExpenseBtn->isSelected());
    EXPECT_EQ(panel->billDateRangeString->text(), screen->billDateRangeString->text());
}

// The pick lists are rebuilt on a refresh, and the ticks have to be carried over by record. The
// test unticks a category and a budget, changes the range, then adds one category and deletes
// another before refreshing.
TEST_F(TabletReportScreenTest, TicksAreKeptAcrossARangeChangeNewRecordsComeInTickedDeletedOnesGo)
{
    ASSERT_EQ(screen->tranCategorySelectArray.size(), 3);
    screen->transelectCategoryBtn->click();
    settle();
    auto* picker = contentOf<ReportSelectCategoryViewController>(shell.presenter().AddPopoverController());
    ASSERT_NE(picker, nullptr);
    // Food is first in the array but sits at row 1, as another row comes before it in the table.
    picker->tableView->tapRow({0, 1}); // Food off
    // Leaving with cancel does not undo the tap: Food is still expected off at the end.
    picker->cancel();
    screen->budgetSelectArray.first()->isSelect = false;

    screen->tranDateTypeBtn->click();
    settle();
    auto* list = contentOf<SetDateRangeViewController>(shell.presenter().AddPopoverController());
    ASSERT_NE(list, nullptr);
    list->tableView->tapRow({0, 4});
    list->save();
    EXPECT_EQ(screen->tranDateTypeString->text(), QStringLiteral("This Year"));
    // The range spans the whole of 2026, so the session's current date has to lie in that year.
    EXPECT_EQ(screen->tranDateRangeString->text(), QStringLiteral("January 1, 2026 ~ December 31, 2026"));
    EXPECT_EQ(shell.presenter().pvt(), 0);

    category("Books");
    // Taken from the array before the refresh. The names are in alphabetical order, Food, Rent,
    // Salary, so the last holder is Salary; Books, though just added, is not in the array yet.
    Category* salary = screen->tranCategorySelectArray.last()->category;
    context.deleteObject(salary);
    // Until this refresh the array still has a holder for the deleted category, so nothing may
    // read through it in between.
    screen->reFlashTableViewData();
    QStringList ticks;
    for (const auto& holder : screen->tranCategorySelectArray)
        ticks.append(holder->category->categoryName() + (holder->isSelect ? QStringLiteral(" on") : QStringLiteral(" off")));
    // Books is new and comes in ticked, Food keeps its untick, Rent its tick, and Salary is gone.
    // The order is by name, not by creation.
    EXPECT_EQ(ticks, QStringList({"Books on", "Food off", "Rent on"}));
    EXPECT_FALSE(screen->budgetSelectArray.first()->isSelect);
}

// A custom range has no rule to work its dates out again from, so a refresh must leave the stored
// dates alone where a named range such as "This Year" sets them itself.
TEST_F(TabletReportScreenTest, ACustomRangeWritesCustomAndLaterRefreshesKeepItsDates)
{
    screen->showCustomDateRangeViewByModule(QStringLiteral("REPORT_TRANSCATION"));
    auto* custom = contentOf<CustomDateRangeViewController>(shell.presenter().AddPopoverController());
    ASSERT_NE(custom, nullptr);
    // Times in the middle of the day are given on purpose: the start must come out as midnight of
    // the same day, so 15:00 on November 3 becomes 0:00.
    custom->fromDate = QDateTime(QDate(2026, 11, 3), QTime(15, 0));
    custom->toDate = QDateTime(QDate(2026, 11, 20), QTime(8, 0));
    // Going back is what takes the range over; there is no separate save in this step.
    custom->back();
    settle();
    EXPECT_EQ(screen->tranDateTypeString->text(), QStringLiteral("Custom"));
    EXPECT_EQ(screen->tranStartDate, QDateTime(QDate(2026, 11, 3), QTime(0, 0)));
    screen->reFlashTableViewData();
    EXPECT_EQ(screen->tranDateRangeString->text(), QStringLiteral("November 3, 2026 ~ November 20, 2026"));
    // Another module shows nothing.
    screen->showCustomDateRangeViewByModule(QStringLiteral("ACCOUNT"));
    // Also confirms that the popover of the custom range was closed by going back.
    EXPECT_FALSE(isOpen(shell.presenter().AddPopoverController()));
}

// Three ways for mail or pages to be unavailable: no report drawn yet, a drawn report whose file
// has gone, and no means of sending mail. Just the first raises an alert.
TEST_F(TabletReportScreenTest, MailWithoutAFileAlertsAndAMissingFileStillCompletesTheTurn)
{
    turn(Orientation::Portrait);
    ipad_ReportControlPanelViewController* panel = openPanel();
    panel->typeReportSeg->tapSegment(Kind::Bills);
    shell.presenter().AddPopoverController()->tapOutside();
    // Shown by hand, since the screen keeps the button hidden while the kind has no report.
    screen->emailBtn->show();
    screen->emailBtn->click();
    EXPECT_TRUE(mail.sent.isEmpty());
    ASSERT_NE(AlertView::topAlert(), nullptr);
    EXPECT_EQ(alertText(), QStringLiteral("No Report: There is no report of this kind to mail yet. Generate it first."));
    // Has to go before the end, where the test expects no alert at all.
    AlertView::topAlert()->dismiss();

    // Drawn, then the file goes: the turn still lays everything out.
    generate(*screen, Kind::Bills);
    ASSERT_EQ(pageFrames().size(), 1);
    ASSERT_TRUE(QFile::remove(screen->reportPath(Kind::Bills)));
    // The panel is opened so that the turn has a popover to close as well, even though the pages
    // can no longer be read.
    openPanel();
    turn(Orientation::Landscape);
    EXPECT_TRUE(pageFrames().isEmpty());
    EXPECT_FALSE(screen->emailBtn->isVisible());
    EXPECT_TRUE(screen->billBtn->isVisible());
    EXPECT_FALSE(screen->showReportPanel_V->isVisible());
    EXPECT_FALSE(isOpen(shell.presenter().AddPopoverController()));

    // Without a way to send mail the button does nothing.
    generate(*screen, Kind::Bills);
    // Switched off after a fresh report is in place, so the lack of a report cannot be what stops
    // the mail.
    mail.canSend = false;
    screen->emailBtn->click();
    EXPECT_TRUE(mail.sent.isEmpty());
    EXPECT_EQ(AlertView::topAlert(), nullptr);
}

// A report that cannot be written (the disk fills up) says why in an alert
// and leaves the mail button hidden, so the kind's older file is never sent.
TEST_F(TabletReportScreenTest, AReportThatCannotBeWrittenSaysWhyAndMailsNothingOlder)
{
    // Leaves a good file behind, the older one that must not be sent after the next attempt fails.
    generate(*screen, Kind::Transactions);
    ASSERT_TRUE(screen->emailBtn->isVisible());
    {
        // The limit lives just as long as these braces, so the later attempt can write its file in
        // full.
        FileSizeLimit fillsUp(4096);
        generate(*screen, Kind::Transactions);
    }
    // The last part is the operating system's own wording for a write beyond the permitted file
    // size, so it depends on the platform and its language.
    EXPECT_EQ(alertText(), QStringLiteral("Report Not Written: The report could not be written to "
                                          "ZentrovaReport_Transaction.pdf: File too large."));
    AlertView::topAlert()->dismiss();
    EXPECT_FALSE(screen->emailBtn->isVisible());
    EXPECT_TRUE(pageFrames().isEmpty());
    // Switching away and back would show the button for a report of two pages or more, so the
    // failed attempt must not leave the earlier page count standing.
    screen->kindButton(Kind::Bills)->click();
    screen->kindButton(Kind::Transactions)->click();
    EXPECT_FALSE(screen->emailBtn->isVisible());

    generate(*screen, Kind::Transactions);
    EXPECT_EQ(AlertView::topAlert(), nullptr);
    ASSERT_TRUE(screen->emailBtn->isVisible());
    screen->emailBtn->click();
    ASSERT_EQ(mail.sent.size(), 1);
    EXPECT_EQ(mail.sent.first().attachments.size(), 1);
}

// Turns the wheel over the page area as a person reading down the pages.
void scrollDown(ReportPageArea& area, int notches)
{
    // Scroll areas take wheel events on their viewport, so the event goes there and not to the
    // area itself.
    QWidget* viewport = area.viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // Qt counts 120 units to one notch, and negative values turn toward the user, which scrolls
    // down. All notches travel in a single event: 20 of them make -2400.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

// A report drawn anew starts at its title and summary, wherever the last one
// was read to, in both orientations; a kind with nothing drawn leaves an
// empty area with no scroll bar left over from the last report.
TEST_F(TabletReportScreenTest, ANewReportStartsAtItsTopAndAnEmptyAreaHasNoScrollBar)
{
    // The bar belongs to the scroll area and stays the same object through generating and turning,
    // so one pointer serves the whole test.
    QScrollBar* bar = screen->theScrollView->verticalScrollBar();
    generate(*screen, Kind::Transactions);
    ASSERT_GE(screen->pdfTranPageCount, 2);
    EXPECT_TRUE(bar->isVisible());
    scrollDown(*screen->theScrollView, 20);
    // Makes sure the view really has moved by about a page; without that the check for 0 after
    // generating would prove nothing.
    ASSERT_GT(bar->value(), 700);
    generate(*screen, Kind::Transactions);
    EXPECT_EQ(bar->value(), 0);

    turn(Orientation::Portrait);
    scrollDown(*screen->theScrollView, 20);
    ASSERT_GT(bar->value(), 700);
    generate(*openPanel(), Kind::Transactions);
    EXPECT_EQ(bar->value(), 0);

    turn(Orientation::Landscape);
    scrollDown(*screen->theScrollView, 20);
    // Nothing has been drawn for this kind, so the area empties while it is still scrolled down.
    screen->cashFlowBtn->click();
    EXPECT_TRUE(pageFrames().isEmpty());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(screen->theScrollView->horizontalScrollBar()->isVisible());
    // Back to the drawn kind: its pages, from the top, with their scroll bar.
    screen->transcationBtn->click();
    settle();
    EXPECT_EQ(pageFrames().size(), std::min(screen->pdfTranPageCount, 2));
    EXPECT_TRUE(bar->isVisible());
    // The place read to before the switch is not restored; a kind comes back at its top.
    EXPECT_EQ(bar->value(), 0);
}

// A long report has page views only for the pages near the view, each on its
// page's frame and showing that page; read down to its last page it draws
// every page as it comes; while another module is shown it holds none.
TEST_F(TabletReportScreenTest, ALongReportHasPageViewsOnlyNearTheViewAndDrawsEachPageAsItComes)
{
    Accounts* bank = context.fetch<Accounts>().first();
    // Together with the 60 lunches this makes 460 transactions, enough for the six pages asserted
    // below.
    for (int i = 0; i < 400; ++i) {
        auto* t = context.insert<Transaction>();
        t->setAmount(5 + i);
        t->setTransactionType(QStringLiteral("expense"));
        t->setDateTime(QDateTime(QDate(2026, 12, 1 + i % 12), QTime(13, 0)));
        t->setCategory(food);
        t->setExpenseAccount(bank);
        t->setNotes(QStringLiteral("Coffee %1").arg(i));
    }
    generate(*screen, Kind::Transactions);
    const int pages = screen->pdfTranPageCount;
    ASSERT_GE(pages, 6);
    ReportPageArea& area = *screen->theScrollView;
    QScrollBar* bar = area.verticalScrollBar();
    // Compares the area's views with the pages that cross the visible part at the current scroll
    // position. It reads the position and the frames afresh at each call, so it serves at any
    // zoom.
    const auto expectViewsOnThePagesInView = [&] {
        const QRect inView(0, bar->value(), area.viewport()->width(), area.viewport()->height());
        const QList<PdfPageView*> views = area.pageViews();
        // Counts the view widgets that exist as children, not just those the area lists, so views
        // left behind would show up here.
        EXPECT_LE(area.findChildren<PdfPageView*>().size(), 4);
        for (int i = 0; i < pages; ++i) {
            if (!area.zoomedPageFrame(i).intersects(inView))
                continue;
            // Views number their pages from 1, frames are indexed from 0.
            const auto view = std::find_if(views.begin(), views.end(),
                                           [&](const PdfPageView* v) { return v->pageNumber() == i + 1; });
            // A failed assertion here leaves the lambda alone; the test goes on with its next
            // step.
            ASSERT_NE(view, views.end()) << "page " << i + 1 << " at " << bar->value();
            EXPECT_EQ((*view)->geometry(), area.zoomedPageFrame(i));
        }
    };
    // Steps of a third of the viewport, about 235, are well below the page step of 705, so page
    // edges are met at several places within the view.
    for (int top = 0; top < bar->maximum(); top += area.viewport()->height() / 3) {
        bar->setValue(top);
        expectViewsOnThePagesInView();
    }
    area.setZoomScale(2);
    // With six pages this is index 3: 7 + 705 * 3 = 2122, doubled by the zoom to 4244.
    bar->setValue(area.zoomedPageFrame(pages / 2).y());
    expectViewsOnThePagesInView();
    area.setZoomScale(1);

    // The last page as a person sees it: drawn, once its view has rendered it.
    const QRect last = area.zoomedPageFrame(pages - 1);
    // The bar can reach this value because the content is taller than the pages. With six pages
    // the last starts at 7 + 705 * 5 = 3532, while the content is 4800 high and the view about
    // 705.
    bar->setValue(last.y());
    // Frames are in content coordinates. Taking off the scroll position gives viewport
    // coordinates, which are then mapped into the window.
    const QRect onScreen(area.viewport()->mapTo(window.get(), last.topLeft() - QPoint(0, bar->value())), last.size());
    // Waits because the page is rendered some time after its view appears; the pixels are looked
    // at again until the time is up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return inkOnScreen(window.get(), onScreen) > 50; }, 5000));

    // Away from the module the area lets go of its pages; back, they are there again.
    screen->view()->hide();
    EXPECT_TRUE(area.findChildren<PdfPageView*>().isEmpty());
    screen->view()->show();
    settle();
    // Hiding drops the views but not the scroll position, so the reader returns to the same page.
    EXPECT_EQ(bar->value(), last.y());
    expectViewsOnThePagesInView();
    EXPECT_TRUE(QTest::qWaitFor([&] { return inkOnScreen(window.get(), onScreen) > 50; }, 5000));
}

// Every text of the side panel and of the control panel fits its label,
// with the longest texts the settings can hold: no caption or range is cut.
TEST_F(TabletReportScreenTest, EveryTextOfBothPanelsFitsItsLabel)
{
    using Report = ReportDateRangeOpener::Report;
    for (Report report : {Report::Transactions, Report::CashFlow, Report::Bills}) {
        screen->setDateTypeCaption(report, QStringLiteral("Last 12 Months"));
        screen->reFlashTableViewData();
        // Named custom before the dates are set, so the refresh after the loop keeps them.
        // September is the longest month name, which makes this range the widest text.
        screen->setDateTypeCaption(report, QStringLiteral("Custom"));
        screen->setReportRange(report, QDateTime(QDate(2026, 9, 30), QTime(0, 0)),
                               QDateTime(QDate(2026, 9, 30), QTime(23, 59, 59)));
    }
    screen->reFlashTableViewData();
    // Guards the measuring below: if the refresh had replaced the range, shorter texts would be
    // measured.
    ASSERT_EQ(screen->cashDateRangeString->text(), QStringLiteral("September 30, 2026 ~ September 30, 2026"));
    // Set on the side panel alone; the control panel copies the texts from there when it opens
    // later.
    screen->cashColumnString->setText(QStringLiteral("Half Month"));
    screen->tranSortString->setText(QStringLiteral("Category"));
    screen->billSortString->setText(QStringLiteral("Category"));

    const auto expectTextsFit = [](ReportSettingControls& panel, QWidget* top) {
        for (int kind = 0; kind < ReportSettingControls::kKindCount; ++kind) {
            for (const QLabel* label : panel.settingsView(kind)->findChildren<QLabel*>()) {
                // Visibility is judged up to the given top view, so labels in a hidden part of the
                // settings are left out.
                if (label->text().isEmpty() || !label->isVisibleTo(top))
                    continue;
                // A label that fits its text draws it smaller where it must, but readable.
                const auto* fitting = qobject_cast<const FittingLabel*>(label);
                // A fitting label has to be measured in the font it settled on, since its nominal
                // font may be too wide on purpose.
                const QFont drawn = fitting ? fitting->fitted().font : label->font();
                // Qt gives -1 here for a font sized in points, so this also demands that labels
                // set their size in pixels.
                EXPECT_GE(drawn.pixelSize(), 10) << label->text().toStdString();
                // Measured as one line: a label that relied on wrapping would fail.
                EXPECT_LE(QFontMetrics(drawn).horizontalAdvance(label->text()), label->contentsRect().width())
                    << label->text().toStdString() << " in the view of kind " << kind;
            }
        }
    };
    for (int kind = 0; kind < ReportSettingControls::kKindCount; ++kind) {
        // The kind must be showing before it is measured, or its labels would all be passed over
        // as hidden.
        screen->kindButton(kind)->click();
        SCOPED_TRACE("the side panel");
        expectTextsFit(*screen, screen->view());
    }
    turn(Orientation::Portrait);
    ipad_ReportControlPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    for (int kind = 0; kind < ReportSettingControls::kKindCount; ++kind) {
        panel->typeReportSeg->tapSegment(kind);
        SCOPED_TRACE("the control panel");
        expectTextsFit(*panel, panel->view());
    }
}

// The include switches of the budget report look off when they are off: an
// empty ring with nothing that could pass for a tick; on, the green tick.
TEST_F(TabletReportScreenTest, TheIncludeSwitchesLookOffWhenOffAndTickedWhenOn)
{
    registerArt();
    screen->budgetBtn->click();
    // The ring's inside, as drawn on the switch's plate.
    const auto insideRing = [](ImageButton* toggle) {
        // Grabbing paints the button into an image. The positions below are image pixels, which
        // match widget coordinates at a device pixel ratio of 1.
        const QImage shot = toggle->grab().toImage();
        // The ring is placed from the right edge, so its centre is 25 to the left of that edge and
        // 21 down; on a switch 200 wide that is 175, 21.
        const QPoint centre(toggle->width() - 40 + 15, 6 + 15);
        QList<QColor> colours;
        for (int dy = -7; dy <= 7; ++dy) {
            for (int dx = -7; dx <= 7; ++dx) {
                // Keeps the points within a radius of 7, which are 149 pixels, and so stays clear
                // of the ring's own line.
                if (dx * dx + dy * dy <= 49)
                    colours.append(shot.pixelColor(centre + QPoint(dx, dy)));
            }
        }
        return colours;
    };
    const auto countGreen = [](const QList<QColor>& colours) {
        // Green must lead red by more than 60 and blue by more than 20, so greys and whites do not
        // count, while a colour such as 40, 180, 120 does.
        return std::count_if(colours.begin(), colours.end(),
                             [](const QColor& c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 20; });
    };
    for (ImageButton* toggle : {screen->budgetIncTranBtn, screen->budgetIncHistoryBtn}) {
        ASSERT_FALSE(toggle->isSelected());
        const QList<QColor> off = insideRing(toggle);
        // Off: the inside is the plate alone, one colour.
        EXPECT_EQ(std::count(off.begin(), off.end(), off.first()), off.size());
        EXPECT_EQ(countGreen(off), 0);
        toggle->click();
        ASSERT_TRUE(toggle->isSelected());
        // More than 60 of the 149 pixels, so a few green pixels at an edge are not enough.
        EXPECT_GT(countGreen(insideRing(toggle)), 60);
        toggle->click();
        // Compares pixel by pixel with the first picture, so nothing of the tick may linger after
        // switching off.
        EXPECT_EQ(insideRing(toggle), off);
    }
}

// The pictures of the report screen, written when ZV_SCREENSHOT_DIR is set:
// the side panel of each kind with the longest range, the budget switches off
// and on, a fresh two-page report from the top, and the control panel.
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_reportscreens --gtest_filter='TabletReportPictures.*'
class TabletReportPictures : public PictureTest<TabletReportScreenTest>
{
protected:
    void setUpPictures() override { registerArt(); }

    // Settles first so that pending layout and painting are in the picture. A failed save ends
    // this helper, and the test continues with the next picture.
    void save(const QString& name)
    {
        settle();
        ASSERT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(name)));
    }
};

TEST_F(TabletReportPictures, PanelsSwitchesAndAFreshReport)
{
    screen->setDateTypeCaption(ReportDateRangeOpener::Report::CashFlow, QStringLiteral("Custom"));
    screen->setReportRange(ReportDateRangeOpener::Report::CashFlow, QDateTime(QDate(2026, 9, 30), QTime(0, 0)),
                           QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    screen->cashColumnString->setText(QStringLiteral("Half Month"));
    screen->reFlashTableViewData();
    // In the order of the kind numbers, which index it here and again for the control panel.
    const char* const names[] = {"transactions", "cash-flow", "bills", "budgets"};
    for (int kind = 0; kind < ReportSettingControls::kKindCount; ++kind) {
        screen->kindButton(kind)->click();
        save(QStringLiteral("tablet-report-panel-%1.png").arg(QLatin1String(names[kind])));
    }
    // The loop ended on the budgets, so this switch is on show when it is clicked.
    screen->budgetIncHistoryBtn->click();
    save(QStringLiteral("tablet-report-budget-history-on.png"));

    screen->transcationBtn->click();
    generate(*screen, Kind::Transactions);
    // Scrolled down and generated again, so the picture shows whether the new report starts at its
    // top.
    scrollDown(*screen->theScrollView, 20);
    generate(*screen, Kind::Transactions);
    save(QStringLiteral("tablet-report-generated-again.png"));
    // No bill report is generated in this test, so the picture has an empty page area.
    screen->billBtn->click();
    save(QStringLiteral("tablet-report-empty-kind.png"));

    turn(Orientation::Portrait);
    ipad_ReportControlPanelViewController* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The two kinds whose settings were changed above: the cash flow with its long range and
    // column, and the budgets with the history switch on. The panel takes both over from the
    // screen.
    for (int kind : {int(Kind::CashFlow), int(Kind::Budgets)}) {
        panel->typeReportSeg->tapSegment(kind);
        save(QStringLiteral("tablet-report-control-panel-%1.png").arg(QLatin1String(names[kind])));
    }
}

} // namespace
