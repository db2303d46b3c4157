#include "reports/TransactionReportDrawing.h"

#include <algorithm>
#include <cmath>

#include "reports/ReportPage.h"
#include "reports/TransactionReport.h"
#include "reports/WrappedColumns.h"
#include "services/MoneyTexts.h"

namespace TransactionReport {

namespace {

using Face = ReportFonts::Face;

// The least room between a total and the text to its right.
constexpr qreal kFigureGap = 8;

// The sizes and offsets in which the phone and the tablet differ.
struct Metrics
{
    int text;          // header, summary, headings, totals
    int row;           // rows and their measure
    int headingTop;    // column headings below the group name
    int repeatedTop;   // column headings after a row break
    int totalTop;      // the group's total line

    explicit Metrics(const ReportTarget& target)
        : text(target.textSize())
        , row(target.isTablet() ? 12 : 10)
        , headingTop(target.isTablet() ? 23 : 24)
        , repeatedTop(target.isTablet() ? 51 : 52)
        , totalTop(target.isTablet() ? 3 : 4)
    {
    }
};

class Drawing
{
public:
    Drawing(ReportPage& page, const ReportTarget& target, bool byAccount)
        : m_page(page), m_money(*target.zvnc), m_metrics(target), m_byAccount(byAccount)
    {
    }

    void summary(const TransactionReportModel& model)
    {
        m_page.setLineWidth(1);
        m_page.setStrokeGrey(ReportPage::kRuleGrey);
        m_page.rule(40, 145, 590, 145);
        m_page.setFillGrey(ReportPage::kSummaryGrey);
        const QFont font = ReportFonts::font(Face::Arial, m_metrics.text);
        // Each total ends a gap before what stands to its right: the second
        // column's captions, the count, the page's margin.
        const QString count = model.countText();
        const qreal countLeft = ReportPage::kRight - m_page.widthOfText(count, font);
        const auto totalBox = [](qreal left, qreal top, qreal right) { return QRectF(left, top, right - left, 40); };
        m_page.text(QRectF(40, 155, 300, 40), QStringLiteral("Total Expense:"), font);
        m_page.figure(totalBox(140, 155, 260 - kFigureGap), money(model.expenseTotal), font);
        m_page.text(QRectF(260, 155, 300, 40), QStringLiteral("Total Cleared:"), font);
        m_page.figure(totalBox(370, 155, countLeft - kFigureGap), money(model.clearedTotal), font);
        m_page.text(QRectF(390, 155, 200, 40), count, font, Qt::AlignRight);
        m_page.text(QRectF(40, 175, 300, 40), QStringLiteral("Total Income:"), font);
        m_page.figure(totalBox(140, 175, 260 - kFigureGap), money(model.incomeTotal), font);
        m_page.text(QRectF(260, 175, 300, 40), QStringLiteral("Total Uncleared:"), font);
        m_page.figure(totalBox(370, 175, ReportPage::kRight), money(model.unclearedTotal), font);
        m_page.rule(40, 200, 590, 200);
    }

    // Draws the group from the cursor and leaves the cursor below it.
    void group(const TransactionReportGroup& group, int& y)
    {
        m_page.setFillGrey(ReportPage::kHeaderGrey);
        m_page.line(QRectF(40, y, 550, 20), group.name, ReportFonts::font(Face::ArialBold, m_metrics.text));
        m_page.setFillGrey(0);
        m_page.rule(40, y + 20, 590, y + 20);
        headings(y + m_metrics.headingTop);
        m_page.rule(40, y + 40, 590, y + 40);
        y += 40;

        for (qsizetype i = 0; i < group.rows.size(); ++i) {
            y = row(group.rows.at(i), y, group);
            const bool isLast = i == group.rows.size() - 1;
            if (y >= ReportPage::kBreakAt && !isLast)
                y = continueGroup(group);
        }

        // A total that would reach below the page's foot goes on the next one.
        if (y + m_metrics.totalTop + 20 > ReportPage::kFoot)
            y = continueGroup(group);
        const QFont font = ReportFonts::font(Face::Arial, m_metrics.text);
        m_page.text(QRectF(80, y + m_metrics.totalTop, 300, 20), QStringLiteral("Total:"), font);
        m_page.figure(QRectF(385, y + m_metrics.totalTop, ReportPage::kRight - 385, 20), money(group.total), font);
        y += 40;
        m_page.breakIfPast(y);
    }

private:
    QString money(Money amount) { return m_money.of(amount); }

