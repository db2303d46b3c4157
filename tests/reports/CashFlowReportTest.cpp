#include <QRegularExpression>

#include "ReportTestSupport.h"
#include "reports/CashFlowReport.h"
#include "reports/CashFlowReportDrawing.h"

namespace {

// A month of incomes and expenses in two accounts, a split over a parent and
// a child category, a transfer, and spending after the month.
class CashFlowReportTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        setNow("2026-06-01 09:00:00");
        Accounts* checking = account(QStringLiteral("Checking"));
        Accounts* savings = account(QStringLiteral("Savings"));
        food = category(QStringLiteral("Food"));
        lunch = category(QStringLiteral("Food: Lunch"));
        salary = category(QStringLiteral("Salary"), "INCOME");
        category(QStringLiteral("Unused"));

        income(1000, "2026-03-01 08:00:00", salary, checking);
        expense(30, "2026-03-03 12:00:00", food, checking);
        expense(12.5, "2026-03-04 12:00:00", lunch, savings);
        Transaction* split = expense(80, "2026-03-05 18:00:00", nullptr, checking);
        for (auto [amount, part] : {std::pair{50.0, food}, std::pair{30.0, lunch}})
            expense(amount, "2026-03-05 18:00:00", part, checking)->setParTransaction(split);
        Transaction* move = transaction("transfer", 50, "2026-03-10 10:00:00", nullptr, checking);
        move->setIncomeAccount(savings);
        expense(20, "2026-03-30 23:30:00", food, checking);
        expense(99, "2026-04-02 10:00:00", food, checking);
        expense(5, "2026-05-10 10:00:00", food, savings);
    }

    CashFlowReportModel build(const char* start, const char* end, const char* period, const char* flow = "ALLFLOW")
    {
        CashFlowReportSettings s;
        s.startDate = at(start);
        s.endDate = at(end);
        s.columnPeriod = QString::fromLatin1(period);
        s.setFlowCode(QString::fromLatin1(flow));
        return CashFlowReport::build(*c, s);
    }

    static QStringList cellsOf(const CashFlowSection& section, int row)
    {
        QStringList texts;
        for (Money m : section.cells.at(row))
            texts.append(m.decimalText());
        return texts;
    }

    Category* food = nullptr;
    Category* lunch = nullptr;
    Category* salary = nullptr;
};

