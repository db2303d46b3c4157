// The settings row's defaults per device and the one-time data upgrade, on a
// plain store.
#include <gtest/gtest.h>

#include "TempDocuments.h"
#include "app/OneTimeUpgrade.h"
#include "app/SettingDefaults.h"
#include "model/Accounts.h"
#include "model/Setting.h"
#include "model/Transaction.h"
#include "model/ZentrovaModel.h"
#include "store/Context.h"

namespace {

// Gives each test its own context on a store file. gtest builds a new fixture object for each
// test, so rows inserted by one test are not in the context of the next. The aliases further down
// reuse it unchanged and serve to give each group of tests its own suite name.
class StoreTest : public TempDocumentsTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a store
        // that did not open.
        ASSERT_TRUE(context.open(documentsFile(QStringLiteral("store.sqlite"))));
        // The tests insert, change and delete objects straight from their bodies, with no scope
        // opened around the changes.
        context.allowChangesOutsideScope(true);
    }
    // Built with the fixture but of no use until SetUp has opened it.
    Context context{ZentrovaModel::shared()};
};

// Holds the columns whose default depends on the device; the shared defaults are written out in
// the loop. It is a named type because the braced list in the range-for needs all its elements to
// have one type.
struct NewRow
{
    DeviceFamily device;
    const char* expDRString;
    const char* accDRstring;
    const char* cateDRstring;
    const char* sortType;
};

} // namespace

using SettingDefaultsTest = StoreTest;

TEST_F(SettingDefaultsTest, ANewRowGetsTheDefaultsOfItsDevice)
{
    for (const NewRow& c : {NewRow{DeviceFamily::Phone, "Month", "", "", ""},
                            NewRow{DeviceFamily::Tablet, "", "All Dates", "Monthly", "DESC"}}) {
        // The row of the first pass stays in the context during the second, which does no harm
        // because the checks read through this pointer.
        Setting* row = context.insert<Setting>();
        SettingDefaults::fillNewRow(*row, c.device);
        const bool phone = c.device == DeviceFamily::Phone;
        EXPECT_TRUE(row->passcode().isEmpty());
        EXPECT_EQ(row->currency(), QStringLiteral("$ - US Dollar"));
        EXPECT_EQ(row->weekstartday(), QStringLiteral("Sunday"));
        // A false from the getter alone would not tell a stored false from a value never written,
        // so the flags expected to be false are paired with hasValue here and for payeeMemo.
        EXPECT_TRUE(row->hasValue(Setting::Attr::isBefore));
        EXPECT_FALSE(row->isBefore());
        EXPECT_TRUE(row->budgetNewStyle());
        EXPECT_TRUE(row->payeeCategory());
        EXPECT_TRUE(row->payeeName());
        EXPECT_FALSE(row->payeeMemo());
        EXPECT_TRUE(row->hasValue(Setting::Attr::payeeMemo));
        EXPECT_TRUE(row->payeeTranAmount());
        EXPECT_FALSE(row->payeeTranClear());
        EXPECT_TRUE(row->payeeTranType());
        EXPECT_EQ(row->budgetNewStyleCycle(), QStringLiteral("Month"));
        // The streamed flag prints with a failure and tells which device's pass it came from.
        EXPECT_EQ(row->expDRString(), QString::fromLatin1(c.expDRString)) << phone;
        EXPECT_EQ(row->accDRstring(), QString::fromLatin1(c.accDRstring)) << phone;
        EXPECT_EQ(row->cateDRstring(), QString::fromLatin1(c.cateDRstring)) << phone;
        EXPECT_EQ(row->sortType(), QString::fromLatin1(c.sortType)) << phone;
        EXPECT_EQ(row->others20(), QStringLiteral("4.5.1"));
        // A row filled as new counts as upgraded already. The completed existing row in the next
        // test still needs the upgrade.
        EXPECT_FALSE(OneTimeUpgrade::isNeeded(*row));
    }
}

