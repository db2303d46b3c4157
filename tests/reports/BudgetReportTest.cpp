#include <QRegularExpression>

#include "ReportTestSupport.h"
#include "model/Payee.h"
#include "model/Setting.h"
#include "reports/BudgetReport.h"
#include "reports/BudgetReportDrawing.h"
#include "services/BudgetFigures.h"
#include "store/Clock.h"

namespace {

// An old-style budget on a parent category and a new-style one on its child,
// each with a past, a current and (the parent) a future period, budget
// transfers dated in and out of their periods, and transactions of every type.
class BudgetReportTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        setNow("2026-04-10 09:00:00");
        food = category(QStringLiteral("Food"));
        lunch = category(QStringLiteral("Food: Lunch"));

        foodBudget = budget(food, 200, "Monthly", "2026-03-01", true);
        foodMarch = period(foodBudget, "2026-03-01", "2026-03-31");
        foodApril = period(foodBudget, "2026-04-01", "2026-04-30");
        period(foodBudget, "2026-05-01", "2026-05-31");
        foodApril->setAmount(180); // this period's own amount was edited
        foodApril->setRolloverAmount(15);

        lunchBudget = budget(lunch, 50, "Monthly", "2026-03-01", false);
        lunchBudget->setIsNew(true);
        BudgetItem* lunchMarch = period(lunchBudget, "2026-03-01", "2026-03-31");
        BudgetItem* lunchApril = period(lunchBudget, "2026-04-01", "2026-04-30");
        lunchApril->setRolloverAmount(99); // not shown: the budget does not roll over

        transfer(foodMarch, lunchMarch, 25)->setDateTime(at("2026-03-12 10:00:00"));
        transfer(lunchMarch, foodApril, 10)->setDateTime(at("2026-03-20 10:00:00")); // outside April
        transfer(foodApril, lunchApril, 8)->setDateTime(at("2026-04-08 10:00:00"));

        expense(40, "2026-03-10 10:00:00", food)->setNotes(QStringLiteral("march"));
        Transaction* groceries = expense(30, "2026-04-03 10:00:00", food);
        groceries->setNotes(QStringLiteral("groceries"));
        groceries->setIsClear(true);
        Payee* market = c->insert<Payee>();
        market->setName(QStringLiteral("Market"));
        groceries->setPayee(market);
        income(5, "2026-04-06 10:00:00", food)->setNotes(QStringLiteral("refund"));
        transaction("transfer", 7, "2026-04-07 10:00:00", food)->setNotes(QStringLiteral("moved"));
        expense(12, "2026-04-05 10:00:00", lunch)->setNotes(QStringLiteral("sandwich"));
    }

    BudgetReportModel build(ReportDevice device, bool history, bool transactions = true)
    {
        BudgetReportSettings s;
        s.budgets = {foodBudget, lunchBudget};
        s.history = history;
        s.transactions = transactions;
        s.device = device;
        return BudgetReport::build(s);
    }

    static QStringList rowsOf(const BudgetReportBlock& block)
    {
        QStringList texts;
        for (const BudgetReportRow& row : block.rows)
            texts.append(QStringLiteral("%1|%2|%3").arg(row.text, row.payee, row.amount.decimalText()));
        return texts;
    }

    Category* food = nullptr;
    Category* lunch = nullptr;
    BudgetTemplate* foodBudget = nullptr;
    BudgetTemplate* lunchBudget = nullptr;
    BudgetItem* foodMarch = nullptr;
    BudgetItem* foodApril = nullptr;
};

