// A table served from a fetched-results list: what is saved or rolled back in
// the store comes to the table as row and section changes, not as a reload.
#include <gtest/gtest.h>

#include "ScreenSessionFixture.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "model/Payee.h"
#include "screens/FetchedResultsTable.h"
#include "screens/StoreFollower.h"

namespace {

// Payees by name in sections by first letter, as a list screen shows them.
class PayeeList : public TableViewDataSource
{
public:
    explicit PayeeList(Context& context)
        : rows(context, {}, sortBy(&Payee::name), [](const Payee* p) { return p->name().left(1); })
    {
    }

    int numberOfSections(TableView*) override { return rows.numberOfSections(); }
    int numberOfRowsInSection(TableView*, int section) override { return rows.numberOfRows(section); }
    QString titleForHeaderInSection(TableView*, int section) override { return rows.sectionName(section); }
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        ++cellsAsked;
        TableViewCell* cell = table->dequeueReusableCellWithIdentifier("payee");
        if (!cell)
            cell = new TableViewCell(TableViewCell::CellStyle::Default, "payee");
        cell->setText(rows.objectAtIndexPath(path)->name());
        return cell;
    }

    FetchedResultsTable<Payee> rows;
    int cellsAsked = 0;
};

class FetchedResultsTableTest : public ScreenSessionTest
{
protected:
    Payee* payee(const QString& name)
    {
        auto* p = context.insert<Payee>();
        p->setName(name);
        return p;
    }
    void save() { ASSERT_TRUE(context.save()); }

    void show(PayeeList& list)
    {
        table = std::make_unique<TableView>();
        list.rows.setTable(table.get());
        table->setDataSource(&list);
        table->resize(320, 568);
        table->reloadData();
        table->show();
    }

    // The table's sections and rows as "A: Ann, Art | B: Bob".
    QString shown() const
    {
        QStringList sections;
        for (int s = 0; s < table->numberOfSections(); ++s) {
            QStringList names;
            for (int r = 0; r < table->numberOfRowsInSection(s); ++r) {
                TableViewCell* cell = table->cellForRowAtIndexPath({s, r});
                names.append(cell ? cell->text() : QStringLiteral("?"));
            }
            sections.append(table->titleForHeaderInSection(s) + ": " + names.join(", "));
        }
        return sections.join(" | ");
    }

    std::unique_ptr<TableView> table;
};

TEST_F(FetchedResultsTableTest, SavesAndRollbacksBecomeRowAndSectionChanges)
{
    payee("Ann");
    Payee* bob = payee("Bob");
    Payee* cat = payee("Cat");
    Payee* ba = nullptr;
    save();
    PayeeList list(context);
    int changes = 0;
    list.rows.onChange([&] { ++changes; });
    show(list);
    ASSERT_EQ(shown(), "A: Ann | B: Bob | C: Cat");
    table->selectRowAtIndexPath({2, 0});

    // The selected row goes with its record while the record stays in its
    // section (a change of section is a delete and an insert).
    const struct
    {
        const char* what;
        std::function<void()> change;
        const char* after;
        IndexPath selected;
    } steps[] = {
        {"an insert into a section", [&] { payee("Abe"); }, "A: Abe, Ann | B: Bob | C: Cat", {2, 0}},
        {"an insert that opens a section", [&] { payee("Dan"); }, "A: Abe, Ann | B: Bob | C: Cat | D: Dan", {2, 0}},
        {"an update in place", [&] { bob->setName("Bo"); }, "A: Abe, Ann | B: Bo | C: Cat | D: Dan", {2, 0}},
        {"a move within a section", [&] { bob->setName("Bz"); ba = payee("Ba"); },
         "A: Abe, Ann | B: Ba, Bz | C: Cat | D: Dan", {2, 0}},
        {"a move to another section that empties its own", [&] { cat->setName("Dot"); },
         "A: Abe, Ann | B: Ba, Bz | D: Dan, Dot", {}},
        {"a delete that closes a section", [&] { context.deleteObject(bob); context.deleteObject(ba); },
         "A: Abe, Ann | D: Dan, Dot", {1, 1}},
    };
    int expectedChanges = 0;
    for (const auto& step : steps) {
        step.change();
        save();
        EXPECT_EQ(changes, ++expectedChanges) << step.what;
        EXPECT_EQ(shown(), step.after) << step.what;
        EXPECT_EQ(table->indexPathForSelectedRow(), step.selected) << step.what;
        if (!step.selected.isValid())
            table->selectRowAtIndexPath({2, 1}); // Dot again, before its section moves up
    }

    // A failed action rolled back: the rows go back with the records.
    payee("Eve");
    cat->setName("Al");
    context.rollback();
    EXPECT_EQ(shown(), "A: Abe, Ann | D: Dan, Dot");
    payee("Eve");
    cat->setName("Al");
    save();
    EXPECT_EQ(shown(), "A: Abe, Al, Ann | D: Dan | E: Eve");
}

TEST_F(FetchedResultsTableTest, ManyChangesAtOnceShowTheListAnewAndAGoneTableIsLeftAlone)
{
    PayeeList list(context);
    show(list);
    for (int i = 0; i < 300; ++i)
        payee(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
    save();
    ASSERT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(table->numberOfRowsInSection(0), 300);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 0})->text(), "P000");

    table.reset();
    payee("Q");
    save(); // the list follows; no table to tell
    EXPECT_EQ(list.rows.count(), 301);
}

TEST_F(FetchedResultsTableTest, AFollowerHearsOnlyItsEntitiesAndStopsWhenItEnds)
{
    save(); // the settings row, which every follower hears
    const int observersBefore = context.changeObserverCount();
    int heard = 0;
    {
        StoreFollower follower(context, {QStringLiteral("Payee")}, [&](const ContextChanges&) { ++heard; });
        account("Cash");
        save();
        EXPECT_EQ(heard, 0) << "accounts are not what it shows";
        payee("Ann");
        save();
        EXPECT_EQ(heard, 1);
    }
    EXPECT_EQ(context.changeObserverCount(), observersBefore);
    payee("Bob");
    save();
    EXPECT_EQ(heard, 1);
}

} // namespace
