/*
 * Checks the bill report in two stages: which due dates BillReport::build() and occurrences()
 * derive from stored bills and how they are grouped and totalled, then what BillReport::draw()
 * puts on the pages. SetUp() stores one small set of bills, and settings() describes the April
 * report that the tests take as it is or adjust. The model tests compare groups, captions and
 * totals directly. The drawing tests read the finished PDF back and compare its words and figures
 * with constants or with the model it was drawn from. Expected totals depend on the exact bills
 * and on the pinned time, so a change to either moves numbers in several tests.
 */
#include <QMap>

#include "ReportTestSupport.h"
#include "reports/BillReport.h"
#include "reports/BillReportDrawing.h"

namespace {

// April's bills with today the 10th: a weekly and a monthly series, an
// income, a partly paid and a fully paid one, one due at the range's first
// moment, and one of a category the report does not choose.
class BillReportTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // Whether an unpaid bill is overdue or upcoming depends on the current time, so it is
        // pinned before any report is built.
        setNow("2026-04-10 09:00:00");
        fitness = category(QStringLiteral("Fitness"));
        housing = category(QStringLiteral("Housing"));
        insurance = category(QStringLiteral("Insurance"));
        salary = category(QStringLiteral("Salary"), "INCOME");
        utilities = category(QStringLiteral("Utilities"));
        other = category(QStringLiteral("Other"));

        bill("Rent", "expense", housing, "Monthly", "2026-01-31 09:00:00", 100);
        // With the end on the 20th the weekly series falls due on April 3, 10 and 17; the 24th,
        // still inside the report's range, is cut off. That gives one overdue and two upcoming
        // rows of 15.
        bill("Gym", "expense", fitness, "Weekly", "2026-04-03 18:00:00", 15)->setEndDate(at("2026-04-20"));
        bill("Salary", "income", salary, "Monthly", "2026-03-15 09:00:00", 1000);
        bill("Water", "expense", utilities, "Only Once", "2026-04-01 00:00:00", 25);
        BillRule* phone = bill("Phone", "expense", utilities, "Monthly", "2026-04-05 09:00:00", 60);
        // Paid 20 of 60: the row goes to the paid group with 20, and the open 40 is added neither
        // to the overdue nor to the upcoming total.
        phone->setHasPaid(true);
        phone->setAmountPaid(20);
        BillRule* cover = bill("Cover", "expense", insurance, "Only Once", "2026-04-02 09:00:00", 50);
        cover->setHasPaid(true);
        cover->setAmountPaid(50);
        // Shows that the category filter works: if it were let through, its dues on April 1 and 8
        // would raise the overdue total from 40 to 50, and those on the 15th, 22nd and 29th the
        // plan from 1130 to 1145.
        bill("Club", "expense", other, "Weekly", "2026-04-01 09:00:00", 5);
    }

    // Inserts a bill without saving it and returns it, so that a caller can add an end date, a
    // payment or other notes. The notes are derived from the name ("Gym" gives "Gym note"), which
    // lets a test tell from a row which bill it came from.
    BillRule* bill(const char* name, const char* type, Category* category, const char* cycle, const char* start,
                   double due)
    {
        BillRule* b = c->insert<BillRule>();
        b->setName(QString::fromLatin1(name));
        b->setNotes(QString::fromLatin1(name) + QStringLiteral(" note"));
        b->setBillType(QString::fromLatin1(type));
        b->setCategory(category);
        b->setCycle(QString::fromLatin1(cycle));
        // Any cycle but "Only Once" makes the bill a rule, even one the report cannot step
        // forward, such as the "Fortnightly" used further down.
        b->setIsRule(QLatin1String(cycle) != QLatin1String("Only Once"));
        b->setStartDate(at(start));
        b->setAmountDue(due);
        return b;
    }

    // The range runs to the last second of April 30, so that Rent, due that day at 09:00, is
    // inside it. The type is left at its default, which lets both expenses and income through.
    BillReportSettings settings(const char* grouping, bool ascending = true) const
    {
        BillReportSettings s;
        s.categories = {fitness, housing, insurance, salary, utilities};
        s.startDate = at("2026-04-01");
        s.endDate = at("2026-04-30 23:59:59");
        s.grouping = QString::fromLatin1(grouping);
        s.ascending = ascending;
        return s;
    }

    // Keeps the rows in the model's order, so comparing with a list checks the sorting as well as
    // the content. The state image stands for the paid and overdue state of the row.
    static QStringList rowsOf(const BillReportGroup& group)
    {
        QStringList texts;
        for (const BillReportRow& row : group.rows)
            texts.append(QStringLiteral("%1 %2 %3").arg(row.occurrence.dueDate.toString(QStringLiteral("MM-dd")),
                                                       row.categoryName, row.stateImage));
        return texts;
    }

    static QStringList captionsOf(const BillReportModel& model)
    {
        QStringList captions;
        for (const BillReportGroup& g : model.groups)
            captions.append(g.caption);
        return captions;
    }

    Category* fitness = nullptr;
    Category* housing = nullptr;
    Category* insurance = nullptr;
    Category* salary = nullptr;
    Category* utilities = nullptr;
    Category* other = nullptr;
};

