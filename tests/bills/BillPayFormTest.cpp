// Paying a bill: the payment's transaction, the cut of a series at the paid
// due date, partial and further payments, and a failed save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Moments.h"
#include "RefusedWrites.h"
#include "bills/BillPayForm.h"
#include "bills/PaymentHistory.h"
#include "model/Accounts.h"
#include "model/BillRule.h"
#include "model/BudgetItem.h"
#include "model/BudgetTemplate.h"
#include "model/Category.h"
#include "model/Payee.h"
#include "model/Transaction.h"
#include "screens/ScreenSessionFixture.h"
#include "services/BillOccurrences.h"
#include "services/BillSeriesEdits.h"
#include "store/Clock.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Pays single occurrences of bills through BillPayForm and checks the records, transactions and
// budgets that result. pay() builds a form for one due date, fills it, picks an account and saves
// it; the form stays in a member so that a test can read paidRecord or save it again. records()
// and year() turn the store into short text lines: the first shows how a series was cut into
// linked records, the second that each due date still appears once. The clock is fixed at 10
// January 2016, which becomes the date of the payments.
class BillPayFormTest : public ScreenSessionTest
{
protected:
    void SetUp() override
    {
        ScreenSessionTest::SetUp();
        Clock::setFixedNow(at("2016-01-10 12:00:00"));
        food = category("Food");
        // The default category catches payments of bills that have none of their own.
        food->setIsDefault(true);
        checking = account("Checking");
        savings = account("Savings");
        ASSERT_TRUE(context.save());
    }
    // The fixed time is set through a static call, so it would outlast this test if it were not
    // released.
    void TearDown() override { Clock::release(); }

    Category* category(const char* name)
    {
        Category* x = context.insert<Category>();
        x->setCategoryName(QString::fromLatin1(name));
        x->setCategoryType(QStringLiteral("EXPENSE"));
        return x;
    }

    BillRule* bill(const char* type, const char* cycle, const char* start, const char* end = nullptr,
                   double amount = 100)
    {
        BillRule* b = context.insert<BillRule>();
        b->setName(QStringLiteral("Rent"));
        b->setBillType(QString::fromLatin1(type));
        b->setCycle(QString::fromLatin1(cycle));
        b->setIsRule(QLatin1String(cycle) != QLatin1String("Only Once"));
        b->setStartDate(at(start));
        // The end may be a bare date while the start has a time. A due date at 09:00 on the end
        // day still belongs to the series, as the tests with an end on a due date show.
        if (end)
            b->setEndDate(at(end));
        b->setAmountDue(amount);
        b->setRemind(QStringLiteral("No Reminder"));
        b->setCategory(food);
        EXPECT_TRUE(context.save());
        return b;
    }

    // Pays the occurrence of `record` due on `due` with `cents`, as the pay
    // screen does.
    bool pay(BillRule* record, const char* due, qint64 cents, Accounts* from = nullptr)
    {
        // A fresh form for each payment, as nothing typed for the last one may leak into the next.
        // It replaces the previous one, so pointers into the old form are no longer valid after
        // this line.
        form = std::make_unique<BillPayForm>(session);
        form->billItem = BillItemClass(record, at(due));
        form->fill();
        form->readAccounts();
        // A bill that names its own account keeps it, and `from` is then ignored. Otherwise the
        // payment uses `from`, or Checking when none is given.
        if (!form->accountIsFixed())
            form->accounts = from ? from : checking;
        form->amountNum = Money::fromCents(cents);
        return savedByRunner(*form);
    }

