#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <functional>
#include <tuple>

#include "FileSizeLimit.h"
#include "ReportTestSupport.h"
#include "reports/BillReport.h"
#include "reports/BillReportDrawing.h"
#include "reports/BudgetReport.h"
#include "reports/BudgetReportDrawing.h"
#include "reports/CashFlowReport.h"
#include "reports/CashFlowReportDrawing.h"
#include "reports/LaidOutText.h"
#include "reports/PsuedoNumericCompare.h"
#include "reports/ReportFonts.h"
#include "reports/ReportKind.h"
#include "reports/ReportPage.h"
#include "reports/TransactionReport.h"
#include "reports/TransactionReportDrawing.h"

namespace {

struct OrderCase
{
    const char* receiver;
    const char* other;
    int ascending;
    int descending;
};

// Both answers for a pair of names: -1 the receiver first, 1 the other first.
class NameOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrderTest, OrdersNamesByLeadingNumberThenWithoutCase)
{
    const OrderCase c = GetParam();
    const QString a = QString::fromUtf8(c.receiver);
    const QString b = QString::fromUtf8(c.other);
    EXPECT_EQ(psuedoNumericCompareByAsc(a, b), c.ascending) << c.receiver << " / " << c.other;
    EXPECT_EQ(psuedoNumericCompareByDesc(a, b), c.descending) << c.receiver << " / " << c.other;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameOrderTest,
    ::testing::Values(
        // Different leading numbers: the larger first in both orders.
        OrderCase{"12 Rent", "3 Food", -1, -1}, OrderCase{"3 Food", "12 Rent", 1, 1},
        OrderCase{"10 Rent", "9 Rent", -1, -1}, OrderCase{"10 Cash", "2 Savings", -1, -1},
        // Equal numbers: the rest after each number, without case.
        OrderCase{"3 Food", "3 fuel", -1, 1}, OrderCase{"3 food", "3 FOOD", 0, 0},
        // The same number written with a leading zero: ' Food' before ' Rent'.
        OrderCase{"7 Food", "07 Rent", -1, 1}, OrderCase{"07 Rent", "7 Food", 1, -1},
        // Mixed case and no number: the whole names without case.
        OrderCase{"Bank", "cash", -1, 1}, OrderCase{"bank", "BANK", 0, 0},
        OrderCase{"Rent", "10 Rent", 1, -1}, OrderCase{"9 Rent", "Rent", -1, 1},
        // White space before the number and a sign are part of the number.
        OrderCase{"  5 a", "4 b", -1, -1}, OrderCase{"-2 a", "1 b", 1, 1},
        OrderCase{"", "a", -1, 1}));

TEST(NameSort, OrdersAListAndStaysTheSameForTheSameInput)
{
    QStringList names{QStringLiteral("Rent"), QStringLiteral("9 Rent"), QStringLiteral("10 Rent"),
                      QStringLiteral("bank"), QStringLiteral("Cash")};
    QStringList ascending = names;
    sortNames(ascending, true);
    EXPECT_EQ(ascending, (QStringList{QStringLiteral("10 Rent"), QStringLiteral("9 Rent"), QStringLiteral("bank"),
                                      QStringLiteral("Cash"), QStringLiteral("Rent")}));
    QStringList descending = names;
    sortNames(descending, false);
    EXPECT_EQ(descending.first(), QStringLiteral("Rent"));
    EXPECT_EQ(descending.indexOf(QStringLiteral("10 Rent")) < descending.indexOf(QStringLiteral("9 Rent")), true);
}

// The comparison is not transitive; the sort must still end, keep every name
// and give one answer for one input.
TEST(NameSort, StaysSafeWithNamesThatBreakTransitivity)
{
    QRandomGenerator random(7);
    const QStringList parts{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("07"), QStringLiteral("-3"),
                            QStringLiteral("Rent"), QStringLiteral("rent"), QStringLiteral("a"), QStringLiteral(" "),
                            QStringLiteral("Z"), QStringLiteral("+1")};
    for (int round = 0; round < 50; ++round) {
        QStringList names;
        for (int i = 0; i < 300; ++i)
            names.append(parts.at(random.bounded(parts.size())) + parts.at(random.bounded(parts.size())));
        QStringList first = names;
        QStringList second = names;
        sortNames(first, round % 2 == 0);
        sortNames(second, round % 2 == 0);
        EXPECT_EQ(first, second);
        QStringList kept = first;
        QStringList given = names;
        kept.sort();
        given.sort();
        EXPECT_EQ(kept, given);
    }
}

