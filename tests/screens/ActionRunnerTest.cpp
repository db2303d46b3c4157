// The session's action runner: one action, one save; a failed save is undone
// whole and reported once; an action run inside another joins it.
#include "RefusedWrites.h"
#include "ScreenSessionFixture.h"
#include "model/Transaction.h"

namespace {

class ActionRunnerTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        bank = account("Bank");
        session.actions.perform([] {}); // the fixture's records, saved
        context.allowChangesOutsideScope(false);
        context.addChangeObserver([this](const ContextChanges& changes) { causes.push_back(changes.cause); });
    }

    QString storePath() const { return documentsFile(QStringLiteral("screens.sqlite")); }

    // What another program reading the file sees.
    int accountsInFile() const
    {
        Context file(ZentrovaModel::shared());
        return file.open(storePath()) ? file.count<Accounts>() : -1;
    }

    Accounts* bank = nullptr;
    std::vector<ContextChanges::Cause> causes;
};

} // namespace

TEST_F(ActionRunnerTest, AnActionAndTheActionsItRunsSaveOnce)
{
    const bool saved = session.actions.perform([&] {
        bank->setAccName(QStringLiteral("Bank of Ours"));
        EXPECT_TRUE(session.actions.perform([&] { account("Cash"); })) << "an inner action joins";
        EXPECT_EQ(accountsInFile(), 1) << "nothing is written before the outer action ends";
        session.actions.perform([&] { account("Card"); });
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(causes, std::vector<ContextChanges::Cause>{ContextChanges::Cause::Save});
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(accountsInFile(), 3);
    EXPECT_EQ(notices.failedSaves, 0);
    EXPECT_EQ(context.changesOutsideScope(), 0);
}

TEST_F(ActionRunnerTest, AFailedSaveIsUndoneWholeAndReportedOnce)
{
    Accounts* cash = nullptr;
    {
        WriteLockHeldElsewhere lock(storePath());
        EXPECT_FALSE(session.actions.perform([&] {
            bank->setAccName(QStringLiteral("Renamed"));
            session.actions.perform([&] { cash = account("Cash"); });
        }));
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(causes, std::vector<ContextChanges::Cause>{ContextChanges::Cause::Rollback});
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(bank->accName(), QStringLiteral("Bank"));
    EXPECT_TRUE(cash->isDeleted());
    EXPECT_EQ(accountsInFile(), 1);

    // Nothing of it waits for the next action, which saves only its own change.
    EXPECT_TRUE(session.actions.perform([&] { account("Card"); }));
    EXPECT_EQ(accountsInFile(), 2);
    EXPECT_EQ(notices.failedSaves, 1);
}

TEST_F(ActionRunnerTest, AProblemShowsTheNoteAndRunsNothing)
{
    bool ran = false;
    EXPECT_FALSE(session.actions.perform(QStringLiteral("Amount is required."), [&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(alertText(), QStringLiteral("Note: Amount is required."));
    AlertView::topAlert()->dismiss();
    settle();

    EXPECT_TRUE(session.actions.perform(QString(), [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(alertText(), QString());
}

// A change made with no action around it never reaches the file: it is
// counted, the save that would carry it is refused, and the rollback drops it.
TEST_F(ActionRunnerTest, AChangeOutsideAnyActionIsRefused)
{
    bank->setAccName(QStringLiteral("Stray"));
    EXPECT_EQ(context.changesOutsideScope(), 1);
    EXPECT_FALSE(session.actions.perform([&] { account("Cash"); }));
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(bank->accName(), QStringLiteral("Bank"));
    EXPECT_EQ(accountsInFile(), 1);

    EXPECT_TRUE(session.actions.perform([&] { account("Cash"); }));
    EXPECT_EQ(accountsInFile(), 2);
    EXPECT_EQ(context.changesOutsideScope(), 1);
}
