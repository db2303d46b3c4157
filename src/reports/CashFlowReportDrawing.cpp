#include "reports/CashFlowReportDrawing.h"

#include <cmath>

#include "reports/CashFlowReport.h"
#include "reports/ReportPage.h"
#include "reports/WrappedColumns.h"
#include "services/ZVNormalClass.h"

namespace CashFlowReport {

namespace {

using Face = ReportFonts::Face;

constexpr int kBandWidth = 5;

class Drawing
{
public:
    Drawing(ReportPage& page, const ReportTarget& target, const CashFlowReportModel& model)
        : m_page(page)
        , m_zvnc(*target.zvnc)
        , m_model(model)
        , m_size(target.textSize())
        , m_captionTop(target.isTablet() ? 13 : 14)
        , m_firstLineTop(target.isTablet() ? 3 : 4)
        , m_secondLineTop(target.isTablet() ? 23 : 24)
        , m_totalTop(target.isTablet() ? 3 : 4)
        , m_font(ReportFonts::font(Face::Arial, m_size))
    {
    }

    // Draws a section whose caption sits at `s`; returns the next band's top.
    int section(const CashFlowSection& section, int s)
    {
        m_page.text(QRectF(40, s, 550, 40), section.caption, ReportFonts::font(Face::ArialBold, m_size));
        m_page.rule(40, s + 20, 590, s + 20);
        m_page.setFillGrey(ReportPage::kTitleGrey);
        int u = s + 20;
        const int columns = m_model.columnCount();
        for (int first = 0; first < columns; first += kBandWidth)
            u = band(section, first, std::min(columns, first + kBandWidth), u);
        return u;
    }

private:
    // Columns [first, end) of the section from the band top `u`; returns the next band's top.
    int band(const CashFlowSection& section, int first, int end, int u)
    {
        m_page.breakIfPast(u);
        const int total = m_model.columnCount() - 1;
        m_page.text(QRectF(40, u + m_captionTop, 300, 20), QStringLiteral("Category"), m_font);
        m_page.setFillGrey(ReportPage::kTitleGrey);
        for (int column = first; column < end; ++column) {
            const int x = 190 + 80 * (column - first);
            if (column == total) {
                m_page.text(QRectF(x, u + m_captionTop, 300, 20), QStringLiteral("Total"), m_font);
            } else {
                m_page.text(QRectF(x, u + m_firstLineTop, 80, 20), m_model.periodCaption(column), m_font);
                m_page.text(QRectF(x, u + m_secondLineTop, 80, 20), m_model.periodEndCaption(column), m_font);
            }
        }
        m_page.rule(40, u + 40, 590, u + 40);

        int y = u + 40;
        QList<Money> sums(end - first);
        for (qsizetype row = 0; row < section.cells.size(); ++row) {
            m_page.breakIfPast(y);
            m_page.setFillGrey(ReportPage::kRowGrey);
            const QString name = m_model.categoryNames.value(row);
            WrappedColumns texts(m_page, m_font, 10);
            const float textHeight = texts.add(40, 150, name);
            // A row taller than what is left of its page has its figures on
            // its first line and its name going on on the next page.
            const bool fits = texts.fitsFrom(y);
            const float h = fits ? texts.rowHeight() : texts.firstLineHeight();
            const qreal t = y + (h - m_size) / 2;
            if (fits) {
                // A name of one or two lines starts on the figures' line; a
                // longer one is centred in its row, so that its last lines
                // stay above the next row's.
                const qreal nameTop = t + textHeight <= y + h ? t : y + (h - textHeight) / 2;
                m_page.text(QRectF(40, nameTop, 150, h), name, m_font);
            }
            for (int column = first; column < end; ++column) {
                const Money value = section.cells.at(row).value(column);
                sums[column - first] += value;
                figure(column - first, column == total, t, m_zvnc.formatterString(value));
            }
            y = int(std::floor(fits ? y + h : texts.flow(y, [this] {
                m_page.newPage();
                return ReportPage::kTopOfPage;
            })));
        }

        // A total row that would reach below the page's foot goes on the next one.
        if (y + m_totalTop + 20 > ReportPage::kFoot) {
            m_page.newPage();
            y = ReportPage::kTopOfPage;
        }
        m_page.text(QRectF(40, y + m_totalTop, 300, 20), section.totalCaption, m_font);
        for (int column = first; column < end; ++column)
            figure(column - first, column == total, y + m_totalTop, m_zvnc.formatterString(sums.at(column - first)));
        return y + 40;
    }

    // A figure of the band's `place`-th column on one line of its column, a
    // gap before the next one (the total's column runs to the margin): a
    // figure in the millions shrinks rather than run into its neighbour.
    void figure(int place, bool isTotal, qreal top, const QString& text)
    {
        constexpr qreal kGap = ReportPage::kGapBesideFigure;
        const qreal x = 190 + 80 * place;
        const qreal end = isTotal ? ReportPage::kRight : x + 80 - kGap;
        m_page.figure(QRectF(x, top, end - x, 20), text, m_font);
    }

    ReportPage& m_page;
    const ZVNormalClass& m_zvnc;
    const CashFlowReportModel& m_model;
    int m_size;
    int m_captionTop;
    int m_firstLineTop;
    int m_secondLineTop;
    int m_totalTop;
    QFont m_font;
};

} // namespace

ReportOutput draw(const CashFlowReportModel& model, const QString& dateRangeText, const ReportTarget& target)
{
    return target.draw(ReportKind::CashFlow, dateRangeText, [&](ReportPage& page) {
        Drawing drawing(page, target, model);
        int s = 145;
        for (qsizetype i = 0; i < model.sections.size(); ++i) {
            if (i > 0) {
                // The next caption sits 40 under the last band's top: 80 under its rows.
                s += 40;
                page.breakIfPast(s);
            }
            s = drawing.section(model.sections.at(i), s);
        }
    });
}

} // namespace CashFlowReport
