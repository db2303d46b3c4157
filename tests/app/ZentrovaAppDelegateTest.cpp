#include <QFile>

#include "TempDocuments.h"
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

TEST_F(ZentrovaAppDelegateTest, OpensTheStoreInItsDocumentsFolderOnFirstUse)
{
    RecordingDelegate delegate(documents());
    EXPECT_EQ(delegate.applicationDocumentsDirectory(), documents());
    Context* context = delegate.managedObjectContext();
    ASSERT_TRUE(context);
    EXPECT_EQ(delegate.managedObjectContext(), context);
    EXPECT_TRUE(QFile::exists(documentsFile(QStringLiteral("Zentrova1.0.0.sqlite"))));
    context->insert<Transaction>()->setAmount(12.5);
    EXPECT_TRUE(delegate.saveContext());

    RecordingDelegate again(documents());
    ASSERT_TRUE(again.managedObjectContext());
    EXPECT_EQ(again.managedObjectContext()->fetch<Transaction>()[0]->amount(), 12.5);
}

TEST_F(ZentrovaAppDelegateTest, AStoreThatCannotBeOpenedIsReportedNotUsed)
{
    QFile file(documentsFile(QStringLiteral("Zentrova1.0.0.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    RecordingDelegate delegate(documents());
    EXPECT_EQ(delegate.managedObjectContext(), nullptr);
    ASSERT_EQ(delegate.openFailures.size(), 1);
    EXPECT_TRUE(unresolvedErrorText(delegate.openFailures[0]).startsWith(QStringLiteral("Unresolved error ")));
}

TEST_F(ZentrovaAppDelegateTest, IconCountFollowsTheReminderCountAndBadgeText)
{
    RecordingDelegate delegate(documents());
    struct Case { int remindCount; int shown; };
    for (const Case& c : {Case{3, 3}, Case{0, 0}, Case{-2, 0}, Case{12, 12}}) {
        delegate.remindCount = c.remindCount;
        delegate.updateScheduleBadge();
        EXPECT_EQ(IconCount::shared().count(), c.shown) << c.remindCount;
    }
    struct TextCase { const char* text; int shown; };
    for (const TextCase& c : {TextCase{"12", 12}, TextCase{"", 0}, TextCase{"seven", 0}, TextCase{"4 bills", 4}}) {
        delegate.setScheduleBadge(QString::fromUtf8(c.text));
        EXPECT_EQ(IconCount::shared().count(), c.shown) << c.text;
    }
    delegate.setScheduleBadge(QString());
    EXPECT_EQ(IconCount::shared().count(), 0);
}
