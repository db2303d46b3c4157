// The phone's register: rows of one account or all, the panel, the cleared
// toggle, duplicate and delete, and the editors it opens.
#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

#include "AccountsScreenFixture.h"
#include "DrawnTexts.h"
#include "FinishFades.h"
#include "WindowClicks.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "kit/UserDefaults.h"
#include "screens/common/ExpenseCell.h"
#include "services/ZVNormalClass.h"
#include "transactions/TransacationEditViewController.h"
#include "widgets/ClearCusBtn.h"

namespace {

// The three transactions give the sums used below. For A, 30 spent is cleared, while 50 received
// and 40 moved to B are outstanding. That makes -30 cleared, 50 - 40 = 10 outstanding and -20 in
// balance; the opening 100 is not part of the panel.
class AccountTranscationViewControllerTest : public AccountsScreenTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because the builders need its context and the category that it
        // creates.
        AccountsScreenTest::SetUp();
        a = account("A", 100, 0);
        b = account("B", 0, 1);
        spent = transaction("expense", 30, "2015-06-01", a);
        spent->setIsClear(true);
        received = transaction("income", 50, "2015-06-02", a);
        moved = transaction("transfer", 40, "2015-06-03", a, b);
        save();
    }

    // Opens the list, then the register of the list's row.
    AccountTranscationViewController* open(int row)
    {
        // Row 0 is "All", so A is row 1 and B is row 2. The result is null if the tap did not lead
        // to a register, and callers assert on it before going on.
        list = new AccountsViewController(session);
        navigation = new NavigationController(list);
        window.setRootViewController(navigation);
        window.show();
        settle();
        list->mytableview->tapRow(IndexPath::forRow(row, 0));
        settle();
        reg = qobject_cast<AccountTranscationViewController*>(navigation->topViewController());
        return reg;
    }
    ExpenseCell* cell(int row)
    {
        // The cast is unchecked and relies on the register filling its table with this cell type.
        // The row has to exist before a member of the cell is read.
        return static_cast<ExpenseCell*>(reg->mytableview->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    }
    // Expected figures go through the same formatter as the screen, so they follow the currency
    // setting instead of fixing a sign in the test.
    QString money(qint64 cents) const { return zvnc.formatterString(Money::fromCents(cents)); }

    Accounts* a = nullptr;
    Accounts* b = nullptr;
    Transaction* spent = nullptr;
    Transaction* received = nullptr;
    Transaction* moved = nullptr;
    AccountsViewController* list = nullptr;
    NavigationController* navigation = nullptr;
    AccountTranscationViewController* reg = nullptr;
};

TEST_F(AccountTranscationViewControllerTest, OneAccountsRowsAndPanel)
{
    ASSERT_TRUE(open(1)); // "All", A, B
    // Newest first: June 3, June 2, June 1.
    EXPECT_EQ(reg->transactionArray(), (QList<Transaction*>{moved, received, spent}));
    EXPECT_TRUE(reg->detailPanelView->isVisible());
    EXPECT_EQ(reg->clearLabel->text(), money(-3000));
    EXPECT_EQ(reg->outStandingLabel->text(), money(1000));
    EXPECT_EQ(reg->balanceLabel->text(), money(-2000));
    EXPECT_EQ(reg->navigationItem()->rightBarButton() != nullptr, true);
    ASSERT_TRUE(cell(0));
    EXPECT_EQ(cell(0)->nameLabel->text(), QStringLiteral("A > B"));
    // Seen from A the transfer is money going out, so it is shown as -40.
    EXPECT_EQ(cell(0)->spentLabel->text(), money(-4000));
    EXPECT_TRUE(cell(2)->clearBtn->isSelected());
    EXPECT_FALSE(reg->noRecordView->isVisible());
}

// Three balances in the tens of millions under a sign of several letters do
// not fit a third each at a readable size: the panel gives each its own line
// and every figure is drawn whole and readable; small ones stand side by side.
TEST_F(AccountTranscationViewControllerTest, ThePanelsFiguresStayReadableAtAnySize)
{
    session.settings->setCurrency(QStringLiteral("ل.د - Libyan Dinar"));
    // The formatter takes its sign from the settings in this separate step, so changing the
    // setting alone would not prepare it for the figures below.
    zvnc.setCurrenyStrBySettings(session.settings);
    spent->setAmount(29999999.97);    // cleared
    received->setAmount(19999999.99); // outstanding
    save();
    ASSERT_TRUE(open(1));
    // Fades have to be finished before the drawn texts are examined, so that half-faded ones do
    // not count.
    finishFades(&window);
    const int inLines = reg->detailPanelView->height();
    // 52 is the height of the panel with its three figures side by side; a greater one means that
    // they were given lines of their own.
    EXPECT_GT(inLines, 52);
    const QStringList faults = screenTextFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // Back to small amounts while the register stays open: the panel must shrink again on a save,
    // not just pick its layout when it first appears.
    for (Transaction* t : {spent, received})
        t->setAmount(30);
    save();
    settle();
    EXPECT_EQ(reg->detailPanelView->height(), 52);
}

