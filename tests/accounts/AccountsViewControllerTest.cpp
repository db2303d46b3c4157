// The phone's account list: rows and balances, the "All" row, reordering,
// deleting, the search over transactions, the guides and the way to a register.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "AccountsScreenFixture.h"
#include "RefusedWrites.h"
#include "accounts/AccountCell.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountTranscationViewController.h"
#include "accounts/AccountsViewController.h"
#include "kit/ImageButton.h"
#include "kit/Palette.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/AccountType.h"
#include "screens/common/AccountsArt.h"
#include "screens/common/GuideOverlay.h"
#include "screens/common/SearchCell.h"
#include "services/ZVNormalClass.h"
#include "transactions/TransacationEditViewController.h"

namespace {

// The list shows an "All" row at index 0 when there are two accounts or more, so account rows
// start at 1 in most tests. With a single account there is no such row.
class AccountsViewControllerTest : public AccountsScreenTest
{
protected:
    AccountsViewController* show()
    {
        // Called after the test's rows are saved; later changes have to reach the list by
        // themselves.
        list = new AccountsViewController(session);
        navigation = new NavigationController(list);
        window.setRootViewController(navigation);
        window.show();
        settle();
        return list;
    }
    AccountCell* row(int index)
    {
        return static_cast<AccountCell*>(list->mytableview->cellForRowAtIndexPath(IndexPath::forRow(index, 0)));
    }
    QString money(qint64 cents) const { return zvnc.formatterString(Money::fromCents(cents)); }
    // The rows as the table shows them: "name balance".
    QStringList shownRows()
    {
        // Name and balance are read from the cells and not from accountArray, so a table that did
        // not follow its data is noticed.
        QStringList rows;
        for (int index = 0; index < list->mytableview->numberOfRowsInSection(0); ++index)
            rows.append(row(index)->nameLabel->text() + QLatin1Char(' ') + row(index)->blanceLabel->text());
        return rows;
    }
    // The store's own file, needed to hold a write lock on it from outside the session.
    QString storePath() const { return documentsFile(QStringLiteral("screens.sqlite")); }

    AccountsViewController* list = nullptr;
    NavigationController* navigation = nullptr;
};

TEST_F(AccountsViewControllerTest, NoAccountsNoSectionAndTheWelcomeGuideOnce)
{
    show();
    EXPECT_TRUE(list->hasBeenViewDidLoad);
    // With no account there is not even an empty section, so asking for section 0 would be wrong
    // here.
    EXPECT_EQ(list->mytableview->numberOfSections(), 0);
    EXPECT_TRUE(list->avc_guideView->isVisible());
    EXPECT_FALSE(list->avc_addTransactionView->isVisible());
    EXPECT_FALSE(list->avc_seeTransactionsView->isVisible());

    // Pushing and popping a blank screen makes the list appear a second time, and the welcome must
    // not come back.
    navigation->push(new ViewController, false);
    navigation->pop(false);
    settle();
    EXPECT_FALSE(list->avc_guideView->isVisible());
}

// Balances here include the opening amount: A is 100 - 30 = 70, B is -50 + 20 = -30, and "All" is
// their sum, 40.
TEST_F(AccountsViewControllerTest, BalancesWithTheAllRowAndTheGuidesOnTwoAppearances)
{
    Accounts* a = account("A", 100, 0);
    Accounts* b = account("B", -50, 1);
    transaction("expense", 30, "2015-06-01", a);
    transaction("income", 20, "2015-06-02", b);
    save();
    show();

    ASSERT_EQ(list->mytableview->numberOfRowsInSection(0), 3);
    const char* names[] = {"All", "A", "B"};
    const qint64 balances[] = {4000, 7000, -3000};
    for (int i = 0; i < 3; ++i) {
        AccountCell* cell = row(i);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->nameLabel->text(), QString::fromLatin1(names[i]));
        EXPECT_EQ(cell->blanceLabel->text(), money(balances[i]));
        const QColor shown = cell->blanceLabel->palette().color(QPalette::WindowText);
        // A negative balance takes the expense colour, the others the dark grey.
        EXPECT_EQ(shown, balances[i] < 0 ? Palette::expense : QColor(50, 50, 50)) << names[i];
    }
    EXPECT_EQ(row(0)->typeLabel->text(), QString());

    EXPECT_TRUE(list->avc_addTransactionView->isVisible());
    EXPECT_FALSE(list->avc_seeTransactionsView->isVisible());
    // The first guide is dismissed by its button. The second waits for the next appearance, so the
    // two are not shown together.
    list->avc_addTransactionView->button()->click();
    EXPECT_FALSE(list->avc_addTransactionView->isVisible());
    navigation->push(new ViewController, false);
    navigation->pop(false);
    settle();
    EXPECT_TRUE(list->avc_seeTransactionsView->isVisible());
    // -1 stands for no row being selected; an actual row index appears once a register has been
    // opened.
    EXPECT_EQ(list->selAccountIndex, -1);
}

