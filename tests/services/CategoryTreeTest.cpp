/*
 * Pins how the category tree is derived from stored names: cleaning, joining and splitting one
 * name, listing whole ledgers as rows, and finding the children that go with a parent. The name
 * checks work on strings alone. The fixture tests fill a context through named(), ask CategoryTree
 * for rows or categories, and compare complete lists, so both content and order are held.
 */
#include <gtest/gtest.h>

#include "model/Category.h"
#include "model/ModelFixture.h"
#include "services/CategoryTree.h"

// The tree is read from the names alone: "Parent: Child".
class CategoryTreeTest : public ModelTest
{
protected:
    void SetUp() override { store = openStore(); }
    // Dereferences store, so it may be used only once SetUp has run.
    Context& context() { return *store; }

    // Without a type argument the setter is not called at all, which is a different case from
    // passing "". No save is made here, so the tests query categories that were only inserted.
    Category* named(const QString& name, const char* type = nullptr)
    {
        auto* c = context().insert<Category>();
        c->setCategoryName(name);
        if (type)
            c->setCategoryType(QString::fromLatin1(type));
        return c;
    }

    // Turns each row into "kind name height" so that a failing list prints readably. In the
    // expected lists below, kind 1 is a parent row, 2 a child and 3 a top-level category without
    // children; "2 - Gas 38" is therefore a child row named "- Gas" with height 38.
    QStringList shown(const QList<CategoryCount>& rows)
    {
        QStringList lines;
        for (const CategoryCount& row : rows)
            lines.append(QStringLiteral("%1 %2 %3").arg(row.pcType).arg(row.cateName).arg(row.cellHeight));
        return lines;
    }

    std::unique_ptr<Context> store;
};

TEST(CategoryNames, TypedNamesAndTheirStoredNames)
{
    struct Case
    {
        const char* typed;
        const char* parent; // empty: top level
        const char* stored;
        const char* shownAgain; // what an editor shows as the own name
    };
    // "Rent:Home" under Home first loses its colon and becomes "RentHome", then gets "Home: " in
    // front. " Fuel" keeps its own blank, so the stored name has two blanks after the colon and
    // only one is taken off when it is shown again. A name of colons alone ends up empty.
    const Case cases[] = {
        {"Fuel", "Auto", "Auto: Fuel", "Fuel"},
        {"Car:Fuel", "", "CarFuel", "CarFuel"},
        {"Rent:Home", "Home", "Home: RentHome", "RentHome"},
        {" Fuel", "Auto", "Auto:  Fuel", " Fuel"},
        {"Fuel ", "", "Fuel ", "Fuel "},
        {":::", "", "", ""},
    };
    for (const Case& c : cases) {
        // ownName() has to run before fullName(): a colon left in the typed text would make a
        // top-level name such as "Car:Fuel" read as a child.
        const QString stored =
            CategoryTree::fullName(QString::fromLatin1(c.parent), CategoryTree::ownName(QString::fromLatin1(c.typed)));
        EXPECT_EQ(stored, QString::fromLatin1(c.stored)) << c.typed;
        EXPECT_EQ(CategoryTree::shownOwnName(stored), QString::fromLatin1(c.shownAgain)) << c.typed;
        // The test on the first character is true when the parent text is not empty.
        EXPECT_EQ(CategoryTree::isChildName(stored), *c.parent != 0) << c.typed;
    }
    EXPECT_EQ(CategoryTree::parentName(QStringLiteral("Auto: Gas")), QStringLiteral("Auto"));
    // childPart() keeps the blank after the colon, while shownOwnName() drops it.
    EXPECT_EQ(CategoryTree::childPart(QStringLiteral("Auto: Gas")), QStringLiteral(" Gas"));
    // A second colon prevents the split, so the next check gets the whole name back as the own
    // name.
    EXPECT_FALSE(CategoryTree::splitsIntoParentAndChild(QStringLiteral("a: b: c")));
    EXPECT_EQ(CategoryTree::shownOwnName(QStringLiteral("a: b: c")), QStringLiteral("a: b: c"));
}

