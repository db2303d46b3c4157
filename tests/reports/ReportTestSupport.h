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
