#include <gtest/gtest.h>

#include "services/NameRule.h"

TEST(NameRuleTest, ANameMustShowSomething)
{
    const struct
    {
        const char16_t* name;
        bool blank;
    } cases[] = {
        {u"", true},
        {u"   ", true},
        {u"\t\n", true},
        {u"\u200B", true},                   // zero-width space
        {u"\u200C\u200D\u2060\uFEFF", true}, // joiners, word joiner, byte order mark
        {u"\u00A0\u3000", true},             // no-break and ideographic spaces
        {u"\u3164", true},                   // a filler drawn as nothing
        {u"\u200BRent", false},
        {u" a ", false},
        {u"\U0001F4B0", false}, // a money bag: one character, two UTF-16 units
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(NameRule::isBlank(name), c.blank) << name.toStdString();
    }
}

TEST(NameRuleTest, ANewNameTakesAtMostTheLimitAndAStoredOneIsKept)
{
    const QString atLimit(NameRule::maxLength, QLatin1Char('a'));
    EXPECT_EQ(NameRule::problem(atLimit, QStringLiteral("Name is required.")), QString());
    EXPECT_EQ(NameRule::problem(atLimit + QLatin1Char('a'), QStringLiteral("Name is required.")),
              NameRule::tooLongText());
    EXPECT_EQ(NameRule::tooLongText(), QStringLiteral("Names take at most 100 characters."));
    // Characters, not UTF-16 units: a hundred money bags fit.
    QString bags;
    for (int i = 0; i < NameRule::maxLength; ++i)
        bags += QString::fromUtf16(u"\U0001F4B0");
    EXPECT_FALSE(NameRule::isTooLong(bags));
    // A stored name left as it was passes whatever its length, never a blank one.
    EXPECT_EQ(NameRule::problem(QString(40000, QLatin1Char('a')), QStringLiteral("x"), true), QString());
    EXPECT_EQ(NameRule::problem(QStringLiteral(" "), QStringLiteral("Name is required."), true),
              QStringLiteral("Name is required."));
}
