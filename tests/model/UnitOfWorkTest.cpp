// One action, one save: nested scopes save once, and a save that fails (or
// never comes) leaves the file and the context as they were before the action.
#include <QStringList>

#include <functional>
#include <stdexcept>

#include "ModelFixture.h"
#include "RefusedWrites.h"
#include "model/Accounts.h"
#include "model/Transaction.h"
#include "store/UnitOfWork.h"

namespace {

QStringList g_log;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log << message;
}

class UnitOfWorkTest : public ModelTest
{
protected:
    void SetUp() override
    {
        c = openStore();
        bank = c->insert<Accounts>();
        bank->setAccName(QStringLiteral("Bank"));
        rent = c->insert<Transaction>();
        rent->setAmount(500);
        rent->setExpenseAccount(bank);
        saveOrFail(*c);
        c->addChangeObserver([this](const ContextChanges& changes) { announced.push_back(changes); });
    }

    // What another program reading the file sees.
    static QStringList amountsIn(Context& context)
    {
        QStringList amounts;
        for (const Transaction* t : context.fetch<Transaction>({}, sortBy(&Transaction::amount)))
            amounts << QString::number(t->amount());
        return amounts;
    }

    std::unique_ptr<Context> c;
    Accounts* bank = nullptr;
    Transaction* rent = nullptr;
    std::vector<ContextChanges> announced;
};

} // namespace

TEST_F(UnitOfWorkTest, AFailedSaveLeavesTheFileAndTheContextAsBefore)
{
    StoreError error;
    bool saved = true;
    g_log.clear();
    {
        WriteLockHeldElsewhere lock(storePath());
        UnitOfWork work(*c);
        rent->setAmount(650);
        Transaction* added = c->insert<Transaction>();
        added->setAmount(20);
        added->setExpenseAccount(bank);
        Accounts* cash = c->insert<Accounts>();
        cash->setAccName(QStringLiteral("Cash"));
        rent->setExpenseAccount(cash);
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        saved = work.save(&error);
        qInstallMessageHandler(previous);
        EXPECT_TRUE(added->isDeleted());
        EXPECT_TRUE(cash->isDeleted());
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.message.isEmpty());
    ASSERT_EQ(g_log.size(), 1);
    EXPECT_EQ(g_log.first(), unresolvedErrorText(error));

    // The context is back at its last saved state, with nothing left to save.
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(amountsIn(*c), QStringList{"500"});
    EXPECT_EQ(rent->expenseAccount(), bank);
    EXPECT_EQ(bank->expenseTransactions().size(), 1);
    EXPECT_EQ(c->count<Accounts>(), 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].cause, ContextChanges::Cause::Rollback);

    // The file too; and the next action saves only its own change.
    EXPECT_EQ(amountsIn(*openStore()), QStringList{"500"});
    UnitOfWork next(*c);
    rent->setAmount(510);
    ASSERT_TRUE(next.save());
    auto reopened = openStore();
    EXPECT_EQ(amountsIn(*reopened), QStringList{"510"});
    EXPECT_EQ(reopened->count<Accounts>(), 1);
}

TEST_F(UnitOfWorkTest, NestedScopesSaveOnceWhenTheOutermostEnds)
{
    {
        UnitOfWork action(*c);
        EXPECT_TRUE(action.isOutermost());
        rent->setAmount(600);
        {
            UnitOfWork service(*c);
            EXPECT_FALSE(service.isOutermost());
            c->insert<Transaction>()->setAmount(30);
            EXPECT_TRUE(service.save());
        }
        {
            UnitOfWork another(*c); // ends without save(): leaves it to the outer one
            c->insert<Transaction>()->setAmount(40);
        }
        EXPECT_TRUE(announced.empty());
        EXPECT_EQ(amountsIn(*openStore()), QStringList{"500"}) << "nothing written before the action ends";
        EXPECT_TRUE(c->isInUnitOfWork());
        EXPECT_TRUE(action.save());
        EXPECT_TRUE(action.save()) << "a second call does nothing";
    }
    EXPECT_FALSE(c->isInUnitOfWork());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].inserted.size(), 2u);
    EXPECT_EQ(announced[0].updated.size(), 1u);
    EXPECT_EQ(amountsIn(*openStore()), (QStringList{"30", "40", "600"}));

}