    // Every bill record by start date: "start..end kind paid", "->" marking a
    // record linked to the one before it.
    std::vector<std::string> records() const
    {
        // Sorted by start date, because the "->" mark only says that a record has a parent, not
        // which one; the order of the lines makes the chain readable.
        QList<BillRule*> all = context.fetch<BillRule>({}, sortBy(&BillRule::startDate));
        std::vector<std::string> lines;
        for (const BillRule* b : all) {
            std::string line = b->parentBillRule() ? "-> " : "";
            line += b->startDate().toString(QStringLiteral("MM-dd")).toStdString() + ".."
                + (b->endDate().isValid() ? b->endDate().toString(QStringLiteral("MM-dd")).toStdString() : "")
                + (b->isRule() ? " series" : " one");
            // The amount is the sum of all payments and the number after "x" counts their
            // transactions: 100 paid in one go reads "paid 100 x1".
            if (b->hasPaid())
                line += " paid " + QString::number(b->amountPaid()).toStdString() + " x"
                    + std::to_string(b->transaction().size());
            lines.push_back(line);
        }
        return lines;
    }

    // The due dates of 2016 and their lists: "MM-dd u" unpaid, "MM-dd p" paid.
    std::vector<std::string> year() const
    {
        BillOccurrences occurrences;
        occurrences.generate(context, at("2016-01-01"), at("2016-12-31 23:59:59"));
        std::vector<std::string> days;
        for (const auto& [list, mark] : {std::pair{&occurrences.unpaid, " u"}, std::pair{&occurrences.paid, " p"}})
            for (const BillItemClass& o : *list)
                days.push_back(o.dueDate.toString(QStringLiteral("MM-dd")).toStdString() + mark);
        // The paid and unpaid lists are joined one after the other. Month and day have two digits
        // and all dates lie in 2016, so sorting the text sorts by date.
        std::sort(days.begin(), days.end());
        return days;
    }

    std::unique_ptr<BillPayForm> form;
    Category* food = nullptr;
    Accounts* checking = nullptr;
    Accounts* savings = nullptr;
};

} // namespace

TEST_F(BillPayFormTest, PayingTheFirstAMiddleAndTheLastOccurrenceCutsTheSeries)
{
    // Five due dates, the 5th of January to May. The payments take the first, the third and the
    // fifth, and so meet each way a series can be cut.
    BillRule* rent = bill("expense", "Monthly", "2016-01-05 09:00:00", "2016-05-05");

    ASSERT_TRUE(pay(rent, "2016-01-05 09:00:00", 10000));
    // Paying the first due date turns the original record into the paid one and moves the
    // remaining series into a new record. The paid record's end is the next due date, February 5.
    EXPECT_THAT(records(), ElementsAre("01-05..02-05 one paid 100 x1", "-> 02-05..05-05 series"));

    BillRule* rest = rent->childBillRule();
    // Paying in the middle cuts the record three ways: February stays a series of one date, March
    // becomes the paid record without an end, and a new series runs from April 5 to May 5.
    ASSERT_TRUE(pay(rest, "2016-03-05 09:00:00", 10000));
    EXPECT_THAT(records(), ElementsAre("01-05..02-05 one paid 100 x1", "-> 02-05..02-05 series",
                                       "-> 03-05.. one paid 100 x1", "-> 04-05..05-05 series"));

    // The last due date: nothing of the series is left after it.
    BillRule* last = form->paidRecord->childBillRule();
    // The child of the March payment is the series from April to May. Paying its last date
    // shortens it to April and adds no empty series behind.
    ASSERT_TRUE(pay(last, "2016-05-05 09:00:00", 10000));
    EXPECT_THAT(records(), ElementsAre("01-05..02-05 one paid 100 x1", "-> 02-05..02-05 series",
                                       "-> 03-05.. one paid 100 x1", "-> 04-05..04-05 series",
                                       "-> 05-05.. one paid 100 x1"));
    // Every due date once, each in its list.
    EXPECT_THAT(year(), ElementsAre("01-05 p", "02-05 u", "03-05 p", "04-05 u", "05-05 p"));
    // The payments belong to the paid records, one each.
    EXPECT_EQ(context.count<Transaction>(), 3);
}

