// The account editor's and the type editor's forms: modes, defaults,
// validation texts, what Save stores on each device, and failed saves.
#include <gtest/gtest.h>

#include "Moments.h"
#include "RefusedWrites.h"
#include "screens/ScreenSessionFixture.h"
#include "accounts/AccountForm.h"
#include "accounts/AccountTypeForm.h"
#include "kit/AlertView.h"
#include "model/AccountType.h"
#include "model/Accounts.h"
#include "store/Clock.h"

namespace {

using Device = AccountForm::Device;

// Each test gets a fresh fixture and builds its own rows through the helpers below. Forms are made
// last, because filling one reads what the context holds at that moment.
class AccountFormTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        // The fixed time has hours and minutes that are not zero, so a date stored as 00:00:01 or
        // 00:00:00 proves that the time of day was replaced and not copied.
        Clock::setFixedNow(at("2015-03-03 15:42:00"));
    }
    // The clock is set through static calls, so the fixed moment has to be released here or it
    // would outlast the test.
    void TearDown() override { Clock::release(); }

    // Inserts without saving. A test that needs the row in the store calls save() itself. The
    // default flag matters for deletion, since a type flagged as default is refused by
    // canDelete().
    AccountType* type(const char* name, bool isDefault = true)
    {
        AccountType* t = context.insert<AccountType>();
        t->setTypeName(QString::fromLatin1(name));
        t->setIsDefault(isDefault);
        return t;
    }
    Accounts* account(const char* name, double amount = 0)
    {
        Accounts* a = context.insert<Accounts>();
        a->setAccName(QString::fromLatin1(name));
        a->setAmount(amount);
        return a;
    }
    // Mode and edited account have to be in place before fill(), which derives the amount, the
    // switches and the chosen type from them. Passing no account goes with the adding modes.
    AccountForm form(Device device, const QString& mode, Accounts* edited = nullptr)
    {
        AccountForm f(session, device);
        f.typeOftodo = mode;
        f.accounts = edited;
        f.fill();
        return f;
    }
    // The assertion sits in a helper, so a failure here marks the test as failed and leaves the
    // helper, but the test body still runs on.
    void save() { ASSERT_TRUE(context.save()); }
};

// Walks through the default choice in three steps, from no type, to two types without the
// preferred name, to the preferred name itself. Nothing is saved, so the form must also find types
// that are merely inserted.
TEST_F(AccountFormTest, ANewAccountTakesCheckingElseTheFirstTypeByNameElseNone)
{
    EXPECT_EQ(form(Device::Phone, AccountForm::kAdd).accountType, nullptr);
    AccountType* loan = type("Loan");
    AccountType* cash = type("Cash");
    // Loan was inserted first, yet Cash is expected, so the fallback goes by name and not by age.
    EXPECT_EQ(form(Device::Phone, AccountForm::kAdd).accountType, cash);
    AccountType* checking = type("Checking");
    // A second type that differs in case alone: the preferred name has to match exactly, so the
    // capitalised one is still chosen.
    type("checking");
    const AccountForm f = form(Device::Tablet, AccountForm::kIpadAdd);
    EXPECT_EQ(f.accountType, checking);
    EXPECT_EQ(f.typeName(), QStringLiteral("Checking"));
    EXPECT_TRUE(f.reconcile);
    EXPECT_TRUE(f.autoClear);
    EXPECT_EQ(f.title(), QStringLiteral("Add Account"));
    EXPECT_EQ(f.startDateText(), QStringLiteral("Today"));
    Q_UNUSED(loan)
}

