// The session's action runner: one action, one save; a failed save is undone
// whole and reported once; an action started inside another is refused; a
// change to a deleted record fails the action, which says the record is gone.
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

// Actions do not nest: one started inside another runs nothing and answers
// that it did not save, whatever it would have answered; the action around
// it saves its own changes once.
TEST_F(ActionRunnerTest, AnActionStartedInsideAnotherIsRefusedAndTheOuterOneSavesItsOwn)
{
    bool innerRan = false;
    SaveOutcome inner = SaveOutcome::saved();
    bool innerPerformed = true;
    const bool saved = session.actions.perform([&] {
        bank->setAccName(QStringLiteral("Bank of Ours"));
        inner = session.actions.save([&] {
            innerRan = true;
            account("Cash");
            return SaveOutcome::saved();
        });
        innerPerformed = session.actions.perform([&] {
            innerRan = true;
            account("Card");
        });
        EXPECT_EQ(accountsInFile(), 1) << "nothing is written before the outer action ends";
    });
    EXPECT_FALSE(innerRan);
    EXPECT_EQ(inner.status(), SaveOutcome::Status::Failed);
    EXPECT_FALSE(inner.closesEditor());
    EXPECT_FALSE(innerPerformed);
    EXPECT_TRUE(saved);
    EXPECT_EQ(causes, std::vector<ContextChanges::Cause>{ContextChanges::Cause::Save});
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(accountsInFile(), 1);
    EXPECT_EQ(bank->accName(), QStringLiteral("Bank of Ours"));
    EXPECT_EQ(notices.failedSaves, 0);
    EXPECT_EQ(alertText(), QString());
    EXPECT_EQ(context.changesOutsideScope(), 0);
}

TEST_F(ActionRunnerTest, AFailedSaveIsUndoneWholeAndReportedOnce)
{
    Accounts* cash = nullptr;
    {
        WriteLockHeldElsewhere lock(storePath());
        EXPECT_FALSE(session.actions.perform([&] {
            bank->setAccName(QStringLiteral("Renamed"));
            cash = account("Cash");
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
    const auto formSave = [&] {
        ran = true;
        return SaveOutcome::saved();
    };
    EXPECT_EQ(session.actions.save(QStringLiteral("Amount is required."), formSave).status(),
              SaveOutcome::Status::Refused);
    EXPECT_FALSE(ran);
    EXPECT_EQ(alertText(), QStringLiteral("Note: Amount is required."));
    AlertView::topAlert()->dismiss();
    settle();

    EXPECT_TRUE(session.actions.save(QString(), formSave));
    EXPECT_TRUE(ran);
    EXPECT_EQ(alertText(), QString());
}

// A form that wrote nothing (it waits for an answer first) is never saved,
// and whatever it began goes with the action.
TEST_F(ActionRunnerTest, AFormThatWroteNothingIsNotSaved)
{
    const SaveOutcome outcome = session.actions.save([&] {
        bank->setAccName(QStringLiteral("Half done"));
        return SaveOutcome::waiting();
    });
    EXPECT_FALSE(outcome.isSaved());
    EXPECT_FALSE(outcome.closesEditor());
    EXPECT_EQ(outcome.status(), SaveOutcome::Status::Waiting);
    EXPECT_EQ(bank->accName(), QStringLiteral("Bank"));
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(alertText(), QString());
}

// Code that changes a record deleted meanwhile, having forgotten to check:
// the store refuses it, the action saves nothing of what it did, and the
// runner says which kind of record is gone (no failure alert, no log of a
// broken store for the user to read).
TEST_F(ActionRunnerTest, AnActionThatChangesADeletedRecordSaysItIsGoneAndSavesNothing)
{
    Accounts* cash = nullptr;
    ASSERT_TRUE(session.actions.perform([&] { cash = account("Cash"); }));
    ASSERT_TRUE(session.actions.perform([&] { context.deleteObject(cash); }));
    causes.clear();

    const SaveOutcome outcome = session.actions.save([&] {
        bank->setAccName(QStringLiteral("Renamed"));
        account("Card");
        cash->setAccName(QStringLiteral("Cash again"));
        return SaveOutcome::saved(cash);
    });
    EXPECT_TRUE(outcome.recordIsGone());
    EXPECT_TRUE(outcome.closesEditor());
    EXPECT_FALSE(outcome.isSaved());
    EXPECT_EQ(outcome.goneKind(), QStringLiteral("account"));
    EXPECT_EQ(outcome.record<Accounts>(), nullptr);
    EXPECT_EQ(alertText(), QStringLiteral("Note: This account no longer exists."));
    EXPECT_EQ(notices.failedSaves, 0);
    EXPECT_EQ(causes, std::vector<ContextChanges::Cause>{ContextChanges::Cause::Rollback});
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(bank->accName(), QStringLiteral("Bank"));
    EXPECT_TRUE(cash->isDeleted());
    EXPECT_EQ(accountsInFile(), 1);
    AlertView::topAlert()->dismiss();
    settle();

    // A plain action says the same and answers false; the next one saves.
    EXPECT_FALSE(session.actions.perform([&] {
        bank->setAutoClear(false);
        cash->setAutoClear(false);
    }));
    EXPECT_EQ(alertText(), QStringLiteral("Note: This account no longer exists."));
    AlertView::topAlert()->dismiss();
    settle();
    EXPECT_TRUE(session.actions.perform([&] { account("Card"); }));
    EXPECT_EQ(accountsInFile(), 2);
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
