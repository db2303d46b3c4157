#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

#include "DrawnTexts.h"

// A word of a written PDF as poppler places it, with the size of its page.
struct PdfWord
{
    QString text;
    QRectF box;
};

struct PdfPage
{
    QRectF sheet;
    QList<PdfWord> words;
};

// The pages of a written PDF and their words, as poppler's pdftotext reads
// them; empty with `failure` set when it cannot be read.
inline QList<PdfPage> pdfPages(const QString& path, QString* failure = nullptr)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        if (failure)
            *failure = QStringLiteral("%1 cannot be read: %2")
                           .arg(path, QString::fromLocal8Bit(pdftotext.readAllStandardError()));
        return {};
    }
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordTag(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfPage> pages;
    for (const QString& page : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QStringLiteral("</page>"))) {
        const QRegularExpressionMatch size = pageTag.match(page);
        if (!size.hasMatch())
            continue;
        PdfPage read{QRectF(0, 0, size.captured(1).toDouble(), size.captured(2).toDouble()), {}};
        for (const QRegularExpressionMatch& m : wordTag.globalMatch(page))
            read.words.append({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")),
                               QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
        pages.append(read);
    }
    return pages;
}

// What is wrong with the words of a written PDF as poppler places them, one
// line each: two words drawn over each other, a word that runs off its page,
// and a figure cut by "…".
inline QStringList pdfTextFaults(const QString& path)
{
    // Digits that a Latin letter runs into ("title00…") are part of a name.
    static const QRegularExpression cutFigure(QStringLiteral("(?:^|[^A-Za-z\\d])\\d[\\d,.]*…|\\$…|…[\\d,.]"));
    QString failure;
    const QList<PdfPage> pages = pdfPages(path, &failure);
    if (!failure.isEmpty())
        return {failure};
    QStringList faults;
    for (int page = 0; page < pages.size(); ++page) {
        const QList<PdfWord>& words = pages.at(page).words;
        for (int i = 0; i < words.size(); ++i) {
            const auto& [text, box] = words.at(i);
            if (!pages.at(page).sheet.contains(box))
                faults.append(QStringLiteral("page %1: \"%2\" runs off the page").arg(page + 1).arg(text));
            if (cutFigure.match(text).hasMatch())
                faults.append(QStringLiteral("page %1: the figure \"%2\" is cut by \"…\"").arg(page + 1).arg(text));
            for (int j = i + 1; j < words.size(); ++j) {
                const QRectF both = box & words.at(j).box;
                if (both.width() > 0.5 && both.height() > 0.5 * std::min(box.height(), words.at(j).box.height()))
                    faults.append(QStringLiteral("page %1: \"%2\" is drawn over \"%3\"")
                                      .arg(page + 1)
                                      .arg(text, words.at(j).text));
            }
        }
    }
    return faults;
}

// A line of a PDF page as a person reads it: its words from left to right.
struct PdfLine
{
    int page = 0;
    QString text;
    QRectF box;
};

// The lines of every page, top to bottom: the words whose middles share a
// height, joined by blanks.
inline QList<PdfLine> pdfLines(const QList<PdfPage>& pages)
{
    QList<PdfLine> lines;
    for (int page = 0; page < pages.size(); ++page) {
        QList<PdfWord> words = pages.at(page).words;
        std::stable_sort(words.begin(), words.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.box.center().y() < b.box.center().y(); });
        QList<QList<PdfWord>> rows;
        for (const PdfWord& word : words) {
            if (!rows.isEmpty()) {
                const QRectF& last = rows.last().first().box;
                if (std::abs(last.center().y() - word.box.center().y()) < 0.5 * std::min(last.height(), word.box.height())) {
                    rows.last().append(word);
                    continue;
                }
            }
            rows.append({word});
        }
        for (QList<PdfWord>& row : rows) {
            std::stable_sort(row.begin(), row.end(),
                             [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
            PdfLine line{page + 1, {}, {}};
            for (const PdfWord& word : row) {
                line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
                line.box |= word.box;
            }
            lines.append(line);
        }
    }
    return lines;
}

// The money figures a line of a report reads, in whole cents, from left to
// right: "- $1,250.00" is -125000; "$9,999,999.99" 999999999. The invisible
// marks that steer direction are left out first.
inline QList<qint64> figuresOfLine(const QString& line)
{
    const QString read = withoutDirectionMarks(line);
    static const QRegularExpression figure(
        QStringLiteral(R"re((?:^|\s)(-\s*)?(?:[^\s\d\-:]{1,4}\s?)?(\d{1,3}(?:,\d{3})*)\.(\d\d)(?!\d))re"));
    QList<qint64> figures;
    for (const QRegularExpressionMatch& m : figure.globalMatch(read)) {
        const qint64 cents = QString(m.captured(2)).remove(u',').toLongLong() * 100 + m.captured(3).toLongLong();
        figures.append(m.captured(1).isEmpty() ? cents : -cents);
    }
    return figures;
}

inline QString centsText(qint64 cents)
{
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? "-" : "")
        .arg(std::llabs(cents) / 100)
        .arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

// What is wrong with the figures of a transaction report, one line each: in
// every group the figures of its rows, on whatever page they stand, add up
// to the figure of its "Total:" line, and no row's figure is lost (a row
// whose date stands on a page without its figure).
inline QStringList transactionReportFigureFaults(const QList<PdfLine>& lines)
{
    QStringList faults;
    bool inGroup = false;
    qint64 sum = 0;
    int rows = 0;
    int group = 0;
    static const QRegularExpression date(QStringLiteral(R"re(^[A-Z][a-z]{2} \d{1,2}, \d{4}\b)re"));
    for (const PdfLine& line : lines) {
        const QString text = line.text.trimmed();
        if (text.startsWith(QLatin1String("Date ")) && text.contains(QLatin1String("Amount"))) {
            if (!inGroup) {
                inGroup = true;
                sum = 0;
                rows = 0;
                ++group;
            }
            continue;
        }
        if (!inGroup)
            continue;
        const QList<qint64> figures = figuresOfLine(text);
        if (text.startsWith(QLatin1String("Total:"))) {
            if (figures.size() != 1)
                faults << QStringLiteral("figures: page %1, group %2: its total line \"%3\" reads %4 figures")
                              .arg(line.page)
                              .arg(group)
                              .arg(text)
                              .arg(figures.size());
            else if (figures.first() != sum)
                faults << QStringLiteral("figures: page %1, group %2: its %3 rows add up to %4, its total reads %5")
                              .arg(line.page)
                              .arg(group)
                              .arg(rows)
                              .arg(centsText(sum), centsText(figures.first()));
            inGroup = false;
            continue;
        }
        // A row: its date stands first, its figure on the same line.
        const bool isRow = date.match(text).hasMatch();
        if (isRow && figures.isEmpty())
            faults << QStringLiteral("figures: page %1, group %2: the row \"%3\" shows no figure on its line")
                          .arg(line.page)
                          .arg(group)
                          .arg(text.left(80));
        if (!figures.isEmpty()) {
            if (!isRow)
                faults << QStringLiteral("figures: page %1, group %2: the figure of \"%3\" stands apart from its date")
                              .arg(line.page)
                              .arg(group)
                              .arg(text.left(80));
            for (qint64 figure : figures)
                sum += figure;
            ++rows;
        }
    }
    if (inGroup)
        faults << QStringLiteral("figures: group %1 has no total line").arg(group);
    return faults;
}
