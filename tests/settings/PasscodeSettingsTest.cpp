/*
 * Drives the passcode screens as a user does, with keys and clicks in a shown window, on the phone
 * and on the tablet. The fourth digit moves a step on by itself, and the tests read the outcome
 * from the title on top, the stored passcode and the navigation stacks. A code stored before the
 * passcode page opens decides what comes first: the set step without one, the menu with one. So
 * setCode goes before openPasscode, and openSettings before both openPasscode and type, since it
 * makes the general page and the keyboard they use. The last test builds its own small stack
 * around a re-enter step.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "RefusedWrites.h"
#include "ScreenshotPage.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "kit/Window.h"
#include "screens/ScreenSessionFixture.h"
#include "settings/AlertPasscodeViewController.h"
#include "settings/PasscodeDigest.h"
#include "settings/PasscodeForm.h"
#include "settings/PasscodeReenterDelegate.h"
#include "settings/PasscodeReenterViewController.h"
#include "settings/PasscodeSettingsEntry.h"
#include "settings/PasscodeViewController.h"
#include "settings/ipad_PasscodeSettingViewController.h"

namespace {

using Device = PasscodeEntryScreen::Device;

// The settings around the passcode screens: on the phone a settings stack
// (list, then the general page) presented over the overview; on the tablet
// the detail pane's stack with the general page at its root.
class PasscodeSettingsTest : public ScreenSessionTest
{
protected:
    // Keeps the device for openPasscode, which has to open the screens of the same kind as the
    // stack built here.
    void openSettings(Device device)
    {
        m_device = device;
        general = new ViewController;
        general->setTitle(QStringLiteral("General"));
        if (device == Device::Phone) {
            auto* overview = new ViewController;
            window.setRootViewController(overview);
            window.show();
            settings = new NavigationController(new ViewController);
            overview->presentModal(settings, false);
            settings->push(general, false);
        } else {
            window.resize(Window::formSheetSize()); // about the settings sheet's size
            settings = new NavigationController(general);
            window.setRootViewController(settings);
            window.show();
        }
        settle();
        // Made only now, because the typed keys need a window that is shown and active.
        keyboard.emplace(&window);
        ASSERT_TRUE(keyboard->windowIsActive());
    }

    // Shows the set step when no code is stored and the menu when there is one, so the test's
    // setCode call must come first.
    void openPasscode()
    {
        openPasscodeSettings(session, general, m_device);
        settle();
    }

    // Saves through a form of its own, without any screen, so it can run before the window is
    // shown.
    void setCode(const char* code)
    {
        ASSERT_TRUE(PasscodeForm(session).savePasscode(QString::fromLatin1(code)));
    }

    // The passcode screen on top: of the set step's own sheet while one is
    // presented over the settings, else of the settings stack.
    PasscodeEntryScreen* top()
    {
        // The cast gives null both when nothing is presented and when what is presented is no
        // navigation stack; the settings stack then stays the one looked at.
        NavigationController* shown = settings;
        if (auto* sheet = qobject_cast<NavigationController*>(settings->presentedViewController()))
            shown = sheet;
        // Null when the page on top is no passcode step, such as the general page once the flow
        // has ended.
        return qobject_cast<PasscodeEntryScreen*>(shown->topViewController());
    }
    QString topTitle()
    {
        // An empty title makes a comparison fail with a readable message where using the null
        // screen would crash the test.
        PasscodeEntryScreen* screen = top();
        return screen ? screen->title() : QString();
    }

    // Typed on the keyboard: the step on screen must have it.
    void type(const char* digits)
    {
        // Without a passcode step on top no key is sent. The failed assertion leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(top()) << digits;
        keyboard->type(QString::fromLatin1(digits));
        settle();
    }

    // Goes through matches because the stored digest has its own salt and can't be compared with a
    // known text.
    bool storedCodeIs(const char* code) const
    {
        return PasscodeDigest::matches(session.settings->passcode(), QString::fromLatin1(code));
    }
    // Tells something on the phone only, where the settings are presented over the overview; on
    // the tablet they are the window's root.
    bool settingsShown() { return !window.presentedViewControllers().isEmpty(); }
    // A picture of the window for a person to look at, when pictures are wanted.
    void picture(const char* name)
    {
        if (screenshotDir().isEmpty())
            return;
        // Saving a picture doesn't create a missing folder.
        QDir().mkpath(screenshotDir());
        EXPECT_TRUE(window.grab().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name))));
    }

    // The set step takes four digits, each after the keyboard went elsewhere
    // and a click on that digit's box gave it back.
    void typeEachDigitAfterAClickOnItsBox()
    {
        // Kept for the whole loop: after the fourth digit top() is the re-enter step, while the
        // boxes still belong to this one.
        PasscodeEntryScreen* step = top();
        ASSERT_TRUE(step);
        EXPECT_EQ(QApplication::focusWidget(), step->txtPasscode) << "the step has the keyboard when shown";
        // txtPasscode has the keyboard and holds the whole code; the boxes show one digit each.
        // They are clicked in the order they fill.
        const QList<QLineEdit*> boxes = {step->txtP1, step->txtP2, step->txtP3, step->txtP4};
        for (QLineEdit* box : boxes) {
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus(); // the keyboard went elsewhere
            // Near the top right corner and not in the middle: in a box 40 wide the click lands at
            // 36, 4, so the edge of the box must take it too.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, 4));
            type("7");
            EXPECT_EQ(box->text(), "7");
        }
        EXPECT_EQ(topTitle(), "Re-enter Passcode");
        EXPECT_EQ(QApplication::focusWidget(), top()->txtPasscode) << "and so has the next step";
    }

    // Each choice is the first row of its own section: 0 turns the passcode off, 1 changes it.
    void tapMenuRow(int section)
    {
        auto* menu = qobject_cast<PasscodeViewController*>(settings->topViewController());
        ASSERT_TRUE(menu);
        menu->tableView->tapRow(IndexPath::forRow(0, section));
        settle();
    }

    // Declared before the keyboard, which is given its address, so the keyboard is destroyed
    // first.
    Window window{Window::phoneSize()};
    std::optional<WindowKeyboard> keyboard;
    // Plain pointers to controllers that were handed to the window or its stacks; the fixture
    // doesn't delete them.
    NavigationController* settings = nullptr;
    ViewController* general = nullptr;

private:
    Device m_device = Device::Phone;
};

TEST_F(PasscodeSettingsTest, OnThePhoneAPasscodeIsSetInASheetOverTheGeneralPageAfterTwoEqualEntries)
{
    openSettings(Device::Phone);
    openPasscode();
    ASSERT_EQ(topTitle(), "Set Passcode");
    // The settings over the overview are the first, the set step's sheet over the settings the
    // second.
    EXPECT_EQ(window.presentedViewControllers().size(), 2) << "the set step's own sheet";

    type("2468");
    EXPECT_EQ(topTitle(), "Re-enter Passcode");
    {
        // The title's text keeps clear of the Cancel button beside it.
        NavigationItem* bar = top()->navigationItem();
        auto* title = qobject_cast<QLabel*>(bar->titleView());
        ASSERT_TRUE(title && bar->leftBarButton());
        // The label may be wider than its text, so the text's left edge is worked out from the
        // middle: with the centre at 160 and a text 140 wide it is 90, and a button ending at 80
        // leaves 10, enough for the 6 wanted.
        const int textWidth = QFontMetrics(title->font()).horizontalAdvance(title->text());
        const int textLeft = title->geometry().center().x() - textWidth / 2;
        EXPECT_GE(textLeft - bar->leftBarButton()->geometry().right(), 6);
        // The whole title, so the room was not won by shortening it.
        EXPECT_EQ(title->text(), "Re-enter Passcode");
        picture("passcode_reenter_phone.png");
    }
    type("1357");
    EXPECT_EQ(topTitle(), "Set Passcode") << "a mismatch brings the set step back";
    EXPECT_TRUE(top()->lblNotification->isVisibleTo(top()->view()));
    EXPECT_EQ(top()->txtP1->text(), "");
    EXPECT_TRUE(session.settings->passcode().isEmpty());
    picture("passcode_mismatch_phone.png");

    // Typed apart from the other three digits, to see the notice go at the first one; "468" then
    // completes the code.
    type("2");
    EXPECT_FALSE(top()->lblNotification->isVisibleTo(top()->view())) << "gone at the next digit";
    type("468");
    type("2468");
    EXPECT_TRUE(storedCodeIs("2468"));
    EXPECT_FALSE(session.settings->passcode().contains(QStringLiteral("2468")));
    EXPECT_EQ(window.presentedViewControllers().size(), 1) << "only the sheet closed";
    EXPECT_EQ(settings->topViewController(), general);
}

TEST_F(PasscodeSettingsTest, OnThePhoneAClickOnAnyBoxGivesTheStepTheKeyboardBack)
{
    openSettings(Device::Phone);
    openPasscode();
    typeEachDigitAfterAClickOnItsBox();
}

TEST_F(PasscodeSettingsTest, OnTheTabletAClickOnAnyBoxGivesTheStepTheKeyboardBack)
{
    openSettings(Device::Tablet);
    openPasscode();
    typeEachDigitAfterAClickOnItsBox();
}

TEST_F(PasscodeSettingsTest, OnThePhoneChangingAsksForTheOldCodeAndClosesTheWholeSettingsScreen)
{
    setCode("1111");
    openSettings(Device::Phone);
    openPasscode();
    ASSERT_TRUE(qobject_cast<PasscodeViewController*>(settings->topViewController()));
    EXPECT_EQ(settings->topViewController()->title(), "Passcode Setting");

    tapMenuRow(1);
    EXPECT_EQ(topTitle(), "Old Passcode");
    // A wrong old code keeps the step open with its notice, and the right one can be typed
    // straight after.
    type("2222");
    EXPECT_EQ(topTitle(), "Old Passcode");
    EXPECT_TRUE(top()->lblNotification->isVisibleTo(top()->view()));
    type("1111");
    EXPECT_EQ(topTitle(), "Set Passcode");
    type("3333");
    type("3333");
    EXPECT_TRUE(storedCodeIs("3333"));
    // Unlike a first code, where only the sheet closes, a change closes the settings too.
    EXPECT_FALSE(settingsShown());
}

TEST_F(PasscodeSettingsTest, OnThePhoneCancellingTheSetStepOfAChangeKeepsTheOldCode)
{
    setCode("1111");
    openSettings(Device::Phone);
    openPasscode();
    tapMenuRow(1);
    type("1111");
    ASSERT_EQ(topTitle(), "Set Passcode");
    // Half a code is typed before the Cancel, so there is an entry to throw away.
    type("12");
    qobject_cast<QAbstractButton*>(top()->navigationItem()->leftBarButton())->click();
    settle();
    EXPECT_FALSE(settingsShown());
    EXPECT_TRUE(storedCodeIs("1111"));
}

TEST_F(PasscodeSettingsTest, OnThePhoneTurningOffEmptiesThePasscodeAndGoesBackToTheSettingsList)
{
    setCode("1111");
    openSettings(Device::Phone);
    openPasscode();
    tapMenuRow(0);
    EXPECT_EQ(topTitle(), "Turn off Passcode");
    type("1112");
    EXPECT_FALSE(session.settings->passcode().isEmpty());
    type("1111");
    EXPECT_TRUE(session.settings->passcode().isEmpty());
    // The stack was the list, the general page and the menu; only the list is left.
    EXPECT_EQ(settings->viewControllers().size(), 1);
}

TEST_F(PasscodeSettingsTest, OnThePhoneAFailedSaveKeepsTheOldCodeAndTheFlowOpen)
{
    setCode("1111");
    openSettings(Device::Phone);
    openPasscode();
    tapMenuRow(1);
    type("1111");
    {
        // Taken after the old code was accepted, so that only the save of the new one meets the
        // lock.
        WriteLockHeldElsewhere busy(documentsFile(QStringLiteral("screens.sqlite")));
        type("4444");
        type("4444");
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_TRUE(storedCodeIs("1111"));
    EXPECT_TRUE(settingsShown());
    EXPECT_EQ(topTitle(), "Set Passcode") << "the user may try again";
    EXPECT_EQ(top()->txtP1->text(), "");
}

TEST_F(PasscodeSettingsTest, OnTheTabletTheSetStepIsPushedAndAMismatchSavesNothing)
{
    openSettings(Device::Tablet);
    openPasscode();
    auto* setStep = qobject_cast<ipad_PasscodeSettingViewController*>(top());
    ASSERT_TRUE(setStep);
    // The set step is told by this text that it adds a first code.
    EXPECT_EQ(setStep->typeOftodo, "ipad_add");

    type("2468");
    EXPECT_EQ(topTitle(), "Re-enter Passcode");
    {
        // The title's text keeps clear of the Cancel button beside it.
        NavigationItem* bar = top()->navigationItem();
        auto* title = qobject_cast<QLabel*>(bar->titleView());
        ASSERT_TRUE(title && bar->leftBarButton());
        const int textWidth = QFontMetrics(title->font()).horizontalAdvance(title->text());
        const int textLeft = title->geometry().center().x() - textWidth / 2;
        EXPECT_GE(textLeft - bar->leftBarButton()->geometry().right(), 6);
        EXPECT_EQ(title->text(), "Re-enter Passcode");
        picture("passcode_reenter_phone.png");
    }
    type("1357");
    // The very same screen, not a new one: on the tablet the set step stays in the stack under the
    // re-enter step.
    EXPECT_EQ(top(), setStep);
    EXPECT_TRUE(setStep->lblNotification->isVisibleTo(setStep->view()));
    EXPECT_EQ(setStep->txtP4->text(), "");
    EXPECT_TRUE(session.settings->passcode().isEmpty());

    type("2468");
    // "Cancel" goes back to the set step as it was; a new re-entry needs a new fourth digit.
    qobject_cast<QAbstractButton*>(top()->navigationItem()->leftBarButton())->click();
    settle();
    EXPECT_EQ(top(), setStep);
    EXPECT_EQ(setStep->txtPasscode->text(), "2468");
    // All four digits are still there, and only a newly typed fourth one moves on: Backspace
    // leaves "246", and the 8 makes "2468" again.
    keyboard->press(Qt::Key_Backspace);
    type("8");
    type("2468");
    EXPECT_TRUE(storedCodeIs("2468"));
    EXPECT_EQ(settings->topViewController(), general);
}

TEST_F(PasscodeSettingsTest, OnTheTabletChangingAndTurningOffGoBackToTheGeneralPage)
{
    setCode("1111");
    openSettings(Device::Tablet);
    openPasscode();
    EXPECT_TRUE(settings->topViewController()->hidesBottomBarWhenPushed());
    picture("passcode_menu_tablet.png");
    tapMenuRow(1);
    EXPECT_EQ(topTitle(), "Old Passcode");
    // A wrong code first, so that the picture shows the step after a refusal; the right one below
    // must still get through.
    type("1234");
    picture("passcode_old_code_tablet.png");
    EXPECT_TRUE(top()->navigationItem()->rightBarButton()) << "the tablet's Cancel is on the right";
    type("1111");
    type("5555");
    type("5555");
    EXPECT_TRUE(storedCodeIs("5555"));
    EXPECT_EQ(settings->topViewController(), general);

    // The general page is on top again, so the passcode page can be opened a second time, now with
    // "5555" as the code.
    openPasscode();
    tapMenuRow(0);
    EXPECT_EQ(topTitle(), "Turn off Passcode");
    type("5555");
    EXPECT_TRUE(session.settings->passcode().isEmpty());
    EXPECT_EQ(settings->topViewController(), general);
}

TEST_F(PasscodeSettingsTest, OnTheTabletAFailedSaveKeepsTheOldCode)
{
    setCode("1111");
    openSettings(Device::Tablet);
    openPasscode();
    tapMenuRow(0);
    {
        // Turning off is a save as well: the code typed is right, but the emptied passcode can't
        // be written.
        WriteLockHeldElsewhere busy(documentsFile(QStringLiteral("screens.sqlite")));
        type("1111");
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_TRUE(storedCodeIs("1111"));
    EXPECT_EQ(topTitle(), "Turn off Passcode") << "the check stays open";
}

} // namespace

namespace {

// The set step under a re-enter step, as far as the re-enter step sees it.
class HeardReentries : public PasscodeReenterDelegate
{
public:
    // Keeps each call, so the list shows how often the step reported as well as what.
    void passcodeDidReentered(const QString& passcode) override { heard.append(passcode); }
    QStringList heard;
};

} // namespace

// The re-enter step holds its set step as the kit holds a delegate: once the
// set step has gone, the digits typed and the Cancel clicked go to no one.
TEST_F(PasscodeSettingsTest, TheReenterStepTellsNoOneOnceItsSetStepHasGone)
{
    // Stands alone at the root of the stack, with no set step screen beneath it; the delegate is
    // an object that is no screen, so the test can destroy it at will.
    auto* reenter = new PasscodeReenterViewController(session);
    auto setStep = std::make_unique<HeardReentries>();
    reenter->delegate = setStep.get();
    settings = new NavigationController(reenter);
    window.setRootViewController(settings);
    window.show();
    settle();
    keyboard.emplace(&window);
    type("2468");
    // Exactly one entry: the four digits are reported once, together.
    EXPECT_EQ(setStep->heard, QStringList{"2468"});

    setStep.reset();
    // Nothing here cleared the delegate; it must turn null by itself when its object is destroyed,
    // or the Cancel below would call into freed memory.
    EXPECT_FALSE(reenter->delegate);
    QWidget* cancel = reenter->navigationItem()->leftBarButton();
    ASSERT_TRUE(cancel);
    clickThroughTheWindow(cancel);
    settle();
    EXPECT_EQ(settings->topViewController(), reenter);
}
