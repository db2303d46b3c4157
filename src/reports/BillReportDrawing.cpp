#include "reports/BillReportDrawing.h"

#include <algorithm>

#include "reports/BillReport.h"
#include "reports/ReportPage.h"
#include "services/ZVNormalClass.h"

namespace BillReport {

namespace {

using Face = ReportFonts::Face;

class Drawing
{
public:
    Drawing(ReportPage& page, const ReportTarget& target, bool dateGrouping)
        : m_page(page)
        , m_zvnc(*target.zvnc)
        , m_firstLine(target.isTablet() ? 3 : 4)
        , m_secondLine(dateGrouping ? (target.isTablet() ? 23 : 24) : 20)
        , m_font(ReportFonts::font(Face::Arial, target.textSize()))
        , m_bold(ReportFonts::font(Face::ArialBold, target.textSize()))
    {
    }

    // The three totals are laid out first, each up to the caption after it;
    // a caption takes the room between the figure before it and its own,
    // smaller or elided where a figure in the millions leaves it too little.
    void summary(const BillReportModel& model)
    {
        m_page.setFillGrey(ReportPage::kHeaderGrey);
        const QRectF overdue = m_page.figure(QRectF(140, 85, 260 - kGap - 140, 40), money(model.overdueTotal), m_font);
        const QRectF plan = m_page.figure(QRectF(300, 85, 390 - kGap - 300, 40), money(model.planTotal), m_font);
        const QRectF paid =
            m_page.figure(QRectF(490, 85, ReportPage::kRight - 490, 40), money(model.paidTotal), m_font);
        caption(40, overdue.left(), QStringLiteral("Overdue:"));
        caption(std::max(260.0, overdue.right() + kGap), plan.left(), QStringLiteral("Plan:"));
        caption(std::max(390.0, plan.right() + kGap), paid.left(), QStringLiteral("Paid/Received"));
    }

    // A state section under its grey band at `b`; returns the next band's top.
    int section(const BillReportGroup& section, int b)
    {
        m_page.fillRect(QRectF(40, b, 550, 20), ReportPage::kBandGrey);
        m_page.setFillGrey(ReportPage::kTitleGrey);
        m_page.text(QRectF(50, b, 300, 20), section.caption, m_bold);
        int y = b + 20;
        rows(section, y);
        m_page.breakIfPast(y);
        return y + 20;
    }

    // A category or date group under its name at `y`; leaves y under its rows.
    void group(const BillReportGroup& group, int& y)
    {
        m_page.setFillGrey(ReportPage::kHeaderGrey);
        m_page.line(QRectF(40, y, 300, 20), group.caption, m_bold);
        m_page.rule(40, y + 20, 590, y + 20);
        m_page.setFillGrey(ReportPage::kTitleGrey);
        y += 20;
        rows(group, y);
    }

private:
    static constexpr qreal kGap = ReportPage::kGapBesideFigure;

    QString money(Money amount) const { return m_zvnc.formatterString(amount); }

    // A caption of the summary from `left` up to a gap before `end`.
    void caption(qreal left, qreal end, const QString& text)
    {
        m_page.line(QRectF(left, 85, end - kGap - left, 40), text, m_font);
    }

    void rows(const BillReportGroup& group, int& y)
    {
        for (const BillReportRow& row : group.rows) {
            m_page.breakIfPast(y);
            this->row(row, y);
            y += 40;
        }
    }

    // The amount is laid out first, up to the state image; the type word
    // before it takes the room it leaves. Names and notes keep to one line
    // of their boxes, elided rather than wrapped onto the line below.
    void row(const BillReportRow& row, int y)
    {
        constexpr qreal kImageLeft = 560;
        m_page.setFillGrey(ReportPage::kRowGrey);
        const QRectF amount =
            m_page.figure(QRectF(450, y + m_secondLine, kImageLeft - kGap - 450, 20), money(row.amountDue), m_bold);
        m_page.line(QRectF(50, y + m_firstLine, 300, 20), row.categoryName, m_bold);
        m_page.line(QRectF(450, y + m_firstLine, kImageLeft - kGap - 450, 20), row.dueDate, m_font);
        m_page.line(QRectF(50, y + m_secondLine, 300, 20), row.notes, m_font);
        m_page.line(QRectF(380, y + m_secondLine, amount.left() - kGap - 380, 20), row.typeWord, m_bold);
        m_page.image(row.stateImage, QRectF(kImageLeft, y + 10, 20, 20));
        m_page.rule(40, y, 590, y);
    }

    ReportPage& m_page;
    const ZVNormalClass& m_zvnc;
    int m_firstLine;
    int m_secondLine;
    QFont m_font;
    QFont m_bold;
};

} // namespace

ReportOutput draw(const BillReportModel& model, const ReportTarget& target)
{
    return target.draw(ReportKind::Bill, QString(), [&](ReportPage& page) {
        Drawing drawing(page, target, model.grouping == BillReportModel::Grouping::Date);
        if (model.grouping == BillReportModel::Grouping::Status) {
            drawing.summary(model);
            int b = 110;
            for (const BillReportGroup& section : model.groups)
                b = drawing.section(section, b);
        } else {
            int y = 100;
            for (const BillReportGroup& group : model.groups)
                drawing.group(group, y);
        }
    });
}

} // namespace BillReport
