#include <gtest/gtest.h>

#include "KitTest.h"
#include "kit/CashRegisterAmount.h"
#include "kit/CashRegisterField.h"
#include "kit/TextField.h"

namespace {

using Kind = CashRegisterAmount::Kind;

// Keys: a digit string is typed as one edit, "<" is a deletion.
QStringList displaysAfter(CashRegisterAmount amount, const QStringList& keys)
{
    QStringList displays;
    for (const QString& key : keys) {
        amount.edit(key == QLatin1String("<") ? QString() : key);
        displays.append(amount.text());
    }
    return displays;
}

struct KeyCase
{
    const char* start;
    Kind kind;
    QStringList keys;
    QStringList displays;
};

} // namespace

TEST(CashRegisterAmountTest, KeySequencesShowTheirDisplays)
{
    const QList<KeyCase> cases = {
        {"", Kind::Unsigned, {"5", "0", "0"}, {"0.05", "0.50", "5.00"}},
        {"5.00", Kind::Unsigned, {"<"}, {"0.50"}},
        {"0.00", Kind::Unsigned, {"1", "2", "5", "<"}, {"0.01", "0.12", "1.25", "0.12"}},
        {"0.00", Kind::Unsigned, {"5", "3", "7", "<"}, {"0.05", "0.53", "5.37", "0.53"}},
        {"0.05", Kind::Unsigned, {"<", "<"}, {"0.00", "0.00"}},
        // Leading zeros never pile up in front.
        {"0.00", Kind::Unsigned, {"0", "0", "7"}, {"0.00", "0.00", "0.07"}},
        // "." is refused; letters alone are refused; only the digits of a typed text count.
        {"1.25", Kind::Unsigned, {".", "a", "5.", "x9"}, {"1.25", "1.25", "1.25", "12.59"}},
        // A pasted run of digits shifts in digit by digit.
        {"0.00", Kind::Unsigned, {"1234"}, {"12.34"}},
        // Longer than 12 characters: no more digits, deletions still work.
        {"123456789.12", Kind::Unsigned, {"3", "4", "<"}, {"1234567891.23", "1234567891.23", "123456789.12"}},
        // Signed: the sign stays while digits move; "-" turns it over.
        {"-25.00", Kind::Signed, {"1", "<", "<"}, {"-250.01", "-25.00", "-2.50"}},
        {"3.00", Kind::Signed, {"-", "-"}, {"-3.00", "3.00"}},
        // Unsigned ignores a sign in the text and refuses a typed one.
        {"-25.00", Kind::Unsigned, {"-", "1"}, {"25.00", "250.01"}},
    };
    for (const KeyCase& c : cases) {
        const CashRegisterAmount start = CashRegisterAmount::fromText(QString::fromLatin1(c.start), c.kind);
        EXPECT_EQ(displaysAfter(start, c.keys), c.displays) << "from \"" << c.start << "\" keys " << c.keys.join(' ').toStdString();
    }
}

TEST(CashRegisterAmountTest, ReadsTheLeadingNumberOfATextToTheCent)
{
    const QList<QPair<QString, qint64>> cases = {
        {"5.37", 537}, {"-25.00", -2500}, {"0.1", 10}, {"", 0}, {"$12.00", 0}, {"1,234.50", 100}, {"0.29", 29},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(CashRegisterAmount::fromText(text, Kind::Signed).cents(), cents) << text.toStdString();
    EXPECT_DOUBLE_EQ(CashRegisterAmount::fromCents(-1999, Kind::Signed).value(), -19.99);
    EXPECT_EQ(CashRegisterAmount::fromCents(-1999).text(), "19.99");
}

TEST_F(KitTest, CashRegisterFieldDrivesATextFieldThroughItsVeto)
{
    TextField field;
    auto* entry = new CashRegisterField(&field);
    field.setText("0.00");
    int changes = 0;
    QObject::connect(&field, &TextField::editingChanged, [&changes] { ++changes; });

    QStringList shown;
    for (const char* digit : {"5", "0", "0"}) {
        field.typeText(digit);
        shown.append(field.text());
    }
    EXPECT_EQ(shown, (QStringList{"0.05", "0.50", "5.00"}));
    field.deleteBackward();
    EXPECT_EQ(field.text(), "0.50");
    EXPECT_EQ(entry->amount().cents(), 50);
    EXPECT_EQ(changes, 4);

    // A refused key changes nothing and tells nothing.
    field.typeText(".");
    EXPECT_EQ(field.text(), "0.50");
    EXPECT_EQ(changes, 4);
}

TEST_F(KitTest, CashRegisterRuleServesAScreenThatIsTheDelegateOfSeveralFields)
{
    struct Screen : TextFieldDelegate
    {
        TextField* amountText = nullptr;
        bool shouldChangeCharactersInRange(TextField* field, TextRange, const QString& typed) override
        {
            return field == amountText ? CashRegisterField::enter(field, typed, Kind::Signed) : true;
        }
    } screen;
    TextField amount;
    TextField name;
    screen.amountText = &amount;
    amount.setDelegate(&screen);
    name.setDelegate(&screen);
    amount.setText("-25.00");

    amount.typeText("1");
    name.typeText("Rent 1");
    EXPECT_EQ(amount.text(), "-250.01");
    EXPECT_EQ(name.text(), "Rent 1");
}