// An empty result from validate() means the name is accepted. The message for a missing name
// depends on the device, the one for a duplicate does not.
TEST_F(AccountFormTest, ValidationTexts)
{
    account("Cash");
    Accounts* visa = account("Visa");
    save();
    struct Case
    {
        Device device;
        const char* name;
        Accounts* edited;
        const char* problem;
    };
    // Duplicates are compared exactly: "cash" and "Cash " both pass beside a stored "Cash". An
    // edited account is left out of the comparison with itself, so Visa may stay Visa but may not
    // become Cash.
    const Case cases[] = {
        {Device::Phone, "", nullptr, "Account/Nickname is needed."},
        {Device::Tablet, "", nullptr, "Account is needed."},
        {Device::Phone, "Cash", nullptr, "Account Name already exists."},
        {Device::Tablet, "Cash", visa, "Account Name already exists."},
        {Device::Phone, "cash", nullptr, ""},
        {Device::Phone, "Cash ", nullptr, ""},
        {Device::Phone, "   ", nullptr, "Account/Nickname is needed."}, // blanks are no name
        {Device::Phone, "Visa", visa, ""}, // its own unchanged name
    };
    for (const Case& c : cases) {
        // Tablet cases run in the plain add and edit modes too, so the differing texts come from
        // the device and not from the mode.
        AccountForm f = form(c.device, c.edited ? AccountForm::kEdit : AccountForm::kAdd, c.edited);
        f.name = QString::fromLatin1(c.name);
        EXPECT_EQ(f.validate(), QString::fromLatin1(c.problem)) << c.name;
    }
}

// The typed amount is a plain 2537 cents and the sign is chosen apart from it; the two meet in the
// stored value of -25.37.
TEST_F(AccountFormTest, PhoneAddStoresSignedAmountDayAtOneSecondBothSwitchesAndOrderLast)
{
    // Four accounts exist beforehand, counted from zero as 0 to 3, so the new one is expected at
    // order 4.
    for (const char* name : {"A", "B", "C", "D"})
        account(name);
    AccountType* cash = type("Cash");
    save();
    AccountForm f = form(Device::Phone, AccountForm::kAdd);
    f.name = QStringLiteral("Wallet");
    f.accAmount = Money::fromCents(2537);
    f.selectSign(true);
    f.accountType = cash;
    // One switch is turned off and the other left alone, which shows that they are stored
    // independently.
    f.reconcile = false;
    ASSERT_TRUE(f.validate().isEmpty());
    ASSERT_TRUE(savedByRunner(f));

    Accounts* saved = f.accounts;
    ASSERT_TRUE(saved);
    // No pending changes means that the save reached the store and did not stop at the context.
    EXPECT_FALSE(saved->hasChanges());
    EXPECT_DOUBLE_EQ(saved->amount(), -25.37);
    EXPECT_EQ(saved->dateTime(), at("2015-03-03 00:00:01"));
    EXPECT_EQ(saved->orderIndex(), 4);
    EXPECT_EQ(saved->accountType(), cash);
    EXPECT_FALSE(saved->reconcile());
    EXPECT_TRUE(saved->autoClear());
}

// The tablet differs from the phone in three stored details: the day is kept at 00:00:00 and not
// 00:00:01, and neither the order nor the reconcile switch is written.
TEST_F(AccountFormTest, TabletAddStoresMidnightAndLeavesOrderAndReconcileUnwritten)
{
    AccountForm f = form(Device::Tablet, AccountForm::kIpadAdd);
    f.name = QStringLiteral("Wallet");
    f.accAmount = Money::fromCents(2537);
    f.selectSign(false);
    ASSERT_TRUE(savedByRunner(f));
    EXPECT_DOUBLE_EQ(f.accounts->amount(), 25.37);
    EXPECT_EQ(f.accounts->dateTime(), at("2015-03-03 00:00:00"));
    // hasValue() separates an attribute that was never written from one holding zero or false,
    // which a plain getter could not show.
    EXPECT_FALSE(f.accounts->hasValue(Accounts::Attr::orderIndex));
    EXPECT_FALSE(f.accounts->hasValue(Accounts::Attr::reconcile));
}

