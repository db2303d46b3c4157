#include "IcuLocaleScope.h"
#include "ServiceTestSupport.h"
#include "model/ApplicationDBVersion.h"
#include "model/Setting.h"
#include "model/ZentrovaModel.h"
#include "services/MoneyFormatter.h"
#include "services/ZVNormalClass.h"
#include "store/Context.h"

namespace {

// Every test starts in English (United States), before the formatter is made.
class MoneyTextTest : public ::testing::Test
{
protected:
    Setting* settingsWithCurrency(const char* currency)
    {
        Setting* settings = context.insert<Setting>();
        settings->setCurrency(QString::fromUtf8(currency));
        return settings;
    }

    IcuLocaleScope locale{"en_US"};
    Context context{ZentrovaModel::shared()};
    ZVNormalClass zvnc;
};

TEST_F(MoneyTextTest, AmountsInTheLocalePatternWithTheChosenSymbol)
{
    struct Case { const char* locale; const char* currency; double amount; const char* expected; };
    const Case cases[] = {
        {"en_US", "$ - US Dollar", 12.5, "$12.50"},
        {"en_US", "$ - US Dollar", -12.5, "- $12.50"},
        {"en_US", "$ - US Dollar", 0, "$0.00"},
        {"en_US", "$ - US Dollar", 1234567.891, "$1,234,567.89"},
        {"en_US", "$ - US Dollar", -1234.5, "- $1,234.50"},
        {"en_US", "$ - US Dollar", 9999999999999.99, "$9,999,999,999,999.99"},
        {"en_US", "$ - US Dollar", 10.10 + 20.20, "$30.30"},
        // Ties go to the even digit, read from the shortest decimal form.
        {"en_US", "$ - US Dollar", 0.125, "$0.12"},
        {"en_US", "$ - US Dollar", 0.375, "$0.38"},
        {"en_US", "$ - US Dollar", 1.015, "$1.02"},
        {"en_US", "$ - US Dollar", -0.125, "- $0.12"},
        {"en_US", "$ - US Dollar", 2.675, "$2.68"},
        // A negative amount that rounds to nothing is not shown as "- $0.00".
        {"en_US", "$ - US Dollar", -0.004, "$0.00"},
        {"en_US", "$ - US Dollar", 0.1 + 0.2 - 0.3 - 1e-16, "$0.00"},
        {"en_US", "\xE2\x82\xAC - Euro", 12.5, "\xE2\x82\xAC" "12.50"},
        {"de_DE", "\xE2\x82\xAC - Euro", -1234.5, "- 1.234,50\xC2\xA0\xE2\x82\xAC"},
        // The C locale (ICU's "en_US_POSIX") has no pattern of its own to offer.
        {"en_US_POSIX", "$ - US Dollar", 3812.75, "$3,812.75"},
        {"en_US_POSIX", "$ - US Dollar", -1234567.5, "- $1,234,567.50"},
        {"en_US", "kr - Swedish Krona", 12.5, "kr\xC2\xA0" "12.50"},
        {"en_US", "Rs - Indian Rupee", -3, "- Rs\xC2\xA0" "3.00"},
    };
    for (const Case& c : cases) {
        IcuLocaleScope::set(icu::Locale(c.locale));
        zvnc.setCurrenyStrBySettings(settingsWithCurrency(c.currency));
        EXPECT_EQ(zvnc.formatterString(c.amount).toStdString(), c.expected)
            << c.locale << " " << c.currency << " " << c.amount;
    }
}

TEST_F(MoneyTextTest, SymbolIsTheTextBeforeTheCurrencyName)
{
    struct Case { const char* currency; const char* symbol; };
    const Case cases[] = {
        {"$ - US Dollar", "$"},
        {"\xE2\x82\xAC - Euro", "\xE2\x82\xAC"},
        {"kr - Swedish Krona", "kr"},
        {"CHF - Swiss Franc", "CHF"},
        {"SEK", "SEK"},
    };
    for (const Case& c : cases) {
        zvnc.setCurrenyStrBySettings(settingsWithCurrency(c.currency));
        EXPECT_EQ(zvnc.currenyStr().toStdString(), c.symbol) << c.currency;
    }
}

TEST_F(MoneyTextTest, DollarBeforeAnyCurrencyIsChosenAndWithoutSettings)
{
    EXPECT_EQ(zvnc.currenyStr(), QStringLiteral("$"));
    EXPECT_EQ(zvnc.formatterString(12.5), QStringLiteral("$12.50"));

    zvnc.setCurrenyStrBySettings(settingsWithCurrency("kr - Swedish Krona"));
    zvnc.setCurrenyStrBySettings(nullptr);
    EXPECT_EQ(zvnc.currenyStr(), QStringLiteral("$"));
    EXPECT_EQ(zvnc.formatterString(12.5), QStringLiteral("$12.50"));
}

// A sign written right to left is isolated inside a text isolated left to
// right, so the text reads (and a CSV shows it) as it is written.
TEST_F(MoneyTextTest, ASignWrittenRightToLeftIsIsolatedInsideALeftToRightText)
{
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("\xD9\x84.\xD8\xAF - Libyan Dinar"));
    EXPECT_EQ(zvnc.formatterString(-500), QString::fromUtf8("\xE2\x81\xA6- \xE2\x81\xA7\xD9\x84.\xD8\xAF\xE2\x81\xA9"
                                                            "\xC2\xA0" "500.00\xE2\x81\xA9"));
    EXPECT_EQ(zvnc.formatterString(1234.5), QString::fromUtf8("\xE2\x81\xA6\xE2\x81\xA7\xD9\x84.\xD8\xAF\xE2\x81\xA9"
                                                              "\xC2\xA0" "1,234.50\xE2\x81\xA9"));
    // A sign of one mark (the Rial's) stands as far from its digits.
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("\xEF\xB7\xBC - Iranian Rial"));
    EXPECT_EQ(zvnc.formatterString(-500), QString::fromUtf8("\xE2\x81\xA6- \xE2\x81\xA7\xEF\xB7\xBC\xE2\x81\xA9"
                                                            "\xC2\xA0" "500.00\xE2\x81\xA9"));
    // A sign written left to right, in any script, is left as it is.
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("\xD1\x80\xD1\x83\xD0\xB1. - Russian Ruble"));
    EXPECT_EQ(zvnc.formatterString(-5), QString::fromUtf8("- \xD1\x80\xD1\x83\xD0\xB1.\xC2\xA0" "5.00"));
}

