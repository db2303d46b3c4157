/*
 * Checks the graph of records a context holds in memory, and that the file holds the same after a
 * save. The tests link, delete, save and roll back records, then look at both ends of each link
 * involved. Where the file matters they open a second context on it, which has to read what was
 * saved and shares none of the first one's records. Others write to the file through SQLite
 * directly, to stand for an older model or for another program holding the write lock. Record
 * pointers are used after a delete or rollback on purpose, as a deleted record stays readable and
 * says so itself.
 */
#include "ModelFixture.h"
#include "StoreGraph.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"

TEST_F(ModelTest, SettingEitherEndMovesTheOtherEnd)
{
    auto c = openStore();
    Accounts* cash = c->insert<Accounts>();
    Accounts* bank = c->insert<Accounts>();
    Transaction* t = c->insert<Transaction>();

    cash->addExpenseTransactionsObject(t); // to-many end
    EXPECT_EQ(t->expenseAccount(), cash);
    // The to-one end has room for one account, so setting the bank must also take the transaction
    // out of cash's set.
    t->setExpenseAccount(bank);            // to-one end
    EXPECT_TRUE(cash->expenseTransactions().isEmpty());
    EXPECT_EQ(bank->expenseTransactions().toList(), QList<Transaction*>{t});
    bank->removeExpenseTransactionsObject(t);
    EXPECT_EQ(t->expenseAccount(), nullptr);

    // Split parent and children: both ends on the same entity.
    Transaction* child = c->insert<Transaction>();
    child->setParTransaction(t);
    EXPECT_TRUE(t->childTransactions().contains(child));

    // One-to-one: a budget taken over by another category leaves the first one.
    Category* food = c->insert<Category>();
    Category* fuel = c->insert<Category>();
    BudgetTemplate* budget = c->insert<BudgetTemplate>();
    food->setBudgetTemplate(budget);
    EXPECT_EQ(budget->category(), food);
    budget->setCategory(fuel);
    EXPECT_EQ(food->budgetTemplate(), nullptr);
    EXPECT_EQ(fuel->budgetTemplate(), budget);

    // One-to-one on one entity: a bill series chain.
    BillRule* first = c->insert<BillRule>();
    BillRule* second = c->insert<BillRule>();
    BillRule* third = c->insert<BillRule>();
    second->setParentBillRule(first);
    EXPECT_EQ(first->childBillRule(), second);
    // `first` can have one child, so taking `third` pushes `second` out, and its parent becomes
    // null although nothing was called on `second`.
    third->setParentBillRule(first);
    EXPECT_EQ(second->parentBillRule(), nullptr);
    EXPECT_EQ(first->childBillRule(), third);
}

TEST_F(ModelTest, DeleteClearsEveryReferenceAndIsSaved)
{
    auto c = openStore();
    // The underscore is there because auto is a keyword.
    Category* auto_ = c->insert<Category>();
    Payee* shell = c->insert<Payee>();
    Accounts* cash = c->insert<Accounts>();
    Transaction* t = c->insert<Transaction>();
    t->setCategory(auto_);
    t->setPayee(shell);
    t->setExpenseAccount(cash);
    BudgetTemplate* budget = c->insert<BudgetTemplate>();
    budget->setCategory(auto_);
    // Saved before the deletes, so the second save has to remove rows and clear references that
    // are already in the file.
    saveOrFail(*c);

    c->deleteObject(auto_);
    // The object outlives its deletion, marked as deleted, so the pointer can still be asked.
    EXPECT_TRUE(auto_->isDeleted());
    // Deleting the category clears the links to it and deletes neither the transaction nor the
    // budget that pointed there.
    EXPECT_EQ(t->category(), nullptr);
    EXPECT_EQ(budget->category(), nullptr);
    // Fetches leave the deleted record out at once, before any save.
    EXPECT_TRUE(c->fetch<Category>().isEmpty());
    // This time the record with the to-one ends goes, and the sets on the other side have to lose
    // it.
    c->deleteObject(t);
    EXPECT_TRUE(shell->transaction().isEmpty());
    EXPECT_TRUE(cash->expenseTransactions().isEmpty());
    saveOrFail(*c);

    auto reopened = openStore();
    EXPECT_TRUE(reopened->fetch<Category>().isEmpty());
    EXPECT_TRUE(reopened->fetch<Transaction>().isEmpty());
    ASSERT_EQ(reopened->fetch<BudgetTemplate>().size(), 1);
    EXPECT_EQ(reopened->fetch<BudgetTemplate>()[0]->category(), nullptr);
}

