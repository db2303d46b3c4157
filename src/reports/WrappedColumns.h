#pragma once

#include <QFont>
#include <QList>
#include <QString>

#include <functional>

class ReportPage;

// The texts of a report row that wrap in columns of their own (a memo, a
// payee, a category's name), and the row they make. A row that ends above the
// page's foot keeps the layout of its kind. One taller than what is left of
// its page is drawn from its top down instead: what stands on one line (a
// date, a figure, a mark) on its first line, on the page where it starts, and
// the wrapped texts from there to the foot, each going on on the next page
// from the line where it stopped, until all are drawn. Nothing of a row ever
// falls below its page.
class WrappedColumns
{
public:
    // Texts in `font`, measured at its size, starting `pad` under the row's
    // top and ending `pad` above its bottom.
    WrappedColumns(ReportPage& page, const QFont& font, qreal pad);

    // A column `width` wide from `left`; returns the height of its text
    // wrapped (an empty text measures as the font size).
    float add(qreal left, qreal width, const QString& text);

    // The row's height: its tallest column and the pads.
    float rowHeight() const { return m_tallest + 2 * float(m_pad); }
    // Whether the row, from `top`, ends above the page's foot.
    bool fitsFrom(qreal top) const;
    // The height of a row of one line, in which a row that does not fit
    // places what stands on its first line.
    float firstLineHeight() const;

    // Draws the columns of a row that does not fit from its `top` down, each
    // text from the start of a line where the page before left it on the
    // pages that `nextPage` begins (it draws what a page repeats and returns
    // where the row goes on). The fill grey at the start is the texts'.
    // Returns the row's bottom on its last page.
    qreal flow(qreal top, const std::function<qreal()>& nextPage);

private:
    struct Column
    {
        qreal left;
        qreal width;
        QString text;
    };

    ReportPage& m_page;
    QFont m_font;
    qreal m_pad;
    float m_size;
    float m_tallest = 0;
    QList<Column> m_columns;
};
