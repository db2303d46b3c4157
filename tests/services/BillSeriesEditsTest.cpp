// The cuts and rewrites of a bill's chain of records behind the editor's Save
// and Delete answers.
#include "MaintenanceFixture.h"

#include <QSet>

#include "services/BillOccurrences.h"
#include "services/BillSeriesEdits.h"
#include "services/CycleSteps.h"

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// run() maps each value to the method of BillSeriesEdits it stands for. The failure trace of the
// cut test prints the value as a number, EditOnly as 2 and DeleteFuture as 6, so reordering
// changes what those traces mean.
enum class Op { EditBill, EditForCycle, EditOnly, EditForFuture, DeleteRule, DeleteOnly, DeleteFuture };

// How the bill lies in the store before the operation (all in 2016, monthly
// unless one-time, amount 100):
enum class Bill {
    Series,      // one series record from January 1, no end
    SeriesToMar, // one series record January 1 to March 1
    SeriesToFeb, // one series record January 1 to February 1
    OneTime,     // one "Only Once" record on January 1
    PaidOneTime, // the same, paid in full
    PaidChain,   // a series paid on March 1: Jan 1-Feb 1 -> paid Mar 1 -> Apr 1 on, linked
};

// Each case goes the same way: clear() empties the store, build() or record() lays out the bill,
// the test saves, run() performs one operation, and after reopen() the helpers render what is
// stored as short strings to compare with the expected ones.
class BillSeriesEditsTest : public MaintenanceTest
{
protected:
    BillRule* record(const char* cycle, const char* start, const char* end, bool isRule)
    {
        BillRule* b = rentBill(cycle, start, end, isRule);
        b->setRemind(QStringLiteral("No Reminder"));
        return b;
    }

    // Paid in full means that the amount paid equals the bill's 100. The payment is an expense
    // without a category, dated on the bill's start and taken from `checking`, which therefore has
    // to belong to the current store. The text made from the date lives until the end of the
    // statement, long enough for c_str().
    void pay(BillRule* b)
    {
        b->setHasPaid(true);
        b->setAmountPaid(100);
        b->addTransactionObject(expense(100, text(b->startDate()).c_str(), nullptr, checking));
    }

    // The record the occurrence on `due` is expanded from.
    BillRule* holderOf(const QDateTime& due) const
    {
        // The window begins and ends at `due`, so a record matches only if it has an occurrence at
        // exactly that moment, time of day included. In a PaidChain, February 1 finds the earlier
        // series and March 1 the paid record. A date no record covers gives null.
        for (BillRule* b : c->fetch<BillRule>())
            if (!BillOccurrences::dueDatesOf(b, due, due).isEmpty())
                return b;
        return nullptr;
    }

    // Each case starts from a store without bills and payments.
    void clear()
    {
        for (BillRule* b : c->fetch<BillRule>())
            c->deleteObject(b);
        for (Transaction* t : c->fetch<Transaction>())
            c->deleteObject(t);
        saveOrFail(*c);
        // The account is fetched anew because a previous case may have gone through reopen(), and
        // pay() uses this pointer for the next payment. It is null if the store has no account.
        checking = c->fetch<Accounts>().value(0);
    }

    // Only lays the records out and leaves the saving to the caller. The tests do not use the
    // returned record, as it need not be the one to edit: PaidChain returns the March record even
    // when the case edits January 1. They ask holderOf() instead.
    BillRule* build(Bill bill)
    {
        switch (bill) {
        case Bill::Series: return record("Monthly", "2016-01-01 09:00:00", nullptr, true);
        case Bill::SeriesToMar: return record("Monthly", "2016-01-01 09:00:00", "2016-03-01", true);
        case Bill::SeriesToFeb: return record("Monthly", "2016-01-01 09:00:00", "2016-02-01", true);
        case Bill::OneTime: return record("Only Once", "2016-01-01 09:00:00", "2016-01-01 09:00:00", false);
        case Bill::PaidOneTime: {
            BillRule* b = record("Only Once", "2016-01-01 09:00:00", "2016-01-01 09:00:00", false);
            pay(b);
            return b;
        }
        case Bill::PaidChain: {
            earlier = record("Monthly", "2016-01-01 09:00:00", "2016-02-01 09:00:00", true);
            // One paid occurrence cut out of the series: it keeps the Monthly cycle and ends on
            // April 1, where the next record starts, but is not a rule, so records() shows it as
            // "1 03-01" without an end.
            paid = record("Monthly", "2016-03-01 09:00:00", "2016-04-01 09:00:00", false);
            pay(paid);
            later = record("Monthly", "2016-04-01 09:00:00", nullptr, true);
            // The links run forward only, from each record to the next. Operations that reach past
            // the edited record are expected to change or delete the linked ones too, as the
            // PaidChain cases show.
            earlier->setChildBillRule(paid);
            paid->setChildBillRule(later);
            return paid;
        }
        }
        return nullptr;
    }

