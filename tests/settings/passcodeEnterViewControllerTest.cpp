/*
 * Drives the phone's passcode lock by filling its one entry field and checks what follows: the
 * shell's passcode flag, the calls recorded on the phone, the digit boxes, the notice label and
 * the stored code. The tests that unlock store a code and mark the passcode as shown before they
 * make the lock. Every test calls view() before it touches a screen's fields. No button is pressed
 * to submit: the fourth digit alone sets off the check. The last test runs one set of box checks
 * over the locks and set steps of both devices.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "kit/Window.h"
#include "screens/ScreenSessionFixture.h"
#include "settings/PasscodeDigest.h"
#include "settings/PasscodeForm.h"
#include "settings/PasscodeSettingViewController.h"
#include "settings/ipad_PasscodeEnterViewController.h"
#include "settings/ipad_PasscodeSettingViewController.h"
#include "settings/passcodeEnterViewController.h"
#include "store/UnitOfWork.h"

// The phone's lock, made with a session alone: what it asks of the shell
// goes through the session's interfaces.
using PhonePasscodeLockTest = ScreenSessionTest;

TEST_F(PhonePasscodeLockTest, TheRightPasscodeLiftsTheLockShowsTheDueReminderAndStartsTheRecalculation)
{
    session.settings->setPasscode(QStringLiteral("2468"));
    shell.presenter().markPasscodeShown(true);
    shell.presenter().markReminderDue(true);
    passcodeEnterViewController lock(session);
    lock.view();

    // setText replaces the whole entry, so the right code below does not have to follow a cleared
    // field.
    lock.txtPasscode->setText(QStringLiteral("1357"));
    EXPECT_TRUE(shell.presenter().hasPWDView()) << "a wrong code is refused";
    EXPECT_TRUE(phone.calls.isEmpty());

    lock.txtPasscode->setText(QStringLiteral("2468"));
    EXPECT_FALSE(shell.presenter().hasPWDView());
    EXPECT_FALSE(shell.presenter().isShowRemind());
    EXPECT_TRUE(shell.presenter().hasRemindView());
    // Comparing the whole list fixes the order as well as the calls: the reminder comes first,
    // then the calculation, each once.
    EXPECT_EQ(phone.calls, QStringList({"presentRemindController", "startOverviewCalculation"}));
}

TEST_F(PhonePasscodeLockTest, TheFieldTakesOnlyDigitsAndNeverMoreThanFour)
{
    passcodeEnterViewController lock(session);
    lock.view();
    QLineEdit* field = lock.txtPasscode;
    struct Case
    {
        const char* before;
        const char* typedOrPasted;
        const char* after;
    };
    const Case cases[] = {
        {"", "12a4", ""},     // letters are refused whole
        {"", "abcd", ""},
        {"", " 123", ""},
        {"", "12345", ""},    // five digits at once are refused, not cut to four
        {"123", "45", "123"}, // as is a paste that would pass four
        {"1", "23", "123"},
        {"", "7", "7"},
    };
    for (const Case& c : cases) {
        // Empties the field so that no row depends on the one before it.
        lock.clearEntry();
        field->insert(QString::fromLatin1(c.before));
        // insert() offers its text in one piece, as a paste does, and validates the result as a
        // whole. "123" with "45" would make five digits, so the field stays at "123"; "1" with
        // "23" makes three and is taken.
        field->insert(QString::fromLatin1(c.typedOrPasted));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.after)) << c.before << " + " << c.typedOrPasted;
    }
}

TEST_F(PhonePasscodeLockTest, ADeletedDigitEmptiesItsBoxAndOnlyFourDigitsAreChecked)
{
    PasscodeForm(session).savePasscode(QStringLiteral("2468"));
    shell.presenter().markPasscodeShown(true);
    passcodeEnterViewController lock(session);
    lock.view();

    lock.txtPasscode->insert(QStringLiteral("246"));
    EXPECT_EQ(lock.txtP3->text(), "6");
    // Takes the 6 off again, leaving "24": the third box must empty while the second keeps its 4.
    lock.txtPasscode->backspace();
    EXPECT_EQ(lock.txtP3->text(), "");
    EXPECT_EQ(lock.txtP2->text(), "4");
    // Three digits were entered and one removed, so nothing has been checked yet and no notice may
    // show.
    EXPECT_TRUE(lock.lblNotification->isHidden());
    // "24" and "68" make 2468, which also shows that the deleted 6 left nothing behind.
    lock.txtPasscode->insert(QStringLiteral("68"));
    EXPECT_FALSE(shell.presenter().hasPWDView()) << "2468 unlocks";
}

TEST_F(PhonePasscodeLockTest, APlainStoredCodeUnlocksAndIsStoredAsItsDigest)
{
    {
        // The plain code is saved in a unit of work of its own, which ends with this block, before
        // the lock is made.
        UnitOfWork work(context);
        session.settings->setPasscode(QStringLiteral("0907"));
        ASSERT_TRUE(work.save());
    }
    shell.presenter().markPasscodeShown(true);
    passcodeEnterViewController lock(session);
    lock.view();
    lock.txtPasscode->insert(QStringLiteral("0907"));
    EXPECT_FALSE(shell.presenter().hasPWDView());
    // Unlocking has rewritten the stored value: it is no longer the plain code, yet 0907, leading
    // zero included, still matches it.
    EXPECT_FALSE(PasscodeDigest::isPlainCode(session.settings->passcode()));
    EXPECT_TRUE(PasscodeDigest::matches(session.settings->passcode(), QStringLiteral("0907")));
}

TEST_F(PhonePasscodeLockTest, AMalformedStoredValueMatchesNoEntry)
{
    session.settings->setPasscode(QStringLiteral("pbkdf2-sha256$12$%%%$"));
    shell.presenter().markPasscodeShown(true);
    passcodeEnterViewController lock(session);
    lock.view();
    for (const char* entry : {"0000", "1234", "9999"}) {
        lock.txtPasscode->insert(QString::fromLatin1(entry));
        EXPECT_TRUE(shell.presenter().hasPWDView()) << entry;
        // The view is never shown here, so isVisible() would be false whatever the label's state;
        // isVisibleTo() asks whether it would show along with the view.
        EXPECT_TRUE(lock.lblNotification->isVisibleTo(lock.view()));
    }
}

// While the lock is up, the rest of the program cannot be used: not the
// window under it, not another window, not a shortcut; keys go to the lock.
TEST_F(PhonePasscodeLockTest, WhileUpTheLockKeepsEveryOtherWindowAndShortcutAway)
{
    PasscodeForm(session).savePasscode(QStringLiteral("2468"));
    shell.presenter().markPasscodeShown(true);
    Window window;
    auto* screen = new ViewController;
    window.setRootViewController(screen);
    auto* button = new QPushButton(QStringLiteral("Delete"), screen->view());
    button->setGeometry(10, 10, 100, 40);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), &window);
    int shortcuts = 0;
    QObject::connect(shortcut, &QShortcut::activated, [&shortcuts] { ++shortcuts; });
    QLineEdit otherWindow;
    otherWindow.show();
    window.show();
    // Both windows are up before the lock arrives, so it has to take the keys from windows already
    // in use.
    settle();

    passcodeEnterViewController lock(session);
    window.addOverlay(lock.view());
    settle();

    // The click is sent to the button itself, not to a point on the screen, so a view merely lying
    // on top would not stop it.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&otherWindow, Qt::Key_2);
    // A letter typed elsewhere must not reach the entry either: only the 2 before it is found
    // there.
    QTest::keyClick(&otherWindow, Qt::Key_X);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shortcuts, 0);
    EXPECT_EQ(otherWindow.text(), "");
    EXPECT_EQ(lock.txtPasscode->text(), "2") << "typed elsewhere, the digit went to the lock";
    EXPECT_TRUE(lock.txtPasscode->hasFocus());

    // Completes the 2 that came from the other window to 2468.
    lock.txtPasscode->insert(QStringLiteral("468"));
    // The lock object is still alive from here on, so it is the unlocking, not its destruction,
    // that must give the windows back. Were it still locked, the checks below would mean nothing,
    // hence the assert.
    ASSERT_FALSE(shell.presenter().hasPWDView());
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(&otherWindow, Qt::Key_5);
    // Exactly one: the click made under the lock was dropped, not kept for later.
    EXPECT_EQ(clicks, 1) << "unlocked, the program answers again";
    EXPECT_EQ(otherWindow.text(), "5");
}

// Every passcode screen, the locks and the settings steps of both devices,
// makes its four boxes one way: each shows its digit as a dot, centred, at
// the screen's size, and none takes the keys from the hidden field.
TEST_F(PhonePasscodeLockTest, EveryPasscodeScreensBoxesShowDotsAndNeverTakeTheKeys)
{
    const struct
    {
        const char* screen;
        // A factory rather than a screen, so that each one is made in its own turn of the loop and
        // gone before the next.
        std::function<std::unique_ptr<PasscodeEntryScreen>()> make;
        int side;
    } screens[] = {
        {"phone lock", [this] { return std::make_unique<passcodeEnterViewController>(session); }, 50},
        {"tablet lock", [this] { return std::make_unique<ipad_PasscodeEnterViewController>(session); }, 60},
        {"phone set step", [this] { return std::make_unique<PasscodeSettingViewController>(session); }, 50},
        {"tablet set step", [this] { return std::make_unique<ipad_PasscodeSettingViewController>(session); }, 56},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        const std::unique_ptr<PasscodeEntryScreen> screen = s.make();
        screen->view();
        screen->txtPasscode->insert(QStringLiteral("7"));
        for (QLineEdit* box : {screen->txtP1, screen->txtP2, screen->txtP3, screen->txtP4}) {
            EXPECT_EQ(box->size(), QSize(s.side, s.side));
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus);
            EXPECT_TRUE(box->isReadOnly());
            EXPECT_EQ(box->alignment(), Qt::AlignCenter);
        }
        EXPECT_EQ(screen->txtP1->text(), "7");
        // text() gives the digit held, displayText() what the box draws for it.
        EXPECT_NE(screen->txtP1->displayText(), "7") << "a dot, not the digit";
        // An assert, since the next line dereferences the label.
        ASSERT_TRUE(screen->lblNotification);
        EXPECT_EQ(screen->lblNotification->alignment(), Qt::AlignCenter);
    }
}
