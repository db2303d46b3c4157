#include <QDate>
#include <gtest/gtest.h>

#include "LocalZone.h"
#include "services/MediumDateStyle.h"

// Each locale writes its own medium date; the row date is the same with its
// day in two digits, which keeps the English rows' "Mar 05, 2026".
TEST(MediumDateStyleTest, EveryLocaleWritesItsOwnDates)
{
    const QDate day(2026, 3, 5);
    const struct
    {
        const char* locale;
        const char* medium;
        const char* row;
        const char* time;
    } cases[] = {
        {"en_US", "Mar 5, 2026", "Mar 05, 2026", "9:05\u202fPM"},
        {"de_DE", "05.03.2026", "05.03.2026", "21:05"},
        {"fr_FR", "5 mars 2026", "05 mars 2026", "21:05"},
        {"ja_JP", "2026/03/05", "2026/03/05", "21:05"},
        {"ar_EG", "\u0660\u0665\u200f/\u0660\u0663\u200f/\u0662\u0660\u0662\u0666", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        LocalLocale locale(c.locale);
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(MediumDateStyle::format(day), QString::fromUtf8(c.medium));
        if (c.row) {
            EXPECT_EQ(MediumDateStyle::rowDate(day), QString::fromUtf8(c.row));
        }
        if (c.time) {
            EXPECT_EQ(MediumDateStyle::shortTime(QTime(21, 5)), QString::fromUtf8(c.time));
        }
        EXPECT_EQ(MediumDateStyle::format(QDate()), QString());
    }
    EXPECT_EQ(MediumDateStyle::plain(QStringLiteral("9:05\u202fPM")), QStringLiteral("9:05 PM"));
}