TEST_F(BudgetReportTest, TheCurrentPeriodCountsChildrenAndTransfersDatedInIt)
{
    const BudgetReportModel model = build(ReportDevice::Phone, false);
    ASSERT_EQ(model.budgets.size(), 2);
    ASSERT_EQ(model.budgets.at(0).blocks.size(), 1);
    const BudgetReportBlock& parent = model.budgets.at(0).blocks.at(0);
    EXPECT_EQ(parent.periodText, QStringLiteral("Apr 1, 2026 ~ Apr 30, 2026"));
    EXPECT_EQ(parent.rolloverText, QStringLiteral("Rollover: On"));
    EXPECT_EQ(parent.amount, money(180));
    EXPECT_EQ(parent.rollover, money(15));
    // Its own expense, the transfer out dated in April and the child's expense;
    // the "transfer" transaction is listed and counted but sums nowhere.
    EXPECT_EQ(parent.used, money(50));
    EXPECT_EQ(parent.income, money(5));
    EXPECT_EQ(parent.available, money(150));
    EXPECT_EQ(parent.countLine(), QStringLiteral("4 transactions 2 transfers"));
    EXPECT_EQ(rowsOf(parent), (QStringList{QStringLiteral("moved|N/A|7.00"), QStringLiteral("refund|N/A|5.00"),
                                           QStringLiteral("groceries|Market|-30.00"),
                                           QStringLiteral("XFER To Food: Lunch|N/A|8.00"),
                                           QStringLiteral("sandwich|N/A|-12.00")}));

    const BudgetReportBlock& child = model.budgets.at(1).blocks.at(0);
    EXPECT_EQ(child.rolloverText, QStringLiteral("Rollover: Off"));
    EXPECT_TRUE(child.rollover.isZero());
    EXPECT_EQ(child.used, money(12));
    EXPECT_EQ(child.income, money(8));
    EXPECT_EQ(child.available, money(46));
    EXPECT_EQ(child.countLine(), QStringLiteral("1 transaction 1 transfer"));
    EXPECT_EQ(rowsOf(child).at(1), QStringLiteral("XFER From Food|N/A|8.00"));
}

TEST_F(BudgetReportTest, TotalsPerDeviceAndHistoryShowsTheStartedPeriods)
{
    for (bool history : {false, true}) {
        const BudgetReportModel phone = build(ReportDevice::Phone, history);
        EXPECT_EQ(phone.totalBudget, money(230)) << history;    // the current periods' amounts
        EXPECT_EQ(phone.totalAvailable, money(196)) << history; // 150 + 46
        const BudgetReportModel tablet = build(ReportDevice::Tablet, history);
        EXPECT_EQ(tablet.totalBudget, money(250)) << history;    // the budgets' own amounts
        EXPECT_EQ(tablet.totalAvailable, money(216)) << history; // (200 + 15 + 5 - 50) + (50 + 8 - 12)
    }
    const BudgetReportModel model = build(ReportDevice::Phone, true);
    ASSERT_EQ(model.budgets.at(0).blocks.size(), 2); // May has not started
    const BudgetReportBlock& march = model.budgets.at(0).blocks.at(0);
    EXPECT_EQ(march.periodText, QStringLiteral("Mar 1, 2026 ~ Mar 31, 2026"));
    EXPECT_EQ(march.used, money(65));
    EXPECT_EQ(march.countLine(), QStringLiteral("1 transaction 1 transfer"));
}

TEST_F(BudgetReportTest, PeriodChoiceAtTheEdgesAndCycleTexts)
{
    BudgetTemplate* future = budget(category(QStringLiteral("Travel")), 70, "No Cycle", "2026-04-11", false);
    period(future, "2026-04-11", "2126-04-11");
    BudgetTemplate* ended = budget(category(QStringLiteral("Gifts")), 30, "Daily", "2026-03-01", false);
    period(ended, "2026-03-01", "2026-03-01");
    period(ended, "2026-03-02", "2026-03-02");
    BudgetTemplate* empty = budget(category(QStringLiteral("Pets")), 10, "Monthly", "2026-03-01", false);

    BudgetReportSettings s;
    s.budgets = {future, ended, empty};
    BudgetReportModel model = BudgetReport::build(s);
    ASSERT_EQ(model.budgets.size(), 2); // no periods: left out
    EXPECT_EQ(model.budgets.at(0).blocks.at(0).periodText, QStringLiteral("Start: Apr 11, 2026"));
    EXPECT_EQ(model.budgets.at(1).blocks.at(0).periodText, QStringLiteral("Start: Mar 2, 2026")); // the last
    EXPECT_EQ(model.totalBudget, money(100));

    s.history = true;
    model = BudgetReport::build(s);
    EXPECT_TRUE(model.budgets.at(0).blocks.isEmpty()); // not started yet
    EXPECT_EQ(model.budgets.at(1).blocks.size(), 2);
}