TEST_F(BillPayFormTest, ASeriesOnThe31stKeepsItsDayAfterAPayment)
{
    // May to December, shared by both halves of the test, since the due dates after April come out
    // the same whichever one was paid.
    const std::vector<std::string> restOfTheYear{"05-31 u", "06-30 u", "07-31 u", "08-31 u",
                                                 "09-30 u", "10-31 u", "11-30 u", "12-31 u"};
    // Paid on its first due date: February 29 stands alone, the series goes
    // on from March 31, not from the 29th.
    BillRule* rent = bill("expense", "Monthly", "2016-01-31 09:00:00");
    ASSERT_TRUE(pay(rent, "2016-01-31 09:00:00", 10000));
    // A series takes its day from its start date. One starting on February 29 would fall on the
    // 29th in every later month, so the short month is split off as a single bill and the series
    // restarts on the 31st.
    EXPECT_THAT(records(), ElementsAre("01-31..02-29 one paid 100 x1", "-> 02-29.. one", "-> 03-31.. series"));
    std::vector<std::string> expected{"01-31 p", "02-29 u", "03-31 u", "04-30 u"};
    expected.insert(expected.end(), restOfTheYear.begin(), restOfTheYear.end());
    EXPECT_THAT(year(), ElementsAreArray(expected));

    // Paid on March 31: April 30 stands alone, the series goes on from May 31.
    for (BillRule* b : context.fetch<BillRule>())
        context.deleteObject(b);
    // The old records are deleted first, so that records() and year() see only the new series. The
    // save inside bill() writes the deletions together with the new bill.
    rent = bill("expense", "Monthly", "2016-01-31 09:00:00");
    ASSERT_TRUE(pay(rent, "2016-03-31 09:00:00", 10000));
    // The part before the payment may stay one series up to February 29, because it still starts
    // on the 31st.
    EXPECT_THAT(records(), ElementsAre("01-31..02-29 series", "-> 03-31.. one paid 100 x1", "-> 04-30.. one",
                                       "-> 05-31.. series"));
    expected = {"01-31 u", "02-29 u", "03-31 p", "04-30 u"};
    expected.insert(expected.end(), restOfTheYear.begin(), restOfTheYear.end());
    EXPECT_THAT(year(), ElementsAreArray(expected));
}

TEST_F(BillPayFormTest, ASeriesOfOneDueDateBecomesThePaidRecordAlone)
{
    BillRule* once = bill("expense", "Weekly", "2016-01-05 09:00:00", "2016-01-05");
    ASSERT_TRUE(pay(once, "2016-01-05 09:00:00", 10000));
    // No record for a rest appears, because start and end are the same day. The end becomes the
    // date one week on, January 12, just as a monthly bill's moves one month on, and year() shows
    // it adds no due date there.
    EXPECT_THAT(records(), ElementsAre("01-05..01-12 one paid 100 x1"));
    EXPECT_THAT(year(), ElementsAre("01-05 p"));
}

TEST_F(BillPayFormTest, TheRecordsThatFollowedTheSeriesFollowItsLastPiece)
{
    BillRule* rent = bill("expense", "Monthly", "2016-01-05 09:00:00");
    ASSERT_TRUE(pay(rent, "2016-04-05 09:00:00", 10000)); // Jan-Mar -> Apr -> May on
    // `rent` still holds January to March after the first payment, so this second cut falls inside
    // it. April and the series from May already follow that record and have to end up behind the
    // new March piece.
    ASSERT_TRUE(pay(rent, "2016-02-05 09:00:00", 10000)); // Jan -> Feb -> Mar -> Apr -> May on
    EXPECT_THAT(records(), ElementsAre("01-05..01-05 series", "-> 02-05.. one paid 100 x1", "-> 03-05..03-05 series",
                                       "-> 04-05.. one paid 100 x1", "-> 05-05.. series"));
    // Five records in one chain, less `rent` itself.
    EXPECT_EQ(BillSeriesEdits::followersOf(rent).size(), 4);
}

