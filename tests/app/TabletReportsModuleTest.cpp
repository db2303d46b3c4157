// The tablet's Reports module inside the tablet program: made on first use,
// turned with the window, and pictures of it in both orientations.
#include "TabletShellFixture.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/Popover.h"
#include "model/Accounts.h"
#include "model/BudgetTemplate.h"
#include "kit/SegmentedControl.h"
#include "reports/PdfPageView.h"
#include "reports/ReportPageArea.h"
#include "reports/ipad_ReportControlPanelViewController.h"
#include "reports/ipad_ReportViewController.h"

namespace {

// Gives the tests a filled store, a way into the module and a way to take pictures. fillLedger is
// static so that it can be handed to makeEarlierStore as a plain function, and it has to be used
// before launch() for the program to find its data.
class TabletReportsModuleTest : public TabletShellTest
{
protected:
    // A quarter of lunches and salaries in two accounts, with a budget.
    static void fillLedger(Context& c, Setting&)
    {
        auto* bank = c.insert<Accounts>();
        bank->setAccName(QStringLiteral("Checking"));
        auto* card = c.insert<Accounts>();
        card->setAccName(QStringLiteral("Visa"));
        Category* food = addCategory(c, "Dining", "EXPENSE");
        Category* salary = addCategory(c, "Salary", "INCOME");
        // Sixty lunches run from 10 January to 10 March. Amounts repeat weekly from 8.5 to 8.5 + 6
        // * 3.25 = 28, and every third day is paid from Checking, the others by Visa: 20 and 40 in
        // all.
        for (int day = 0; day < 60; ++day) {
            Transaction* t = expense(c, 8.5 + day % 7 * 3.25, "2015-01-01 12:30:00");
            t->setDateTime(at("2015-01-10 12:30:00").addDays(day));
            t->setCategory(food);
            t->setExpenseAccount(day % 3 ? card : bank);
            t->setNotes(QStringLiteral("Lunch"));
        }
        for (int month = 1; month <= 3; ++month) {
            // expense() makes a spending, so the type, the category and the income account are set
            // afterwards to turn it into a salary.
            Transaction* pay = expense(c, 3200);
            pay->setTransactionType(QStringLiteral("income"));
            pay->setDateTime(QDateTime(QDate(2015, month, 1), QTime(9, 0)));
            pay->setCategory(salary);
            pay->setIncomeAccount(bank);
        }
        auto* budget = c.insert<BudgetTemplate>();
        budget->setCategory(food);
        budget->setAmount(300);
        budget->setCycleType(QStringLiteral("Monthly"));
    }

    // The module is made on first use, so the pointer may be followed only after the button's
    // action. The reference stays good when another module is chosen, which the tests rely on.
    ipad_ReportViewController& openReports()
    {
        root().reportModuleBtnAction();
        settle();
        return *root().iReportViewController;
    }

    void shoot(const QString& name)
    {
        // Without the variable the call only settles the screen. The folder must already exist,
        // because save() does not create it and its false result fails the test.
        const QString folder = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
        settle();
        if (!folder.isEmpty()) {
            EXPECT_TRUE(window().grab().save(QDir(folder).filePath(name)));
        }
    }
};

// Follows one report through a turn to portrait and, with another module in front, back to
// landscape. Layout and panel must follow the window even while the module is away, but its page
// views are made again only when it returns.
TEST_F(TabletReportsModuleTest, TheModuleTurnsWithTheWindowAndClosesItsPanel)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_ReportViewController& reports = openReports();
    EXPECT_EQ(reports.tranAccountSelectArray.size(), 2);
    EXPECT_EQ(reports.tranDateRangeString->text(), QStringLiteral("March 1, 2015 ~ March 31, 2015"));
    reports.transcationGenReportBtnAction();
    settle();
    // Fatal when it fails, since the first page view is used further down and first() needs a list
    // that is not empty.
    ASSERT_GE(reports.pdfTranPageCount, 1);
    // The first page in view and the one after it.
    EXPECT_EQ(reports.theScrollView->pageViews().size(), std::min(reports.pdfTranPageCount, 2));

    turn(Orientation::Portrait);
    EXPECT_TRUE(reports.isV);
    EXPECT_TRUE(reports.showReportPanel_V->isVisible());
    EXPECT_EQ(reports.theScrollView->pageViews().first()->geometry(), QRect(30, 9, 708, 910));
    reports.showReportPanelAction();
    // The slot can be empty or can hold a popover that has been dismissed, so both the pointer and
    // its visibility are asked. The negated form after the turn accepts either of these as closed.
    ASSERT_TRUE(delegate->presenter().AddPopoverController() && delegate->presenter().AddPopoverController()->isPopoverVisible());
    EXPECT_EQ(delegate->presenter().pvt(), 10);
    // Another module's turn still lays the reports out and closes the panel.
    root().accountModuleBtnAction();
    settle();
    turn(Orientation::Landscape);
    EXPECT_FALSE(delegate->presenter().AddPopoverController() && delegate->presenter().AddPopoverController()->isPopoverVisible());
    EXPECT_FALSE(reports.isV);
    // Away from the module its pages hold nothing; back, they are laid out for the turn.
    EXPECT_TRUE(reports.theScrollView->pageViews().isEmpty());
    root().reportModuleBtnAction();
    settle();
    ASSERT_FALSE(reports.theScrollView->pageViews().isEmpty());
    EXPECT_EQ(reports.theScrollView->pageViews().first()->geometry(), QRect(0, 7, 484, 685));
}