// The budget list and the report show one budget with the same figures where
// they speak of the same period: an old-style budget's current one. A
// new-style budget's list shows a calendar month, its report the budget's one
// stored period, which begins on the day the budget was set up: a split part
// dated the day before counts in the month and not in that period.
TEST_F(BudgetReportTest, TheListAndTheReportAgreeWhereTheyShowTheSamePeriod)
{
    Category* takeout = category(QStringLiteral("Takeout"));
    Category* dining = category(QStringLiteral("Dining"));
    Category* fuel = category(QStringLiteral("Fuel"));
    // One split of the day before, a part for each budget's category.
    Transaction* split = expense(100, "2026-04-09 19:30:00");
    for (const auto& [part, amount] : {std::pair{takeout, 40}, {dining, 40}, {fuel, 20}})
        expense(amount, "2026-04-09 19:30:00", part)->setParTransaction(split);
    expense(25, "2026-04-10 08:00:00", takeout);

    BudgetTemplate* monthly = budget(takeout, 175, "Monthly", "2026-04-10", false);
    period(monthly, "2026-04-10", "2026-05-09");
    BudgetTemplate* newStyle = budget(dining, 175, "No Cycle", "2026-04-10", false);
    newStyle->setIsNew(true);
    period(newStyle, "2026-04-10", "2125-04-09");

    const auto rowOf = [](const BudgetListFigures& list, const BudgetTemplate* b) {
        for (const BudgetCountClass& row : list.rows)
            if (row.bt == b)
                return row;
        ADD_FAILURE() << "no row";
        return BudgetCountClass(nullptr);
    };
    BudgetReportSettings s;
    s.budgets = {monthly, newStyle};
    const BudgetReportModel report = BudgetReport::build(s);
    ASSERT_EQ(report.budgets.size(), 2);

    const BudgetCountClass listed = rowOf(BudgetFigures::oldStyleList(*c, Clock::now()), monthly);
    const BudgetReportBlock& reported = report.budgets.at(0).blocks.at(0);
    EXPECT_EQ(reported.periodText, QStringLiteral("Apr 10, 2026 ~ May 9, 2026"));
    EXPECT_EQ(listed.btTotalExpense, money(25));
    EXPECT_EQ(reported.used, listed.btTotalExpense);
    EXPECT_EQ(reported.available, listed.available());

    const BudgetCountClass month = rowOf(BudgetFigures::newStyleList(*c, BudgetFigures::viewedMonth(0)), newStyle);
    EXPECT_EQ(month.available(), money(135));
    const BudgetReportBlock& stored = report.budgets.at(1).blocks.at(0);
    EXPECT_EQ(stored.periodText, QStringLiteral("Start: Apr 10, 2026"));
    EXPECT_EQ(stored.available, money(175));
}