TEST(TextHeight, EmptyTextMeasuresAsTheFontSizeAndLongTextWraps)
{
    EXPECT_EQ(ReportPage::calculateHeightOfTextFromWidth(QString(), 10, 110), 10.0f);
    EXPECT_EQ(ReportPage::calculateHeightOfTextFromWidth(QString(), 12, 110), 12.0f);
    const float one = ReportPage::calculateHeightOfTextFromWidth(QStringLiteral("Rent"), 10, 110);
    const float many = ReportPage::calculateHeightOfTextFromWidth(
        QStringLiteral("A long memo that cannot stand on one line of a narrow column"), 10, 110);
    EXPECT_GT(one, 0);
    EXPECT_GE(many, 3 * one);
    EXPECT_EQ(ReportFonts::family(), QStringLiteral("Liberation Sans"));
}

// A text laid out once measures as QFontMetricsF measures the same text in
// the same box, lines, breaks and blanks included, so the rows it sizes keep
// their heights.
TEST(TextHeight, LaidOutTextMeasuresAsTheFontMetrics)
{
    const QString texts[] = {
        QStringLiteral("Rent"),
        QStringLiteral("A long memo that cannot stand on one line of a narrow column"),
        QStringLiteral("two\nlines"),
        QStringLiteral("tab\tand\rreturn"),
        QStringLiteral("Überweisung für Miete – Oktober"),
        QStringLiteral("unbreakablewordthatiswiderthanthecolumnitself"),
        QStringLiteral("ends with a break\n"),
    };
    for (const int size : {10, 12, 14}) {
        const QFont font = ReportFonts::systemFont(size);
        for (const QString& text : texts) {
            const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, 110, 1e6), Qt::TextWordWrap, text);
            EXPECT_DOUBLE_EQ(LaidOutText(text, font, 110).height(), bounds.height()) << text.toStdString() << " at " << size;
        }
    }
}

// A text laid out on one line is drawn from that one layout in any box
// that holds the line: in every such width drawText too keeps it on one
// line, glyphs that reach past their advance at the end included.
TEST(TextHeight, AOneLineLayoutHoldsOnlyWhereDrawTextKeepsItsLine)
{
    const QString texts[] = {
        QStringLiteral("Rent"),         QStringLiteral("Staff"),
        QStringLiteral("Sheriff f"),    QStringLiteral("-$1,234,567.89"),
        QStringLiteral("Dec 1, 2025 ~ Dec 31, 2025"), QStringLiteral("Überweisung für Miete – Oktober"),
        QStringLiteral("trailing blanks   "),
    };
    for (const bool bold : {false, true}) {
        for (const int size : {8, 10, 12, 14, 34}) {
            const QFont font = ReportFonts::font(bold ? ReportFonts::Face::ArialBold : ReportFonts::Face::Arial, size);
            for (const QString& text : texts) {
                const LaidOutText wide(text, font, 600);
                ASSERT_TRUE(wide.holdsAt(600)) << text.toStdString() << " at " << size;
                int held = 0;
                for (qreal width = 1; width <= 600; width += 0.25) {
                    if (!wide.holdsAt(width))
                        continue;
                    ++held;
                    const QRectF bounds =
                        QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
                    ASSERT_DOUBLE_EQ(bounds.height(), wide.height()) << text.toStdString() << " at " << size << " in " << width;
                    ASSERT_TRUE(LaidOutText(text, font, width).holdsAt(width)) << text.toStdString() << " in " << width;
                }
                EXPECT_GT(held, 0);
            }
        }
    }
    // A text of two lines, or one wrapped at its width, holds at no other.
    EXPECT_FALSE(LaidOutText(QStringLiteral("two\nlines"), ReportFonts::systemFont(12), 600).holdsAt(600));
    EXPECT_FALSE(LaidOutText(QStringLiteral("A long memo that cannot stand on one line"), ReportFonts::systemFont(12), 110)
                     .holdsAt(110));
}

TEST(ReportKinds, CodesFilesTitlesAndSubjects)
{
    const std::tuple<const char*, ReportKind, const char*, const char*> cases[] = {
        {"TRANINCOME", ReportKind::Transaction, "ZentrovaReport_Transaction.pdf", "Transactions Report"},
        {"OUTFLOW", ReportKind::CashFlow, "ZentrovaReport_CashFlow.pdf", "Cash Flow Report"},
        {"BUDGET", ReportKind::Budget, "ZentrovaReport_Budget.pdf", "Budget Report"},
        {"BILL", ReportKind::Bill, "ZentrovaReport_Bill.pdf", "Bill Report"},
    };
    for (const auto& [code, kind, file, title] : cases) {
        ReportKind found{};
        ASSERT_TRUE(ReportKinds::kindOfCode(QString::fromLatin1(code), &found)) << code;
        EXPECT_EQ(found, kind);
        EXPECT_EQ(ReportKinds::info(kind).fileName, QString::fromLatin1(file));
        EXPECT_EQ(ReportKinds::info(kind).title, QString::fromLatin1(title));
    }
    ReportKind unused{};
    EXPECT_FALSE(ReportKinds::kindOfCode(QStringLiteral("tranall"), &unused));
    EXPECT_EQ(ReportKinds::info(ReportKind::CashFlow).mailSubject, QStringLiteral("Zentrova CashFlow Report"));
}

