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
