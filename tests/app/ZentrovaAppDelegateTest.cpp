/*
 * Runs the app delegate on a temporary documents folder and checks how it opens its store and
 * which number it puts on the app icon. The store tests run once per bool parameter: with false
 * the first managedObjectContext() call opens the store, with true a StoreOpening is handed over
 * before that call. A refused store shows up as a null context plus an error that the
 * storeCannotBeOpened() override keeps for the test to read.
 */
#include <QFile>

#include "TempDocuments.h"
#include "app/StoreOpening.h"
#include "app/ZentrovaAppDelegate.h"
#include "kit/IconCount.h"
#include "model/Transaction.h"

namespace {

class RecordingDelegate : public ZentrovaAppDelegate
{
public:
    using ZentrovaAppDelegate::ZentrovaAppDelegate;
    QList<StoreError> openFailures;

protected:
    void storeCannotBeOpened(const StoreError& error) override { openFailures.append(error); }
};

} // namespace

using ZentrovaAppDelegateTest = TempDocumentsTest;

// A delegate opens its store on first use, or takes the one a launch started
// opening while the window was built: the same store either way.
class ZentrovaAppDelegateOpeningTest : public ZentrovaAppDelegateTest, public testing::WithParamInterface<bool>
{
protected:
    // Builds a new delegate on the same folder at each call, so a second call after the first
    // delegate is gone acts like a relaunch of the program.
    std::unique_ptr<RecordingDelegate> delegate()
    {
        const bool ahead = GetParam();
        std::unique_ptr<StoreOpening> opening = ahead ? ZentrovaAppDelegate::openStoreAhead(documents()) : nullptr;
        auto made = std::make_unique<RecordingDelegate>(documents());
        if (opening)
            made->takeStoreOpenedAhead(std::move(opening));
        return made;
    }
};

TEST_P(ZentrovaAppDelegateOpeningTest, OpensTheStoreInItsDocumentsFolder)
{
    auto first = delegate();
    EXPECT_EQ(first->applicationDocumentsDirectory(), documents());
    Context* context = first->managedObjectContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(first->managedObjectContext(), context);
    EXPECT_TRUE(QFile::exists(documentsFile(QStringLiteral("Zentrova1.0.0.sqlite"))));
    EXPECT_TRUE(first->actions.perform([&] { context->insert<Transaction>()->setAmount(12.5); }));
    // Destroys the first delegate before the next one opens the folder, so the 12.5 read below has
    // to come from the file and not from objects still in memory.
    first.reset();

    auto again = delegate();
    ASSERT_TRUE(again->managedObjectContext());
    EXPECT_EQ(again->managedObjectContext()->fetch<Transaction>()[0]->amount(), 12.5);
}

TEST_P(ZentrovaAppDelegateOpeningTest, AStoreThatCannotBeOpenedIsReportedNotUsed)
{
    QFile file(documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An SQLite file starts with a fixed header text, so 4096 letters x cannot pass as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    auto refused = delegate();
    EXPECT_EQ(refused->managedObjectContext(), nullptr);
    ASSERT_EQ(refused->openFailures.size(), 1);
    EXPECT_TRUE(unresolvedErrorText(refused->openFailures[0]).startsWith(QStringLiteral("Unresolved error ")));
    EXPECT_EQ(file.size(), 4096); // left as it was
}

INSTANTIATE_TEST_SUITE_P(OnFirstUseOrAhead, ZentrovaAppDelegateOpeningTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "OpenedAhead" : "OpenedOnFirstUse");
                         });

TEST_F(ZentrovaAppDelegateTest, IconCountFollowsTheReminderCountAndBadgeText)
{
    RecordingDelegate delegate(documents());
    struct Case { int remindCount; int shown; };
    // The reminder count is shown as it is, except that a negative one becomes 0: -2 gives 0, 12
    // gives 12.
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{-2, 0}, Case{12, 12}}) {
        delegate.presenter().setRemindCount(c.remindCount);
        delegate.updateScheduleBadge();
        EXPECT_EQ(IconCount::shared().count(), c.shown) << c.remindCount;
    }
    struct TextCase { const char* text; int shown; };
    // Text counts by its leading number, so "4 bills" gives 4 while "seven" and empty text give 0.
    for (const TextCase& c : {TextCase{"12", 12}, TextCase{"", 0}, TextCase{"seven", 0}, TextCase{"4 bills", 4}}) {
        delegate.setScheduleBadge(QString::fromUtf8(c.text));
        EXPECT_EQ(IconCount::shared().count(), c.shown) << c.text;
    }
    // A null QString differs from the empty one tried above. The count stands at 4 from the last
    // case, so reading 0 shows that null text clears it.
    delegate.setScheduleBadge(QString());
    EXPECT_EQ(IconCount::shared().count(), 0);
}