class ReportPageTest : public ReportTest {};

TEST_F(ReportPageTest, WritesPagesOfTheReportSizeWithTheHeaderAndCountsThem)
{
    setNow("2026-03-05 10:00:00");
    const QString path = documents() + QStringLiteral("/frame.pdf");
    {
        ReportPage page(path);
        ASSERT_TRUE(page.isOpen());
        EXPECT_EQ(page.pageCount(), 1);
        page.drawHead(ReportKind::Transaction, 12, QStringLiteral("Mar 1, 2026 ~ Mar 31, 2026"));
        int y = 799;
        EXPECT_FALSE(page.breakIfPast(y));
        y = 800;
        EXPECT_TRUE(page.breakIfPast(y));
        EXPECT_EQ(y, ReportPage::kTopOfPage);
        EXPECT_EQ(page.pageCount(), 2);
        EXPECT_TRUE(page.finish());
    }
    const PdfText text = readPdf(path);
    ASSERT_EQ(text.pageCount(), 2);
    EXPECT_TRUE(text.pages.at(0).contains(QStringLiteral("Transactions Report")));
    EXPECT_TRUE(text.pages.at(0).contains(QStringLiteral("Report Date:")));
    EXPECT_TRUE(text.pages.at(0).contains(QStringLiteral("Mar 5, 2026")));
    EXPECT_TRUE(text.pages.at(0).contains(QStringLiteral("Generated by Zentrova")));
    EXPECT_TRUE(text.pages.at(0).contains(QStringLiteral("Mar 1, 2026 ~ Mar 31, 2026")));

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(facts.contains(QStringLiteral("620 x 877 pts"))) << facts.toStdString();
    // The writer always names itself as the producer; title and creator stay empty.
    EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Title: *\n")))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QRegularExpression(QStringLiteral("Creator: *\n")))) << facts.toStdString();
}

// Each kind's head: the bill report has its title alone, the budget report
// no range line, the transaction and cash-flow reports every line.
TEST_F(ReportPageTest, EachKindDrawsTheLinesOfItsHead)
{
    const std::tuple<ReportKind, bool, bool> kinds[] = {
        {ReportKind::Transaction, true, true},
        {ReportKind::CashFlow, true, true},
        {ReportKind::Budget, true, false},
        {ReportKind::Bill, false, false},
    };
    for (const auto& [kind, dated, ranged] : kinds) {
        const QString title = ReportKinds::info(kind).title;
        SCOPED_TRACE(title.toStdString());
        const QString path = documents() + QStringLiteral("/head.pdf");
        {
            ReportPage page(path);
            page.drawHead(kind, 14, QStringLiteral("Mar 1, 2026 ~ Mar 31, 2026"));
            ASSERT_TRUE(page.finish());
        }
        const QString text = readPdf(path).all();
        EXPECT_TRUE(text.contains(title));
        EXPECT_EQ(text.contains(QStringLiteral("Report Date:")), dated);
        EXPECT_EQ(text.contains(QStringLiteral("Generated by Zentrova")), dated);
        EXPECT_EQ(text.contains(QStringLiteral("Mar 1, 2026 ~ Mar 31, 2026")), ranged);
    }
}

// Page 1 of a PDF as poppler draws it, one pixel a point, grey, without smoothing.
QImage renderedFirstPage(const QString& path)
{
    const QString prefix = path + QStringLiteral("-page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                                QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                                                QStringLiteral("no"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                                                path, prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm did not finish";
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The darkest and the lightest grey inside `area`.
std::pair<int, int> greysIn(const QImage& page, const QRect& area)
{
    int darkest = 255;
    int lightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            darkest = qMin(darkest, qGray(page.pixel(x, y)));
            lightest = qMax(lightest, qGray(page.pixel(x, y)));
        }
    }
    return {darkest, lightest};
}

