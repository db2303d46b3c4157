/*
 * Checks the payee form on its own, without its screens: what it starts with, which alert
 * validate() gives, and what a save writes and a later form reads back. adding() and editing()
 * make a filled form over the fixture's session; a test then changes fields, takes an empty string
 * from validate() as leave to save, and saves through savedByRunner or session.actions. The form
 * keeps its own copy of the typed values, so they outlast a refused save. The mode, and the payee
 * under edit, must be set before fill() reads them.
 */
#include <gtest/gtest.h>

#include "categories/CategoryFixture.h"
#include "RefusedWrites.h"
#include "categories/PayeeEditForm.h"
#include "kit/AlertView.h"
#include "model/Payee.h"

using Editor = PayeeEditForm::Editor;

class PayeeEditFormTest : public CategoryTest
{
protected:
    void SetUp() override
    {
        CategoryTest::SetUp();
        notSure = category(QStringLiteral("Not Sure"), QString(), true);
        // New forms start in the category marked as default. One test takes this mark away and
        // another deletes the category, to reach the form without a default.
        notSure->setIsDefault(true);
        food = category(QStringLiteral("Food"));
        salary = category(QStringLiteral("Salary"), QStringLiteral("INCOME"));
        saveAll();
    }

    Payee* payee(const QString& name, Category* c, const QString& type = QStringLiteral("expense"))
    {
        // The payee is inserted but not saved; the caller runs saveAll once its test data is
        // complete.
        Payee* p = context.insert<Payee>();
        p->setName(name);
        p->setCategory(c);
        p->setTranType(type);
        p->setTranAmount(12.5);
        return p;
    }

    PayeeEditForm adding(Editor editor = Editor::Phone)
    {
        PayeeEditForm form(session, editor);
        // The form supplies its own mode word, since editors differ in theirs, and it has to be in
        // place before fill(), which goes by it.
        form.typeOftodo = form.addMode();
        form.fill();
        return form;
    }

    PayeeEditForm editing(Payee* p, Editor editor = Editor::Phone)
    {
        PayeeEditForm form(session, editor);
        form.typeOftodo = form.editMode();
        form.payees = p;
        form.fill();
        return form;
    }

    int payees() const { return context.count<Payee>(); }

    Category* notSure = nullptr;
    Category* food = nullptr;
    Category* salary = nullptr;
};

TEST_F(PayeeEditFormTest, ANewPayeeStartsAsAClearedExpenseInTheDefaultCategory)
{
    for (Editor editor : {Editor::Phone, Editor::TabletEntry, Editor::PhoneSettings, Editor::TabletSettings}) {
        PayeeEditForm form = adding(editor);
        EXPECT_FALSE(form.isEditMode());
        EXPECT_EQ(form.transcationClassType, PayeeEditForm::Expense);
        EXPECT_TRUE(form.isClear);
        EXPECT_EQ(form.categories, notSure);
        EXPECT_EQ(form.CategoryLabel, QStringLiteral("Not Sure"));
        EXPECT_TRUE(form.nameText.isEmpty());
        EXPECT_TRUE(form.amountNum.isZero());
        EXPECT_EQ(form.rows().size(), 6);
        EXPECT_EQ(form.title(), form.isTablet() ? QStringLiteral("Add Payee") : QStringLiteral("New Payee"));
    }
}

// The mode is compared exactly: the phone's settings editor edits with "Edit",
// the transaction entry's with "EDIT".
TEST_F(PayeeEditFormTest, OnlyTheEditorsOwnEditModeOpensThePayee)
{
    Payee* shop = payee(QStringLiteral("Shop"), food);
    saveAll();
    PayeeEditForm settings(session, Editor::PhoneSettings);
    settings.payees = shop;
    // The payee is set for both fills and only the mode word changes. With "EDIT" the form behaves
    // as for a new payee and leaves the name empty; with "Edit" the same call reads Shop.
    settings.typeOftodo = QStringLiteral("EDIT");
    settings.fill();
    EXPECT_TRUE(settings.nameText.isEmpty());
    EXPECT_EQ(settings.title(), QStringLiteral("New Payee"));
    settings.typeOftodo = QStringLiteral("Edit");
    settings.fill();
    EXPECT_EQ(settings.nameText, QStringLiteral("Shop"));
    EXPECT_EQ(settings.title(), QStringLiteral("Edit Payee"));
}