TEST_F(ModelTest, RollbackReturnsToTheLastSave)
{
    auto c = openStore();
    Accounts* cash = c->insert<Accounts>();
    Accounts* bank = c->insert<Accounts>();
    Transaction* t = c->insert<Transaction>();
    t->setAmount(10);
    t->setExpenseAccount(cash);
    t->setNotes(QStringLiteral("Lunch – café"));
    t->setTransactionType(QStringLiteral("expense"));
    Transaction* doomed = c->insert<Transaction>();
    doomed->setIncomeAccount(bank);
    saveOrFail(*c);
    EXPECT_FALSE(c->hasChanges());

    // From here on there is one change of each sort: a number, a link, a text, a value taken away,
    // a deletion and an insertion. A single rollback has to reverse them all.
    t->setAmount(99);
    t->setExpenseAccount(bank);
    t->setNotes(QStringLiteral("Dinner"));
    t->setValueForKey(QStringLiteral("transactionType"), {});
    c->deleteObject(doomed);
    Transaction* added = c->insert<Transaction>();
    added->setExpenseAccount(cash);
    EXPECT_TRUE(c->hasChanges());

    c->rollback();
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(t->amount(), 10);
    EXPECT_EQ(t->expenseAccount(), cash);
    EXPECT_EQ(cash->expenseTransactions().toList(), QList<Transaction*>{t});
    EXPECT_TRUE(bank->expenseTransactions().isEmpty());
    // The same object comes back to life, with its account, so pointers kept from before the
    // delete are good again.
    EXPECT_FALSE(doomed->isDeleted());
    EXPECT_EQ(doomed->incomeAccount(), bank);
    // This record was not in the last save, so the rollback ends it as a deleted record; the two
    // left to fetch are `t` and `doomed`.
    EXPECT_TRUE(added->isDeleted());
    EXPECT_EQ(c->fetch<Transaction>().size(), 2);
    EXPECT_EQ(t->notes(), QStringLiteral("Lunch – café"));
    EXPECT_EQ(t->transactionType(), QStringLiteral("expense"));

    // Texts read from the file come back the same way.
    auto reopened = openStore();
    // `t` is the one record saved with notes. value(0) gives null on an empty list, so a failed
    // read ends at the ASSERT and not in a crash.
    Transaction* read = reopened->fetch<Transaction>([](const Transaction* r) { return !r->notes().isEmpty(); }).value(0);
    ASSERT_NE(read, nullptr);
    read->setNotes(QString());
    read->setTransactionType(QStringLiteral("income"));
    reopened->rollback();
    EXPECT_EQ(read->notes(), QStringLiteral("Lunch – café"));
    EXPECT_EQ(read->transactionType(), QStringLiteral("expense"));
}

TEST_F(ModelTest, FailedSaveKeepsEveryChangeForTheNextAttempt)
{
    auto c = openStore();
    Transaction* t = c->insert<Transaction>();
    t->setAmount(5);
    saveOrFail(*c);

    t->setAmount(7);
    // Another program holds the write lock: the save cannot happen now.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock straight away, without anything being written.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    StoreError error;
    EXPECT_FALSE(c->save(&error));
    EXPECT_FALSE(error.message.isEmpty());
    // A failed save() leaves the changes pending, with the 7 still in memory; undoing them takes a
    // rollback() of its own. The second save below can therefore succeed without the edit being
    // made again.
    EXPECT_TRUE(c->hasChanges());
    EXPECT_EQ(t->amount(), 7);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    saveOrFail(*c);
    auto reopened = openStore();
    EXPECT_EQ(reopened->fetch<Transaction>()[0]->amount(), 7);
}