// All three rows are listed, but the panel counts 50 received minus 30 spent, 20. The transfer
// moves money between two listed accounts and so changes nothing in the total.
TEST_F(AccountTranscationViewControllerTest, AllAccountsLeaveTransfersOutOfThePanelAndHaveNoEditButton)
{
    ASSERT_TRUE(open(0));
    EXPECT_EQ(reg->transactionArray().size(), 3);
    EXPECT_EQ(reg->balanceLabel->text(), money(2000));
    // With all accounts on show there is no single account that the button could edit.
    EXPECT_EQ(reg->navigationItem()->rightBarButton(), nullptr);
    // The same transfer reads -40 in A's register and 40 here, since no side is taken.
    EXPECT_EQ(cell(0)->spentLabel->text(), money(4000));
}

TEST_F(AccountTranscationViewControllerTest, AnAccountThatDoesNotReconcileHasNoPanelNorToggles)
{
    // Saved before the register opens, so the panel and the toggles are absent from the start.
    a->setReconcile(false);
    save();
    ASSERT_TRUE(open(1));
    EXPECT_FALSE(reg->detailPanelView->isVisible());
    EXPECT_FALSE(cell(0)->clearBtn->isVisible());
}

// Clearing the income moves 50 across: cleared goes from -30 to 20 and outstanding from 10 to -40.
// The balance stays at -20, as both parts still add up to it.
TEST_F(AccountTranscationViewControllerTest, TheToggleMovesAnAmountBetweenClearedAndOutstanding)
{
    ASSERT_TRUE(open(1));
    cell(1)->clearBtn->click(); // the income of 50
    EXPECT_TRUE(received->isClear());
    // The toggle saves at once; nothing waits for a later save.
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(reg->clearLabel->text(), money(2000));
    EXPECT_EQ(reg->outStandingLabel->text(), money(-4000));
    EXPECT_EQ(reg->balanceLabel->text(), money(-2000));
}

