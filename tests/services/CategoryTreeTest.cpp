#include <gtest/gtest.h>

#include "model/Category.h"
#include "model/ModelFixture.h"
#include "services/CategoryTree.h"

// The tree is read from the names alone: "Parent: Child".
class CategoryTreeTest : public ModelTest
{
protected:
    void SetUp() override { store = openStore(); }
    Context& context() { return *store; }

    Category* named(const QString& name)
    {
        auto* c = context().insert<Category>();
        c->setCategoryName(name);
        return c;
    }

    QStringList shown(const QList<CategoryCount>& rows)
    {
        QStringList lines;
        for (const CategoryCount& row : rows)
            lines.append(QStringLiteral("%1 %2 %3").arg(row.pcType).arg(row.cateName).arg(row.cellHeight));
        return lines;
    }

    std::unique_ptr<Context> store;
};

TEST_F(CategoryTreeTest, ChildrenStandUnderTheirParentWhateverSortsBetween)
{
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

TEST_F(CategoryTreeTest, ChildrenAreFoundByTheFullParentNameAndAColon)
{
    Category* autoParent = named("Auto");
    named("Auto Loan");
    named("Autos: Van");
    Category* gas = named("Auto: Gas");
    Category* tires = named("Auto: Tires");
    EXPECT_EQ(CategoryTree::childrenOf(context(), autoParent), QList<Category*>({gas, tires}));
    EXPECT_TRUE(CategoryTree::childrenOf(context(), gas).isEmpty()) << "a child has no children";
}