TEST_F(BillPayFormTest, PartialPaymentsAddUpAndAnOverpaymentIsKept)
{
    BillRule* rent = bill("expense", "Monthly", "2016-01-05 09:00:00");
    // 30 of the 100 due, so the cut is made at once but the record counts as partly paid.
    ASSERT_TRUE(pay(rent, "2016-02-05 09:00:00", 3000));
    BillRule* paid = form->paidRecord;
    EXPECT_EQ(BillItemClass(paid, paid->startDate()).payment(), BillPayment::PartlyPaid);
    EXPECT_EQ(year().front(), "01-05 u");

    // The further payment reaches the paid record, which is not cut again.
    PaymentHistory history(zvnc, paid);
    // The same history object is asked before and after the next payment, so its answers have to
    // come from the record as it is now.
    EXPECT_TRUE(history.showsPay());
    // 30 and 70 make the full 100.
    ASSERT_TRUE(pay(paid, "2016-02-05 09:00:00", 7000));
    EXPECT_EQ(form->paidRecord, paid);
    EXPECT_EQ(paid->amountPaid(), 100);
    EXPECT_EQ(BillItemClass(paid, paid->startDate()).payment(), BillPayment::Paid);
    EXPECT_FALSE(history.showsPay());
    EXPECT_EQ(history.rows().size(), 2);

    // What the history's Pay would fill in: nothing is left.
    BillPayForm again(session);
    again.billItem = BillItemClass(paid, paid->startDate());
    again.fill();
    again.payInFull();
    // Paying in full offers what is left and not the whole amount due, which here gives zero.
    EXPECT_EQ(again.amountNum, Money());

    // An amount above what is left is taken as it is.
    ASSERT_TRUE(pay(paid, "2016-02-05 09:00:00", 2500));
    // 100 already paid plus 25. The sum is kept above the amount due, while the amount left stops
    // at zero instead of showing -25.
    EXPECT_EQ(paid->amountPaid(), 125);
    EXPECT_EQ(history.leftText(), zvnc.formatterString(Money()));
    EXPECT_TRUE(history.leftIsRed());
    // January, the February payment and the series from March: the second and third payments added
    // transactions but no records.
    EXPECT_EQ(context.count<BillRule>(), 3);
}

TEST_F(BillPayFormTest, TheTransactionFollowsTheBillsType)
{
    Payee* landlord = context.insert<Payee>();
    landlord->setName(QStringLiteral("Landlord"));
    landlord->setMemo(QStringLiteral("keys"));

    BillRule* rent = bill("expense", "Only Once", "2016-01-05 09:00:00");
    // The name contains marks that string formatting would replace; they must arrive unchanged in
    // the transaction's notes.
    rent->setName(QStringLiteral("Rent %1 %@"));
    rent->setPayees(landlord);
    BillRule* salary = bill("income", "Only Once", "2016-01-06 09:00:00");
    // For an income the bill's own account receives the money, so the form takes Savings although
    // pay() is called without an account.
    salary->setFromAccount(savings);
    salary->setCategory(nullptr);
    BillRule* saving = bill("transfer", "Only Once", "2016-01-07 09:00:00");
    saving->setToAccount(savings);

    ASSERT_TRUE(pay(rent, "2016-01-05 09:00:00", 4000));
    const Transaction* t = rent->transaction().toList().value(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transactionType(), "expense");
    // The money leaves the chosen account; the other side stays empty for a plain bill.
    EXPECT_EQ(t->expenseAccount(), checking);
    EXPECT_EQ(t->incomeAccount(), nullptr);
    EXPECT_EQ(t->notes(), "Payment of Rent %1 %@");
    EXPECT_EQ(t->payee(), landlord);
    EXPECT_EQ(landlord->memo(), "keys"); // the payee remembers nothing of a payment
    EXPECT_EQ(t->category(), food);
    EXPECT_EQ(food->others(), "HASUSE");
    EXPECT_TRUE(t->isClear());
    EXPECT_EQ(t->recurringType(), "No Recurring");
    EXPECT_EQ(t->amount(), 40);
    // The transaction carries the day it was paid, January 10, and not the due date of January 5.
    EXPECT_EQ(t->dateTime().date(), QDate(2016, 1, 10));

    // An income reminder arrives in its own account, filed under the default category.
    ASSERT_TRUE(pay(salary, "2016-01-06 09:00:00", 5000));
    EXPECT_EQ(form->title(), "Got Paid");
    t = salary->transaction().toList().value(0);
    EXPECT_EQ(t->incomeAccount(), savings);
    EXPECT_EQ(t->expenseAccount(), nullptr);
    EXPECT_EQ(t->category(), food);
    EXPECT_EQ(t->notes(), "Payment of Rent");

    ASSERT_TRUE(pay(saving, "2016-01-07 09:00:00", 6000));
    t = saving->transaction().toList().value(0);
    EXPECT_EQ(t->transactionType(), "transfer");
    // A transfer fills both sides: the chosen account pays and the bill's own target receives. Its
    // notes stay empty, although bill() gave the record a name.
    EXPECT_EQ(t->expenseAccount(), checking);
    EXPECT_EQ(t->incomeAccount(), savings);
    EXPECT_EQ(t->notes(), "");
    EXPECT_EQ(t->category(), food);
    PaymentHistory history(zvnc, saving);
    saving->setFromAccount(checking);
    EXPECT_EQ(history.title(), "Checking -> Savings");
    // Seen from the paying account, the row names the receiving one.
    EXPECT_EQ(history.rows().value(0).account, "XFER To Savings");
}