// In every locale money shows the currency's two decimals, as the amounts
// are kept (ja_JP's own currency has none), and a text in Arabic digits
// (ar_EG) is one left-to-right run with its minus first, as in every row.
TEST_F(MoneyTextTest, EveryLocaleShowsTwoDecimalsAndArabicDigitsReadLeftToRight)
{
    IcuLocaleScope::set(icu::Locale("ja_JP"));
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("$ - US Dollar"));
    for (const auto& [amount, expected] : {std::pair{123456.0, "$123,456.00"}, std::pair{12.34, "$12.34"},
                                           std::pair{12.5, "$12.50"}})
        EXPECT_EQ(zvnc.formatterString(amount).toStdString(), expected);

    IcuLocaleScope::set(icu::Locale("ar_EG"));
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("$ - US Dollar"));
    const QString shown = zvnc.formatterString(-143);
    EXPECT_TRUE(shown.startsWith(QString(QChar(0x2066)) + QStringLiteral("- "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QChar(0x2069))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("\xD9\xA1\xD9\xA4\xD9\xA3"))) << shown.toStdString(); // 143
    EXPECT_FALSE(shown.trimmed().endsWith(QLatin1Char('-'))) << shown.toStdString();
    IcuLocaleScope::set(icu::Locale("en_US"));
}

// The short form keeps three significant digits in the unit of the rounded
// figure's size, in the same pattern: the symbol, the minus and the separator
// where the whole text puts them; without the symbol, the figure alone.
TEST_F(MoneyTextTest, AShortenedAmountKeepsThreeDigitsInTheUnitOfItsSizeAndThePatternOfItsWholeText)
{
    using Symbol = MoneyFormatter::Symbol;
    struct Case { const char* locale; const char* currency; double amount; Symbol symbol; const char* expected; };
    const Symbol shown = Symbol::Shown;
    const Case cases[] = {
        {"en_US", "$ - US Dollar", 999.99, shown, "$999.99"}, // under a thousand: whole
        {"en_US", "$ - US Dollar", 1020.43, shown, "$1.02K"},
        {"en_US", "$ - US Dollar", 1250000, shown, "$1.25M"},
        {"en_US", "$ - US Dollar", 2500000, shown, "$2.50M"},
        {"en_US", "$ - US Dollar", 7654321, shown, "$7.65M"},
        {"en_US", "$ - US Dollar", 10047999.99, shown, "$10.0M"},
        {"en_US", "$ - US Dollar", 123456.78, shown, "$123K"},
        {"en_US", "$ - US Dollar", 9995, shown, "$10.0K"},       // rounded up a decade
        {"en_US", "$ - US Dollar", 999999.99, shown, "$1.00M"},  // and into the next unit
        {"en_US", "$ - US Dollar", -1449.99, shown, "- $1.45K"},
        {"en_US", "$ - US Dollar", 2500000000, shown, "$2.50B"},
        {"en_US", "$ - US Dollar", 1234567890123.45, shown, "$1.23T"},
        {"en_US", "$ - US Dollar", 1250000, Symbol::Omitted, "1.25M"},
        {"en_US", "$ - US Dollar", 12.5, Symbol::Omitted, "12.50"},
        {"de_DE", "\xE2\x82\xAC - Euro", -1234567.5, shown, "- 1,23M\xC2\xA0\xE2\x82\xAC"},
        {"de_DE", "\xE2\x82\xAC - Euro", 1234567.5, Symbol::Omitted, "1,23M"},
        {"en_US", "\xD9\x84.\xD8\xAF - Libyan Dinar", -9999999.99, shown,
         "\xE2\x81\xA6- \xE2\x81\xA7\xD9\x84.\xD8\xAF\xE2\x81\xA9\xC2\xA0" "10.0M\xE2\x81\xA9"},
        {"en_US", "\xD9\x84.\xD8\xAF - Libyan Dinar", 2500000, Symbol::Omitted, "2.50M"},
    };
    for (const Case& c : cases) {
        IcuLocaleScope::set(icu::Locale(c.locale));
        zvnc.setCurrenyStrBySettings(settingsWithCurrency(c.currency));
        EXPECT_EQ(zvnc.numberFmt().formatInUnits(Money::fromAmount(c.amount), c.symbol).toStdString(), c.expected)
            << c.locale << " " << c.currency << " " << c.amount;
    }
    // The largest figure the cents hold keeps its digits in trillions.
    IcuLocaleScope::set(icu::Locale("en_US"));
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("$ - US Dollar"));
    EXPECT_EQ(zvnc.numberFmt().formatInUnits(Money::fromCents(Money::kRangeEnd)), QStringLiteral("$92,200T"));
}