    // A new page that goes on with the group under its name and headings;
    // returns the cursor under them.
    int continueGroup(const TransactionReportGroup& group)
    {
        m_page.newPage();
        m_page.setFillGrey(ReportPage::kHeaderGrey);
        m_page.line(QRectF(40, 28, 550, 20), group.name, ReportFonts::font(Face::ArialBold, 14));
        m_page.setFillGrey(0);
        m_page.setLineWidth(1);
        m_page.rule(40, 48, 590, 48);
        headings(m_metrics.repeatedTop);
        m_page.rule(40, 68, 590, 68);
        return 68;
    }

    void headings(qreal top)
    {
        m_page.setFillGrey(ReportPage::kTitleGrey);
        const QFont font = ReportFonts::font(Face::Arial, m_metrics.text);
        m_page.text(QRectF(80, top, 300, 20), QStringLiteral("Date"), font);
        m_page.text(QRectF(180, top, 300, 20), QStringLiteral("Payee"), font);
        m_page.text(QRectF(260, top, 300, 20), m_byAccount ? QStringLiteral("Category") : QStringLiteral("Account"),
                    font);
        m_page.text(QRectF(385, top, 300, 20), QStringLiteral("Amount"), font);
        m_page.text(QRectF(480, top, 300, 20), QStringLiteral("Memo"), font);
    }

    // Draws one row at y and returns the cursor under it, with its rule.
    // The amount is laid out first, in its column up to the memo's: the memo
    // takes the room it leaves, so a figure in the millions is never drawn
    // over the memo's words. A row taller than what is left of its page
    // keeps its mark, date and amount on its first line and goes on under
    // the group's headings on the next page.
    int row(const TransactionReportRow& row, int y, const TransactionReportGroup& group)
    {
        constexpr qreal kAmountLeft = 385;
        constexpr qreal kMemoLeft = 480;
        const float size = float(m_metrics.row);
        const QFont font = ReportFonts::font(Face::Arial, m_metrics.row);
        const QString amount = money(row.amount);
        const qreal amountWidth = m_page.figureWidth(amount, font, kMemoLeft - kFigureGap - kAmountLeft);
        const qreal memoLeft = std::max(kMemoLeft, kAmountLeft + amountWidth + kFigureGap);
        const qreal memoWidth = ReportPage::kRight - memoLeft;

        WrappedColumns texts(m_page, font, 5);
        const float memoHeight = texts.add(memoLeft, memoWidth, row.memo) + 10;
        const float thirdHeight = texts.add(260, 120, row.third) + 10;
        const float payeeHeight = texts.add(180, 70, row.payee) + 10;
        const bool fits = texts.fitsFrom(y);
        // What stands on one line is centred in the row, or on its first line.
        const float h = fits ? texts.rowHeight() : texts.firstLineHeight();

        m_page.image(row.cleared ? QStringLiteral("pdf_cleared.png") : QStringLiteral("pdf_uncleared.png"),
                     QRectF(40, y + (h - 25) / 2, 25, 25));
        m_page.setFillGrey(ReportPage::kRowGrey);
        const qreal lineTop = y + (h - size) / 2;
        m_page.figure(QRectF(kAmountLeft, lineTop, kMemoLeft - kFigureGap - kAmountLeft, h), amount, font);
        m_page.text(QRectF(80, lineTop, 200, h), row.date, font);
        int below = 0;
        if (fits) {
            m_page.text(QRectF(180, y + (h - payeeHeight) / 2 + 5, 70, h), row.payee, font);
            m_page.text(QRectF(260, y + (h - thirdHeight) / 2 + 5, 120, h), row.third, font);
            m_page.text(QRectF(memoLeft, y + (h - memoHeight) / 2 + 5, memoWidth, h), row.memo, font);
            below = int(std::floor(y + h));
        } else {
            below = int(std::floor(texts.flow(y, [&] { return continueGroup(group); })));
        }

        m_page.setFillGrey(0);
        m_page.rule(40, below, 590, below);
        return below;
    }

    ReportPage& m_page;
    MoneyTexts m_money;
    Metrics m_metrics;
    bool m_byAccount;
};

} // namespace

ReportOutput draw(const TransactionReportModel& model, const QString& dateRangeText, const ReportTarget& target)
{
    return target.draw(ReportKind::Transaction, dateRangeText, [&](ReportPage& page) {
        Drawing drawing(page, target, model.byAccount);
        drawing.summary(model);
        int y = 220;
        for (const TransactionReportGroup& group : model.groups)
            drawing.group(group, y);
    });
}

} // namespace TransactionReport
