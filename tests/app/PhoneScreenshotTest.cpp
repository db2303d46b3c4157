// Pictures of the phone shell for a person to look at:
//   ZV_SCREENSHOT_DIR=/tmp/zv-shots ./test_app --gtest_filter='PhoneScreenshotTest.*'
// Without the variable the test is skipped.
#include "PhoneShellFixture.h"

#include <QDir>

#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "model/Accounts.h"
#include "transactions/TranscactionQuickEditViewController.h"

namespace {

QString screenshotDir()
{
    return qEnvironmentVariable("ZV_SCREENSHOT_DIR");
}

} // namespace

class PhoneScreenshotTest : public PhoneShellTest
{
protected:
    void SetUp() override
    {
        if (screenshotDir().isEmpty())
            GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
        PhoneShellTest::SetUp();
        QDir().mkpath(screenshotDir());
    }

    void shoot(const char* name)
    {
        settle();
        const QString path = QDir(screenshotDir()).filePath(QString::fromLatin1(name));
        ASSERT_TRUE(window().grab().save(path)) << path.toStdString();
    }
};

TEST_F(PhoneScreenshotTest, TheShell)
{
    AppDelegate_iPhone& app = launch();
    shoot("phone-launch-overview.png");

    app.cusAddTranBtn->click();
    shoot("phone-no-account-warning.png");
    AlertView::topAlert()->tapButton(0);

    Accounts* account = context().insert<Accounts>();
    account->setAccName(QStringLiteral("Cash"));
    app.saveContext();
    app.cusAccountBtn->click();
    shoot("phone-accounts-tab.png");
    app.cusBillBtn->click();
    shoot("phone-bills-tab.png");
    app.cusAddTranBtn->click();
    ASSERT_EQ(presented().size(), 1);
    shoot("phone-quick-entry.png");
    qobject_cast<TranscactionQuickEditViewController*>(
        qobject_cast<NavigationController*>(presented().first())->topViewController())
        ->btnCancelAction();

    dueBill(context());
    setPasscode(QStringLiteral("1234"));
    launch();
    typePasscode(QStringLiteral("12"));
    shoot("phone-passcode-lock.png");
    typePasscode(QStringLiteral("34"));
    shoot("phone-bill-reminder.png");
}