TEST(BudgetCountLine, ReadsAsTheTableSays)
{
    const struct
    {
        int transactions;
        int transfers;
        const char* text;
    } cases[] = {
        {1, 0, "1 transaction"}, {2, 0, "2 transactions"}, {0, 1, "1 transfer"}, {0, 2, "2 transfer"},
        {1, 1, "1 transaction 1 transfer"}, {1, 3, "1 transaction 3 transfers"}, {2, 1, "2 transactions 1 transfer"},
        {2, 2, "2 transactions 2 transfers"}, {0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BudgetReport::countLine(c.transactions, c.transfers), QString::fromLatin1(c.text))
            << c.transactions << " " << c.transfers;
}

TEST_F(BudgetReportTest, ThePdfReadsBackTheTotalsBlocksAndRows)
{
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        const ReportOutput output = BudgetReport::draw(build(device, false), target(device));
        ASSERT_TRUE(output.written);
        const PdfText text = readPdf(output.path);
        EXPECT_EQ(text.pageCount(), 1);
        const QString all = text.all();
        for (const char* expected : {"Budget Report", "Report Date:", "Total Budget:", "Total Available:",
                                     "Rollover: On", "Budget :", "Used:", "4 transactions 2 transfers", "Date",
                                     "Payee", "Memo", "groceries", "XFER To Food:", "- $30.00"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_TRUE(all.contains(device == ReportDevice::Phone ? QStringLiteral("$230.00") : QStringLiteral("$250.00")));
        // The period's dates read whole on the band, clear of its rollover text.
        EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Apr 1, 2026 ~ Apr 30, 2026 +Rollover: On"))))
            << all.toStdString();
    }
    // Without the rows the count line stays and no headings are drawn.
    const QString bare = readPdf(BudgetReport::draw(build(ReportDevice::Phone, false, false),
                                                    target(ReportDevice::Phone)).path).all();
    EXPECT_TRUE(bare.contains(QStringLiteral("4 transactions 2 transfers")));
    EXPECT_FALSE(bare.contains(QStringLiteral("groceries")));
    EXPECT_FALSE(bare.contains(QStringLiteral("Memo")));
}

// Figures in the millions, in dollars and in a sign written right to left:
// on both devices every figure reads whole and ends a gap before the word to
// its right (a caption, the count of rows, the margin), shrunk where it must.
TEST_F(BudgetReportTest, FiguresInTheMillionsKeepClearOfWhatStandsBesideThem)
{
    expense(9999999.99, "2026-04-04 10:00:00", food);
    income(9999999.99, "2026-04-04 11:00:00", lunch);
    foodApril->setAmount(9999999.99);
    for (const bool dinar : {false, true}) {
        if (dinar) {
            Setting* row = c->insert<Setting>();
            row->setCurrency(QString::fromUtf8("\xD9\x84.\xD8\xAF - Libyan Dinar"));
            zvnc.setCurrenyStrBySettings(row);
        }
        for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
            SCOPED_TRACE(std::string(dinar ? "dinar, " : "dollars, ") + (device == ReportDevice::Tablet ? "tablet" : "phone"));
            const ReportOutput output = BudgetReport::draw(build(device, true), target(device));
            ASSERT_TRUE(output.written);
            const QList<PlacedWord> words = wordsOfFirstPage(output.path);
            int figures = 0;
            for (const PlacedWord& figure : words) {
                if (!figure.text.contains(QRegularExpression(QStringLiteral("^\\$?[\\d,]+\\.\\d\\d$"))))
                    continue;
                ++figures;
                double next = 590;
                for (const PlacedWord& w : words) {
                    if (std::abs(w.top - figure.top) < 3 && w.left > figure.left)
                        next = std::min(next, w.left - 4);
                }
                EXPECT_LE(figure.right, next) << figure.text.toStdString();
            }
            EXPECT_GE(figures, 20);
            const QString page = readPdf(output.path).pages.value(0);
            for (const char* whole : {"9,999,969.99", "10,000,049.99", "9,999,999.99"})
                EXPECT_TRUE(page.contains(QLatin1String(whole))) << whole;
        }
    }
}

// Budgets, payees and memos of 60 letters beside figures in the millions,
// in dollars and in a sign written right to left, on both devices: the
// period's dates and the amounts are laid out first, and the names beside
// them keep to the room left, so no word of a page is drawn over another.
TEST_F(BudgetReportTest, LongNamesBesideFiguresInTheMillionsAreNeverDrawnOverEachOther)
{
    food->setCategoryName(sixtyLetters("Household Maintenance"));
    lunch->setCategoryName(food->categoryName() + QStringLiteral(":") + sixtyLetters("Repairs"));
    Payee* mall = c->insert<Payee>();
    mall->setName(sixtyLetters("Mall of the Emirates Downtown"));
    for (Category* k : {food, lunch}) {
        Transaction* t = expense(9999999.99, "2026-04-04 10:00:00", k);
        t->setPayee(mall);
        t->setNotes(sixtyLetters("Saving up for the summer holiday by the sea"));
    }
    foodApril->setAmount(9999999.99);
    for (const QString& currency : extremeCurrencies()) {
        showMoneyIn(currency);
        for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(currency, device == ReportDevice::Tablet ? "tablet" : "phone")
                             .toStdString());
            const ReportOutput output = BudgetReport::draw(build(device, true), target(device));
            ASSERT_TRUE(output.written);
            EXPECT_EQ(wordFaultsOf(output.path), "");
            EXPECT_TRUE(readPdf(output.path).all().contains(QLatin1String("9,999,999.99")));
        }
    }
}