TEST_F(BillReportTest, StatusSplitsOverdueUpcomingAndPaidWithTheirTotals)
{
    const BillReportModel model = BillReport::build(*c, settings("Status"));
    // Stops the test here if a group is missing, because the lines below index into the groups.
    ASSERT_EQ(captionsOf(model), (QStringList{QStringLiteral("Overdue:"), QStringLiteral("Upcoming:"),
                                              QStringLiteral("Paid/Received:")}));
    // Due at 00:00 on the range's first day is listed; due today is upcoming.
    EXPECT_EQ(rowsOf(model.groups.at(0)), (QStringList{QStringLiteral("04-01 Utilities overdue_unpaid.png"),
                                                       QStringLiteral("04-03 Fitness overdue_unpaid.png")}));
    EXPECT_EQ(rowsOf(model.groups.at(1)), (QStringList{QStringLiteral("04-10 Fitness due_unpaid.png"),
                                                       QStringLiteral("04-15 Salary due_unpaid.png"),
                                                       QStringLiteral("04-17 Fitness due_unpaid.png"),
                                                       QStringLiteral("04-30 Housing due_unpaid.png")}));
    // A partly paid bill counts what was paid; a fully paid overdue one reads paid.
    EXPECT_EQ(rowsOf(model.groups.at(2)), (QStringList{QStringLiteral("04-02 Insurance due_paid.png"),
                                                       QStringLiteral("04-05 Utilities overdue_halfpaid.png")}));
    // Overdue is Water 25 + Gym 15 = 40. Upcoming is Gym 15 + Salary 1000 + Gym 15 + Rent 100 =
    // 1130, so income is added to the plan, not subtracted. Paid is Cover 50 + Phone 20 = 70.
    EXPECT_EQ(model.overdueTotal, money(40));
    EXPECT_EQ(model.planTotal, money(1130));
    EXPECT_EQ(model.paidTotal, money(70));
    EXPECT_EQ(model.groups.at(1).rows.at(1).typeWord, QStringLiteral("Income"));
    EXPECT_EQ(model.groups.at(1).rows.at(0).notes, QStringLiteral("Gym note"));
}

TEST_F(BillReportTest, CategoryAndDateGroupings)
{
    BillReportModel model = BillReport::build(*c, settings("Category", false));
    EXPECT_EQ(captionsOf(model), (QStringList{QStringLiteral("Utilities"), QStringLiteral("Salary"),
                                              QStringLiteral("Insurance"), QStringLiteral("Housing"),
                                              QStringLiteral("Fitness")}));
    EXPECT_EQ(model.groups.last().rows.size(), 3); // the weekly bill stops at its end

    model = BillReport::build(*c, settings("Date"));
    EXPECT_EQ(captionsOf(model).first(), QStringLiteral("Apr 01, 2026"));
    EXPECT_EQ(captionsOf(model).last(), QStringLiteral("Apr 30, 2026"));

    // Calendar order across a year's end, not the captions' text order.
    bill("Tax", "expense", housing, "Only Once", "2025-12-15 09:00:00", 80);
    // Sorted as text, "Apr 01, 2026" would come before "Dec 15, 2025", and in descending order
    // "Mar 31, 2026" would come first. The two checks below therefore tell date order from text
    // order in both directions.
    BillReportSettings s = settings("Date");
    s.startDate = at("2025-12-01");
    model = BillReport::build(*c, s);
    EXPECT_EQ(captionsOf(model).first(), QStringLiteral("Dec 15, 2025"));
    s.ascending = false;
    EXPECT_EQ(captionsOf(BillReport::build(*c, s)).first(), QStringLiteral("Apr 30, 2026"));

    // A grouping the report does not know gives a model without groups.
    EXPECT_TRUE(BillReport::build(*c, settings("Payee")).groups.isEmpty());
}

