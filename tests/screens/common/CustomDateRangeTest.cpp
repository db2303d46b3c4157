/*
 * Runs the custom date range screen under a fixed clock and checks what reaches the object that
 * opened it. showRange builds the screen for a module string and presents it in a popover; a test
 * that expects a delivery then sets the opener pointer matching that module and calls back(). The
 * recording openers keep the last values they were given and count calls, so a missing or repeated
 * delivery shows up. Delivered ranges cover whole days, from 0:00:00 on the first to 23:59:59 on
 * the last. One test calls the day range rule directly, with no screen.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "kit/DatePicker.h"
#include "kit/Popover.h"
#include "model/Setting.h"
#include "screens/common/CustomDateRangeViewController.h"
#include "screens/common/PickerRowView.h"
#include "store/Clock.h"

namespace {

class RecordingModuleOpener : public QObject, public DateRangeModuleOpener
{
public:
    void chooseCustomRange(const QDateTime& s, const QDateTime& e) override
    {
        start = s;
        end = e;
        // A second delivery of the same dates would leave start and end unchanged, so only this
        // count reveals it.
        ++choices;
    }

    QDateTime start;
    QDateTime end;
    int choices = 0;
};

class RecordingReportOpener : public QObject, public ReportDateRangeOpener
{
public:
    void setReportRange(Report report, const QDateTime& s, const QDateTime& e) override
    {
        kind = report;
        start = s;
        end = e;
    }
    void setDateTypeCaption(Report, const QString& text) override { caption = text; }
    void reFlashTableViewData() override { ++refreshes; }

    Report kind = Report::Transactions;
    QDateTime start;
    QDateTime end;
    QString caption;
    int refreshes = 0;
};

} // namespace

class CustomDateRangeTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        // Must be in place before a test builds the screen, because the default range is worked
        // out from now.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(15, 30)));
    }

    CustomDateRangeViewController* showRange(const QString& moduleString)
    {
        auto* range = new CustomDateRangeViewController(session);
        // Set before the screen is presented, so the module is known by the time its view is
        // built. The opener pointer is left to the caller, who must set it before back().
        range->moduleString = moduleString;
        window = std::make_unique<Window>(Window::tabletSize(Orientation::Portrait));
        window->setRootViewController(new FakeTransactionEditor);
        window->show();
        popover = new Popover(new NavigationController(range), window.get());
        popover->setPopoverContentSize(CustomDateRangeViewController::contentSizeForViewInPopover());
        shell.presenter().hold(ShellPresenter::FirstLevel, popover);
        shell.presenter().markKindShown(1);
        popover->presentPopoverFromRect(QRect(10, 10, 40, 40), window.get(), Popover::ArrowDirectionAny, false);
        return range;
    }

    // Goes null by itself if the popover is destroyed, so it cannot dangle between tests.
    QPointer<Popover> popover;
};

TEST_F(CustomDateRangeTest, DoneHandsWholeDaysToTheRegisterOnce)
{
    RecordingModuleOpener opener;
    CustomDateRangeViewController* range = showRange(QStringLiteral("ACCOUNT"));
    range->iAccountViewController = &opener;
    // No row is tapped first, so this spin moves the start. The hours make the rounding visible:
    // 18:00 must come out as 0:00:00, and 6:00 on the end day as 23:59:59.
    range->dateSelectPick->spinToDate(QDateTime(QDate(2026, 3, 5), QTime(18, 0)));
    range->endDatecell->click();
    range->dateSelectPick->spinToDate(QDateTime(QDate(2026, 3, 7), QTime(6, 0)));
    EXPECT_EQ(range->endDateLabel->text(), "Mar 7, 2026");
    range->back();

    EXPECT_EQ(opener.start, QDateTime(QDate(2026, 3, 5), QTime(0, 0, 0)));
    EXPECT_EQ(opener.end, QDateTime(QDate(2026, 3, 7), QTime(23, 59, 59)));
    EXPECT_EQ(opener.choices, 1);
    EXPECT_EQ(shell.presenter().pvt(), 0);
    EXPECT_FALSE(popover->isPopoverVisible());
}

TEST_F(CustomDateRangeTest, DoneAtOnceTakesTodayToThreeMonthsAheadOnTheSpendingPage)
{
    RecordingModuleOpener opener;
    CustomDateRangeViewController* range = showRange(QStringLiteral("CATEGORY"));
    range->iCategoryViewController = &opener;
    EXPECT_EQ(range->titleLabel()->text(), "Custom Date");
    // Nothing was spun, so the defaults go out. The end is three calendar months on, 5 June, where
    // 90 days would give 3 June.
    range->back();
    EXPECT_EQ(opener.start, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(opener.end, QDateTime(QDate(2026, 6, 5), QTime(23, 59, 59)));
}

TEST_F(CustomDateRangeTest, TheWheelIsBoundedByTheOtherEndOnceARowIsTapped)
{
    CustomDateRangeViewController* range = showRange(QStringLiteral("ACCOUNT"));
    EXPECT_FALSE(range->dateSelectPick->maximumDate().isValid()) << "the start is unbounded before any tap";
    range->endDatecell->click();
    EXPECT_EQ(range->dateSelectPick->minimumDate(), range->fromDate);
    range->startDateCell->click();
    EXPECT_EQ(range->dateSelectPick->maximumDate(), range->toDate);
    // Switching back to the start row must also drop the lower limit set for the end row;
    // otherwise the start could not move earlier than its present value.
    EXPECT_FALSE(range->dateSelectPick->minimumDate().isValid());
}

TEST_F(CustomDateRangeTest, AStartAfterTheEndIsSwapped)
{
    // The swap has to come before the rounding. Rounding first and swapping afterwards would give
    // 2 May 23:59:59 to 9 May 0:00 instead of the two full days.
    const auto range = CustomDateRangeRules::dayRange(QDateTime(QDate(2026, 5, 9), QTime(12, 0)),
                                                      QDateTime(QDate(2026, 5, 2), QTime(8, 0)));
    EXPECT_EQ(range.start, QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
    EXPECT_EQ(range.end, QDateTime(QDate(2026, 5, 9), QTime(23, 59, 59)));
}

TEST_F(CustomDateRangeTest, AReportTakesTheRangeAndItsCaptionButNoSetting)
{
    struct Case
    {
        const char* module;
        ReportDateRangeOpener::Report report;
    } cases[] = {{"REPORT_TRANSCATION", ReportDateRangeOpener::Report::Transactions},
                 {"REPORT_CASHFLOW", ReportDateRangeOpener::Report::CashFlow},
                 {"REPORT_BILL", ReportDateRangeOpener::Report::Bills}};
    for (const Case& c : cases) {
        // A fresh opener for each pass, so a refresh count of 1 belongs to this module alone.
        RecordingReportOpener opener;
        CustomDateRangeViewController* range = showRange(QString::fromLatin1(c.module));
        range->iReportViewController = &opener;
        range->back();
        EXPECT_EQ(opener.kind, c.report);
        EXPECT_EQ(opener.caption, "Custom");
        EXPECT_EQ(opener.refreshes, 1);
        EXPECT_EQ(opener.end, QDateTime(QDate(2026, 6, 5), QTime(23, 59, 59)));
    }
    // Checked after all three reports have run: none of them may leave a range in the account or
    // category setting.
    EXPECT_TRUE(session.settings->accDRstring().isEmpty());
    EXPECT_TRUE(session.settings->cateDRstring().isEmpty());
}