// The two devices hold a negative opening differently. The phone keeps the sign in the amount,
// -2537 cents, while the tablet keeps 2537 and relies on the negative flag. Saving must apply the
// sign once in both cases, or -25.37 would come back as 25.37.
TEST_F(AccountFormTest, ANegativeOpeningReadsBackPerDeviceAndSavesUnchanged)
{
    Accounts* debt = account("Debt", -25.37);
    debt->setDateTime(at("2014-01-05 00:00:01"));
    save();

    AccountForm phone = form(Device::Phone, AccountForm::kEdit, debt);
    EXPECT_EQ(phone.accAmount.cents(), -2537);
    EXPECT_TRUE(phone.negative);
    EXPECT_EQ(phone.title(), QStringLiteral("Edit Account"));
    EXPECT_EQ(phone.startDateText(), QStringLiteral("Jan 05, 2014"));
    ASSERT_TRUE(savedByRunner(phone));
    EXPECT_DOUBLE_EQ(debt->amount(), -25.37);

    // Opened after the phone form has saved, so it reads the record that form wrote.
    AccountForm tablet = form(Device::Tablet, AccountForm::kIpadEdit, debt);
    EXPECT_EQ(tablet.accAmount, Money::fromCents(2537));
    EXPECT_TRUE(tablet.negative);
    ASSERT_TRUE(savedByRunner(tablet));
    EXPECT_DOUBLE_EQ(debt->amount(), -25.37);
}

// The account builder writes neither switch, which stands for a record without these values. The
// form reads the gap as on, and an edit then writes true explicitly.
TEST_F(AccountFormTest, SwitchesWithoutAStoredValueShowAndSaveAsOn)
{
    Accounts* old = account("Old");
    save();
    AccountForm f = form(Device::Phone, AccountForm::kEdit, old);
    EXPECT_TRUE(f.reconcile);
    EXPECT_TRUE(f.autoClear);
    ASSERT_TRUE(savedByRunner(f));
    EXPECT_TRUE(old->hasValue(Accounts::Attr::reconcile) && old->reconcile());
    EXPECT_TRUE(old->hasValue(Accounts::Attr::autoClear) && old->autoClear());
}

// A type deleted while the form holds it: the save says which went and keeps
// the form; without it the next save stores the account with no type.
TEST_F(AccountFormTest, ATypeDeletedWhileChosenIsSaidAndDroppedBeforeTheNextSave)
{
    // Made as a non-default type because those are the ones that may be deleted.
    AccountType* mine = type("Mine", false);
    save();
    AccountForm f = form(Device::Phone, AccountForm::kAdd);
    f.name = QStringLiteral("Wallet");
    f.accountType = mine;
    AccountTypeForm types(session);
    ASSERT_TRUE(types.deleteType(mine));
    EXPECT_EQ(f.typeName(), QString());
    // Goes to the action runner directly to look at the whole outcome: a gone link is reported,
    // and the editor must stay open so that the draft is not lost.
    const SaveOutcome refused = session.actions.save([&] { return f.save(); });
    EXPECT_TRUE(refused.linkIsGone());
    EXPECT_FALSE(refused.closesEditor());
    EXPECT_EQ(alertText(), QStringLiteral("Note: The account type \u201CMine\u201D was deleted meanwhile and is no "
                                          "longer chosen."));
    AlertView::topAlert()->tapButton(0);
    EXPECT_EQ(context.count<Accounts>(), 0);

    // Returns true because a link was really dropped. The choice is then null, and the same form
    // can be saved again.
    EXPECT_TRUE(f.forgetGoneLinks());
    EXPECT_EQ(f.accountType, nullptr);
    ASSERT_TRUE(savedByRunner(f));
    EXPECT_EQ(f.accounts->accName(), QStringLiteral("Wallet"));
    EXPECT_EQ(f.accounts->accountType(), nullptr);
}

// Filling the form in the pay screen's mode must not insert a row early; the account comes into
// being during the save, which takes the count from 0 to 1.
TEST_F(AccountFormTest, TheTabletPayScreenLeavesNoAccountBehindUntilSaved)
{
    AccountForm f = form(Device::Tablet, AccountForm::kIpadPayAdd);
    EXPECT_EQ(f.title(), QStringLiteral("Add Account"));
    EXPECT_EQ(context.count<Accounts>(), 0); // a cancel now leaves the store as it was
    f.name = QStringLiteral("Bills");
    ASSERT_TRUE(savedByRunner(f));
    EXPECT_EQ(context.count<Accounts>(), 1);
}