TEST_F(CashFlowReportTest, WeeksOfAMonthSumEachCategoryAndLeaveTheRestToTotal)
{
    const CashFlowReportModel model = build("2026-03-01", "2026-03-31 23:59:59", "Week");
    EXPECT_EQ(model.periodCount, 4);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.periodCaption(0), QStringLiteral("Mar 01"));
    EXPECT_EQ(model.periodEndCaption(0), QStringLiteral("~ Mar 07"));
    EXPECT_EQ(model.periodCaption(3), QStringLiteral("Mar 22"));
    EXPECT_EQ(model.periodEndCaption(3), QStringLiteral("~ Mar 28"));
    // Only categories with transactions, by name, in both sections; the
    // split's parts land in their own categories, the transfer nowhere.
    ASSERT_EQ(model.categoryNames,
              (QStringList{QStringLiteral("Food"), QStringLiteral("Food: Lunch"), QStringLiteral("Salary")}));
    ASSERT_EQ(model.sections.size(), 2);
    const CashFlowSection& inflow = model.sections.at(0);
    const CashFlowSection& outflow = model.sections.at(1);
    EXPECT_EQ(inflow.caption, QStringLiteral("Inflow"));
    EXPECT_EQ(cellsOf(inflow, 0), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(cellsOf(inflow, 2), (QStringList{"1000.00", "0.00", "0.00", "0.00", "1000.00"}));
    // The 30th falls after the last whole week: under "Total" only.
    EXPECT_EQ(cellsOf(outflow, 0), (QStringList{"80.00", "0.00", "0.00", "0.00", "100.00"}));
    EXPECT_EQ(cellsOf(outflow, 1), (QStringList{"42.50", "0.00", "0.00", "0.00", "42.50"}));
    EXPECT_EQ(cellsOf(outflow, 2), (QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(CashFlowReportTest, MonthsOverARangeThatIsNotWholeAndOddRanges)
{
    CashFlowReportModel model = build("2026-03-01", "2026-03-31 23:59:59", "Month");
    EXPECT_EQ(model.periodCount, 0); // one month less a day: only "Total"
    EXPECT_EQ(cellsOf(model.sections.at(1), 0), QStringList{QStringLiteral("100.00")});

    model = build("2026-03-01", "2026-05-15 23:59:59", "Month");
    EXPECT_EQ(model.periodCount, 2);
    EXPECT_EQ(model.periodEndCaption(1), QStringLiteral("~ Apr 30"));
    EXPECT_EQ(cellsOf(model.sections.at(1), 0), (QStringList{"100.00", "99.00", "204.00"}));

    // An end a whole period before the start: the "Total" column alone, empty.
    model = build("2026-04-01", "2026-03-01", "Week");
    EXPECT_EQ(model.periodCount, 0);
    EXPECT_EQ(cellsOf(model.sections.at(1), 0), QStringList{QStringLiteral("0.00")});

    // An unknown period name counts no periods.
    EXPECT_EQ(build("2026-03-01", "2026-05-15", "Fortnight").periodCount, 0);

    model = build("2026-01-01", "2026-12-31 23:59:59", "Year", "OUTFLOW");
    ASSERT_EQ(model.sections.size(), 1);
    EXPECT_EQ(model.sections.at(0).caption, QStringLiteral("Outflow"));
    model = build("2025-01-01", "2026-12-31 23:59:59", "Year");
    EXPECT_EQ(model.periodCaption(0), QStringLiteral("Jan 2025"));
    EXPECT_EQ(model.periodEndCaption(0), QStringLiteral("~ Dec 2025"));
}

TEST_F(CashFlowReportTest, ThePdfReadsBackItsCaptionsAndTotalsOnBothDevices)
{
    const CashFlowReportModel model = build("2026-01-04", "2026-03-31 23:59:59", "Week"); // 12 weeks: 3 bands
    EXPECT_EQ(model.columnCount(), 13);
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        const ReportOutput output = CashFlowReport::draw(model, QStringLiteral("Jan 4, 2026 ~ Mar 31, 2026"),
                                                         target(device));
        ASSERT_TRUE(output.written);
        const PdfText text = readPdf(output.path);
        EXPECT_EQ(text.pageCount(), output.pageCount);
        const QString all = text.all();
        for (const char* expected : {"Cash Flow Report", "Report Date:", "Jan 4, 2026 ~ Mar 31, 2026", "Inflow",
                                     "Outflow", "Total Inflow", "Total Outflow", "$1,000.00", "$100.00", "Jan 04",
                                     "~ Jan 10", "Category", "Total"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_EQ(all.count(QStringLiteral("Total Inflow")), 3); // one total row per band
    }
}

// Categories of 60 letters and more (a parent's name before its child's)
// with sums in the millions, in dollars and in a sign written right to left,
// on both devices: a name of many lines stays in its own row, and each sum
// keeps to its column, so no word of a page is drawn over another.
TEST_F(CashFlowReportTest, LongNamesBesideFiguresInTheMillionsAreNeverDrawnOverEachOther)
{
    food->setCategoryName(sixtyLetters("Household Maintenance"));
    lunch->setCategoryName(food->categoryName() + QStringLiteral(":") + sixtyLetters("Repairs"));
    salary->setCategoryName(sixtyLetters("Salary from Acme Employer Incorporated"));
    income(9999999.99, "2026-03-02 08:00:00", salary);
    expense(9999999.99, "2026-03-02 12:00:00", lunch);
    expense(9999999.99, "2026-03-09 12:00:00", food);
    for (const QString& currency : extremeCurrencies()) {
        showMoneyIn(currency);
        for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
            for (const char* columns : {"Week", "Month"}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3")
                                 .arg(currency, device == ReportDevice::Tablet ? "tablet" : "phone",
                                      QLatin1String(columns))
                                 .toStdString());
                const ReportOutput output = CashFlowReport::draw(
                    build("2026-03-01", "2026-03-31 23:59:59", columns), QString(), target(device));
                ASSERT_TRUE(output.written);
                EXPECT_EQ(wordFaultsOf(output.path), "");
                EXPECT_TRUE(readPdf(output.path).all().contains(QRegularExpression(QStringLiteral("\\d,\\d{3},\\d{3}\\.\\d\\d"))));
            }
        }
    }
}

TEST_F(CashFlowReportTest, ASectionPastThePageBottomGoesOnOnTheNextPage)
{
    for (int i = 0; i < 40; ++i)
        expense(1, "2026-03-02 10:00:00", category(QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0'))));
    const CashFlowReportModel model = build("2026-03-01", "2026-03-31 23:59:59", "Month");
    const ReportOutput output = CashFlowReport::draw(model, QString(), target(ReportDevice::Phone));
    const PdfText text = readPdf(output.path);
    EXPECT_GE(output.pageCount, 3);
    EXPECT_EQ(text.pageCount(), output.pageCount);
    EXPECT_TRUE(text.all().contains(QStringLiteral("Extra 39")));
}

// Categories whose names are taller than what is left of their page (one of
// 2,000 letters, one of 200), below twenty short ones, in weeks and in one
// month: on both devices each row keeps its figures on its first line, on
// the page where it starts, and its name goes on on the next page word for
// word; the figures of every band's rows add up to its printed total row.
TEST_F(CashFlowReportTest, ARowTallerThanItsPageKeepsItsFiguresAndGoesOnOnTheNextPage)
{
    for (int i = 0; i < 20; ++i)
        expense(1 + i, "2026-03-02 10:00:00", category(QStringLiteral("Extra %1").arg(i, 2, 10, QLatin1Char('0'))));
    const QString longName = numberedWords("name", 2000);
    const QString payeeLong = numberedWords("title", 200);
    income(3200, "2026-03-08 10:00:00", category(QStringLiteral("zz ") + longName, "INCOME"));
    expense(45.67, "2026-03-09 10:00:00", category(QStringLiteral("zy ") + payeeLong));
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        for (const char* columns : {"Week", "Month"}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(device == ReportDevice::Tablet ? "tablet" : "phone", QLatin1String(columns))
                             .toStdString());
            const CashFlowReportModel model = build("2026-03-01", "2026-03-31 23:59:59", columns);
            const ReportOutput output = CashFlowReport::draw(model, QString(), target(device));
            ASSERT_TRUE(output.written);
            EXPECT_EQ(wordFaultsOf(output.path), "");
            const PdfText text = readPdf(output.path);
            EXPECT_EQ(text.pageCount(), output.pageCount);
            // Both sections list every category.
            EXPECT_EQ(wordsMissingOrOutOfOrder(longName + u' ' + longName, text.all()), "");
            EXPECT_EQ(wordsMissingOrOutOfOrder(payeeLong + u' ' + payeeLong, text.all()), "");

            int rows = 0;
            int bands = 0;
            Money bandRows;
            for (const FigureLine& line : figureLinesOf(output.path)) {
                if (line.text.startsWith(QLatin1String("Total Inflow")) || line.text.startsWith(QLatin1String("Total Outflow"))) {
                    Money total;
                    for (Money figure : line.figures)
                        total += figure;
                    EXPECT_EQ(bandRows, total) << "rows before " << line.text.toStdString();
                    bandRows = Money();
                    ++bands;
                    continue;
                }
                if (!line.figures.isEmpty())
                    ++rows;
                for (Money figure : line.figures)
                    bandRows += figure;
            }
            const int bandsPerSection = (model.columnCount() + 4) / 5;
            EXPECT_EQ(bands, 2 * bandsPerSection);
            EXPECT_EQ(rows, bands * model.categoryNames.size());
            // The tall row's first line: the name's first word beside its figure.
            EXPECT_TRUE(text.all().contains(QRegularExpression(QStringLiteral("zz name0001 .*\\$3,200\\.00"))));
        }
    }
}

} // namespace
