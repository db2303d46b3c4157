#include "reports/BudgetReportDrawing.h"

#include <algorithm>

#include "model/Transaction.h"
#include "reports/BudgetReport.h"
#include "reports/ReportPage.h"
#include "reports/WrappedColumns.h"
#include "services/MoneyTexts.h"

namespace BudgetReport {

namespace {

using Face = ReportFonts::Face;

class Drawing
{
public:
    Drawing(ReportPage& page, const ReportTarget& target)
        : m_page(page)
        , m_money(*target.zvnc)
        , m_size(target.textSize())
        , m_rowSize(target.isTablet() ? 12 : 10)
        , m_headingTop(target.isTablet() ? 3 : 4)
        , m_font(ReportFonts::font(Face::Arial, m_size))
        , m_rowFont(ReportFonts::font(Face::Arial, m_rowSize))
    {
    }

    void totals(const BudgetReportModel& model)
    {
        m_page.setFillGrey(ReportPage::kSummaryGrey);
        m_page.text(QRectF(40, 125, 300, 40), QStringLiteral("Total Budget:"), m_font);
        leftFigure(125, model.totalBudget);
        m_page.text(QRectF(260, 125, 300, 40), QStringLiteral("Total Available:"), m_font);
        rightFigure(125, model.totalAvailable, kRight);
    }

    void block(const BudgetReportBlock& block, bool withRows, double& y)
    {
        m_page.fillRect(QRectF(40, y, 550, 20), ReportPage::kBandGrey);
        m_page.setFillGrey(ReportPage::kHeaderGrey);
        // The period's dates are wider than their 150 points in most months:
        // they keep one line up to the rollover text, a size smaller if need
        // be. They are laid out first; the budget's name takes the room before them.
        const QRectF period = m_page.figure(QRectF(260, y, 195, 20), block.periodText, m_font);
        m_page.line(QRectF(50, y, period.left() - kGap - 50, 20), block.categoryName,
                    ReportFonts::font(Face::ArialBold, m_size));
        const qreal rollover = std::max<qreal>(460, period.right() + kGap);
        m_page.line(QRectF(rollover, y, ReportPage::kRight - rollover, 20), block.rolloverText, m_font);
        y += 30;
        m_page.text(QRectF(40, y, 300, 40), QStringLiteral("Budget :"), m_font);
        leftFigure(y, block.amount);
        m_page.text(QRectF(260, y, 300, 40), QStringLiteral("Rollover :"), m_font);
        rightFigure(y, block.rollover, kRight);
        y += 20;
        m_page.text(QRectF(40, y, 300, 40), QStringLiteral("Used:"), m_font);
        leftFigure(y, block.used);
        m_page.text(QRectF(260, y, 300, 40), QStringLiteral("Available:"), m_font);
        const QString count = block.countLine();
        rightFigure(y, block.available, count.isEmpty() ? kRight : kRight - m_page.widthOfText(count, m_font));
        m_page.text(QRectF(390, y, 200, 40), count, m_font, Qt::AlignRight);
        y += 20;

        if (!withRows || block.rows.isEmpty())
            return;
        m_page.breakIfPast(y);
        m_page.rule(40, y, 590, y);
        headings(y + m_headingTop, 20);
        y += 20;
        m_page.rule(40, y, 590, y);
        for (qsizetype i = 0; i < block.rows.size(); ++i) {
            const BudgetReportRow& row = block.rows.at(i);
            this->row(block, row, y);
            if (y >= ReportPage::kBreakAt && i < block.rows.size() - 1)
                y = continueBlock(block, row);
        }
    }

private:
    static constexpr qreal kRight = 590; // the page's right margin
    static constexpr qreal kGap = ReportPage::kGapBesideFigure;

    QString money(Money amount) { return m_money.of(amount); }