TEST_F(AccountsViewControllerTest, ReorderingWritesTheShownOrderAndNeverAboveAll)
{
    Accounts* a = account("A", 0, 0);
    Accounts* b = account("B", 0, 1);
    Accounts* c = account("C", 0, 2);
    save();
    show();
    list->editBtn->click();
    ASSERT_TRUE(list->mytableview->isEditing());

    // A drop on row 0 is turned back to row 1, where the drag began, so A stays put and nothing is
    // written.
    EXPECT_EQ(list->mytableview->dragRow(IndexPath::forRow(1, 0), IndexPath::forRow(0, 0)), IndexPath::forRow(1, 0));
    EXPECT_FALSE(context.hasChanges());

    // C goes from the last row to the first account row. The order is rewritten for all three as
    // row index minus one: C 0, A 1, B 2.
    list->mytableview->dragRow(IndexPath::forRow(3, 0), IndexPath::forRow(1, 0));
    EXPECT_EQ(c->orderIndex(), 0);
    EXPECT_EQ(a->orderIndex(), 1);
    EXPECT_EQ(b->orderIndex(), 2);
    EXPECT_FALSE(context.hasChanges());
    // Element 0 belongs to "All", so the first account is element 1.
    EXPECT_EQ(list->accountArray.at(1).accountsItem, c);

    list->editBtn->click();
    EXPECT_FALSE(list->mytableview->isEditing());
}

TEST_F(AccountsViewControllerTest, DeletingAsksFirstAndTheLastTwoLeaveNoAllRow)
{
    account("A", 0, 0);
    Accounts* b = account("B", 0, 1);
    save();
    show();
    list->editBtn->click();
    // Row 2 is B. The button in the cell asks through a sheet and does not delete by itself.
    row(2)->celleditBtn->click();
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ActionSheet* sheet = ActionSheet::openSheets().first();
    EXPECT_EQ(sheet->title(), QStringLiteral("Deleting B will cause to also delete all its transactions\uFF0Cbills and "
                                             "income reminders. Are you sure want to delete B with all its "
                                             "transactions and bills?"));
    sheet->tapButton(QStringLiteral("Cancel"));
    settle();
    EXPECT_FALSE(b->isDeleted());

    // Asked a second time, because the first sheet was cancelled and closed.
    row(2)->celleditBtn->click();
    ActionSheet::openSheets().first()->tapButton(QStringLiteral("Delete"));
    settle();
    EXPECT_TRUE(b->isDeleted());
    EXPECT_FALSE(context.hasChanges());
    ASSERT_EQ(list->accountArray.size(), 1);
    // One account is left and the "All" row is gone with it. An entry without an account would be
    // that row, so a non-null one shows that the remaining row is A.
    EXPECT_NE(list->accountArray.first().accountsItem, nullptr);

    // The "All" row asks nothing.
    list->askToDeleteRow(5);
    // Index 5 lies past the single remaining row, so an index without an account behind it opens
    // no sheet.
    EXPECT_TRUE(ActionSheet::openSheets().isEmpty());
}