TEST_F(ModelTest, OlderFileGainsMissingTablesAndColumnsWithItsRowsIntact)
{
    // A file of an older model: a Category table without `hasBudget`, no
    // BudgetTemplate table, and a column this model does not know.
    execSql(storePath(),
            "CREATE TABLE \"Category\" (\"id\" INTEGER PRIMARY KEY, \"categoryName\" TEXT, \"categoryType\" TEXT,"
            " \"legacy\" TEXT);"
            "INSERT INTO \"Category\" VALUES (4, 'Auto', 'EXPENSE', 'kept');"
            "INSERT INTO \"Category\" VALUES (9, 'Auto: Gas', 'EXPENSE', 'kept');");
    {
        // The inner scope closes this context, so what is checked afterwards comes from the file.
        auto c = openStore();
        // An empty predicate takes every row. By name "Auto" sorts before "Auto: Gas", so rows[0]
        // is id 4 and rows[1] is id 9.
        const QList<Category*> rows = c->fetch<Category>({}, sortBy(&Category::categoryName));
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[1]->categoryName(), QStringLiteral("Auto: Gas"));
        // The column was not in the file, so the old rows read as false.
        EXPECT_FALSE(rows[0]->hasBudget());
        rows[0]->setHasBudget(true);
        BudgetTemplate* b = c->insert<BudgetTemplate>();
        b->setCategory(rows[0]);
        Category* added = c->insert<Category>();
        // The highest id in the file is 9, which makes the next one 10; the unused ids 5 to 8 are
        // not filled in.
        EXPECT_EQ(added->objectId(), 10); // new rows follow the old ids
        saveOrFail(*c);
    }
    auto c = openStore();
    Category* auto_ = c->fetch<Category>([](const Category* x) { return x->categoryName() == QLatin1String("Auto"); })[0];
    EXPECT_TRUE(auto_->hasBudget());
    ASSERT_TRUE(auto_->budgetTemplate());
    sqlite3* db = nullptr;
    sqlite3_open(storePath().toUtf8().constData(), &db);
    sqlite3_stmt* st = nullptr;
    // Saving the changed row 4 must leave the unknown column alone. The added category has no
    // value there, so just the two old rows count.
    sqlite3_prepare_v2(db, "SELECT count(*) FROM \"Category\" WHERE \"legacy\" = 'kept'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 2);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(ModelTest, ADeletedRecordCannotBeLinkedAgain)
{
    auto c = openStore();
    Category* food = c->insert<Category>();
    Transaction* gone = c->insert<Transaction>();
    Transaction* kept = c->insert<Transaction>();
    c->deleteObject(gone);
    // The link is tried from both ends with a deleted record, and below with a deleted category as
    // the target; none of the three may take hold.
    gone->setCategory(food);          // a stale pointer used by mistake
    food->addTransactionsObject(gone);
    Category* removed = c->insert<Category>();
    c->deleteObject(removed);
    kept->setCategory(removed);
    EXPECT_TRUE(food->transactions().isEmpty());
    EXPECT_EQ(gone->category(), nullptr);
    EXPECT_EQ(kept->category(), nullptr);
    // Each was a change to a deleted record: the save refuses them all.
    StoreError error;
    EXPECT_FALSE(c->save(&error));
    // The error names the first deleted record that was changed, and `gone` was touched before
    // `removed`.
    EXPECT_EQ(error.deletedRecord, gone);
    c->rollback();
    // Nothing was ever saved here, so the file must be without transactions even after the refused
    // attempt.
    EXPECT_TRUE(openStore()->fetch<Transaction>().isEmpty());
}

TEST_F(ModelTest, AListMadeInChangesRolledBackFollowsTheRollbackAndLaterDeletes)
{
    auto c = openStore();
    Transaction* split = c->insert<Transaction>();
    Transaction* kept = c->insert<Transaction>();
    saveOrFail(*c);

    // The split's first parts arrive in changes that are rolled back; the
    // split itself is not changed.
    Transaction* part = c->insert<Transaction>();
    part->setParTransaction(split);
    kept->setParTransaction(split);
    // Reading the set now makes sure it exists with both members before the rollback, while
    // `split` itself has no change of its own to undo.
    ASSERT_EQ(split->childTransactions().size(), 2);
    c->rollback();
    EXPECT_TRUE(split->childTransactions().isEmpty());
    EXPECT_EQ(kept->parTransaction(), nullptr);
    EXPECT_TRUE(part->isDeleted());

    // The list takes members again, keeps them in the file, and lets them go
    // when the split is deleted.
    kept->setParTransaction(split);
    Transaction* other = c->insert<Transaction>();
    split->addChildTransactionsObject(other);
    EXPECT_EQ(split->childTransactions().toList(), (QList<Transaction*>{kept, other}));
    saveOrFail(*c);
    // The graph read anew from the file is compared with the one in memory, so a link kept on one
    // side alone would show.
    EXPECT_EQ(graph(*openStore()), graph(*c));
    c->deleteObject(split);
    EXPECT_TRUE(split->childTransactions().isEmpty());
    EXPECT_EQ(kept->parTransaction(), nullptr);
    EXPECT_EQ(other->parTransaction(), nullptr);
    saveOrFail(*c);
    auto reopened = openStore();
    // The parts outlive their split: `kept` and `other` remain, without a parent.
    EXPECT_EQ(reopened->fetch<Transaction>().size(), 2);
    EXPECT_EQ(graph(*reopened), graph(*c));
}