    static BillValues valuesOf(const BillRule* b, const QDateTime& due)
    {
        BillValues v;
        v.name = b->name();
        v.amountDue = Money::fromAmount(b->amountDue());
        // The form shows the occurrence's date, not the record's start. Saving the March 1
        // occurrence of a series from January 1 unchanged hands over March 1 as start date, and
        // the series must still begin on January 1 afterwards.
        v.startDate = due;
        v.endDate = b->endDate();
        v.cycle = b->cycle();
        v.remind = b->remind();
        v.notes = b->notes();
        v.account = b->toAccount();
        return v;
    }

    static void run(BillSeriesEdits& edits, Op op)
    {
        switch (op) {
        case Op::EditBill: edits.editBill(); break;
        case Op::EditForCycle: edits.editBillForCycle(); break;
        case Op::EditOnly: edits.editBillOnly(); break;
        case Op::EditForFuture: edits.editBillForFuture(); break;
        case Op::DeleteRule: edits.deleteBillRule(); break;
        case Op::DeleteOnly: edits.deleteBillOnly(); break;
        case Op::DeleteFuture: edits.deleteBillFuture(); break;
        }
    }

    // Each record as "S" (series) or "1" (one occurrence), its first and last
    // day as MM-dd, its amount, "paid" when it carries payments and "->" when
    // it is linked to the next one; by start date.
    std::vector<std::string> records() const
    {
        QList<BillRule*> all = c->fetch<BillRule>();
        // Equal start dates fall back to the address, which only keeps the comparison a strict
        // order. That order can differ between runs, so an expected list should not hold two
        // records with the same start.
        std::sort(all.begin(), all.end(), [](const BillRule* a, const BillRule* b) {
            return a->startDate() < b->startDate() || (a->startDate() == b->startDate() && a < b);
        });
        std::vector<std::string> rows;
        for (const BillRule* b : all) {
            QString row = QStringLiteral("%1 %2").arg(b->isRule() ? "S" : "1", b->startDate().toString("MM-dd"));
            // A series without an end stops after the dots. An untouched PaidChain reads "S
            // 01-01..02-01 100 ->", "1 03-01 100 paid ->", "S 04-01.. 100".
            if (b->isRule())
                row += QStringLiteral("..") + (b->endDate().isValid() ? b->endDate().toString("MM-dd") : QString());
            row += QStringLiteral(" %1").arg(b->amountDue());
            if (b->hasPaid())
                row += QStringLiteral(" paid");
            if (b->childBillRule())
                row += QStringLiteral(" ->");
            rows.push_back(row.toStdString());
        }
        return rows;
    }

    // Every due date of 2016, as MM-dd, in order.
    std::vector<std::string> dueDates() const
    {
        BillOccurrences list;
        list.generate(*c, at("2016-01-01"), at("2016-12-31 23:59:59"));
        // Paid occurrences are listed apart from unpaid ones, so both lists are joined before
        // sorting. Nothing removes duplicates: if a cut left two records covering March 1, "03-01"
        // would appear twice and the comparison would fail.
        QList<BillItemClass> items = list.unpaid + list.paid;
        std::sort(items.begin(), items.end(),
                  [](const BillItemClass& a, const BillItemClass& b) { return a.dueDate < b.dueDate; });
        std::vector<std::string> dates;
        for (const BillItemClass& item : items)
            dates.push_back(item.dueDate.toString("MM-dd").toStdString());
        return dates;
    }

    Accounts* checking = nullptr;
    // Set only by build() for PaidChain. clear() deletes the records but leaves these pointers as
    // they are, so they mean something only within the case that built the chain.
    BillRule* earlier = nullptr;
    BillRule* paid = nullptr;
    BillRule* later = nullptr;

    void SetUp() override
    {
        MaintenanceTest::SetUp();
        checking = account(QStringLiteral("Checking"));
    }
};