// Two template rows, one well filled and one nearly empty, are copied for each device and
// completed. The first copy must come out unchanged and the second must gain the defaults.
TEST_F(SettingDefaultsTest, AnExistingRowGainsOnlyWhatItLacks)
{
    // Stored values, absent ones and empty texts side by side.
    Setting* stored = context.insert<Setting>();
    // Values here are chosen to differ from what filling would give, so an overwrite shows:
    // payeeCategory is false against a filled true, sortType "ASC" against the tablet's "DESC".
    // The exception is isBefore, which is false either way.
    stored->setIsBefore(false);
    stored->setBudgetNewStyle(true);
    stored->setPayeeCategory(false);
    stored->setPayeeMemo(true);
    stored->setPayeeTranClear(true);
    stored->setExpDRString(QStringLiteral("Week"));
    stored->setBudgetNewStyleCycle(QStringLiteral("Week"));
    stored->setCateDRstring(QStringLiteral("Quarterly"));
    stored->setSortType(QStringLiteral("ASC"));
    Setting* bare = context.insert<Setting>();
    // An empty text counts as lacking on the phone, which turns it into "Month"; the tablet leaves
    // it empty.
    bare->setExpDRString(QString());
    // This value tells the devices apart: the phone keeps "Year to date", while the tablet
    // replaces it with "Monthly", though it keeps "Quarterly" in the other row.
    bare->setCateDRstring(QStringLiteral("Year to date"));

    for (DeviceFamily device : {DeviceFamily::Phone, DeviceFamily::Tablet}) {
        // Fresh copies for each device, because completing changes a row in place and the tablet's
        // pass would otherwise start from what the phone's pass had filled in.
        Setting* keep = context.insert<Setting>();
        Setting* fill = context.insert<Setting>();
        for (Setting* row : {keep, fill}) {
            const Setting* from = row == keep ? stored : bare;
            for (const char* key : {"isBefore", "budgetNewStyle", "payeeCategory", "payeeMemo", "payeeTranClear",
                                    "expDRString", "budgetNewStyleCycle", "cateDRstring", "sortType"}) {
                // A key the template lacks is skipped, not copied as a blank, so the copy really
                // lacks it when it is completed. Columns outside this list, such as payeeName and
                // accDRstring, are absent from both copies.
                if (from->hasValue(QString::fromLatin1(key)))
                    row->setValueForKey(QString::fromLatin1(key), from->valueForKey(QString::fromLatin1(key)));
            }
            SettingDefaults::completeExistingRow(*row, device);
        }
        const bool phone = device == DeviceFamily::Phone;
        SCOPED_TRACE(phone ? "phone" : "tablet");

        EXPECT_FALSE(keep->isBefore());
        EXPECT_TRUE(keep->budgetNewStyle());
        EXPECT_FALSE(keep->payeeCategory());
        EXPECT_TRUE(keep->payeeMemo());
        EXPECT_TRUE(keep->payeeTranClear());
        EXPECT_EQ(keep->expDRString(), QStringLiteral("Week"));
        EXPECT_EQ(keep->budgetNewStyleCycle(), QStringLiteral("Week"));
        EXPECT_EQ(keep->cateDRstring(), QStringLiteral("Quarterly"));
        EXPECT_EQ(keep->sortType(), QStringLiteral("ASC"));

        EXPECT_TRUE(fill->hasValue(Setting::Attr::isBefore));
        EXPECT_FALSE(fill->isBefore());
        EXPECT_FALSE(fill->budgetNewStyle()) << "an existing row without a style keeps the old one";
        EXPECT_TRUE(fill->hasValue(Setting::Attr::budgetNewStyle));
        EXPECT_TRUE(fill->payeeCategory());
        EXPECT_TRUE(fill->payeeName());
        EXPECT_FALSE(fill->payeeMemo());
        EXPECT_TRUE(fill->payeeTranAmount());
        EXPECT_FALSE(fill->payeeTranClear());
        EXPECT_TRUE(fill->payeeTranType());
        EXPECT_EQ(fill->budgetNewStyleCycle(), QStringLiteral("Month"));
        EXPECT_EQ(fill->expDRString(), phone ? QStringLiteral("Month") : QString());
        EXPECT_EQ(fill->accDRstring(), phone ? QString() : QStringLiteral("All Dates"));
        EXPECT_EQ(fill->cateDRstring(), phone ? QStringLiteral("Year to date") : QStringLiteral("Monthly"));
        EXPECT_EQ(fill->sortType(), phone ? QString() : QStringLiteral("DESC"));
        EXPECT_TRUE(fill->passcode().isEmpty());
        EXPECT_TRUE(fill->currency().isEmpty()) << "never filled on an existing row";
        // Completing the defaults does not mark the upgrade as done; the two steps are separate.
        EXPECT_TRUE(OneTimeUpgrade::isNeeded(*fill));
    }
}

