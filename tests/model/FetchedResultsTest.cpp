// A fetched-results list follows the context's announcements: inserts, edits
// that move a row within or between sections, deletes and rollbacks, and ends
// up as a fresh fetch would lay it out; its steps, replayed one by one by a
// list view, give the same rows. Each case runs on a list sorted by a
// comparison and on one sorted by a key (the way of a long register).
#include <string>

#include "ModelFixture.h"
#include "Moments.h"
#include "RefusedWrites.h"
#include "model/Transaction.h"
#include "store/FetchedResults.h"
#include "store/UnitOfWork.h"

namespace {

using Kind = ResultsChange::Kind;

// Expenses newest first, in sections by month; the parameter: sorted by a key.
class FetchedResultsTest : public ModelTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        c = openStore();
        march10 = expense(10, "2015-03-10 09:00:00");
        march20 = expense(20, "2015-03-20 09:00:00");
        april5 = expense(5, "2015-04-05 09:00:00");
        income = expense(99, "2015-03-15 09:00:00");
        // Dated between the two March expenses, so if the filter let it through it would show up
        // as 99 in the middle of the March section.
        income->setTransactionType(QStringLiteral("income"));
        saveOrFail(*c);
        list = makeList();
        // The steps tell only differences, so the replayed rows need the list's starting state
        // before the first of them arrives.
        replayed = rowsOf(*list);
        // `steps` keeps just the latest batch, which is what the tests inspect after a save, while
        // `replayed` gathers the effect of every batch since SetUp.
        list->setObserver([this](const std::vector<ResultsChange>& changes) {
            steps = changes;
            replay(changes);
        });
    }

    using Rows = std::vector<std::vector<Record*>>;

    // Text for a failed comparison, with a bar before each section. The cast holds because the
    // list is made of Transactions.
    static std::string dump(const Rows& rows)
    {
        std::string t;
        for (const auto& s : rows) {
            t += "|";
            for (Record* r : s)
                t += " " + std::to_string(static_cast<Transaction*>(r)->amount());
        }
        return t;
    }

    static Rows rowsOf(const FetchedResultsController<Transaction>& l)
    {
        // Sized by the section count first, so a section without rows stays as an empty vector. A
        // forgotten DeleteSection then makes the comparison in followed() fail.
        Rows rows(size_t(l.numberOfSections()));
        for (int s = 0; s < l.numberOfSections(); ++s)
            for (int r = 0; r < l.numberOfRows(s); ++r)
                rows[size_t(s)].push_back(l.objectAtIndexPath({s, r}));
        return rows;
    }

    // What a list view does with the steps: applies them one by one to the
    // rows it shows.
    void replay(const std::vector<ResultsChange>& changes)
    {
        // Each position counts in the rows as the earlier steps left them, so the order matters: a
        // row for a new month can go to {0, 0} only after InsertSection has made section 0.
        for (const ResultsChange& step : changes) {
            auto& from = step.from;
            auto& to = step.to;
            switch (step.kind) {
            case Kind::InsertSection: replayed.insert(replayed.begin() + to.section, std::vector<Record*>()); break;
            case Kind::DeleteSection: replayed.erase(replayed.begin() + from.section); break;
            case Kind::InsertRow: replayed[size_t(to.section)].insert(replayed[size_t(to.section)].begin() + to.row, step.record); break;
            case Kind::DeleteRow:
                // The position must hold the very record the step names; a wrong index is caught
                // here even if the final rows happen to agree.
                EXPECT_EQ(replayed[size_t(from.section)][size_t(from.row)], step.record);
                replayed[size_t(from.section)].erase(replayed[size_t(from.section)].begin() + from.row);
                break;
            case Kind::MoveRow:
                // The row is taken out before it is put in, so `to` counts without it. With March
                // as 20 11, a move from {1, 1} to {1, 0} leaves 20 and then gives 11 20.
                replayed[size_t(from.section)].erase(replayed[size_t(from.section)].begin() + from.row);
                replayed[size_t(to.section)].insert(replayed[size_t(to.section)].begin() + to.row, step.record);
                break;
            // The rows hold pointers, so an edit in place changes nothing here and only the
            // position can be checked.
            case Kind::UpdateRow: EXPECT_EQ(replayed[size_t(from.section)][size_t(from.row)], step.record); break;
            // A reload carries no positions to apply, so the rows are copied from the list, which
            // must already be in its new state when it calls the observer.
            case Kind::Reload: replayed = rowsOf(*list); break;
            }
        }
    }

    // Both forms get the same filter, the same newest-first order and the same month as section
    // name, so one expected layout serves both. followed() calls this again to get a list that has
    // seen no changes.
    std::unique_ptr<FetchedResultsController<Transaction>> makeList() const
    {
        const Predicate<Transaction> expenses = [](const Transaction* t) {
            return t->transactionType() == QLatin1String("expense");
        };
        const auto month = [](const Transaction* t) { return t->dateTime().toString(QStringLiteral("yyyy-MM")); };
        if (GetParam())
            return std::make_unique<FetchedResultsController<Transaction>>(
                *c, expenses, SortKey<Transaction>{&Transaction::dateTimeSeconds, false}, month);
        return std::make_unique<FetchedResultsController<Transaction>>(
            *c, expenses, sortBy(&Transaction::dateTimeSeconds, false), month);
    }

    // The record is only inserted in the context; the caller decides when it is saved, and so
    // which changes are announced together.
    Transaction* expense(double amount, const char* when)
    {
        Transaction* t = c->insert<Transaction>();
        t->setTransactionType(QStringLiteral("expense"));
        t->setAmount(amount);
        t->setDateTime(at(when));
        return t;
    }

    // "2015-04: 5 | 2015-03: 20 10": the sections and their rows' amounts.
    static std::string layout(const FetchedResultsController<Transaction>& l)
    {
        std::string text;
        for (int s = 0; s < l.numberOfSections(); ++s) {
            text += (s ? " | " : "") + l.sectionName(s).toStdString() + ":";
            // QString::number writes 5 where std::to_string in dump() writes 5.000000, which keeps
            // the expected texts short.
            for (int r = 0; r < l.numberOfRows(s); ++r)
                text += " " + QString::number(l.objectAtIndexPath({s, r})->amount()).toStdString();
        }
        return text;
    }

    // The list as it followed, checked against a fresh fetch.
    std::string followed() const
    {
        // Two checks in one: the layout against a fresh list compares names and amounts, and the
        // replayed rows compare record pointers, so two records of equal amount cannot be mistaken
        // for each other.
        const std::string now = layout(*list);
        EXPECT_EQ(now, layout(*makeList())) << "a fresh fetch lays it out the same";
        EXPECT_TRUE(replayed == rowsOf(*list)) << "the steps replayed give the same rows" << dump(replayed) << " vs " << dump(rowsOf(*list));
        return now;
    }

    void save()
    {
        UnitOfWork work(*c);
        ASSERT_TRUE(work.save());
    }

    // Declared before the list, so it is destroyed after it; the list is built on this context.
    std::unique_ptr<Context> c;
    Transaction* march10 = nullptr;
    Transaction* march20 = nullptr;
    Transaction* april5 = nullptr;
    Transaction* income = nullptr;
    std::unique_ptr<FetchedResultsController<Transaction>> list;
    std::vector<ResultsChange> steps;
    Rows replayed; // the rows as a list view following the steps shows them
};

} // namespace