TEST_F(AccountFormTest, AFailedSaveStoresNothingAndKeepsTheDraft)
{
    Accounts* cash = account("Cash", 10);
    save();
    // Makes the store refuse new rows in this one table, so the failure comes from the write
    // itself and not from validation.
    refuseNewRows(documentsFile(QStringLiteral("screens.sqlite")), QStringLiteral("Accounts"), true);
    AccountForm f = form(Device::Phone, AccountForm::kAdd);
    f.name = QStringLiteral("Wallet");
    f.accAmount = Money::fromCents(500);
    EXPECT_FALSE(savedByRunner(f));
    EXPECT_EQ(notices.failedSaves, 1);
    // The form must let go of the account it tried to insert, since that row was rolled back. The
    // retry below then creates a new one from the kept draft.
    EXPECT_EQ(f.accounts, nullptr);
    EXPECT_EQ(f.name, QStringLiteral("Wallet"));
    EXPECT_EQ(context.count<Accounts>(), 1);
    EXPECT_FALSE(context.hasChanges());

    // The refusal has to be lifted before the retry. One account plus the new one gives 2, so the
    // failed attempt left no extra row.
    refuseNewRows(documentsFile(QStringLiteral("screens.sqlite")), QStringLiteral("Accounts"), false);
    ASSERT_TRUE(savedByRunner(f));
    EXPECT_EQ(context.count<Accounts>(), 2);
    EXPECT_DOUBLE_EQ(cash->amount(), 10);
}

TEST_F(AccountFormTest, DeleteAsksByNameAndTakesTheAccount)
{
    Accounts* cash = account("Cash");
    save();
    AccountForm f = form(Device::Phone, AccountForm::kEdit, cash);
    EXPECT_EQ(f.deleteQuestion(),
              QStringLiteral("Deleting Cash will cause to also delete all its transactions, bills and income reminders. "
                             "Are you sure want to delete Cash with all its transactions, bills and income reminders?"));
    // The deletion saves by itself, which is why no changes are pending afterwards.
    ASSERT_TRUE(f.deleteAccount());
    EXPECT_TRUE(cash->isDeleted());
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(AccountFormTest, TypesByNameSeededOnesStayDeletingKeepsTheAccounts)
{
    AccountType* cash = type("Cash");
    AccountType* mine = type("Boat", false);
    Accounts* boat = account("Boat fund");
    boat->setAccountType(mine);
    save();
    AccountTypeForm types(session);
    // Cash was inserted first but Boat comes first, so the list is sorted by name.
    ASSERT_EQ(types.types(), (QList<AccountType*>{mine, cash}));
    EXPECT_FALSE(AccountTypeForm::canDelete(cash));
    EXPECT_TRUE(AccountTypeForm::canDelete(mine));
    ASSERT_TRUE(types.deleteType(mine));
    EXPECT_TRUE(mine->isDeleted());
    EXPECT_FALSE(boat->isDeleted());
    // Deleting a type clears the link in the accounts that used it and leaves the accounts
    // themselves in place.
    EXPECT_EQ(boat->accountType(), nullptr);
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(AccountFormTest, NewTypeChecksAndSavesWithItsIcon)
{
    type("Cash");
    save();
    AccountTypeForm types(session);
    const std::pair<const char*, const char*> cases[] = {
        {"", "Type name is needed."}, {"Cash", "The type was exist."}, {"cash", ""}, {"  ", ""}};
    for (const auto& [name, problem] : cases) {
        types.name = QString::fromLatin1(name);
        EXPECT_EQ(types.validate(), QString::fromLatin1(problem)) << name;
    }
    types.name = QStringLiteral("Boat");
    auto* boat = recordSavedBy<AccountType>(types);
    ASSERT_TRUE(boat);
    // No icon was picked for this type, so the name seen here is the one stored by default.
    EXPECT_EQ(boat->iconName(), QStringLiteral("asset.png"));
    EXPECT_FALSE(boat->isDefault());
    // Checked beside the getter because false must be written explicitly; an absent value could
    // read as false as well.
    EXPECT_TRUE(boat->hasValue(AccountType::Attr::isDefault));

    types.name = QStringLiteral("Car");
    // The same form object is used again with another name, and the icon follows the selected
    // index.
    types.selectIndex = 7;
    EXPECT_EQ(recordSavedBy<AccountType>(types)->iconName(), QStringLiteral("Saving.png"));
}

} // namespace