TEST_F(BillReportTest, OccurrencesFollowTheSeriesRulesAndFilters)
{
    // Three months of Rent alone, which starts on January 31. Stepping each date from the one
    // before would turn April 30 into May 30, so the expected May 31 shows that the day of the
    // start date is kept.
    BillReportSettings s = settings("Status");
    s.startDate = at("2026-04-01");
    s.endDate = at("2026-06-30 23:59:59");
    s.categories = {housing};
    QStringList dates;
    for (const BillItemClass& o : BillReport::occurrences(*c, s))
        dates.append(o.dueDate.toString(QStringLiteral("yyyy-MM-dd")));
    // From the 31st: the last day of a shorter month, then the 31st again.
    EXPECT_EQ(dates, (QStringList{"2026-04-30", "2026-05-31", "2026-06-30"}));

    s = settings("Status");
    s.type = BillReportSettings::Type::Income;
    // Only Salary is income, and it falls due once in April, on the 15th.
    EXPECT_EQ(BillReport::occurrences(*c, s).size(), 1);
    s.type = BillReportSettings::Type::None;
    EXPECT_TRUE(BillReport::occurrences(*c, s).isEmpty());

    // A series whose cycle does not advance is due once.
    bill("Odd", "expense", housing, "Fortnightly", "2026-04-04 09:00:00", 9);
    s = settings("Status");
    s.categories = {housing};
    // One is Rent on April 30, the other the new bill on its start date, April 4.
    EXPECT_EQ(BillReport::occurrences(*c, s).size(), 2);
}

TEST_F(BillReportTest, ThePdfReadsBackTheSummaryAndAsksForTheStateImages)
{
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        QStringList asked;
        ReportTarget t = target(device);
        // The drawing asks for images by file name through this callback. It holds a reference to
        // the list, which is declared inside the loop so that each device has to ask for all four
        // states itself.
        t.images = [&asked](const QString& name) {
            asked.append(name);
            QImage image(20, 20, QImage::Format_ARGB32);
            image.fill(Qt::red);
            return image;
        };
        const ReportOutput output = BillReport::draw(BillReport::build(*c, settings("Status")), t);
        ASSERT_TRUE(output.written);
        const QString all = readPdf(output.path).all();
        for (const char* expected : {"Bill Report", "Overdue:", "$40.00", "Plan:", "$1,130.00", "Paid/Received",
                                     "$70.00", "Upcoming:", "Paid/Received:", "Expense", "Income", "Gym note"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected;
        EXPECT_FALSE(all.contains(QStringLiteral("Report Date:")));
        // How often and in what order an image is asked for is left open; only the set of names
        // counts.
        asked.removeDuplicates();
        asked.sort();
        EXPECT_EQ(asked, (QStringList{"due_paid.png", "due_unpaid.png", "overdue_halfpaid.png",
                                      "overdue_unpaid.png"}));
    }
}

// Bills of 60-letter categories and notes due 9,999,999.99 (overdue,
// upcoming and paid), in dollars and in a sign written right to left, on
// both devices and in every grouping: the totals and amounts are laid out
// first, and the captions, type words and names beside them keep to the
// room left, so no word of a page is drawn over another.
TEST_F(BillReportTest, LongNamesBesideFiguresInTheMillionsAreNeverDrawnOverEachOther)
{
    for (Category* k : {fitness, housing, insurance, salary, utilities})
        k->setCategoryName(sixtyLetters("Household Maintenance") + k->categoryName());
    for (BillRule* b : c->fetch<BillRule>()) {
        b->setAmountDue(9999999.99);
        b->setNotes(sixtyLetters("Payment of Electricity and Water"));
        // Only Phone and Cover have a payment. Raising just theirs leaves the other bills unpaid,
        // so the big figures show up in the overdue, upcoming and paid sections alike.
        if (b->amountPaid() > 0)
            b->setAmountPaid(9999999.99);
    }
    for (const QString& currency : extremeCurrencies()) {
        showMoneyIn(currency);
        for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
            for (const char* grouping : {"Status", "Category", "Date"}) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3")
                                 .arg(currency, device == ReportDevice::Tablet ? "tablet" : "phone",
                                      QLatin1String(grouping))
                                 .toStdString());
                const ReportOutput output = BillReport::draw(BillReport::build(*c, settings(grouping)), target(device));
                ASSERT_TRUE(output.written);
                EXPECT_EQ(wordFaultsOf(output.path), "");
                // Looked for without a currency sign, so the same check holds for each currency.
                EXPECT_TRUE(readPdf(output.path).all().contains(QLatin1String("9,999,999.99")));
            }
        }
    }
}