// Named ranges are relative to today and custom ones are fixed. After the day moves from March to
// 2 April, the transactions report covers 1 to 30 April, the custom range of the bills keeps its
// text, and the account unticked before leaving stays unticked.
TEST_F(TabletReportsModuleTest, ComingBackToTheModuleCountsNamedRangesFromTheNewDayAndKeepsTheTicks)
{
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_ReportViewController& reports = openReports();
    reports.tranAccountSelectArray.first()->isSelect = false;
    reports.setDateTypeCaption(ReportDateRangeOpener::Report::Bills, QStringLiteral("Custom"));
    const QString customText = reports.billDateRangeString->text();
    root().accountModuleBtnAction();
    settle();
    // The day changes while another module is in front, so it is the return to the reports that
    // has to work out the range again.
    Clock::setFixedNow(at("2015-04-02 10:00:00"));
    root().reportModuleBtnAction();
    settle();
    EXPECT_EQ(reports.tranDateRangeString->text(), QStringLiteral("April 1, 2015 ~ April 30, 2015"));
    EXPECT_EQ(reports.billDateRangeString->text(), customText);
    EXPECT_FALSE(reports.tranAccountSelectArray.first()->isSelect);
}

TEST_F(TabletReportsModuleTest, PicturesInBothOrientations)
{
    if (qEnvironmentVariable("ZV_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
    makeEarlierStore(fillLedger);
    launch(Orientation::Landscape);
    ipad_ReportViewController& reports = openReports();
    shoot(QStringLiteral("reports-empty-landscape.png"));
    // Indexed by kind in both loops, so the order must match that of the kind buttons and
    // segments, with a name for every kind below kKindCount.
    const char* const names[] = {"transactions", "cash-flow", "bills", "budgets"};
    for (int kind = 0; kind < ReportSettingControls::kKindCount; ++kind) {
        reports.kindButton(kind)->click();
        reports.generateReport(kind);
        settle();
        QTest::qWait(1200); // the page views render on a thread of their own
        shoot(QStringLiteral("reports-%1-landscape.png").arg(QLatin1String(names[kind])));
    }
    reports.transcationBtnAction();
    reports.transelectCategoryBtnAction();
    shoot(QStringLiteral("reports-picker-landscape.png"));
    // Dismissed before the next picture, or the picker would still be open when the date ranges
    // are shown.
    delegate->presenter().AddPopoverController()->dismissPopoverAnimated(false);
    reports.tranDateTypeBtnAction();
    shoot(QStringLiteral("reports-ranges-landscape.png"));
    delegate->presenter().AddPopoverController()->dismissPopoverAnimated(false);

    turn(Orientation::Portrait);
    // The turn lays the pages out at another size, so their drawing is given time again before the
    // picture is taken.
    QTest::qWait(1200);
    shoot(QStringLiteral("reports-portrait.png"));
    for (int kind = 0; kind < ReportSettingControls::kKindCount; ++kind) {
        reports.showReportPanelAction();
        // The panel is the top screen of a navigation controller inside the popover. It is looked
        // up again in each round, because each round opens the popover anew and dismisses it at
        // the end.
        auto* panel = qobject_cast<ipad_ReportControlPanelViewController*>(
            qobject_cast<NavigationController*>(delegate->presenter().AddPopoverController()->contentViewController())
                ->topViewController());
        ASSERT_TRUE(panel);
        panel->typeReportSeg->tapSegment(kind);
        shoot(QStringLiteral("reports-panel-%1-portrait.png").arg(QLatin1String(names[kind])));
        delegate->presenter().AddPopoverController()->dismissPopoverAnimated(false);
    }
    reports.showReportPanelAction();
    auto* panel = qobject_cast<ipad_ReportControlPanelViewController*>(
        qobject_cast<NavigationController*>(delegate->presenter().AddPopoverController()->contentViewController())->topViewController());
    // The loop ended on the last kind, so the first segment is chosen again to bring up the
    // transactions settings, whose date ranges the next call opens.
    panel->typeReportSeg->tapSegment(0);
    panel->tranDateTypeBtnAction();
    shoot(QStringLiteral("reports-panel-ranges-portrait.png"));
}

} // namespace