// The money text follows the settings row it was given: a currency chosen,
// or one a rollback brings back, shows in the next text made.
TEST_F(MoneyTextTest, TheMoneyTextFollowsTheCurrencyOfTheSettingsRow)
{
    context.allowChangesOutsideScope(true);
    Setting* settings = settingsWithCurrency("$ - US Dollar");
    zvnc.setCurrenyStrBySettings(settings);
    EXPECT_EQ(zvnc.formatterString(12.5), QStringLiteral("$12.50"));
    settings->setCurrency(QString::fromUtf8("\xE2\x82\xAC - Euro"));
    EXPECT_EQ(zvnc.formatterString(12.5), QString::fromUtf8("\xE2\x82\xAC" "12.50"));
    EXPECT_EQ(zvnc.currenyStr(), QString::fromUtf8("\xE2\x82\xAC"));
    settings->setCurrency(QStringLiteral("kr - Swedish Krona"));
    EXPECT_EQ(zvnc.currenyStr(), QStringLiteral("kr"));
}

TEST_F(MoneyTextTest, PalettesHaveTenColoursThenGrey)
{
    EXPECT_EQ(zvnc.getExpColor(0), (RgbColor{0, 115, 120}));
    EXPECT_EQ(zvnc.getExpColor(9), (RgbColor{187, 214, 216}));
    EXPECT_EQ(zvnc.getIncColor(0), (RgbColor{191, 173, 108}));
    EXPECT_EQ(zvnc.getIncColor(9), (RgbColor{14, 147, 153}));
    for (int outside : {10, 11, -1}) {
        EXPECT_EQ(zvnc.getExpColor(outside), (RgbColor{150, 150, 150})) << outside;
        EXPECT_EQ(zvnc.getIncColor(outside), (RgbColor{150, 150, 150})) << outside;
    }
}

TEST_F(MoneyTextTest, VersionStampIsTheSingleStampOrCurrent)
{
    zvnc.setDBVerString(context);
    EXPECT_EQ(zvnc.dbVersionStr(), QStringLiteral("1.0.2"));

    context.insert<ApplicationDBVersion>()->setVersionNumber(QStringLiteral("1.0.1"));
    zvnc.setDBVerString(context);
    EXPECT_EQ(zvnc.dbVersionStr(), QStringLiteral("1.0.1"));

    context.insert<ApplicationDBVersion>()->setVersionNumber(QStringLiteral("1.0.0"));
    zvnc.setDBVerString(context);
    EXPECT_EQ(zvnc.dbVersionStr(), QStringLiteral("1.0.2"));
}

TEST_F(MoneyTextTest, NewExpenseNotificationNamesAmountAndCategory)
{
    RecordingNotifications center;
    zvnc.setNotificationCenter(&center);
    zvnc.setCurrenyStrBySettings(settingsWithCurrency("\xE2\x82\xAC - Euro"));

    const QDateTime fireDate = at("2015-04-01 10:30:00");
    zvnc.addNotification(fireDate, 12.5, QStringLiteral("Auto: Gas"));
    zvnc.addNotification(fireDate, 3, QString());

    ASSERT_EQ(center.scheduled.size(), 2);
    EXPECT_EQ(center.scheduled[0].fireDate, fireDate);
    EXPECT_EQ(center.scheduled[0].alertBody.toStdString(),
              "New expense log of \xE2\x82\xAC" "12.50 has been added to Auto: Gas.");
    EXPECT_EQ(center.scheduled[0].alertAction, QStringLiteral("View"));
    EXPECT_EQ(center.scheduled[1].alertBody.toStdString(),
              "New expense log of \xE2\x82\xAC" "3.00 has been added to Not Sure.");
}

TEST_F(MoneyTextTest, NoNotificationWithoutACenter)
{
    zvnc.addNotification(at("2015-04-01 10:30:00"), 12.5, QStringLiteral("Dining")); // must not crash

    RecordingNotifications center;
    zvnc.setNotificationCenter(&center);
    zvnc.setNotificationCenter(nullptr);
    zvnc.addNotification(at("2015-04-01 10:30:00"), 12.5, QStringLiteral("Dining"));
    EXPECT_TRUE(center.scheduled.isEmpty());
}

} // namespace