// The typed "12" matches inside an amount: 112.5 and 12 are found, 7 is not. The matches lie in
// June and May, which gives two sections, the later month first.
TEST_F(AccountsViewControllerTest, SearchListsMatchesByMonthAndDeletesAResultAtOnce)
{
    Accounts* a = account("Savings", 0, 0);
    Accounts* b = account("Wallet", 0, 1);
    Transaction* june = transaction("expense", 112.5, "2015-06-03", b);
    transaction("transfer", 12, "2015-05-03", a, b);
    transaction("expense", 7, "2015-05-04", b);
    save();
    show();

    list->searchBar->typeText(QStringLiteral("12"));
    settle();
    EXPECT_FALSE(list->isShowAccData);
    ASSERT_EQ(list->searchResultsTableView->numberOfSections(), 2);
    auto* first = static_cast<SearchCell*>(list->searchResultsTableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->categoryLabel->text(), QStringLiteral("Dining"));
    EXPECT_EQ(first->accountLabel->text(), QStringLiteral("Wallet"));
    auto* transfer =
        static_cast<SearchCell*>(list->searchResultsTableView->cellForRowAtIndexPath(IndexPath::forRow(0, 1)));
    ASSERT_TRUE(transfer);
    // A transfer has no category, so the label names the account the money came from.
    EXPECT_EQ(transfer->categoryLabel->text(), QStringLiteral("XFER From Savings"));
    // Under the three rows the list keeps the rows' colour: no black band.
    const QImage results = list->searchResultsTableView->grab().toImage();
    // Samples a point five pixels from the left and the bottom edge, well below the rows.
    const QColor underTheRows = results.pixelColor(5, results.height() - 5);
    EXPECT_EQ(underTheRows, AccountsArt::kSearchRow) << underTheRows.name().toStdString();

    // Deleting a result goes through at once, without the question that deleting an account asks.
    ASSERT_TRUE(list->searchResultsTableView->swipeRow(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(list->searchResultsTableView->tapSwipeButton(QStringLiteral("Delete")));
    settle();
    EXPECT_TRUE(june->isDeleted());
    // June held that one match, so its whole section disappears.
    EXPECT_EQ(list->searchResultsTableView->numberOfSections(), 1);

    list->searchBar->tapCancel();
    settle();
    EXPECT_TRUE(list->isShowAccData);
    // Cancelling the search brings back the account table with "All" and both accounts.
    EXPECT_EQ(list->mytableview->numberOfRowsInSection(0), 3);
}

TEST_F(AccountsViewControllerTest, BackFromAResultsEditorTheSearchIsStillOn)
{
    Accounts* wallet = account("Wallet", 0, 0);
    Transaction* lunch = transaction("expense", 12, "2015-06-03", wallet);
    save();
    show();
    list->searchBar->typeText(QStringLiteral("12"));
    settle();
    // A result opens the editor on the same stack, so popping it returns to a list whose search
    // text and results must still be there.
    ASSERT_TRUE(list->searchResultsTableView->tapRow(IndexPath::forRow(0, 0)));
    settle();
    auto* editor = qobject_cast<TransacationEditViewController*>(navigation->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.transaction, lunch);
    navigation->pop(false);
    settle();
    EXPECT_TRUE(list->searchResultsTableView->isVisible());
    EXPECT_EQ(list->searchResultsTableView->numberOfSections(), 1);
    EXPECT_EQ(list->searchBar->text(), QStringLiteral("12"));
}

TEST_F(AccountsViewControllerTest, ARowOpensItsRegisterAndTheButtonTheEditor)
{
    account("A", 0, 0);
    account("B", 0, 1);
    save();
    show();
    ASSERT_TRUE(list->mytableview->tapRow(IndexPath::forRow(2, 0)));
    settle();
    auto* reg = qobject_cast<AccountTranscationViewController*>(navigation->topViewController());
    ASSERT_TRUE(reg);
    // The register is told the row and not the account's place: 2 is B because "All" takes 0.
    EXPECT_EQ(reg->indexOfAccount, 2);
    EXPECT_EQ(list->selAccountIndex, 2);
    navigation->pop(false);
    settle();
    // Coming back clears the selection, so the index does not point at a row chosen earlier.
    EXPECT_EQ(list->selAccountIndex, -1);

    list->createAccount();
    settle();
    auto* presented = qobject_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_TRUE(presented);
    auto* editor = qobject_cast<AccountEditViewController*>(presented->topViewController());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("ADD"));
}

// Saved by any screen while the list is on display: the rows and their
// balances follow at once, without the list reloading anything by hand.
TEST_F(AccountsViewControllerTest, TheRowsFollowEverySaveAndRollbackWhileShown)
{
    // There is no settle() between the saves and the checks, so the rows must be up to date when
    // perform() returns.
    Accounts* a = account("A", 100, 0);
    Accounts* b = account("B", 0, 1);
    Transaction* lunch = transaction("expense", 30, "2015-06-01", a);
    save();
    show();
    const QString all = QStringLiteral("All ");
    ASSERT_EQ(shownRows(), (QStringList{all + money(7000), "A " + money(7000), "B " + money(0)}));

    Accounts* c = nullptr;
    ASSERT_TRUE(session.actions.perform([&] { c = account("C", 5, 2); }));
    // C's opening 5 lifts the total from 70 to 75.
    EXPECT_EQ(shownRows(), (QStringList{all + money(7500), "A " + money(7000), "B " + money(0), "C " + money(500)}));

    ASSERT_TRUE(session.actions.perform([&] { c->setOrderIndex(-1); })); // moves to the top
    EXPECT_EQ(shownRows(), (QStringList{all + money(7500), "C " + money(500), "A " + money(7000), "B " + money(0)}));

    // All three setters go into one action, so the list never sees an entry that is half expense
    // and half income. The 30 leaves A's costs and enters B: A is 100, B 30 and the total 135.
    ASSERT_TRUE(session.actions.perform([&] { lunch->setIncomeAccount(b); lunch->setExpenseAccount(nullptr);
                                               lunch->setTransactionType(QStringLiteral("income")); }));
    EXPECT_EQ(shownRows(), (QStringList{all + money(13500), "C " + money(500), "A " + money(10000), "B " + money(3000)}));

    // B's 30 goes with it, taking the total from 135 to 105.
    ASSERT_TRUE(session.actions.perform([&] { zvdc->deleteAccountRel(b); }));
    EXPECT_EQ(shownRows(), (QStringList{all + money(10500), "C " + money(500), "A " + money(10000)}));

    // A reorder whose save fails: the rollback puts the rows back.
    list->editBtn->click();
    {
        // The lock lives as long as these braces, so the drag's save fails and the store is free
        // again for what follows.
        WriteLockHeldElsewhere lock(storePath());
        list->mytableview->dragRow(IndexPath::forRow(2, 0), IndexPath::forRow(1, 0));
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(shownRows(), (QStringList{all + money(10500), "C " + money(500), "A " + money(10000)}));
    // The drag would have put A above C. The old index in memory shows that the record was rolled
    // back along with the rows.
    EXPECT_EQ(c->orderIndex(), -1);
}

// A register pushed over the list: the list keeps its rows (the register
// reads them) and fills them once when it comes back into view.
TEST_F(AccountsViewControllerTest, AHiddenListFillsOnceWhenShownAgain)
{
    Accounts* a = account("A", 10, 0);
    account("B", 20, 1);
    save();
    show();
    ASSERT_TRUE(list->mytableview->tapRow(IndexPath::forRow(1, 0)));
    settle();
    auto* reg = qobject_cast<AccountTranscationViewController*>(navigation->topViewController());
    ASSERT_TRUE(reg);

    // Order -1 would put the new account in row 1, where A is. The register finds its account by
    // row, so a list that refilled now would silently switch the register to another account.
    ASSERT_TRUE(session.actions.perform([&] { account("0 first", 1, -1); }));
    ASSERT_TRUE(session.actions.perform([&] { a->setAmount(15); }));
    // Still "All", A and B, although a third account has been saved.
    ASSERT_EQ(list->accountArray.size(), 3);
    EXPECT_EQ(list->accountArray.at(1).accountsItem, a);
    EXPECT_EQ(reg->account(), a);

    navigation->pop(false);
    settle();
    // Both hidden saves show up together on return: 1 + 15 + 20 = 36, with the new account on top.
    EXPECT_EQ(shownRows(), (QStringList{"All " + money(3600), "0 first " + money(100), "A " + money(1500),
                                        "B " + money(2000)}));
}

// The search results follow the store too: an edit elsewhere that stops a
// match takes its row away, a new match comes in.
TEST_F(AccountsViewControllerTest, TheSearchResultsFollowTheStore)
{
    Accounts* wallet = account("Wallet", 0, 0);
    Transaction* lunch = transaction("expense", 12, "2015-06-03", wallet);
    save();
    show();
    list->searchBar->typeText(QStringLiteral("12"));
    settle();
    ASSERT_EQ(list->searchResultsTableView->numberOfSections(), 1);

    // 212 contains "12" and falls in May, so a second section appears while the search stays open.
    ASSERT_TRUE(session.actions.perform([&] { transaction("expense", 212, "2015-05-03", wallet); }));
    EXPECT_EQ(list->searchResultsTableView->numberOfSections(), 2);
    // 7 no longer matches, so June's section goes and the new May entry is the one row left.
    ASSERT_TRUE(session.actions.perform([&] { lunch->setAmount(7); }));
    EXPECT_EQ(list->searchResultsTableView->numberOfSections(), 1);
    EXPECT_EQ(list->searchResultsTableView->numberOfRowsInSection(0), 1);
}

// The account editor saves and closes; the list shows the new account.
TEST_F(AccountsViewControllerTest, AnAccountSavedInTheEditorComesIntoTheList)
{
    account("A", 0, 0);
    save();
    show();
    list->createAccount();
    settle();
    auto* presented = qobject_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_TRUE(presented);
    auto* editor = qobject_cast<AccountEditViewController*>(presented->topViewController());
    ASSERT_TRUE(editor);
    // Types into the field as a user would, so the name has to travel from the field to the form
    // before the save.
    editor->nameText->typeText(QStringLiteral("Card"));
    editor->save();
    settle();
    EXPECT_FALSE(navigation->presentedViewController());
    // "All", A and the new account make 3. With one account before, "All" was not shown, so the
    // save adds that row too.
    ASSERT_EQ(list->accountArray.size(), 3);
    // A new account is ordered last, which puts it in row 2 below A.
    EXPECT_EQ(row(2)->nameLabel->text(), QStringLiteral("Card"));
}

} // namespace