TEST_F(PayeeEditFormTest, ChecksComeInOrderAndOnlyTwoEditorsRequireAnAmount)
{
    struct Case
    {
        Editor editor;
        const char* name;
        bool withCategory;
        int type;
        qint64 cents;
        const char* alert;
    };
    // Only the first failing check is reported, in the order amount, name, category. The phone
    // settings form with no name gives the amount alert at 0 cents and the name alert at 5. The
    // phone entry and tablet settings editors skip the amount check and start at the name. A
    // transfer passes without a category, and an empty alert means the form may be saved.
    const Case cases[] = {
        {Editor::PhoneSettings, "", false, PayeeEditForm::Expense, 0, "Amount is required."},
        {Editor::TabletEntry, "", false, PayeeEditForm::Expense, 0, "Amount is required."},
        {Editor::Phone, "", false, PayeeEditForm::Expense, 0, "nameText is required."},
        {Editor::TabletSettings, "", false, PayeeEditForm::Expense, 0, "nameText is required."},
        {Editor::PhoneSettings, "", false, PayeeEditForm::Expense, 5, "nameText is required."},
        {Editor::Phone, "Shop", false, PayeeEditForm::Income, 0, "Category is required."},
        {Editor::TabletEntry, "Shop", false, PayeeEditForm::Expense, 5, "Category is required."},
        {Editor::TabletSettings, "Bank", false, PayeeEditForm::Transfer, 0, ""},
        {Editor::Phone, "Shop", true, PayeeEditForm::Expense, 0, ""},
        {Editor::PhoneSettings, "   ", true, PayeeEditForm::Expense, 5, "nameText is required."}, // blanks are no name
    };
    for (const Case& c : cases) {
        PayeeEditForm form = adding(c.editor);
        form.nameText = QString::fromUtf8(c.name);
        // adding() has put in the default category, so it must be taken out before a missing one
        // can be reported.
        if (!c.withCategory)
            form.chooseCategory(nullptr);
        form.setType(c.type);
        form.amountNum = Money::fromCents(c.cents);
        EXPECT_EQ(form.validate(), QString::fromUtf8(c.alert)) << c.name << " type " << c.type;
    }
}

TEST_F(PayeeEditFormTest, TheSameNameMayStandOncePerCategory)
{
    Payee* shop = payee(QStringLiteral("Shop"), food);
    payee(QStringLiteral("Bank"), nullptr, QStringLiteral("transfer"));
    saveAll();
    struct Case
    {
        const char* name;
        Category* category;
        int type;
        const char* alert;
    };
    // Name and category must both match the stored payee, and the name is compared as typed:
    // "shop" and "Shop " pass beside "Shop". The type plays no part, so a transfer that still
    // holds Food in the form is refused as well.
    const Case cases[] = {
        {"Shop", food, PayeeEditForm::Expense, "Payee with this category already exists."},
        {"Shop", food, PayeeEditForm::Transfer, "Payee with this category already exists."},
        {"Shop", salary, PayeeEditForm::Income, ""},
        {"shop", food, PayeeEditForm::Expense, ""},
        {"Shop ", food, PayeeEditForm::Expense, ""},
        // The stored transfer payee has no category; the form holds the default.
        {"Bank", notSure, PayeeEditForm::Transfer, ""},
    };
    for (const Case& c : cases) {
        PayeeEditForm form = adding();
        form.nameText = QString::fromUtf8(c.name);
        form.chooseCategory(c.category);
        form.setType(c.type);
        EXPECT_EQ(form.validate(), QString::fromUtf8(c.alert)) << c.name;
    }

    PayeeEditForm same = editing(shop);
    EXPECT_EQ(same.validate(), QString()) << "the payee under edit is no duplicate of itself";
    PayeeEditForm other = adding();
    other.nameText = QStringLiteral("Shop");
    other.chooseCategory(food);
    EXPECT_EQ(other.validate(), QStringLiteral("Payee with this category already exists."));
}

// Every value the payee remembers is written by the save and read back by the
// next editor that opens it, on both devices.
TEST_F(PayeeEditFormTest, EachRememberedValueIsWrittenAndReadBack)
{
    struct Case
    {
        Editor editor;
        int type;
        Category* category;
        bool cleared;
        const char* tranType;
        Category* stored;
    };
    // The third row chooses Food but expects no stored category: saving a transfer drops it. The
    // other rows keep what was chosen.
    const Case cases[] = {
        {Editor::Phone, PayeeEditForm::Expense, food, false, "expense", food},
        {Editor::PhoneSettings, PayeeEditForm::Income, salary, true, "income", salary},
        {Editor::TabletEntry, PayeeEditForm::Transfer, food, false, "transfer", nullptr},
        {Editor::TabletSettings, PayeeEditForm::Income, notSure, true, "income", notSure},
    };
    int n = 0;
    for (const Case& c : cases) {
        PayeeEditForm form = adding(c.editor);
        // A number in the name keeps the four payees apart, so no case can meet the duplicate
        // check.
        form.nameText = QStringLiteral("Payee %1").arg(++n);
        form.noteText = QStringLiteral("weekly");
        form.amountNum = Money::fromCents(1234);
        form.chooseCategory(c.category);
        form.setType(c.type);
        form.isClear = c.cleared;
        ASSERT_EQ(form.validate(), QString());
        ASSERT_TRUE(savedByRunner(form));
        EXPECT_FALSE(context.hasChanges());

        // A successful save leaves the new payee in the form, where it was null before.
        Payee* saved = form.payees;
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->name(), form.nameText);
        EXPECT_EQ(saved->memo(), QStringLiteral("weekly"));
        EXPECT_EQ(saved->tranAmount(), 12.34);
        EXPECT_EQ(saved->tranType(), QString::fromUtf8(c.tranType));
        EXPECT_EQ(saved->category(), c.stored);
        EXPECT_EQ(saved->tranCleared(), c.cleared);

        PayeeEditForm again = editing(saved, c.editor);
        EXPECT_EQ(again.title(), QStringLiteral("Edit Payee"));
        EXPECT_EQ(again.nameText, form.nameText);
        EXPECT_EQ(again.noteText, QStringLiteral("weekly"));
        EXPECT_EQ(again.amountNum, Money::fromCents(1234));
        EXPECT_EQ(again.transcationClassType, c.type);
        EXPECT_EQ(again.isClear, c.cleared);
        // A transfer payee has no category: the form offers the default again.
        EXPECT_EQ(again.categories, c.stored ? c.stored : notSure);
        // Saved untouched, the payee keeps its type and values.
        ASSERT_TRUE(savedByRunner(again));
        // For the transfer, the reopened form held Not Sure, yet this second save must still store
        // no category.
        EXPECT_EQ(saved->tranType(), QString::fromUtf8(c.tranType));
        EXPECT_EQ(saved->category(), c.stored);
    }
    // Eight saves give four payees: saving a form opened for editing updates its payee and inserts
    // nothing.
    EXPECT_EQ(payees(), 4);
}