TEST_F(BillPayFormTest, APaymentRecountsTheBudgetsOfItsCategoryAndItsParent)
{
    Category* home = category("Home");
    // Nothing but the name, with "Home: " in front, ties this category to its parent.
    Category* rentCategory = category("Home: Rent");
    std::vector<BudgetItem*> periods;
    // The periods are collected in the order Home January, Home February, Rent January, Rent
    // February, so the second periods are at 1 and 3.
    for (Category* x : {home, rentCategory}) {
        BudgetTemplate* b = context.insert<BudgetTemplate>();
        b->setCategory(x);
        x->setHasBudget(true);
        b->setAmount(500);
        b->setCycleType(QStringLiteral("Monthly"));
        b->setStartDate(at("2016-01-01"));
        b->setIsRollover(true);
        for (const char* first : {"2016-01-01", "2016-02-01"}) {
            BudgetItem* p = context.insert<BudgetItem>();
            p->setAmount(500);
            p->setIsRollover(true);
            p->setStartDate(at(first));
            // One month on less a second: January ends on the 31st at 23:59:59, and the next
            // period follows without overlap.
            p->setEndDate(at(first).addMonths(1).addSecs(-1));
            b->addBudgetItemsObject(p);
            periods.push_back(p);
        }
    }
    BillRule* rent = bill("expense", "Only Once", "2016-01-05 09:00:00");
    rent->setCategory(rentCategory);
    // 200 is paid on January 10, inside the first period. Of its 500 there remain 300 to roll
    // over, in the category's own budget and in its parent's.
    ASSERT_TRUE(pay(rent, "2016-01-05 09:00:00", 20000));
    // Each budget's second period receives what its first left.
    EXPECT_EQ(periods[1]->rolloverAmount(), 300);
    EXPECT_EQ(periods[3]->rolloverAmount(), 300);
}

TEST_F(BillPayFormTest, AFailedSaveWritesNothingAndKeepsWhatWasTyped)
{
    BillRule* rent = bill("expense", "Monthly", "2016-01-05 09:00:00");
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        // Savings is passed because pay() would otherwise choose Checking; the check below then
        // shows that the chosen account was really kept.
        EXPECT_FALSE(pay(rent, "2016-03-05 09:00:00", 4000, savings));
    }
    EXPECT_EQ(notices.failedSaves, 1);
    // The series is whole again in the context too: no paid record and no rest series remain from
    // the failed attempt.
    EXPECT_THAT(records(), ElementsAre("01-05.. series"));
    EXPECT_EQ(context.count<Transaction>(), 0);
    EXPECT_EQ(form->amountNum, Money::fromCents(4000));
    EXPECT_EQ(form->accounts, savings);
    // The same form goes through once the store can be written.
    EXPECT_TRUE(savedByRunner(*form));
    // The second attempt makes the full cut: January and February, the March payment and the
    // series from April.
    EXPECT_EQ(context.count<BillRule>(), 3);
}