// The first of each month from `first` to December, padded to two digits, without the months in
// `skip`. monthsFrom(1, {3}) gives eleven dates, from "01-01" and "02-01" on to "04-01" and the
// rest.
std::vector<std::string> monthsFrom(int first, std::initializer_list<int> skip = {})
{
    std::vector<std::string> months;
    for (int m = first; m <= 12; ++m)
        if (std::find(skip.begin(), skip.end(), m) == skip.end())
            months.push_back(QStringLiteral("%1-01").arg(m, 2, 10, QLatin1Char('0')).toStdString());
    return months;
}

} // namespace

TEST_F(BillSeriesEditsTest, CutsAndRewritesOfTheChain)
{
    struct Case
    {
        const char* what;
        Bill bill;
        // Picks the occurrence being edited, which may lie well after the start of its record. It
        // has to match an occurrence to the second, or holderOf() finds nothing.
        const char* due;
        Op op;
        double amount;               // the form's amount
        const char* movedTo;         // the form's due date when it differs from the occurrence's
        const char* cycle;           // the form's cycle when it differs
        // The whole store as records() renders it after the operation, so a leftover or missing
        // record fails the case even when the due dates come out right.
        std::vector<std::string> records;
        std::vector<std::string> dueDates;
    };
    const std::vector<std::string> everyMonth = monthsFrom(1);
    // The arrows matter as much as the dates. Changing or deleting only the paid March 1
    // occurrence leaves the records around it unlinked, while changing the future too keeps
    // January to February, the paid bill and the later series linked. A moved occurrence is cut
    // out at its old date: March 5 replaces March 1 and the series resumes on April 1. Deleting
    // the first of two leaves a series that starts and ends on February 1, still a rule.
    const Case cases[] = {
        {"this bill only, the first occurrence", Bill::Series, "2016-01-01 09:00:00", Op::EditOnly, 200, nullptr,
         nullptr, {"1 01-01 200", "S 02-01.. 100"}, everyMonth},
        {"this bill only, a middle occurrence", Bill::Series, "2016-03-01 09:00:00", Op::EditOnly, 200, nullptr,
         nullptr, {"S 01-01..02-01 100", "1 03-01 200", "S 04-01.. 100"}, everyMonth},
        {"this bill only, the last occurrence", Bill::SeriesToMar, "2016-03-01 09:00:00", Op::EditOnly, 200,
         nullptr, nullptr, {"S 01-01..02-01 100", "1 03-01 200"}, {"01-01", "02-01", "03-01"}},
        {"this bill only, moved to March 5: cut around March 1", Bill::Series, "2016-03-01 09:00:00", Op::EditOnly,
         100, "2016-03-05 09:00:00", nullptr, {"S 01-01..02-01 100", "1 03-05 100", "S 04-01.. 100"},
         {"01-01", "02-01", "03-05", "04-01", "05-01", "06-01", "07-01", "08-01", "09-01", "10-01", "11-01",
          "12-01"}},
        {"future too, a later occurrence", Bill::Series, "2016-03-01 09:00:00", Op::EditForFuture, 200, nullptr,
         nullptr, {"S 01-01..02-01 100", "S 03-01.. 200"}, everyMonth},
        {"future too, the first occurrence: the whole record", Bill::Series, "2016-01-01 09:00:00",
         Op::EditForFuture, 200, nullptr, nullptr, {"S 01-01.. 200"}, everyMonth},
        {"unchanged save of the third occurrence keeps the start", Bill::Series, "2016-03-01 09:00:00",
         Op::EditBill, 100, nullptr, nullptr, {"S 01-01.. 100"}, everyMonth},
        {"whole record: the end stays with the record, the chain takes the values", Bill::PaidChain,
         "2016-01-01 09:00:00", Op::EditBill, 200, nullptr, nullptr,
         {"S 01-01..02-01 200 ->", "1 03-01 200 paid ->", "S 04-01.. 200"}, everyMonth},
        {"delete this bill only, a middle occurrence", Bill::Series, "2016-03-01 09:00:00", Op::DeleteOnly, 100,
         nullptr, nullptr, {"S 01-01..02-01 100", "S 04-01.. 100"}, monthsFrom(1, {3})},
        {"delete this bill only, the first of two", Bill::SeriesToFeb, "2016-01-01 09:00:00", Op::DeleteOnly, 100,
         nullptr, nullptr, {"S 02-01..02-01 100"}, {"02-01"}},
        {"delete future too, a later occurrence", Bill::Series, "2016-03-01 09:00:00", Op::DeleteFuture, 100,
         nullptr, nullptr, {"S 01-01..02-01 100"}, {"01-01", "02-01"}},
        {"delete future too, the first occurrence", Bill::Series, "2016-01-01 09:00:00", Op::DeleteFuture, 100,
         nullptr, nullptr, {}, {}},
        {"delete a one-time bill", Bill::OneTime, "2016-01-01 09:00:00", Op::DeleteRule, 100, nullptr, nullptr, {},
         {}},
        {"a one-time bill becomes a monthly series", Bill::OneTime, "2016-01-01 09:00:00", Op::EditForCycle, 100,
         nullptr, "Monthly", {"S 01-01.. 100"}, everyMonth},
        {"a paid one-time bill becomes monthly: a linked series after it", Bill::PaidOneTime,
         "2016-01-01 09:00:00", Op::EditForCycle, 100, nullptr, "Monthly", {"1 01-01 100 paid ->", "S 02-01.. 100"},
         everyMonth},
        {"this bill only on a paid occurrence", Bill::PaidChain, "2016-03-01 09:00:00", Op::EditOnly, 200, nullptr,
         nullptr, {"S 01-01..02-01 100", "1 03-01 200 paid", "S 04-01.. 100"}, everyMonth},
        {"future too on a paid occurrence changes the chain after it", Bill::PaidChain, "2016-03-01 09:00:00",
         Op::EditForFuture, 200, nullptr, nullptr, {"S 01-01..02-01 100 ->", "1 03-01 200 paid ->", "S 04-01.. 200"},
         everyMonth},
        {"delete this bill only on a paid occurrence", Bill::PaidChain, "2016-03-01 09:00:00", Op::DeleteOnly, 100,
         nullptr, nullptr, {"S 01-01..02-01 100", "S 04-01.. 100"}, monthsFrom(1, {3})},
        {"delete future too just before a paid occurrence", Bill::PaidChain, "2016-02-01 09:00:00",
         Op::DeleteFuture, 100, nullptr, nullptr, {"S 01-01..01-01 100"}, {"01-01"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        clear();
        build(k.bill);
        BillRule* edited = holderOf(at(k.due));
        ASSERT_TRUE(edited);
        saveOrFail(*c);
        // Counted before the operation: 1 for the paid bills and 0 for the others.
        const int payments = countOf<Transaction>();

        BillValues form = valuesOf(edited, at(k.due));
        form.amountDue = Money::fromAmount(k.amount);
        // Only the form gets the new date. The edit is still given the original due date below,
        // which tells it where to cut the series.
        if (k.movedTo)
            form.startDate = at(k.movedTo);
        if (k.cycle) {
            form.cycle = QString::fromLatin1(k.cycle);
            // A one-time record ends on the day it starts, and valuesOf() copied that end. A null
            // date means no end, so the new monthly series runs on instead of carrying January 1
            // as its last day.
            form.endDate = QDateTime();
        }
        BillSeriesEdits edits(*c, edited, at(k.due), form);
        run(edits, k.op);
        // The test makes no save of its own between the operation and this point. Records are
        // fetched again below, and `edited` is not used any more.
        reopen();

        EXPECT_THAT(records(), ElementsAreArray(k.records));
        EXPECT_THAT(dueDates(), ElementsAreArray(k.dueDates));
        // No operation ever deletes a payment.
        EXPECT_EQ(countOf<Transaction>(), payments);
    }
}

// Deleting from February 1 on must follow the link from the earlier series to the paid March
// record and release its payment as well, although the edited record itself carries none.
TEST_F(BillSeriesEditsTest, EveryDeleteKeepsThePaymentsWithoutTheirBill)
{
    struct Case
    {
        Bill bill;
        const char* due;
        Op op;
    };
    const Case cases[] = {
        {Bill::PaidOneTime, "2016-01-01 09:00:00", Op::DeleteRule},
        {Bill::PaidOneTime, "2016-01-01 09:00:00", Op::DeleteOnly},
        {Bill::PaidChain, "2016-03-01 09:00:00", Op::DeleteOnly},
        {Bill::PaidChain, "2016-02-01 09:00:00", Op::DeleteFuture},
        {Bill::PaidChain, "2016-03-01 09:00:00", Op::DeleteFuture},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.due);
        clear();
        build(k.bill);
        BillRule* edited = holderOf(at(k.due));
        saveOrFail(*c);
        BillSeriesEdits edits(*c, edited, at(k.due), valuesOf(edited, at(k.due)));
        run(edits, k.op);
        reopen();

        const QList<Transaction*> payments = c->fetch<Transaction>();
        // Each bill used here is built with exactly one payment. The check stops the test before
        // payments[0] is read from an empty list.
        ASSERT_EQ(payments.size(), 1);
        EXPECT_EQ(payments[0]->billItem(), nullptr);
        EXPECT_EQ(payments[0]->amount(), 100);
        EXPECT_EQ(payments[0]->expenseAccount(), c->fetch<Accounts>().value(0));
    }
}

// A monthly series on the 29th, 30th or 31st cut anywhere, by any operation,
// keeps every later due date on the series' own day: the last day of a
// shorter month, the series' day again after it.
TEST_F(BillSeriesEditsTest, EveryCutKeepsAMonthlySeriesOnItsOwnDay)
{
    // The series' due dates over two years, as Qt's month arithmetic gives
    // them from the first one; `cut` is the index of the edited occurrence.
    const auto expected = [](const QDate& first, int cut, Op op) {
        std::vector<std::string> dates;
        for (int n = 0; n < 24; ++n) {
            if ((op == Op::DeleteOnly && n == cut) || (op == Op::DeleteFuture && n >= cut))
                continue;
            // Counted from the first date each time, not from the previous one. From January 31,
            // 2015 this gives February 28 and then March 31, whereas stepping on from February 28
            // would give March 28 and stay there.
            dates.push_back(first.addMonths(n).toString(Qt::ISODate).toStdString());
        }
        return dates;
    };
    const auto listed = [this](const QDate& first) {
        BillOccurrences list;
        // From the first date to the end of the day 23 months later, which are the same 24
        // occurrences that `expected` counts. Dates carry the year because two years of MM-dd
        // would repeat.
        list.generate(*c, first.startOfDay(), first.addMonths(23).endOfDay());
        QList<BillItemClass> items = list.unpaid + list.paid;
        std::sort(items.begin(), items.end(),
                  [](const BillItemClass& a, const BillItemClass& b) { return a.dueDate < b.dueDate; });
        std::vector<std::string> dates;
        for (const BillItemClass& item : items)
            dates.push_back(item.dueDate.date().toString(Qt::ISODate).toStdString());
        return dates;
    };
    // Series from January 29, 30 and 31 of a common and a leap year, cut on
    // the occurrence in February, in March (before a 30-day month) and in
    // April (a 30-day month).
    for (const char* first : {"2015-01-29", "2015-01-30", "2015-01-31", "2016-01-30", "2016-01-31"}) {
        // Index 0 is the series' first date. Deleting the future from there leaves nothing, and
        // the expected list is empty too.
        for (int cut : {0, 1, 2, 3}) {
            for (Op op : {Op::EditOnly, Op::EditForFuture, Op::DeleteOnly, Op::DeleteFuture}) {
                const QDate day = QDate::fromString(QString::fromLatin1(first), Qt::ISODate);
                SCOPED_TRACE(QStringLiteral("%1, occurrence %2, operation %3").arg(first).arg(cut).arg(int(op)).toStdString());
                clear();
                BillRule* series = record("Monthly", (std::string(first) + " 09:00:00").c_str(), nullptr, true);
                saveOrFail(*c);
                const QDateTime due = CycleSteps::nthBillDate(series->startDate(), series->cycle(), cut);
                // The hard case is a cut on a shortened month. For a series from January 31, 2015
                // and index 1 the form starts on February 28, yet the next due date must be March
                // 31, so the series' day cannot be read from the form's date alone.
                BillValues form = valuesOf(series, due);
                // Differs from the 100 the series was made with, so the edits have a real change
                // to store.
                form.amountDue = Money::fromAmount(150);
                BillSeriesEdits edits(*c, series, due, form);
                run(edits, op);
                reopen();
                EXPECT_THAT(listed(day), ElementsAreArray(expected(day, cut, op)));
            }
        }
    }
    // A paid one-time bill on the 31st made monthly: the series after it
    // falls on the 31st where the month has one.
    clear();
    BillRule* once = record("Only Once", "2015-01-31 09:00:00", "2015-01-31 09:00:00", false);
    pay(once);
    saveOrFail(*c);
    BillValues monthly = valuesOf(once, once->startDate());
    monthly.cycle = QStringLiteral("Monthly");
    monthly.endDate = QDateTime();
    BillSeriesEdits(*c, once, once->startDate(), monthly).editBillForCycle();
    reopen();
    const QDate jan31(2015, 1, 31);
    // Index 24 lies past the 24 dates counted and EditOnly skips none, so the full list is
    // expected: the paid January 31 followed by the new series from February 28, 2015 on.
    EXPECT_THAT(listed(jan31), ElementsAreArray(expected(jan31, 24, Op::EditOnly)));
}