TEST_F(AccountTranscationViewControllerTest, DuplicateAndDeleteFromTheSwipeButtons)
{
    ASSERT_TRUE(open(1));
    // Row 2 is the oldest, the cleared expense of 30.
    ASSERT_TRUE(reg->mytableview->swipeRow(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(reg->mytableview->tapSwipeButton(QStringLiteral("Duplicate")));
    settle();
    ASSERT_EQ(reg->transactionArray().size(), 4);
    // The copy keeps the cleared mark, so the cleared sum doubles from -30 to -60.
    EXPECT_EQ(reg->clearLabel->text(), money(-6000));
    EXPECT_FALSE(context.hasChanges());

    // Each pass deletes the top row and the rest move up, so index 0 is right every time. The
    // count goes from 4 down to 0, where the empty view takes over.
    for (int left = 4; left > 0; --left) {
        ASSERT_TRUE(reg->mytableview->swipeRow(IndexPath::forRow(0, 0)));
        ASSERT_TRUE(reg->mytableview->tapSwipeButton(QStringLiteral("Delete")));
        settle();
        EXPECT_EQ(reg->transactionArray().size(), left - 1);
    }
    EXPECT_TRUE(spent->isDeleted());
    EXPECT_TRUE(reg->noRecordView->isVisible());
    EXPECT_EQ(reg->balanceLabel->text(), money(0));
}

// Long names in every row, reconciling or not, a repeating row among them:
// each row's name and memo take the room their date and amount leave (no
// name ends in "…" with room beside it), a transfer shows both accounts, and
// the repeat mark stands clear of the name and the date.
TEST_F(AccountTranscationViewControllerTest, LongNamesTakeTheRoomTheirFiguresLeave)
{
    const QString longName = QStringLiteral("Everyday Checking for the Household and the Holidays Abroad");
    a->setAccName(longName);
    b->setAccName(QStringLiteral("Platinum Rewards Credit Card of the Bank of the Emirates"));
    dining->setCategoryName(QStringLiteral("Household Maintenance and Household Repairs of the Garden"));
    for (Transaction* t : {spent, received, moved})
        t->setNotes(QStringLiteral("Saving up for the summer holiday by the sea and the mountains"));
    // Puts the repeat mark on the income, which is row 1, between the other two by date.
    received->setRecurringType(QStringLiteral("Every Month"));
    save();
    // The first-use guides were seen: the rows are in plain view.
    for (const QString& guide : {AccountsViewController::kAddTransactionGuide,
                                 AccountsViewController::kSeeTransactionsGuide, ExpenseCell::kSwipeGuideKey})
        UserDefaults::standard().setValue(guide, true);
    // Runs twice because the cleared toggle takes room in the row when the account reconciles and
    // leaves it free when it does not. A new list and register are built on each pass.
    for (const bool reconciling : {true, false}) {
        SCOPED_TRACE(reconciling ? "reconciling" : "not reconciling");
        a->setReconcile(reconciling);
        save();
        list = new AccountsViewController(session);
        navigation = new NavigationController(list);
        window.setRootViewController(navigation);
        window.show();
        settle();
        clickRowThroughTheWindow(list->mytableview, IndexPath::forRow(1, 0));
        settle();
        reg = qobject_cast<AccountTranscationViewController*>(navigation->topViewController());
        ASSERT_TRUE(reg);
        finishFades(&window);
        ASSERT_TRUE(cell(0) && cell(1));
        // A transfer's first name is shortened before the arrow so that the second account still
        // gets room to begin.
        EXPECT_TRUE(cell(0)->nameLabel->text().contains(QStringLiteral("… > Platinum")))
            << cell(0)->nameLabel->text().toStdString();
        EXPECT_TRUE(cell(1)->cycleImageView->isVisible());
        const QList<DrawnText> texts = drawnTexts(&window);
        // Proves that the chosen name really is too long for its row; otherwise the check for
        // wasted room would have nothing to judge.
        EXPECT_TRUE(std::ranges::any_of(texts, [](const DrawnText& t) { return t.text.startsWith(u"Household") && t.text.endsWith(u'…'); }))
            << "the category's name is elided";
        // The room check is added to the usual ones and catches a text that was shortened although
        // free space lies beside it.
        const QStringList faults = screenTextFaults(&window, TextCheck::Usual | TextCheck::Room);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST_F(AccountTranscationViewControllerTest, ARowOpensTheTransactionEditor)
{
    ASSERT_TRUE(open(1));
    ASSERT_TRUE(reg->mytableview->tapRow(IndexPath::forRow(1, 0)));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    // The editor must hold the very record of the tapped row, not a copy, so that its save changes
    // the row in the register.
    EXPECT_EQ(editor->form.transaction, received);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("EDIT"));
}

// The editor saves and knows nothing of the register: the edited row moves to
// its new date, the totals follow, and the rows the table did not touch keep
// their cells' content.
TEST_F(AccountTranscationViewControllerTest, TheRegisterFollowsAnEditSavedInTheEditor)
{
    ASSERT_TRUE(open(1));
    ASSERT_TRUE(reg->mytableview->tapRow(IndexPath::forRow(2, 0))); // spent: 30, cleared, oldest
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    // Amount and date both change: 70 on June 9 puts the oldest row on top. Cleared becomes -70,
    // outstanding stays 10, and the balance is -60.
    editor->form.amountNum = Money::fromCents(7000);
    editor->form.bgdate = QDateTime(QDate(2015, 6, 9), QTime(12, 0));
    editor->saveAction();
    settle();
    // Saving also closes the editor, which brings back the same register object and not a new one.
    ASSERT_EQ(navigation->topViewController(), reg);

    EXPECT_EQ(reg->transactionArray(), (QList<Transaction*>{spent, moved, received}));
    EXPECT_EQ(cell(0)->spentLabel->text(), money(-7000));
    EXPECT_EQ(cell(1)->nameLabel->text(), QStringLiteral("A > B"));
    EXPECT_EQ(reg->clearLabel->text(), money(-7000));
    EXPECT_EQ(reg->balanceLabel->text(), money(-6000));

    // Saved elsewhere too (another screen, a rollback): a new row comes in.
    Transaction* later = transaction("income", 5, "2015-06-05", a);
    // No settle() follows, so the register has to react during the save. June 5 falls between June
    // 9 and June 3, hence index 1.
    save();
    EXPECT_EQ(reg->transactionArray().indexOf(later), 1);
    EXPECT_EQ(reg->mytableview->numberOfRowsInSection(0), 4);
    EXPECT_EQ(cell(1)->spentLabel->text(), money(500));
}

TEST_F(AccountTranscationViewControllerTest, DeletingTheAccountFromItsEditorEndsOnTheList)
{
    ASSERT_TRUE(open(1));
    reg->editAccount();
    settle();
    // The account editor is presented in a navigation controller of its own, so it is reached
    // through the presented controller and not on the stack that holds the register.
    auto* editor = qobject_cast<AccountEditViewController*>(
        qobject_cast<NavigationController*>(navigation->presentedViewController())->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("EDIT"));
    EXPECT_EQ(editor->form.accounts, a);
    // Opens the question first; the account goes when the sheet's Delete button is tapped.
    editor->removeBtnAction();
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Delete"));
    settle();
    EXPECT_TRUE(a->isDeleted());
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The register has lost its account, so both the modal editor and the register below it must
    // close.
    EXPECT_EQ(navigation->topViewController(), list);
}

} // namespace