TEST_F(BillPayFormTest, ThePayButtonNeedsAnAmountAndAnAccount)
{
    BillRule* rent = bill("expense", "Only Once", "2016-01-05 09:00:00");
    // Within this test the name `pay` is the local form and hides the fixture's method, since the
    // steps pay() takes are gone through one by one here.
    BillPayForm pay(session);
    pay.billItem = BillItemClass(rent, rent->startDate());
    pay.fill();
    pay.readAccounts();
    EXPECT_EQ(pay.title(), "Pay Bill");
    EXPECT_THAT(pay.pickerViewList, ElementsAre("Checking", "Savings"));
    // Amount and account are both missing; the amount is reported first.
    EXPECT_EQ(pay.validate(), "Amount is required.");
    EXPECT_FALSE(pay.canPay());
    pay.payInFull();
    EXPECT_EQ(pay.amountNum, Money::fromCents(10000));
    // The amount alone is not enough while no account is chosen.
    EXPECT_FALSE(pay.canPay());
    // Returns true only when it has made a choice, so the second call, with an account already
    // set, returns false and changes nothing.
    EXPECT_TRUE(pay.chooseFirstAccountIfNone());
    EXPECT_EQ(pay.accounts, checking);
    EXPECT_FALSE(pay.chooseFirstAccountIfNone());
    // The index counts through pickerViewList, where 1 is Savings.
    pay.chooseAccountAt(1);
    EXPECT_EQ(pay.accounts, savings);
    EXPECT_TRUE(pay.canPay());
    EXPECT_EQ(pay.validate(), "");
}

TEST_F(BillPayFormTest, TheHistoryShowsDuePaidAndLeft)
{
    BillRule* rent = bill("expense", "Only Once", "2016-01-05 09:00:00");
    PaymentHistory unpaid(zvnc, rent);
    EXPECT_EQ(unpaid.paidText(), zvnc.formatterString(Money()));
    EXPECT_EQ(unpaid.leftText(), zvnc.formatterString(Money::fromCents(10000)));
    // Before any payment the amount left is not red, although all 100 are still open; it turns red
    // below, with 65 paid and 35 left.
    EXPECT_FALSE(unpaid.leftIsRed());

    ASSERT_TRUE(pay(rent, "2016-01-05 09:00:00", 4000));
    // Two days later, so the two payments have different dates and the order of the history rows
    // is settled: the older one comes first.
    Clock::setFixedNow(at("2016-01-12 12:00:00"));
    // A bill that is due once is not cut, so the second payment goes to the same record.
    ASSERT_TRUE(pay(rent, "2016-01-05 09:00:00", 2500, savings));
    PaymentHistory history(zvnc, rent);
    EXPECT_EQ(history.title(), "Rent");
    EXPECT_EQ(history.dueText(), zvnc.formatterString(Money::fromCents(10000)));
    EXPECT_EQ(history.paidText(), zvnc.formatterString(Money::fromCents(6500)));
    EXPECT_EQ(history.leftText(), zvnc.formatterString(Money::fromCents(3500)));
    EXPECT_TRUE(history.leftIsRed());
    EXPECT_TRUE(history.showsPay());
    const QList<PaymentHistory::Row> rows = history.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].account, "Checking");
    EXPECT_EQ(rows[0].amount, zvnc.formatterString(Money::fromCents(4000)));
    EXPECT_EQ(rows[1].account, "Savings");
}