TEST_F(BudgetReportTest, RowsPastThePageBottomRepeatTheNameAndHeadings)
{
    for (int i = 0; i < 60; ++i)
        expense(1, "2026-04-09 10:00:00", food)->setNotes(QStringLiteral("item %1").arg(i));
    const ReportOutput output = BudgetReport::draw(build(ReportDevice::Phone, true), target(ReportDevice::Phone));
    const PdfText text = readPdf(output.path);
    ASSERT_GE(output.pageCount, 2);
    EXPECT_EQ(text.pageCount(), output.pageCount);
    const QString second = text.pages.at(1).trimmed();
    EXPECT_TRUE(second.startsWith(QStringLiteral("Food"))) << second.left(80).toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Memo")));
}


// A period whose rows are taller than what is left of their page: an expense
// of 3,200.00 with a memo of 2,000 letters and one with a payee of 200
// letters and such a memo, below twenty short rows. On both devices each row
// keeps its date, payee and figure on its first line, on the page where it
// starts, and its memo goes on on the next page word for word; the figures on
// the pages add up to the period's printed "Used:".
TEST_F(BudgetReportTest, ARowTallerThanItsPageKeepsItsFigureAndGoesOnOnTheNextPage)
{
    Category* travel = category(QStringLiteral("Travel"));
    BudgetTemplate* trip = budget(travel, 5000, "Monthly", "2026-04-01", false);
    period(trip, "2026-04-01", "2026-04-30");
    for (int n = 0; n < 20; ++n)
        expense(1 + n, "2026-04-02 10:00:00", travel);
    const QString memo = numberedWords("memo", 2000);
    const QString note = numberedWords("note", 2000);
    const QString payeeName = numberedWords("payee", 200);
    Transaction* flight = expense(3200, "2026-04-08 10:00:00", travel);
    flight->setNotes(memo);
    Transaction* hotel = expense(45.67, "2026-04-09 10:00:00", travel);
    Payee* payee = c->insert<Payee>();
    payee->setName(payeeName);
    hotel->setPayee(payee);
    hotel->setNotes(note);

    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        SCOPED_TRACE(device == ReportDevice::Tablet ? "tablet" : "phone");
        BudgetReportSettings s;
        s.budgets = {trip};
        s.transactions = true;
        s.device = device;
        const BudgetReportModel model = BudgetReport::build(s);
        ASSERT_EQ(model.budgets.size(), 1);
        const BudgetReportBlock& block = model.budgets.first().blocks.first();
        const ReportOutput output = BudgetReport::draw(model, target(device));
        ASSERT_TRUE(output.written);
        EXPECT_EQ(wordFaultsOf(output.path), "");
        const PdfText text = readPdf(output.path);
        EXPECT_EQ(text.pageCount(), output.pageCount);
        EXPECT_GE(output.pageCount, 3);
        EXPECT_EQ(wordsMissingOrOutOfOrder(memo, text.all()), "");
        EXPECT_EQ(wordsMissingOrOutOfOrder(note, text.all()), "");

        // Rows show one figure and no caption; the block's lines are captioned.
        const QList<FigureLine> lines = figureLinesOf(output.path);
        int rows = 0;
        const Money listed = sumOfRows(lines, [](const FigureLine& l) { return !l.text.contains(u':'); }, &rows);
        EXPECT_EQ(rows, block.rows.size());
        const auto used = std::find_if(lines.begin(), lines.end(),
                                       [](const FigureLine& l) { return l.text.startsWith(QLatin1String("Used:")); });
        ASSERT_NE(used, lines.end());
        EXPECT_EQ(used->figures.value(0), block.used);
        EXPECT_EQ(listed, -block.used);

        for (const BudgetReportRow& row : block.rows) {
            if (row.text.size() < 2000)
                continue;
            const QString figure = row.amount == money(-3200) ? QStringLiteral("- $3,200.00") : QStringLiteral("- $45.67");
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const FigureLine& l) { return l.text.contains(figure); });
            ASSERT_NE(line, lines.end()) << figure.toStdString();
            EXPECT_TRUE(line->text.contains(row.date)) << line->text.toStdString();
            EXPECT_TRUE(line->text.contains(row.text.section(QLatin1Char(' '), 0, 0))) << line->text.toStdString();
        }
    }
}

} // namespace