    // A money figure of the left column, up to the captions of the right
    // one at 260, and of the right column, up to `end`: a figure in the
    // millions shrinks to keep its whole text clear of its neighbour.
    void leftFigure(double y, Money amount) { m_page.figure(QRectF(140, y, 260 - kGap - 140, 40), money(amount), m_font); }
    void rightFigure(double y, Money amount, qreal end)
    {
        m_page.figure(QRectF(360, y, end - kGap - 360, 40), money(amount), m_font);
    }

    void headings(double top, double height)
    {
        m_page.setFillGrey(ReportPage::kTitleGrey);
        m_page.text(QRectF(80, top, 300, height), QStringLiteral("Date"), m_font);
        m_page.text(QRectF(180, top, 300, height), QStringLiteral("Payee"), m_font);
        m_page.text(QRectF(300, top, 300, height), QStringLiteral("Amount"), m_font);
        m_page.text(QRectF(420, top, 300, height), QStringLiteral("Memo"), m_font);
    }

    // A new page that goes on with the block's rows under its budget's name
    // and the headings (a rule above them after a transfer's row); returns
    // the cursor under them.
    double continueBlock(const BudgetReportBlock& block, const BudgetReportRow& after)
    {
        m_page.newPage();
        m_page.setFillGrey(ReportPage::kHeaderGrey);
        m_page.line(QRectF(50, 28, ReportPage::kRight - 50, 20), block.categoryName,
                    ReportFonts::font(Face::ArialBold, 14));
        if (after.detail.dct != BudgetDetailClassType::TransactionRow)
            m_page.rule(40, 48, 590, 48);
        headings(48, 22);
        m_page.rule(40, 68, 590, 68);
        return 68;
    }

    // A row taller than what is left of its page keeps its mark, date, payee
    // and amount on its first line and its memo goes on on the next page.
    void row(const BudgetReportBlock& block, const BudgetReportRow& row, double& y)
    {
        WrappedColumns texts(m_page, m_rowFont, 10);
        texts.add(420, 110, row.text);
        const bool fits = texts.fitsFrom(y);
        const float h = fits ? texts.rowHeight() : texts.firstLineHeight();
        if (row.detail.dct == BudgetDetailClassType::TransactionRow)
            m_page.image(row.detail.transaction->isClear() ? QStringLiteral("pdf_cleared.png")
                                                           : QStringLiteral("pdf_uncleared.png"),
                         QRectF(40, y + (h - 25) / 2, 25, 25));
        m_page.setFillGrey(ReportPage::kRowGrey);
        const double top = y + (h - m_rowSize) / 2;
        // The amount first, up to the memo; the payee on one line before it.
        const QRectF amount = m_page.figure(QRectF(300, top, 420 - kGap - 300, h), money(row.amount), m_rowFont);
        m_page.line(QRectF(80, top, 180 - kGap - 80, h), row.date, m_rowFont);
        m_page.line(QRectF(180, top, amount.left() - kGap - 180, h), row.payee, m_rowFont);
        if (fits) {
            m_page.text(QRectF(420, y + 10, 110, h), row.text, m_rowFont);
            y += h;
        } else {
            y = texts.flow(y, [&] { return continueBlock(block, row); });
        }
        m_page.rule(40, y, 590, y);
    }

    ReportPage& m_page;
    MoneyTexts m_money;
    int m_size;
    int m_rowSize;
    int m_headingTop;
    QFont m_font;
    QFont m_rowFont;
};

} // namespace

ReportOutput draw(const BudgetReportModel& model, const ReportTarget& target)
{
    return target.draw(ReportKind::Budget, QString(), [&](ReportPage& page) {
        Drawing drawing(page, target);
        drawing.totals(model);
        double y = 150;
        for (const BudgetReportBudget& budget : model.budgets) {
            for (const BudgetReportBlock& block : budget.blocks) {
                if (model.history) {
                    y += 20;
                    page.breakIfPast(y);
                }
                drawing.block(block, model.transactions, y);
            }
            y += 20;
            page.breakIfPast(y);
        }
    });
}

} // namespace BudgetReport
