#include <gtest/gtest.h>

#include <limits>

#include "AmountFieldProbe.h"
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
        // A typed "." or letter is refused.
        {"1.25", Kind::Unsigned, {".", "a", "9"}, {"1.25", "1.25", "12.59"}},
        // A paste is read as an amount and takes the place of the one shown.
        {"5.00", Kind::Unsigned, {"1234", "$1,234.5", " 0.07 ", "7.", ".5"}, {"1234.00", "1234.50", "0.07", "0.07", "0.50"}},
        // A paste that is no amount, or beyond the limit, changes nothing.
        {"1.25", Kind::Unsigned, {"1e300", "inf", "nan", "-5", "1,5", "12.345", "x9", "5.", "10000000000"},
         {"1.25", "1.25", "1.25", "1.25", "1.25", "1.25", "1.25", "1.25", "1.25"}},
        // The limit, 9,999,999,999.99: no digit beyond it; deletions still work.
        {"999999999.99", Kind::Unsigned, {"9", "9", "<"}, {"9999999999.99", "9999999999.99", "999999999.99"}},
        {"-999999999.99", Kind::Signed, {"9", "1"}, {"-9999999999.99", "-9999999999.99"}},
        {"100000000.00", Kind::Unsigned, {"0", "1"}, {"1000000000.00", "1000000000.00"}},
        // Signed: the sign stays while digits move; "-" and "+" choose it, as
        // sign buttons would.
        {"-25.00", Kind::Signed, {"1", "<", "<"}, {"-250.01", "-25.00", "-2.50"}},
        {"3.00", Kind::Signed, {"-", "-", "4", "+", "+"}, {"-3.00", "-3.00", "-30.04", "30.04", "30.04"}},
        // Unsigned ignores a sign in the text and refuses a typed one.
        {"-25.00", Kind::Unsigned, {"-", "1", "+"}, {"25.00", "250.01", "250.01"}},
        // A pasted sign counts only where an amount has one; a sign chosen
        // before stays.
        {"-0.00", Kind::Signed, {"350", "- $12.00"}, {"-350.00", "-12.00"}},
        {"3.00", Kind::Signed, {"-5"}, {"-5.00"}},
    };
    for (const KeyCase& c : cases) {
        const CashRegisterAmount start = CashRegisterAmount::fromText(QString::fromLatin1(c.start), c.kind);
        EXPECT_EQ(displaysAfter(start, c.keys), c.displays) << "from \"" << c.start << "\" keys " << c.keys.join(' ').toStdString();
    }
}

TEST(CashRegisterAmountTest, AnEditOfTheWholeTextStartsFromZero)
{
    CashRegisterAmount amount = CashRegisterAmount::fromText("45.50");
    EXPECT_TRUE(amount.edit("7", true));
    EXPECT_EQ(amount.text(), "0.07");
    EXPECT_TRUE(amount.edit("", true));
    EXPECT_EQ(amount.text(), "0.00");
    // A refused key over the whole text keeps it.
    amount = CashRegisterAmount::fromText("45.50");
    EXPECT_FALSE(amount.edit(".", true));
    EXPECT_EQ(amount.text(), "45.50");
}

TEST(CashRegisterAmountTest, ReadsTheLeadingNumberOfATextToTheCent)
{
    const QList<QPair<QString, qint64>> cases = {
        {"5.37", 537}, {"-25.00", -2500}, {"0.1", 10}, {"", 0}, {"$12.00", 0}, {"1,234.50", 100}, {"0.29", 29},
        {"0.125", 13},
        // Beyond the limit (a text from before it, or a forged one) reads as the limit.
        {"123456789012345678901234567890", 999'999'999'999}, {"-1e300", -100},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(CashRegisterAmount::fromText(text, Kind::Signed).cents(), cents) << text.toStdString();
    EXPECT_DOUBLE_EQ(CashRegisterAmount::fromCents(-1999, Kind::Signed).value(), -19.99);
    EXPECT_EQ(CashRegisterAmount::fromCents(-1999).text(), "19.99");
    EXPECT_EQ(CashRegisterAmount::fromCents(std::numeric_limits<qint64>::min(), Kind::Signed).text(), "-9999999999.99");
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
        CashRegisterField* amountEntry = nullptr;
        bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& typed) override
        {
            return field == amountText ? amountEntry->enter(range, typed) : true;
        }
    } screen;
    TextField amount;
    TextField name;
    screen.amountText = &amount;
    screen.amountEntry = new CashRegisterField(&amount, Kind::Signed);
    amount.setDelegate(&screen);
    name.setDelegate(&screen);
    amount.setText("-25.00");

    amount.typeText("1");
    name.typeText("Rent 1");
    EXPECT_EQ(amount.text(), "-250.01");
    EXPECT_EQ(name.text(), "Rent 1");
}

// A page with one amount field, shown in the kit test's window.
struct AmountPage : ViewController
{
    TextField* field = nullptr;
    QWidget* loadView() override
    {
        auto* page = new QWidget;
        field = new TextField(page);
        field->setGeometry(10, 10, 200, 40);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return page;
    }
};

TEST_F(KitTest, AFieldShowingAMoneyTextBeginsEditingOnItsDigitsSoBackspaceTakesTheLastOff)
{
    auto* root = new AmountPage;
    showWithRoot(root);
    TextField* field = root->field;
    qint64 cents = 8000;
    (new CashRegisterField(field))->beginEditingOn([&cents] { return cents; });
    field->setText("$80.00"); // a money text reads as no number
    AmountFieldProbe probe(field);
    field->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    probe.clickAtStart();
    EXPECT_EQ(probe.shown(), "80.00");
    probe.backspace();
    EXPECT_EQ(probe.shown(), "8.00");
    field->clearFocus();
    field->setText("$8.00");
    cents = 0;
    probe.clickAtStart();
    EXPECT_EQ(probe.shown(), "0.00");
}

TEST_F(KitTest, ASignedFieldTakesTheSignFromTheKeysAndTellsTheScreen)
{
    auto* root = new AmountPage;
    showWithRoot(root);
    TextField* field = root->field;
    auto* entry = new CashRegisterField(field, Kind::Signed);
    field->setText("0.00");
    QList<bool> chosen;
    QObject::connect(entry, &CashRegisterField::signChosen, [&chosen](bool negative) { chosen.append(negative); });
    field->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(field->window()));
    AmountFieldProbe probe(field);
    probe.clickAtStart();
    probe.type("-35000");
    EXPECT_EQ(probe.shown(), "-350.00");
    probe.type("+");
    EXPECT_EQ(probe.shown(), "350.00");
    probe.paste("-12.50");
    EXPECT_EQ(probe.shown(), "-12.50");
    probe.type("7");
    EXPECT_EQ(chosen, (QList<bool>{true, false, true}));
}

TEST_F(KitTest, ACashRegisterFieldFollowsTheRuleUnderRealClicksAndKeys)
{
    auto* root = new AmountPage;
    showWithRoot(root);
    TextField* field = root->field;
    ASSERT_TRUE(field);
    new CashRegisterField(field);
    field->setText("45.50");

    AmountFieldProbe probe(field);
    EXPECT_EQ(probe.walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    // Focus by the Tab key selects nothing either.
    field->clearFocus();
    QTest::keyClick(field->window(), Qt::Key_Tab);
    if (field->hasFocus()) {
        EXPECT_FALSE(field->hasSelectedText());
    }
}