TEST_F(CategoryTreeTest, ChildrenStandUnderTheirParentWhateverSortsBetween)
{
    // A plain text sort would put "Auto Loan" between "Auto" and "Auto: Gas", because a blank
    // sorts before a colon. "Home: Repair: Roof" is listed by its middle part only, and "Zed:
    // Orphan" still gets a child row although no Zed category exists.
    for (const char* name : {"Auto: Gas", "Auto Loan", "Food", "Auto", "Zed: Orphan", "Home: Repair: Roof", "Home"})
        named(QString::fromLatin1(name));
    EXPECT_EQ(shown(CategoryTree::rows(context())), QStringList({
                                                        "1 Auto 44",
                                                        "2 - Gas 38",
                                                        "3 Auto Loan 44",
                                                        "3 Food 44",
                                                        "1 Home 44",
                                                        "2 - Repair 38",
                                                        "2 - Orphan 38",
                                                    }));
}

// Expense and income lists of one small ledger: the default category and an
// untyped one stand in both; an income child brings its expense parent into
// the income list as a parent row.
TEST_F(CategoryTreeTest, ExpenseAndIncomeListsOfASmallLedger)
{
    named("Not Sure", "");
    named("Auto", "EXPENSE");
    named("Auto: Gas", "EXPENSE");
    named("Auto Loan", "EXPENSE");
    // This child is missing from the expense list, where Auto is a parent row because of Gas
    // alone.
    named("Auto: Refund", "INCOME");
    named("Salary", "INCOME");
    named("Salary: Bonus", "INCOME");
    named("Gifts");
    named("Zed: Orphan", "INCOME");

    EXPECT_EQ(shown(CategoryTree::expenseRows(context())), QStringList({
                                                               "1 Auto 44",
                                                               "2 - Gas 38",
                                                               "3 Auto Loan 44",
                                                               "3 Gifts 44",
                                                               "3 Not Sure 44",
                                                           }));
    EXPECT_EQ(shown(CategoryTree::incomeRows(context())), QStringList({
                                                              "1 Auto 44",
                                                              "2 - Refund 38",
                                                              "3 Gifts 44",
                                                              "3 Not Sure 44",
                                                              "1 Salary 44",
                                                              "2 - Bonus 38",
                                                              "2 - Orphan 38",
                                                          }));
}

TEST_F(CategoryTreeTest, ChildrenAreFoundByTheFullParentNameAndAColon)
{
    Category* autoParent = named("Auto");
    named("Auto Loan");
    // Shares its first letters with Auto, but the colon must follow the parent name directly.
    named("Autos: Van");
    // Underscore and percent are wildcards in SQL LIKE patterns; here they have to count as
    // ordinary characters, so neither Van belongs to Auto.
    named("A_to: Van");
    named("A%: Van");
    Category* gas = named("Auto: Gas");
    Category* tires = named("Auto: Tires");
    EXPECT_EQ(CategoryTree::childrenOf(context(), autoParent), QList<Category*>({gas, tires}));
    EXPECT_TRUE(CategoryTree::childrenOf(context(), gas).isEmpty()) << "a child has no children";
    EXPECT_EQ(CategoryTree::parentOf(context(), gas), autoParent);
    EXPECT_EQ(CategoryTree::parentOf(context(), autoParent), nullptr);

    CategoryCount parentRow{autoParent, 44, CategoryCount::Parent, QStringLiteral("Auto")};
    EXPECT_EQ(CategoryTree::categoriesRemovedWith(context(), parentRow), QList<Category*>({autoParent, gas, tires}));
    // The row kind decides what is removed: the same category with the same children now yields
    // only itself.
    parentRow.pcType = CategoryCount::TopLevel;
    EXPECT_EQ(CategoryTree::categoriesRemovedWith(context(), parentRow), QList<Category*>({autoParent}));
}
