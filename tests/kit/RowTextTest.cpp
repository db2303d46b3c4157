#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "kit/RowText.h"

TEST(RowTextTest, OnlyWhatALineCanShowIsMeasuredAndTheEllipsisStays)
{
    EXPECT_EQ(RowText::drawable(QStringLiteral("Rent"), 100), QStringLiteral("Rent"));
    EXPECT_EQ(RowText::drawable(QString(5000, QLatin1Char('x')), 100).size(), 101);
    // A pair of surrogates is never cut in half.
    QString bags;
    for (int i = 0; i < 200; ++i)
        bags += QString::fromUtf16(u"\U0001F4B0");
    const QString cut = RowText::drawable(bags, 100);
    EXPECT_EQ(cut.size(), 100);
    EXPECT_FALSE(cut.back().isHighSurrogate());

    // The row shows what eliding the whole text would: its start and "…".
    const QFontMetrics metrics{QFont()};
    const QString name = QStringLiteral("Corner Grocer on Main Street ") + QString(10 * 1024 * 1024, QLatin1Char('g'));
    const QString shortened = name.left(400);
    EXPECT_EQ(RowText::elided(metrics, name, 120), metrics.elidedText(shortened, Qt::ElideRight, 120));
    QLabel label;
    label.resize(120, 20);
    RowText::setElidedText(&label, name);
    EXPECT_TRUE(label.text().endsWith(QChar(0x2026)));
    EXPECT_LT(label.text().size(), 60);
}

// A row's value uses the room its caption leaves instead of stopping at half
// the line ("Category  Salary and Wages" whole on a phone row).
TEST(RowTextTest, AValueTakesTheRoomItsCaptionLeaves)
{
    const QFontMetrics metrics{QFont()};
    const auto w = [&metrics](const char* text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
    const int line = w("Category") + 8 + w("Salary and Wages") + 4;
    ASSERT_GT(w("Salary and Wages"), line / 2);

    struct Case { const char* caption; const char* value; int expected; };
    const Case cases[] = {
        {"Category", "Salary and Wages", w("Salary and Wages")},        // fits beside its caption
        {"Category", "", 0},                                            // nothing to show
        {"Notes", "Rent", w("Rent")},                                   // short: its own width
        {"Category", "Salary and Wages, Bonuses and Tips", line - w("Category") - 9}, // elided at the caption
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowText::valueWidth(metrics, QString::fromUtf8(c.caption), QString::fromUtf8(c.value), line, 8),
                  c.expected)
            << c.caption << " / " << c.value;

    // A caption wider than half the line leaves the value that half.
    const QString longCaption(200, QLatin1Char('C'));
    EXPECT_EQ(RowText::valueWidth(metrics, longCaption, QString(200, QLatin1Char('v')), line, 8), line - line / 2 - 9);
}
