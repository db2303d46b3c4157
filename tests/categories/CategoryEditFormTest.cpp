/*
 * Drives the category form as a user would and checks what reaches the stored categories. A test
 * opens a form through one of two helpers, sets its fields in place of typing, then either
 * validates it or saves it through recordSavedBy and reads the records back. A child is tied to
 * its parent only by its stored name, "Parent: Child", so the checks centre on how that name is
 * split, joined, compared and renamed. The editor kind decides which rows appear and whether a
 * type is written.
 */
#include <gtest/gtest.h>

#include "categories/CategoryFixture.h"
#include "RefusedWrites.h"
#include "categories/CategoryEditForm.h"

using Editor = CategoryEditForm::Editor;
using Row = CategoryEditForm::Row;

// Gives each test a saved parent with one child, "Auto" and "Auto: Gas", plus "Rent", which stands
// alone.
class CategoryEditFormTest : public CategoryTest
{
protected:
    void SetUp() override
    {
        CategoryTest::SetUp();
        autoCat = category(QStringLiteral("Auto"), QStringLiteral("EXPENSE"), true);
        gas = category(QStringLiteral("Auto: Gas"), QStringLiteral("EXPENSE"), true);
        rent = category(QStringLiteral("Rent"));
        saveAll();
    }

    // Opens a form for a new category. The mode and the expense flag are set before open(), and
    // the tablet entry editor takes its own mode string in place of "ADD".
    CategoryEditForm adding(Editor editor = Editor::Phone, bool isExpense = true)
    {
        CategoryEditForm form(session, editor);
        form.editModule = editor == Editor::TabletEntry ? QStringLiteral("IPAD_ADD_PUSH") : QStringLiteral("ADD");
        form.isExpense = isExpense;
        form.open();
        return form;
    }

    // Opens a form on an existing record, which has to be assigned before open() so that the name
    // and parent label can be filled from it.
    CategoryEditForm editing(Category* c, Editor editor = Editor::Phone)
    {
        CategoryEditForm form(session, editor);
        form.editModule = QStringLiteral("EDIT");
        form.categories = c;
        form.open();
        return form;
    }

    Category* autoCat = nullptr;
    Category* gas = nullptr;
    Category* rent = nullptr;
};

TEST_F(CategoryEditFormTest, AddingAChildUnderAChosenParentAndOpeningItAgain)
{
    CategoryEditForm form = adding();
    EXPECT_EQ(form.iconName, QStringLiteral("uncategorized.png"));
    EXPECT_EQ(form.suCategoryNameLabel, QStringLiteral("Select Parent Category"));
    EXPECT_EQ(form.rows(), QList<Row>({Row::Name, Row::Icon, Row::Parent}));
    // The colon separates parent from child in stored names, so it is dropped from typed text:
    // "Fu:el" becomes "Fuel", and with the chosen parent the record is stored as "Auto: Fuel".
    form.nameText = QStringLiteral("Fu:el");
    form.chooseParent(autoCat);
    form.iconName = CategoryEditForm::iconArray().at(36);
    Category* fuel = recordSavedBy<Category>(form);
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->categoryName(), QStringLiteral("Auto: Fuel"));
    EXPECT_EQ(fuel->iconName(), QStringLiteral("interent.png"));
    EXPECT_FALSE(fuel->hasValue(Category::Attr::categoryType)) << "the phone writes no type";
    EXPECT_FALSE(fuel->isSystemRecord());
    EXPECT_FALSE(fuel->isDefault());
    EXPECT_EQ(fuel->others(), QStringLiteral("HASUSE"));
    EXPECT_FALSE(context.hasChanges());

    // Reopening splits the stored name again: "Auto: Fuel" shows "Fuel" in the name field and
    // "Auto" as the parent label.
    CategoryEditForm again = editing(fuel, Editor::PhoneSettings);
    EXPECT_EQ(again.nameText, QStringLiteral("Fuel"));
    EXPECT_EQ(again.suCategoryNameLabel, QStringLiteral("Auto"));
    EXPECT_EQ(again.rows(), QList<Row>({Row::Name, Row::Icon, Row::Parent}));
}