// An action that ends without its save (an early return) leaves nothing, and
// nothing of it rides along with the next action's save.
TEST_F(UnitOfWorkTest, AScopeThatEndsWithoutItsSaveRollsBack)
{
    Transaction* added = nullptr;
    {
        UnitOfWork action(*c);
        rent->setAmount(700);
        added = c->insert<Transaction>();
    }
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(rent->amount(), 500);
    EXPECT_TRUE(added->isDeleted());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].cause, ContextChanges::Cause::Rollback);
    {
        UnitOfWork next(*c);
        bank->setAccName(QStringLiteral("Bank of Ours"));
        ASSERT_TRUE(next.save());
    }
    EXPECT_EQ(amountsIn(*openStore()), QStringList{"500"});
}

// Changes belong to a scope: one made outside any is counted, the save that
// would write it is refused, and a rollback drops it.
TEST_F(UnitOfWorkTest, TheContextRefusesAChangeOutsideAnyScope)
{
    c->allowChangesOutsideScope(false);
    rent->setAmount(999);
    EXPECT_EQ(c->changesOutsideScope(), 1);
    StoreError error;
    {
        UnitOfWork action(*c);
        c->insert<Transaction>()->setAmount(5);
        EXPECT_FALSE(action.save(&error));
    }
    EXPECT_FALSE(error.message.isEmpty());
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(rent->amount(), 500);
    EXPECT_EQ(amountsIn(*openStore()), QStringList{"500"});

    // Inside a scope the same change is taken.
    UnitOfWork action(*c);
    rent->setAmount(999);
    ASSERT_TRUE(action.save());
    EXPECT_EQ(c->changesOutsideScope(), 1);
    EXPECT_EQ(amountsIn(*openStore()), QStringList{"999"});
}