// Bool() yields false and true, so each TEST_P below runs once as ByComparison and once as ByKey.
INSTANTIATE_TEST_SUITE_P(SortedByComparisonOrKey, FetchedResultsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ByKey" : "ByComparison");
                         });

TEST_P(FetchedResultsTest, ServesSectionsAndRowsInOrder)
{
    EXPECT_EQ(followed(), "2015-04: 5 | 2015-03: 20 10");
    EXPECT_EQ(list->count(), 3);
    // April is section 0 and March section 1, where the 20th comes first, so the 10th is row 1.
    EXPECT_EQ(list->indexPathForObject(march10), (ResultsPath{1, 1}));
    EXPECT_FALSE(list->indexPathForObject(income));
}

TEST_P(FetchedResultsTest, FollowsAnInsertIntoASectionAndIntoANewOne)
{
    Transaction* march15 = expense(15, "2015-03-15 12:00:00");
    save();
    EXPECT_EQ(followed(), "2015-04: 5 | 2015-03: 20 15 10");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, Kind::InsertRow);
    EXPECT_EQ(steps[0].record, march15);
    EXPECT_EQ(steps[0].to, (ResultsPath{1, 1}));

    // The first moment of May falls in the new month. The section is announced before its row,
    // since the row would otherwise have nowhere to go.
    expense(7, "2015-05-01 00:00:00");
    save();
    EXPECT_EQ(followed(), "2015-05: 7 | 2015-04: 5 | 2015-03: 20 15 10");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, Kind::InsertSection);
    EXPECT_EQ(steps[0].to.section, 0);
    EXPECT_EQ(steps[1].kind, Kind::InsertRow);
    EXPECT_EQ(steps[1].to, (ResultsPath{0, 0}));
}