// Renaming a top-level category renames its children in the same save; the
// look-alike "Home Office: Desk" stays.
TEST_F(CategoryEditFormTest, RenamingAParentRenamesItsChildrenInOneSave)
{
    Category* home = category(QStringLiteral("Home"));
    Category* homeRent = category(QStringLiteral("Home: Rent"));
    // Two blanks follow the colon. The rename swaps only the parent part, so the rest of the name
    // must come through unchanged.
    Category* repairs = category(QStringLiteral("Home:  Repairs"));
    category(QStringLiteral("Home Office: Desk"));
    saveAll();

    CategoryEditForm form = editing(home, Editor::TabletSettings);
    // A category that has children is edited as a parent and gets no Parent row, so it cannot be
    // moved under another one here.
    EXPECT_TRUE(form.isEditParCate);
    EXPECT_EQ(form.rows(), QList<Row>({Row::Name, Row::Type, Row::Icon}));
    form.nameText = QStringLiteral("House");
    ASSERT_NE(recordSavedBy<Category>(form), nullptr);
    EXPECT_EQ(homeRent->categoryName(), QStringLiteral("House: Rent"));
    EXPECT_EQ(repairs->categoryName(), QStringLiteral("House:  Repairs")) << "a typed leading blank stays";
    // The full list also covers the three categories from SetUp, which shows that the rename
    // reached no unrelated record.
    EXPECT_EQ(names(), QStringList({"Auto", "Auto: Gas", "Home Office: Desk", "House", "House:  Repairs",
                                    "House: Rent", "Rent"}));
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(CategoryEditFormTest, ChildKeepsOrLeavesItsParent)
{
    Category* tires = category(QStringLiteral("Auto: Tires"));
    saveAll();
    // Only the child part is retyped. The parent found on opening is joined back on at save,
    // giving "Auto: Tyres".
    CategoryEditForm keep = editing(tires);
    keep.nameText = QStringLiteral("Tyres");
    ASSERT_NE(recordSavedBy<Category>(keep), nullptr);
    EXPECT_EQ(tires->categoryName(), QStringLiteral("Auto: Tyres"));

    CategoryEditForm leave = editing(tires, Editor::TabletSettings);
    EXPECT_EQ(leave.rows(), QList<Row>({Row::Name, Row::Parent, Row::Type, Row::Icon}));
    // A null parent means top level, so the save drops the "Auto: " prefix and keeps the rest.
    leave.chooseParent(nullptr);
    ASSERT_NE(recordSavedBy<Category>(leave), nullptr);
    EXPECT_EQ(tires->categoryName(), QStringLiteral("Tyres"));
    EXPECT_EQ(tires->categoryType(), QStringLiteral("EXPENSE"));
    // The sibling under the same parent must not be affected when one child leaves.
    EXPECT_FALSE(gas->isDeleted());
    EXPECT_EQ(gas->categoryName(), QStringLiteral("Auto: Gas"));
}

// The duplicate check compares the name as it would be stored, after colons are removed and the
// parent is joined on. "Gas" under Auto meets "Auto: Gas", while "Rent" under Auto becomes "Auto:
// Rent" and is free although "Rent" exists. Case counts, so "rent" passes. Text made only of
// colons is left empty and is refused as missing.
TEST_F(CategoryEditFormTest, ChecksTheNameAgainstTheFullStoredNames)
{
    struct Case
    {
        const char* typed;
        Category* parent;
        const char* alert;
    };
    const Case cases[] = {
        {"", nullptr, "Category Name is required."},
        {"::", nullptr, "Category Name is required."},
        {"Gas", autoCat, "Category already exists."},
        {"G:as", autoCat, "Category already exists."},
        {"Rent", nullptr, "Category already exists."},
        {"Rent", autoCat, ""},
        {"Re:nt", nullptr, "Category already exists."},
        {"Auto: Gas", nullptr, ""}, // stored as "Auto Gas"
        {"rent", nullptr, ""},
    };
    for (const Case& c : cases) {
        // A new form for each case keeps the text and parent of the previous one from carrying
        // over.
        CategoryEditForm form = adding();
        form.nameText = QString::fromLatin1(c.typed);
        form.chooseParent(c.parent);
        // An empty alert means the name is accepted. QString treats null and empty as equal, so
        // either form of "no alert" matches.
        EXPECT_EQ(form.validate(), QString::fromLatin1(c.alert)) << c.typed;
    }
    // A category keeps its own name without meeting itself.
    CategoryEditForm same = editing(rent);
    EXPECT_EQ(same.validate(), QString());
}

TEST_F(CategoryEditFormTest, TabletEditorsWriteTheTypeShown)
{
    // Passing false for isExpense opens the form as income, and the tablet save then writes
    // "INCOME" to the record.
    CategoryEditForm income = adding(Editor::TabletEntry, false);
    EXPECT_TRUE(income.isIncome);
    income.nameText = QStringLiteral("Tips");
    ASSERT_NE(recordSavedBy<Category>(income), nullptr);
    EXPECT_EQ(names().contains(QStringLiteral("Tips")), true);
    const Category* tips = context.fetch<Category>([](const Category* c) { return c->categoryName() == "Tips"; }).first();
    EXPECT_EQ(tips->categoryType(), QStringLiteral("INCOME"));

    Category* untyped = category(QStringLiteral("Gifts"), QString());
    saveAll();
    CategoryEditForm shown = editing(untyped, Editor::TabletSettings);
    EXPECT_FALSE(shown.isIncome) << "only \"INCOME\" shows as income";
}

TEST_F(CategoryEditFormTest, RemovedParentReturnsTheEditorToThePlaceholder)
{
    Category* tires = category(QStringLiteral("Auto: Tires"));
    saveAll();
    CategoryEditForm form = editing(tires);
    // The form is told of the removal directly; the record itself is not deleted in this test.
    // Since autoCat is the parent of the edited child, the selection is cleared.
    form.categoryRemoved(autoCat, QStringLiteral("Auto"));
    EXPECT_EQ(form.suCategoryNameLabel, QStringLiteral("Select Parent Category"));
    EXPECT_EQ(form.selectPCategory, nullptr);

    CategoryEditForm chosen = adding(Editor::PhoneSettings);
    chosen.chooseParent(rent);
    // Removing a category other than the chosen parent leaves the choice alone; only the second
    // call, for Rent, resets it. The placeholder here is the shorter text of the phone settings
    // editor.
    chosen.categoryRemoved(autoCat, QStringLiteral("Auto"));
    EXPECT_EQ(chosen.suCategoryNameLabel, QStringLiteral("Rent"));
    chosen.categoryRemoved(rent, QStringLiteral("Rent"));
    EXPECT_EQ(chosen.suCategoryNameLabel, QStringLiteral("Select Parent"));
}

TEST_F(CategoryEditFormTest, RefusedSaveKeepsWhatWasTypedAndWritesNothing)
{
    Category* home = category(QStringLiteral("Home"));
    Category* homeRent = category(QStringLiteral("Home: Rent"));
    saveAll();
    CategoryEditForm form = editing(home);
    form.nameText = QStringLiteral("House");
    {
        // The lock lives only in this block, so the first save is refused and the later one can go
        // through.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        EXPECT_EQ(recordSavedBy<Category>(form), nullptr);
    }
    EXPECT_EQ(notices.failedSaves, 1);
    // The parent and its child are both back to their old names, so a refused save leaves no
    // half-done rename in memory.
    EXPECT_EQ(home->categoryName(), QStringLiteral("Home"));
    EXPECT_EQ(homeRent->categoryName(), QStringLiteral("Home: Rent"));
    EXPECT_EQ(form.nameText, QStringLiteral("House"));
    // The same form saves without retyping, because the refusal left its text in place.
    EXPECT_NE(recordSavedBy<Category>(form), nullptr);
    EXPECT_EQ(homeRent->categoryName(), QStringLiteral("House: Rent"));
}