// A deleted record stays deleted whoever forgets to check: a change to one (an
// attribute, the value it already has, a link from it or to it) fails the unit
// of work it is made in, which writes nothing and rolls back every change made
// with it, and names the record. What a delete itself clears is no such change.
TEST_F(UnitOfWorkTest, AChangeToADeletedRecordFailsItsUnitOfWork)
{
    struct Case
    {
        const char* what;
        bool deletedInTheSameUnit;
        std::function<void(Transaction*)> change;
    };
    const Case cases[] = {
        {"an attribute", false, [](Transaction* gone) { gone->setAmount(900); }},
        {"the value it has", false, [](Transaction* gone) { gone->setAmount(70); }},
        {"an attribute cleared", false, [](Transaction* gone) { gone->setDateTime(QDateTime()); }},
        {"a link from it", false, [this](Transaction* gone) { gone->setExpenseAccount(bank); }},
        {"a link to it", false, [this](Transaction* gone) { c->insert<Transaction>()->setParTransaction(gone); }},
        {"deleted earlier in the same unit", true, [](Transaction* gone) { gone->setNotes(QStringLiteral("late")); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* gone = c->insert<Transaction>();
        gone->setAmount(70);
        gone->setExpenseAccount(bank);
        saveOrFail(*c);
        if (!k.deletedInTheSameUnit) {
            c->deleteObject(gone);
            saveOrFail(*c);
        }
        StoreError error;
        bool saved = true;
        {
            UnitOfWork action(*c);
            bank->setAccName(QStringLiteral("Renamed"));
            rent->setAmount(650);
            if (k.deletedInTheSameUnit)
                c->deleteObject(gone);
            k.change(gone);
            saved = action.save(&error);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(error.deletedRecord, gone);
        EXPECT_EQ(c->changedDeletedRecord(), nullptr) << "the rollback ends the fault";
        EXPECT_FALSE(c->hasChanges());
        EXPECT_EQ(bank->accName(), QStringLiteral("Bank"));
        EXPECT_EQ(rent->amount(), 500);
        EXPECT_EQ(gone->isDeleted(), !k.deletedInTheSameUnit);
        auto file = openStore();
        EXPECT_EQ(file->fetch<Accounts>().first()->accName(), QStringLiteral("Bank"));
        EXPECT_EQ(amountsIn(*file), k.deletedInTheSameUnit ? QStringList({"70", "500"}) : QStringList{"500"});
        if (k.deletedInTheSameUnit) {
            c->deleteObject(gone);
            saveOrFail(*c);
        }
    }

    // Deleting clears the links to the record, and deleting it twice is no change.
    UnitOfWork action(*c);
    c->deleteObject(bank);
    c->deleteObject(bank);
    EXPECT_TRUE(action.save());
    EXPECT_EQ(rent->expenseAccount(), nullptr);
    EXPECT_TRUE(openStore()->fetch<Accounts>().isEmpty());
}

// A change to a deleted record made outside any unit of work is refused and
// told there, as every change outside one is: counted, never kept for the
// next action, which saves as if it had not been tried.
TEST_F(UnitOfWorkTest, AStrayChangeToADeletedRecordIsToldWhereItIsMadeAndFailsNoLaterAction)
{
    auto* gone = c->insert<Transaction>();
    gone->setAmount(70);
    saveOrFail(*c);
    c->deleteObject(gone);
    saveOrFail(*c);
    c->allowChangesOutsideScope(false);
    gone->setAmount(900);             // an attribute
    gone->setExpenseAccount(bank);    // a link from it
    rent->setParTransaction(gone);    // a link to it
    EXPECT_EQ(c->changesOutsideScope(), 3);
    EXPECT_EQ(c->changedDeletedRecord(), nullptr);
    EXPECT_FALSE(c->hasChanges());

    StoreError error;
    UnitOfWork rename(*c);
    bank->setAccName(QStringLiteral("Renamed"));
    EXPECT_TRUE(rename.save(&error)) << error.message.toStdString();
    EXPECT_EQ(openStore()->fetch<Accounts>().first()->accName(), QStringLiteral("Renamed"));
    EXPECT_EQ(rent->parTransaction(), nullptr);
}

TEST_F(UnitOfWorkTest, AnActionEndedByAnExceptionLeavesNothing)
{
    try {
        UnitOfWork action(*c);
        rent->setAmount(1);
        UnitOfWork service(*c);
        c->insert<Transaction>()->setAmount(2);
        throw std::runtime_error("stopped halfway");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(c->isInUnitOfWork());
    EXPECT_FALSE(c->hasChanges());
    EXPECT_EQ(amountsIn(*c), QStringList{"500"});
    EXPECT_EQ(amountsIn(*openStore()), QStringList{"500"});
}

// A save tells what it wrote; a rollback tells what it undid, as the opposite.
TEST_F(UnitOfWorkTest, SavesAndRollbacksAnnounceWhatChanged)
{
    Transaction* added = c->insert<Transaction>();
    rent->setAmount(520);
    Transaction* gone = c->insert<Transaction>();
    c->deleteObject(gone); // never saved: nobody hears of it
    saveOrFail(*c);
    ASSERT_EQ(announced.size(), 1u);
    const ContextChanges& saved = announced[0];
    EXPECT_EQ(saved.cause, ContextChanges::Cause::Save);
    EXPECT_EQ(saved.inserted, std::vector<Record*>{added});
    EXPECT_EQ(saved.updated, std::vector<Record*>{rent});
    EXPECT_TRUE(saved.deleted.empty());
    EXPECT_TRUE(saved.touches<Transaction>());
    EXPECT_FALSE(saved.touches<Accounts>());

    c->deleteObject(added);
    Transaction* fresh = c->insert<Transaction>();
    rent->setAmount(530);
    c->rollback();
    ASSERT_EQ(announced.size(), 2u);
    const ContextChanges& undone = announced[1];
    EXPECT_EQ(undone.cause, ContextChanges::Cause::Rollback);
    EXPECT_EQ(undone.inserted, std::vector<Record*>{added});
    EXPECT_EQ(undone.deleted, std::vector<Record*>{fresh});
    EXPECT_TRUE(std::find(undone.updated.begin(), undone.updated.end(), rent) != undone.updated.end());

    saveOrFail(*c); // nothing to save: nothing announced
    EXPECT_EQ(announced.size(), 2u);
}
