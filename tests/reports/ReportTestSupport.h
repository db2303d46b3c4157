#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PdfTextFaults.h"
#include "model/Setting.h"
#include "services/MaintenanceFixture.h"
#include "services/ZVNormalClass.h"
#include "reports/ReportTarget.h"

// The text of a written PDF as poppler's pdftotext reads it, pages apart.
struct PdfText
{
    QStringList pages;

    QString all() const { return pages.join(QLatin1Char('\n')); }
    int pageCount() const { return int(pages.size()); }
};

inline PdfText readPdf(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext did not finish";
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    PdfText text;
    text.pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!text.pages.isEmpty() && text.pages.last().trimmed().isEmpty())
        text.pages.removeLast(); // the form feed after the last page
    return text;
}

// The words of page 1 as poppler places them: text, left and right edges, top.
struct PlacedWord
{
    QString text;
    double left = 0;
    double right = 0;
    double top = 0;
};

inline QList<PlacedWord> wordsOfFirstPage(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<PlacedWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(pdftotext.readAllStandardOutput())))
        words.append({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    return words;
}

// The faults pdfTextFaults finds in a written PDF, one a line: empty when
// no word is drawn over another or off its page.
inline std::string wordFaultsOf(const QString& path)
{
    return pdfTextFaults(path).join(QLatin1Char('\n')).toStdString();
}

// `stem` repeated up to 60 letters, the longest name a person types.
inline QString sixtyLetters(const char* stem)
{
    QString name = QString::fromUtf8(stem);
    while (name.size() < 60)
        name += QStringLiteral(" and ") + QString::fromUtf8(stem);
    return name.left(60);
}

// The signs a ledger's extremes are drawn in: the Dollar, and the Libyan
// Dinar's three Arabic letters, written right to left and wider.
inline QStringList extremeCurrencies()
{
    return {QStringLiteral("$ - US Dollar"), QString::fromUtf8("\xD9\x84.\xD8\xAF - Libyan Dinar")};
}

// `letters` letters of numbered words ("memo0001 memo0002 …" for the stem
// "memo"), so that every word of a long text can be found where a report
// drew it, and in what order.
inline QString numberedWords(const char* stem, int letters)
{
    QString text;
    for (int n = 1; text.size() < letters; ++n)
        text += QStringLiteral("%1%2 ").arg(QString::fromLatin1(stem)).arg(n, 4, 10, QLatin1Char('0'));
    return text.left(letters).trimmed();
}

// The words of `text` that a PDF's text leaves out, and those it shows out of
// their order: empty when every word reads back once, in its order.
inline std::string wordsMissingOrOutOfOrder(const QString& text, const QString& pdfText)
{
    QStringList faults;
    qsizetype from = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch found = whole.match(pdfText, from);
        if (!found.hasMatch()) {
            faults << (whole.match(pdfText).hasMatch() ? QStringLiteral("%1 out of order") : QStringLiteral("%1 missing"))
                          .arg(word);
            continue;
        }
        from = found.capturedEnd();
    }
    return faults.join(QStringLiteral(", ")).toStdString();
}

// A line of a written report, as pdftotext lays its page out, with the money
// figures it shows ("$3,200.00", "- $12.50"), left to right.
struct FigureLine
{
    int page = 0; // from 1
    QString text;
    QList<Money> figures;
};

inline QList<FigureLine> figureLinesOf(const QString& path)
{
    static const QRegularExpression figure(QStringLiteral("(-\\s*)?\\$([0-9][0-9,]*\\.[0-9]{2})"));
    QList<FigureLine> lines;
    const PdfText text = readPdf(path);
    for (int page = 0; page < text.pageCount(); ++page) {
        for (const QString& line : text.pages.at(page).split(QLatin1Char('\n'))) {
            FigureLine read{page + 1, line.simplified(), {}};
            for (const QRegularExpressionMatch& m : figure.globalMatch(line)) {
                const Money amount = Money::fromAmount(m.captured(2).remove(QLatin1Char(',')).toDouble());
                read.figures.append(m.capturedLength(1) > 0 ? -amount : amount);
            }
            lines.append(read);
        }
    }
    return lines;
}

// The sum of the figures of the lines that `isRow` takes for rows.
template <typename IsRow>
Money sumOfRows(const QList<FigureLine>& lines, IsRow isRow, int* rows = nullptr)
{
    Money sum;
    int count = 0;
    for (const FigureLine& line : lines) {
        if (line.figures.isEmpty() || !isRow(line))
            continue;
        for (Money figure : line.figures)
            sum += figure;
        count += int(line.figures.size());
    }
    if (rows)
        *rows = count;
    return sum;
}

// A store with the builders of the services' tests, a money text in dollars
// and a documents folder that receives the reports.
class ReportTest : public MaintenanceTest
{
protected:
    void SetUp() override
    {
        MaintenanceTest::SetUp();
        zvnc.setCurrenyStrBySettings(nullptr);
    }

    ReportTarget target(ReportDevice device) const
    {
        ReportTarget t;
        t.documentsFolder = m_documents.path();
        t.device = device;
        t.zvnc = &zvnc;
        return t;
    }

    // Money texts from now on in `currency`, as the settings keep it.
    void showMoneyIn(const QString& currency)
    {
        Setting* row = c->insert<Setting>();
        row->setCurrency(currency);
        zvnc.setCurrenyStrBySettings(row);
    }

    QString documents() const { return m_documents.path(); }
    static Money money(double amount) { return Money::fromAmount(amount); }

private:
    QTemporaryDir m_documents;
};