// The page holds texts and rules back to write them together; whatever is
// drawn later over something still held must still lie on top of it.
TEST_F(ReportPageTest, WhatIsDrawnLaterLiesOnTop)
{
    const QString path = documents() + QStringLiteral("/layers.pdf");
    const QFont big = ReportFonts::font(ReportFonts::Face::HelveticaBold, 40);
    const QString word = QStringLiteral("HHHH");
    {
        ReportPage page(path);
        ASSERT_TRUE(page.isOpen());
        page.setFillGrey(0);
        page.text(QRectF(40, 100, 300, 60), word, big); // then a band over it
        page.fillRect(QRectF(30, 95, 260, 70), 230);
        page.fillRect(QRectF(30, 195, 260, 70), 230); // then a text over the band
        page.text(QRectF(40, 200, 300, 60), word, big);
        page.text(QRectF(40, 300, 300, 60), word, big); // then a thick rule over it
        page.setStrokeGrey(150);
        page.setLineWidth(20);
        page.rule(30, 325, 290, 325);
        page.rule(30, 425, 290, 425); // then a text over the rule
        page.text(QRectF(40, 400, 300, 60), word, big);
        page.setFillGrey(255); // a white text over a black one, of the same glyphs
        page.text(QRectF(40, 500, 300, 60), word, big);
        page.setFillGrey(0);
        page.text(QRectF(40, 600, 300, 60), word, big);
        page.setFillGrey(255);
        page.text(QRectF(40, 600, 300, 60), word, big);
        page.setFillGrey(0); // black held above, white below, then black over the white
        page.text(QRectF(40, 680, 300, 60), word, big);
        page.setFillGrey(255);
        page.text(QRectF(40, 750, 300, 60), word, big);
        page.setFillGrey(0);
        page.text(QRectF(40, 750, 300, 60), word, big);
        ASSERT_TRUE(page.finish());
    }
    const QImage page = renderedFirstPage(path);
    ASSERT_EQ(page.size(), QSize(ReportPage::kWidth, ReportPage::kHeight));
    EXPECT_EQ(greysIn(page, QRect(35, 100, 250, 60)), std::make_pair(230, 230)); // the band hides the text
    EXPECT_EQ(greysIn(page, QRect(35, 200, 250, 60)).first, 0);                 // the text shows on the band
    EXPECT_EQ(greysIn(page, QRect(35, 318, 250, 14)), std::make_pair(150, 150)); // the rule crosses the text
    EXPECT_EQ(greysIn(page, QRect(35, 418, 250, 14)).first, 0);                 // the text crosses the rule
    EXPECT_EQ(greysIn(page, QRect(35, 600, 250, 60)), std::make_pair(255, 255)); // white over black
    EXPECT_EQ(greysIn(page, QRect(35, 750, 250, 60)).first, 0);                 // black over white
}

TEST_F(ReportPageTest, AnUnwritablePlaceDrawsNothingAndSaysSo)
{
    ReportPage page(documents() + QStringLiteral("/missing/folder/report.pdf"));
    EXPECT_FALSE(page.isOpen());
    int y = 900;
    page.text(QRectF(0, 0, 10, 10), QStringLiteral("x"), ReportFonts::font(ReportFonts::Face::Arial, 12));
    page.breakIfPast(y);
    EXPECT_FALSE(page.finish());
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// A report whose file cannot be written to the end (the disk fills up after
// a few kilobytes) leaves the last report of its kind as it was, whole, and
// no half-written file anywhere in the folder: every kind writes through the
// same page frame.
TEST_F(ReportPageTest, AReportCutShortLeavesTheLastOneOfItsKindAsItWas)
{
    const ReportTarget where = target(ReportDevice::Tablet);
    const std::pair<ReportKind, std::function<ReportOutput()>> drawers[] = {
        {ReportKind::Transaction, [&] { return TransactionReport::draw(TransactionReportModel(), QString(), where); }},
        {ReportKind::CashFlow, [&] { return CashFlowReport::draw(CashFlowReportModel(), QString(), where); }},
        {ReportKind::Bill, [&] { return BillReport::draw(BillReportModel(), where); }},
        {ReportKind::Budget, [&] { return BudgetReport::draw(BudgetReportModel(), where); }},
    };
    QStringList files;
    for (const auto& [kind, draw] : drawers) {
        const QString path = where.pathOf(kind);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(draw().written);
        const QByteArray last = contentsOf(path);
        ASSERT_GT(last.size(), 4096);

        ReportOutput cut;
        {
            FileSizeLimit fillsUp(4096);
            cut = draw();
        }
        EXPECT_FALSE(cut.written);
        EXPECT_EQ(contentsOf(path), last);
        files.append(ReportKinds::info(kind).fileName);
    }
    files.sort();
    EXPECT_EQ(QDir(documents()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name), files);
}

} // namespace