TEST_P(FetchedResultsTest, FollowsEditsWithinAndBetweenSections)
{
    // Same place: an update.
    march10->setAmount(11);
    // The amount is neither sort key nor section, so the row keeps its place.
    save();
    EXPECT_EQ(followed(), "2015-04: 5 | 2015-03: 20 11");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, Kind::UpdateRow);
    EXPECT_EQ(steps[0].from, (ResultsPath{1, 1}));

    // Later in the same month: a move within the section.
    march10->setDateTime(at("2015-03-25 09:00:00"));
    save();
    EXPECT_EQ(followed(), "2015-04: 5 | 2015-03: 11 20");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, Kind::MoveRow);
    EXPECT_EQ(steps[0].from, (ResultsPath{1, 1}));
    EXPECT_EQ(steps[0].to, (ResultsPath{1, 0}));

    // One row into April, April's row into a new section for May; each step
    // is valid after the ones before it.
    march20->setDateTime(at("2015-04-02 09:00:00"));
    april5->setDateTime(at("2015-05-02 09:00:00"));
    save();
    EXPECT_EQ(followed(), "2015-05: 5 | 2015-04: 20 | 2015-03: 11");
    std::vector<Kind> kinds;
    for (const ResultsChange& step : steps)
        kinds.push_back(step.kind);
    // One section for May, two rows taken out and two put in make five. April loses its row and
    // gains another in the same save, so it is not removed and made again, and no MoveRow appears.
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::InsertSection), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::DeleteRow), 2);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::InsertRow), 2);
}

TEST_P(FetchedResultsTest, FollowsDeletesAndRowsThatStopOrStartMatching)
{
    c->deleteObject(april5);
    save();
    EXPECT_EQ(followed(), "2015-03: 20 10");
    // The row goes first and then the section it leaves empty.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].kind, Kind::DeleteRow);
    EXPECT_EQ(steps[0].from, (ResultsPath{0, 0}));
    EXPECT_EQ(steps[1].kind, Kind::DeleteSection);

    march20->setTransactionType(QStringLiteral("income"));
    income->setTransactionType(QStringLiteral("expense"));
    save();
    // The 20 stopped matching and the 99 started in the same save; dated the 15th, the 99 comes
    // before the 10th's row.
    EXPECT_EQ(followed(), "2015-03: 99 10");
}

TEST_P(FetchedResultsTest, FollowsTheRollbackOfAFailedSave)
{
    // An insert, a move to a new month and a delete are all pending when the save fails, so the
    // rollback has to undo one of each.
    expense(1, "2015-03-01 00:00:00");
    march20->setDateTime(at("2015-06-01 00:00:00"));
    c->deleteObject(march10);
    {
        // Declared before the unit of work, so the lock is released after the unit has ended. By
        // the closing brace the rollback must have happened and reached the list.
        WriteLockHeldElsewhere lock(storePath());
        UnitOfWork work(*c);
        EXPECT_FALSE(work.save());
    }
    EXPECT_EQ(followed(), "2015-04: 5 | 2015-03: 20 10");
}

TEST_P(FetchedResultsTest, ManyChangesAtOnceReloadTheList)
{
    // The 300 rows share one moment and one amount, so their order among themselves does not show
    // in the layout. With the three expenses from SetUp they make 303.
    for (int day = 0; day < 300; ++day)
        expense(1, "2015-02-01 00:00:00");
    save();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].kind, Kind::Reload);
    EXPECT_EQ(list->count(), 303);
    followed();
}
