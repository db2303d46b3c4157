#include <QLineEdit>
#include <gtest/gtest.h>

#include "screens/ScreenSessionFixture.h"
#include "settings/passcodeEnterViewController.h"

// The phone's lock, made with a session alone: what it asks of the shell
// goes through the session's interfaces.
using PhonePasscodeLockTest = ScreenSessionTest;

TEST_F(PhonePasscodeLockTest, TheRightPasscodeLiftsTheLockShowsTheDueReminderAndStartsTheRecalculation)
{
    session.settings->setPasscode(QStringLiteral("2468"));
    shell.hasPWDView = true;
    shell.isShowRemind = true;
    passcodeEnterViewController lock(session);
    lock.view();

    lock.txtPasscode->setText(QStringLiteral("1357"));
    EXPECT_TRUE(shell.hasPWDView) << "a wrong code is refused";
    EXPECT_TRUE(phone.calls.isEmpty());

    lock.txtPasscode->setText(QStringLiteral("2468"));
    EXPECT_FALSE(shell.hasPWDView);
    EXPECT_FALSE(shell.isShowRemind);
    EXPECT_TRUE(shell.hasRemindView);
    EXPECT_EQ(phone.calls, QStringList({"presentRemindController", "startOverviewCalculation"}));
}