// Bills with notes of 2,000 letters under a category of 200, below twenty
// short ones: on both devices and in every grouping each row keeps its two
// lines, its notes and name ending in "…" before their figure, so every
// figure is on a page; in the state grouping the figures of the overdue and
// upcoming sections add up to their printed totals.
TEST_F(BillReportTest, NotesLongerThanTheirLineEndInAnEllipsisAndKeepEveryFigure)
{
    Category* household = category(numberedWords("title", 200));
    // Amounts 1 to 20, together 210, all overdue. With Roof the overdue total becomes 40 + 210 +
    // 3200 = 3450, and Loan lifts the plan to 1130 + 45.67 = 1175.67.
    for (int n = 0; n < 20; ++n)
        bill("Extra", "expense", household, "Only Once", "2026-04-05 09:00:00", 1 + n);
    bill("Roof", "expense", household, "Only Once", "2026-04-08 09:00:00", 3200)->setNotes(numberedWords("note", 2000));
    bill("Loan", "expense", household, "Only Once", "2026-04-20 09:00:00", 45.67)->setNotes(numberedWords("memo", 2000));
    for (ReportDevice device : {ReportDevice::Phone, ReportDevice::Tablet}) {
        for (const char* grouping : {"Status", "Category", "Date"}) {
            SCOPED_TRACE(QStringLiteral("%1, %2")
                             .arg(device == ReportDevice::Tablet ? "tablet" : "phone", QLatin1String(grouping))
                             .toStdString());
            BillReportSettings s = settings(grouping);
            // settings() lists only the fixture's categories, so without this the 22 bills added
            // here would be left out.
            s.categories.append(household);
            const BillReportModel model = BillReport::build(*c, s);
            const ReportOutput output = BillReport::draw(model, target(device));
            ASSERT_TRUE(output.written);
            EXPECT_EQ(wordFaultsOf(output.path), "");
            const QString all = readPdf(output.path).all();
            EXPECT_TRUE(all.contains(QStringLiteral("note0001"))) << "the notes' first words";
            EXPECT_TRUE(all.contains(QChar(0x2026)));

            int listed = 0;
            for (const BillReportGroup& group : model.groups)
                listed += int(group.rows.size());
            // Sums the figures read from the page under the last section caption seen. The section
            // carries on until the next caption, so rows continued on another page still count for
            // it. In the category and date groupings none of the three captions appears,
            // everything lands under the empty key, and only the row count is used.
            QMap<QString, Money> sections; // by the caption above them
            QString section;
            int rows = 0;
            const QList<FigureLine> lines = figureLinesOf(output.path);
            for (const FigureLine& line : lines) {
                // Compares the whole line, so the summary, which also holds "Plan:", is not taken
                // for a caption; the branch below skips its figures, which would otherwise be
                // counted as rows.
                if (line.text == QLatin1String("Overdue:") || line.text == QLatin1String("Upcoming:")
                    || line.text == QLatin1String("Paid/Received:"))
                    section = line.text;
                else if (line.text.contains(QLatin1String("Plan:")))
                    continue; // the summary
                for (Money figure : line.figures) {
                    sections[section] += figure;
                    ++rows;
                }
            }
            // A row prints one figure, so this fails when a row is lost at a page break or when
            // notes push its figure off the page. The fixture gives 8 rows and this test 22 more,
            // 30 in all.
            EXPECT_EQ(rows, listed);
            if (model.grouping == BillReportModel::Grouping::Status) {
                const auto summary = std::find_if(lines.begin(), lines.end(), [](const FigureLine& l) {
                    return l.text.contains(QLatin1String("Plan:"));
                });
                // Both assertions guard what follows: the iterator must point at a line before it
                // is read, and the three figures must exist before they are indexed.
                ASSERT_NE(summary, lines.end());
                ASSERT_EQ(summary->figures.size(), 3) << summary->text.toStdString();
                EXPECT_EQ(sections.value(QStringLiteral("Overdue:")), summary->figures.at(0));
                EXPECT_EQ(sections.value(QStringLiteral("Upcoming:")), summary->figures.at(1));
                EXPECT_EQ(summary->figures.at(0), model.overdueTotal);
                EXPECT_EQ(summary->figures.at(1), model.planTotal);
            }
        }
    }
}

TEST_F(BillReportTest, ASectionPastThePageBottomGoesOnOnTheNextPage)
{
    BillReportSettings s = settings("Category");
    // Twelve months instead of one: Rent and Salary alone bring 12 rows each, enough with the rest
    // to fill more than one phone page. The reported page count must then match the pages really
    // in the file.
    s.endDate = at("2027-03-31 23:59:59");
    const ReportOutput output = BillReport::draw(BillReport::build(*c, s), target(ReportDevice::Phone));
    const PdfText text = readPdf(output.path);
    EXPECT_GE(output.pageCount, 2);
    EXPECT_EQ(text.pageCount(), output.pageCount);
}

} // namespace