TEST_F(PayeeEditFormTest, WithoutADefaultCategoryAnExpenseNeedsAChosenOne)
{
    // The mark is removed before the form is made, because fill() picks the default.
    notSure->setIsDefault(false);
    saveAll();
    PayeeEditForm form = adding();
    EXPECT_EQ(form.categories, nullptr);
    EXPECT_TRUE(form.CategoryLabel.isEmpty());
    form.nameText = QStringLiteral("Shop");
    EXPECT_EQ(form.validate(), QStringLiteral("Category is required."));
    form.chooseCategory(food);
    EXPECT_EQ(form.CategoryLabel, QStringLiteral("Food"));
    EXPECT_EQ(form.validate(), QString());
}

// A category removed while the form shows it (the settings picker deletes
// categories) is no category: the form takes the default when shown again,
// and without one the save asks for a category instead of storing nothing.
TEST_F(PayeeEditFormTest, ACategoryRemovedUnderTheFormIsReplacedOrAskedFor)
{
    PayeeEditForm form = adding(Editor::PhoneSettings);
    form.nameText = QStringLiteral("Shop");
    form.amountNum = Money::fromCents(100);
    form.chooseCategory(food);
    // The form has Food chosen when it is deleted; fillDefaultCategory() notices this and puts the
    // default in its place.
    context.deleteObject(food);
    saveAll();
    form.fillDefaultCategory();
    EXPECT_EQ(form.categories, notSure);
    EXPECT_EQ(form.CategoryLabel, QStringLiteral("Not Sure"));

    context.deleteObject(notSure);
    saveAll();
    // The save says which went; the form then holds no category and asks for one.
    EXPECT_TRUE(session.actions.save([&] { return form.save(); }).linkIsGone());
    // The refused save has put up an alert, which is closed before the form is asked again.
    AlertView::topAlert()->tapButton(0);
    EXPECT_TRUE(form.forgetGoneLinks());
    EXPECT_EQ(form.validate(), QStringLiteral("Category is required."));
    form.fillDefaultCategory();
    EXPECT_TRUE(form.CategoryLabel.isEmpty());
    EXPECT_EQ(form.validate(), QStringLiteral("Category is required."));
}

TEST_F(PayeeEditFormTest, ARefusedSaveKeepsTheFormAndWritesNothing)
{
    Payee* shop = payee(QStringLiteral("Shop"), food);
    saveAll();
    PayeeEditForm form = adding(Editor::TabletSettings);
    form.nameText = QStringLiteral("Market");
    form.noteText = QStringLiteral("fresh");
    form.amountNum = Money::fromCents(990);
    PayeeEditForm edit = editing(shop, Editor::TabletSettings);
    edit.nameText = QStringLiteral("Corner Shop");
    {
        // The lock lasts as long as this block. Both forms were made before it, so only their
        // saves meet it, and the same forms can be saved again after the brace.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        EXPECT_FALSE(savedByRunner(form));
        EXPECT_FALSE(savedByRunner(edit));
    }
    EXPECT_EQ(notices.failedSaves, 2);
    EXPECT_EQ(form.payees, nullptr);
    // The insert was undone with the refused save: Shop is still the one payee, under its old
    // name, while both forms keep what was typed.
    EXPECT_EQ(payees(), 1);
    EXPECT_EQ(shop->name(), QStringLiteral("Shop"));
    EXPECT_EQ(form.nameText, QStringLiteral("Market"));
    EXPECT_EQ(edit.nameText, QStringLiteral("Corner Shop"));
    // Once the store can be written again the same save goes through, once.
    ASSERT_TRUE(savedByRunner(form));
    ASSERT_TRUE(savedByRunner(edit));
    // Shop and Market: the refused attempt left no second Market behind.
    EXPECT_EQ(payees(), 2);
    EXPECT_EQ(shop->name(), QStringLiteral("Corner Shop"));
}
