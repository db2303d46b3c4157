/*
 * Collects the wrapping texts of one row, measures them, and draws them in slices when the row
 * crosses the page's foot. The height and the fit test cover the columns added so far, so every
 * column goes in before either is asked. Drawing works on a copy of the texts and cuts from each
 * what a page has taken.
 */
#include "reports/WrappedColumns.h"

#include <algorithm>
#include <utility>

#include "reports/ReportPage.h"

WrappedColumns::WrappedColumns(ReportPage& page, const QFont& font, qreal pad)
    : m_page(page), m_font(font), m_pad(pad), m_size(float(font.pixelSize()))
{
}

float WrappedColumns::add(qreal left, qreal width, const QString& text)
{
    const float height = m_page.heightOfText(text, m_size, float(width));
    m_tallest = std::max(m_tallest, height);
    m_columns.append({left, width, text});
    return height;
}

bool WrappedColumns::fitsFrom(qreal top) const
{
    return top + rowHeight() <= ReportPage::kFoot;
}

float WrappedColumns::firstLineHeight() const
{
    // Any text of one line is as high as a line.
    constexpr float kWide = 1000;
    return m_page.heightOfText(QStringLiteral("0"), m_size, kWide) + 2 * float(m_pad);
}

qreal WrappedColumns::flow(qreal top, const std::function<qreal()>& nextPage)
{
    const int grey = m_page.fillGrey();
    QList<Column> left = m_columns;
    for (bool freshPage = false;; freshPage = true) {
        const qreal textTop = top + m_pad;
        // Were the foot at 800, with a pad of 5 and the top at 700, the text would start at 705
        // and have 800 - 5 - 705 = 90 of room.
        const qreal room = ReportPage::kFoot - m_pad - textTop;
        qreal bottom = textTop;
        bool goesOn = false;
        for (Column& column : left) {
            if (column.text.isEmpty())
                continue;
            qsizetype fits = m_page.lengthWithin(column.text, m_size, float(column.width), float(room));
            // A page too short for one line of a column still takes it whole.
            if (fits == 0 && freshPage)
                fits = column.text.size();
            const QString part = column.text.left(fits);
            column.text.remove(0, fits);
            goesOn = goesOn || !column.text.isEmpty();
            if (part.isEmpty())
                continue;
            const float height = m_page.heightOfText(part, m_size, float(column.width));
            m_page.text(QRectF(column.left, textTop, column.width, height + m_pad), part, m_font);
            bottom = std::max(bottom, textTop + height);
        }
        if (!goesOn)
            return bottom + m_pad;
        top = nextPage();
        // The callback may set other greys for what it draws, so the texts' own is put back.
        m_page.setFillGrey(grey);
    }
}