// Codes 0 to 8 each have a name. The neighbours on both sides, -1 and 9, must give an empty text.
TEST(OneTimeUpgradeTest, LegacyRecurrenceCodesBecomeNames)
{
    const struct
    {
        qint64 code;
        const char* name;
    } cases[] = {
        {0, "No Recurring"},   {1, "Daily"},          {2, "Weekly"},         {3, "Every 2 Weeks"}, {4, "Semimonthly"},
        {5, "Monthly"},        {6, "Every 3 Months"}, {7, "Every 6 Months"}, {8, "Every Year"},    {9, ""},
        {-1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneTimeUpgrade::recurringTypeForCode(c.code), QString::fromLatin1(c.name)) << c.code;
}

using AccountNumberingTest = StoreTest;

// By name the order is Cash 0, Savings 1, Visa 2. Read back in the order of insertion, Visa, Cash,
// Savings, that makes "201". Numbering by insertion would give "012" and fail.
TEST_F(AccountNumberingTest, AccountsAreNumberedByNameUnlessNumberedAlready)
{
    const struct
    {
        const char* stored; // one number per account (Visa, Cash, Savings), '-' for none
        DeviceFamily device;
        const char* expected;
    } cases[] = {
        {"---", DeviceFamily::Phone, "201"},
        {"---", DeviceFamily::Tablet, "201"},
        {"000", DeviceFamily::Phone, "201"}, // all at 0 reads as not numbered on the phone
        {"000", DeviceFamily::Tablet, "000"},
        {"5--", DeviceFamily::Phone, "500"},
        {"-0-", DeviceFamily::Tablet, "000"},
    };
    for (const auto& c : cases) {
        QList<Accounts*> accounts;
        for (const char* name : {"Visa", "Cash", "Savings"}) {
            Accounts* account = context.insert<Accounts>();
            account->setAccName(QString::fromLatin1(name));
            accounts << account;
        }
        for (int i = 0; i < 3; ++i) {
            // An account marked '-' gets no number at all, and if the upgrade leaves it so it
            // reads as 0: "5--" comes back as "500", since one stored number is enough to stop the
            // renumbering.
            if (c.stored[i] != '-')
                accounts[i]->setOrderIndex(c.stored[i] - '0');
        }
        OneTimeUpgrade::setAccountOrderIndex(context, c.device);
        QString numbers;
        for (const Accounts* account : accounts)
            numbers += QString::number(account->orderIndex());
        EXPECT_EQ(numbers, QString::fromLatin1(c.expected)) << c.stored << (c.device == DeviceFamily::Phone ? " phone" : " tablet");
        // The numbering is handed the whole context, so accounts left from one case would be there
        // in the next.
        for (Accounts* account : accounts)
            context.deleteObject(account);
    }
}

namespace {

// Global because qInstallMessageHandler takes a plain function pointer, which cannot carry a list
// of its own.
QStringList g_upgradeMessages;

// Stands in for the usual handler, so while it is installed messages are collected here whatever
// their type.
void recordUpgradeMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_upgradeMessages << message;
}

} // namespace

using TransactionTypeUpgradeTest = StoreTest;

// The recurrence names are written from the legacy codes on either device,
// and the upgrade prints nothing per transaction: on a large ledger a line
// or two per record would fill the person's log at the first launch.
TEST_F(TransactionTypeUpgradeTest, CodesBecomeNamesWithoutALinePerTransaction)
{
    const struct
    {
        qint64 type;
        const char* stored; // nullptr for none
        // The last case has code 2, which alone would become "Weekly"; "Daily" is expected because
        // the stored name wins.
        const char* expected;
    } cases[] = {
        {0, nullptr, "No Recurring"},
        {5, nullptr, "Monthly"},
        {9, nullptr, ""},
        {-1, nullptr, ""},
        {2, "Daily", "Daily"}, // a name already there stays
    };
    for (DeviceFamily device : {DeviceFamily::Phone, DeviceFamily::Tablet}) {
        QList<Transaction*> transactions;
        for (const auto& c : cases) {
            Transaction* transaction = context.insert<Transaction>();
            transaction->setType(c.type);
            if (c.stored)
                transaction->setRecurringType(QString::fromLatin1(c.stored));
            transactions << transaction;
        }
        Setting* settings = context.insert<Setting>();
        // The list outlives a pass, so without this the tablet's pass would also report the
        // phone's messages.
        g_upgradeMessages.clear();
        // Installed around the upgrade alone, so messages from inserting or deleting objects are
        // not counted, and put back before the checks report anything.
        const QtMessageHandler previous = qInstallMessageHandler(recordUpgradeMessage);
        OneTimeUpgrade::run(context, *settings, device);
        qInstallMessageHandler(previous);
        context.deleteObject(settings);
        const char* name = device == DeviceFamily::Phone ? "phone" : "tablet";
        EXPECT_TRUE(g_upgradeMessages.isEmpty())
            << name << " printed " << g_upgradeMessages.size() << " lines, the first: "
            << g_upgradeMessages.value(0).toStdString();
        // Transactions were appended in the order of the cases, so one index serves both. Each is
        // deleted once checked, which leaves the next device with its own five.
        for (qsizetype i = 0; i < transactions.size(); ++i) {
            EXPECT_EQ(transactions[i]->recurringType(), QString::fromLatin1(cases[i].expected))
                << name << " type " << cases[i].type;
            context.deleteObject(transactions[i]);
        }
    }
}
