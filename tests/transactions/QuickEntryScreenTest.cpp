/*
 * Runs the quick-entry screens of phone and tablet, and the full editor, inside a real window and
 * checks what the labels show and what the store holds. The fixture presents a screen in a
 * navigation controller over a root one; a test then types on the keypad, picks categories,
 * accounts or payees, and saves or cancels. A split passes from the form's live list through a
 * committed copy to the split editor, whose save hands the total back to the form. Window and
 * store last for a whole test, so loops close each round's screen before opening the next and pick
 * out the transactions that round added. Events and fades have to be settled before a result is
 * read.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "AmountFieldProbe.h"
#include "DrawnTexts.h"
#include "EditorFixture.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Payee.h"
#include "screens/TabletBarCheck.h"
#include "screens/TabletModuleViewController.h"
#include "screens/common/CategoryPicker.h"
#include "transactions/SplitCategoryCell.h"
#include "transactions/SplitEditorScreen.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/KeypadCalculator.h"
#include "transactions/TranscactionQuickEditViewController.h"
#include "screens/common/TranscationSpliteCategorySelectViewController.h"
#include "transactions/ipad_TransacationEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"
#include "widgets/CalculatorKeypad.h"

namespace {

// A module that counts its reloads, each one after the store changed.
class ReloadCountingModule : public TabletModuleViewController
{
public:
    explicit ReloadCountingModule(Session& session) : TabletModuleViewController(session, QStringLiteral("Accounts")) {}
    int reloads = 0;

protected:
    // Counts and does nothing else, not even calling the base, so the number tells how often a
    // reload was asked for.
    void reloadFromStore() override { ++reloads; }
};

// Holds the window, the root controller and the navigation controller under test. The helpers work
// on whatever screen was opened last, so a test that presents a screen by itself has to set
// navigation too, or top() would look at the wrong stack.
class QuickEntryScreenTest : public EditorScreenTest
{
protected:
    void SetUp() override
    {
        // The base goes first, because category(), session and the other categories and accounts
        // used here come from it.
        EditorScreenTest::SetUp();
        rent = category("Rent", "EXPENSE");
        window.setRootViewController(root);
        window.show();
    }

    // Makes the screen the bottom of a new navigation controller and presents that over root
    // without animation. Each call replaces navigation, so the screen of an earlier call should be
    // closed by then. The bar starts hidden, which lets a test see the full editor bring it back.
    template <class Screen>
    Screen* open()
    {
        auto* screen = new Screen(session);
        navigation = new NavigationController(screen);
        root->presentModal(navigation, false);
        navigation->setNavigationBarHidden(true);
        settle();
        return screen;
    }
    // Presses the key buttons directly instead of through the window, so it works while the keypad
    // is hidden behind a wheel. The titles are separated by single spaces and read as UTF-8, since
    // some keys are "÷" or "←".
    static void keys(QuickEntryScreen* screen, const char* titles)
    {
        for (const QString& key : QString::fromUtf8(titles).split(QLatin1Char(' ')))
            screen->cusKeyboardView->key(key)->click();
    }
    // Ticks the categories with their amounts in the screen's live list.
    static void tick(SplitCategoryMemory& memory, std::initializer_list<std::pair<Category*, int>> parts)
    {
        for (const auto& line : *memory.currentSplitList())
            for (const auto& [category, cents] : parts)
                if (line->category == category)
                    *line = CategorySelect{category, true, Money::fromCents(cents), QString()};
    }
    // Commits a split of those parts and opens the split editor on it.
    SplitEditorScreen* openSplit(QuickEntryScreen* quick, std::initializer_list<std::pair<Category*, int>> parts)
    {
        // The order matters: the live list is built, then ticked, then committed as the selection.
        // The category button opens the split editor only when a split is committed; without one
        // it opens the category picker, and this would return null.
        quick->form.initAllSplitCategoryMemory();
        tick(quick->form, parts);
        quick->form.setselectedSplitCategoryMemory();
        quick->btnCategory->click();
        settle();
        return top<SplitEditorScreen>();
    }
    // The cast gives null when a screen of another class is on top, so asserting the result also
    // checks which screen was opened.
    template <class Screen>
    Screen* top() const
    {
        return qobject_cast<Screen*>(navigation->topViewController());
    }
    // Fetches with no filter, so the parts of a split count beside their parent: a split of two
    // gives 3.
    QList<Transaction*> transactions() const { return context.fetch<Transaction>({}); }

    // Opens the amount's keypad and clicks its keys, written apart by
    // spaces, through the window.
    void typeOnTheKeypad(QuickEntryScreen* quick, const char* keys)
    {
        // On the phone this click starts the keypad's fade over the date wheel. The fade is
        // brought to its end first, so that the key clicks meet a keypad fully shown.
        clickThroughTheWindow(quick->btnAmount);
        finishFades(&window);
        for (const QString& key : QString::fromUtf8(keys).split(QLatin1Char(' ')))
            clickThroughTheWindow(quick->cusKeyboardView->key(key));
    }

    // Clicks Save with no alert expected; the transactions it added.
    QList<Transaction*> saveAndTakeTheAdded(QuickEntryScreen* quick)
    {
        // Takes the difference of two fetches by pointer, which relies on the store's context
        // handing out the same object for the same transaction both times. Loops need this,
        // because transactions saved in earlier rounds are still there.
        const QList<Transaction*> before = transactions();
        clickThroughTheWindow(quick->btnSave);
        settle();
        EXPECT_EQ(alertText(), QString());
        QList<Transaction*> added = transactions();
        for (Transaction* t : before)
            added.removeOne(t);
        return added;
    }

    Category* rent = nullptr;
    Window window{Window::phoneSize()};
    NavigationController* root = new NavigationController(new ViewController);
    // The controller opened last; top() reads its stack, not root's.
    NavigationController* navigation = nullptr;
};

// The shortest full path on the phone: amount from the keypad, payee typed as free text, save, and
// the modal screen gone from root.
TEST_F(QuickEntryScreenTest, PhoneSavesAnExpenseFromTheKeypadAndCloses)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    EXPECT_TRUE(quick->datePicker->isVisible()); // the phone opens on the date wheel
    EXPECT_EQ(quick->account_FromLabel->text(), QStringLiteral("Cash"));
    quick->btnAmount->click();
    EXPECT_TRUE(quick->cusKeyboardView->isVisible());
    keys(quick, "1 2 + 3 0");
    // The display holds only the number being typed, 30. The sum is still pending here, and Save
    // completes it: 12 + 30 = 42.
    EXPECT_EQ(quick->cusKeyboardView->displayText(), QStringLiteral("30"));
    quick->payeeLabel->typeText(QStringLiteral("Grocer"));
    quick->btnSave->click();
    settle();

    ASSERT_EQ(transactions().size(), 1);
    EXPECT_EQ(transactions().first()->amount(), 42);
    EXPECT_EQ(transactions().first()->payee()->name(), QStringLiteral("Grocer"));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The label shows the running result rather than the number being typed, so it already moves
// before "=" is pressed.
TEST_F(QuickEntryScreenTest, TheAmountLabelFollowsTheKeypadAsItIsTypedOnBothDevices)
{
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        // One arm is cast to the base class because the conditional needs a common type for its
        // two pointers; the other arm then converts by itself.
        QuickEntryScreen* quick = phone ? static_cast<QuickEntryScreen*>(open<TranscactionQuickEditViewController>())
                                        : open<ipad_TranscactionQuickEditViewController>();
        quick->btnAmount->click();
        QStringList labels;
        for (const char* key : {"4", "5", ".", "5", "+", "1", "0", "="}) {
            QTest::mouseClick(quick->cusKeyboardView->key(QString::fromUtf8(key)), Qt::LeftButton);
            labels << quick->amountLabel->text();
        }
        // After "45.5" the "+" changes nothing. The "1" gives 45.50 + 1 = 46.50, the "0" turns
        // that 1 into 10 and gives 55.50, and "=" leaves the result as it is.
        EXPECT_EQ(labels, (QStringList{"$4.00", "$45.00", "$45.00", "$45.50", "$45.50", "$46.50", "$55.50", "$55.50"}));
        // Closes the round's screen, so that root is free to present the next device's.
        quick->btnCancelAction();
        settle();
    }
}

// Typed through the window, digits the amount cannot hold are not taken: the
// amount box shows the figure the display shows, and Save stores it.
TEST_F(QuickEntryScreenTest, TheKeypadTakesNoDigitBeyondWhatTheAmountHolds)
{
    struct Case
    {
        const char* keys;
        const char* display;
        const char* label;
    };
    // Ten digits fit before the point and two after it. In the first case the digits after the
    // tenth nine are dropped, yet the point and two zeros that follow are still taken. In the
    // second the 1 keeps nine of its zeros, and in the third the 7 is dropped from 4.567.
    const Case cases[] = {
        {"9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 0 . 0 0", "9999999999.00", "$9,999,999,999.00"},
        {"1 0 0 0 0 0 0 0 0 0 0 0", "1000000000", "$1,000,000,000.00"},
        {"4 . 5 6 7", "4.56", "$4.56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        auto* quick = open<TranscactionQuickEditViewController>();
        typeOnTheKeypad(quick, c.keys);
        EXPECT_EQ(quick->cusKeyboardView->displayText(), QString::fromUtf8(c.display));
        EXPECT_EQ(quick->amountLabel->text(), QString::fromUtf8(c.label));
        const QList<Transaction*> added = saveAndTakeTheAdded(quick);
        ASSERT_EQ(added.size(), 1);
        // The stored amount is compared with the number read from the expected display text, so
        // display, label and store are all held to the same figure.
        EXPECT_EQ(added.first()->amount(), KeypadCalculator::leadingNumber(QString::fromUtf8(c.display)));
    }
}

// A result of the keys past the limit is no amount: the keypad's display and
// the amount box say so instead of showing another figure, and Save says it
// is too large. Going on from it reaches the figures computed.
TEST_F(QuickEntryScreenTest, AKeypadResultPastTheLimitShowsAsSuchAndIsRefusedAtSave)
{
    struct Case
    {
        const char* keys;
        const char* display;
        const char* label;
    };
    // The smallest step over is 9,999,999,999 + 1. The third case grows to about 10 to the 19th,
    // more than a signed 64-bit integer holds, and must still read as too large instead of
    // wrapping to some other figure. In the fourth, Backspace and the point must not turn the
    // message into a number. In the last, the display shows the operand 1000 while the label
    // already judges the product.
    const Case cases[] = {
        {"9 9 9 9 9 9 9 9 9 9 + 1 =", "Too large", "Too large"},
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 0 0 =", "Too large", "Too large"},
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 0 0 = x 1 0 0 0 = x 1 0 0 0 =", "Too large", "Too large"},
        {"9 9 9 9 9 9 9 9 9 9 x 9 9 9 9 9 9 9 9 9 9 = ← .", "Too large", "Too large"},
        // typed towards a result past it, before "="
        {"9 9 9 9 9 9 9 9 9 9 x 1 0 0 0", "1000", "Too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        auto* quick = open<TranscactionQuickEditViewController>();
        typeOnTheKeypad(quick, c.keys);
        EXPECT_EQ(quick->cusKeyboardView->displayText(), QString::fromUtf8(c.display));
        EXPECT_EQ(quick->amountLabel->text(), QString::fromUtf8(c.label));
        clickThroughTheWindow(quick->btnSave);
        EXPECT_EQ(alertText(), QStringLiteral("Note: Amount is too large."));
        // The alert is dismissed before going on; the screen behind it has to be unchanged, with
        // the same label and nothing stored. As no round saves, the store stays empty through the
        // whole loop.
        AlertView::topAlert()->tapButton(0);
        EXPECT_TRUE(transactions().isEmpty());
        EXPECT_EQ(quick->amountLabel->text(), QStringLiteral("Too large"));
        quick->btnCancelAction();
        settle();
    }
    // The calculation goes on from the result it computed: back within the
    // limit, the figure shows and is saved.
    auto* quick = open<TranscactionQuickEditViewController>();
    // Multiplying and then dividing by 1000 returns the exact starting figure, which shows that
    // the calculation keeps the real result past the limit and does not cut it down to the largest
    // amount.
    typeOnTheKeypad(quick, "9 9 9 9 9 9 9 9 9 9 x 1 0 0 0 = ÷ 1 0 0 0 =");
    EXPECT_EQ(quick->cusKeyboardView->displayText(), QStringLiteral("9999999999.00"));
    EXPECT_EQ(quick->amountLabel->text(), QStringLiteral("$9,999,999,999.00"));
    // The limit itself is an amount.
    typeOnTheKeypad(quick, "+ 0 . 9 9 =");
    const QList<Transaction*> added = saveAndTakeTheAdded(quick);
    ASSERT_EQ(added.size(), 1);
    // 9,999,999,999.00 + 0.99 gives 9,999,999,999.99, the largest amount Money allows. The "+" was
    // typed after another click on the amount, so the click did not start the calculation afresh.
    EXPECT_EQ(Money::fromAmount(added.first()->amount()), Money::largest());
}

// The keyboard's keys are the keypad's once the amount is clicked: digits,
// the point, the operators (also * and /), = and Enter, Backspace; a text
// field clicked takes them for itself, and the amount clicked again gives
// them back. Keys sent to the window, as a person types.
TEST_F(QuickEntryScreenTest, TheKeypadTakesTheKeyboardsKeysOnBothDevices)
{
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        QuickEntryScreen* quick = phone ? static_cast<QuickEntryScreen*>(open<TranscactionQuickEditViewController>())
                                        : open<ipad_TranscactionQuickEditViewController>();
        // The save may destroy the screen. A QPointer turns null when its object is deleted, so
        // the check after the save does not touch a dead pointer.
        const QPointer<QuickEntryScreen> stillOpen(quick);
        WindowKeyboard keyboard(&window);
        ASSERT_TRUE(keyboard.windowIsActive());
        clickThroughTheWindow(quick->btnAmount);
        finishFades(&window);
        QStringList shown;
        // Types the text, then presses the extra key if one is given (Key_unknown stands for
        // none), and records the display and the amount label as one string, "display label".
        const auto step = [&](const char* typed, Qt::Key key = Qt::Key_unknown) {
            keyboard.type(QString::fromLatin1(typed));
            if (key != Qt::Key_unknown)
                keyboard.press(key);
            shown << quick->cusKeyboardView->displayText() + QStringLiteral(" ") + quick->amountLabel->text();
        };
        step("12+3");
        step("*2", Qt::Key_Enter);
        step("", Qt::Key_Backspace);
        step("/4=");
        step("x2-0.5", Qt::Key_Return);
        // Operators work from left to right: 12 + 3 is 15, and times 2 is 30, not 18. Backspace
        // shortens the display to "30.0", which is still 30. Then 30 / 4 = 7.50, and 7.50 x 2 -
        // 0.5 = 14.50. Key_Enter and Key_Return are different keys in Qt, so both are tried.
        EXPECT_EQ(shown, (QStringList{"3 $15.00", "30.00 $30.00", "30.0 $30.00", "7.50 $7.50", "14.50 $14.50"}));

        clickThroughTheWindow(quick->payeeLabel);
        // The text ends in a digit on purpose: a 4 that leaked to the keypad would change the
        // 14.50 checked below.
        keyboard.type(QStringLiteral("Gro4"));
        EXPECT_EQ(quick->payeeLabel->text(), QStringLiteral("Gro4"));
        EXPECT_EQ(quick->cusKeyboardView->displayText(), QStringLiteral("14.50"));
        clickThroughTheWindow(quick->btnAmount);
        keyboard.type(QStringLiteral("+5"));
        keyboard.press(Qt::Key_Enter);
        // The calculation survives the detour through the payee field: 14.50 + 5 = 19.50.
        EXPECT_EQ(quick->amountLabel->text(), QStringLiteral("$19.50"));

        const QList<Transaction*> added = saveAndTakeTheAdded(quick);
        ASSERT_EQ(added.size(), 1);
        EXPECT_EQ(added.first()->amount(), 19.5);
        EXPECT_EQ(added.first()->payee()->name(), QStringLiteral("Gro4"));
        if (stillOpen)
            stillOpen->btnCancelAction();
        settle();
    }
}

// A figure longer than the keypad's display shows every digit, drawn smaller
// as the amount box draws it, and an account of a long name ends in "…" in
// its box and on its wheel instead of being cut mid-letter.
TEST_F(QuickEntryScreenTest, TheKeypadShowsEveryDigitAndTheAccountBoxALongName)
{
    cash->setAccName(QStringLiteral("Everyday Checking Account at the Community Savings Bank Branch"));
    auto* quick = open<TranscactionQuickEditViewController>();
    clickThroughTheWindow(quick->btnAmount);
    keys(quick, "9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 0 0 0 . 0 0");
    settle();
    finishFades(&window);
    const QStringList faults = screenTextFaults(&window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    // Collects the text actually drawn on the keypad, not the value it reports. The pieces are
    // joined into one string, so the check is that the whole figure stands somewhere in it,
    // without a gap.
    QString display;
    for (const ReadLine& line : readLines(quick->cusKeyboardView))
        display += line.text;
    EXPECT_TRUE(display.contains(quick->cusKeyboardView->displayText())) << display.toStdString();

    // The account wheel beside the phone's "+" is narrower than the column it
    // asks for: a long name of wide letters ends in "…" inside the wheel, not
    // cut at its edge.
    cash->setAccName(QString(60, QLatin1Char('W')));
    clickThroughTheWindow(quick->btnAccount);
    settle();
    finishFades(&window);
    // Asserted before the texts are examined, because a wheel that is not shown would have no cut
    // text and the check would pass for nothing.
    ASSERT_TRUE(quick->customerPick->isVisible());
    const QStringList wheelFaults = screenTextFaults(&window);
    EXPECT_TRUE(wheelFaults.isEmpty()) << wheelFaults.join(QLatin1Char('\n')).toStdString();
}

// A division by 0 shows "nan" and keeps the amount it would have divided:
// Save stores it, and the next number goes on from it.
TEST_F(QuickEntryScreenTest, ADivisionByZeroKeepsTheAmountThatSaveStoresOnBothDevices)
{
    struct Case
    {
        const char* keys;
        const char* display; // after the keys
        const char* label;   // the amount field meanwhile
        // What Save has to store: the number before the division or, in the last case, 8 + 1 = 9.
        double stored;
    };
    const Case cases[] = {
        {"5 ÷ 0 =", "nan", "$5.00", 5},
        {"5 ÷ 0", "0", "$5.00", 5},          // Save's own "=" meets the division
        {"1 ÷ 0 = ←", "na", "$1.00", 1},     // what is left of "nan" is no new number
        {"8 ÷ 0 + 1 =", "9.00", "$9.00", 9}, // the kept 8 goes on with the next number
    };
    // All rounds share one store, eight saves in total, so each one looks only at the transaction
    // it added.
    for (const bool phone : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(phone ? "phone" : "tablet", QString::fromUtf8(c.keys)).toStdString());
            QuickEntryScreen* quick = phone ? static_cast<QuickEntryScreen*>(open<TranscactionQuickEditViewController>())
                                            : open<ipad_TranscactionQuickEditViewController>();
            const QPointer<QuickEntryScreen> stillOpen(quick);
            typeOnTheKeypad(quick, c.keys);
            EXPECT_EQ(quick->cusKeyboardView->displayText(), QString::fromUtf8(c.display));
            EXPECT_EQ(quick->amountLabel->text(), QString::fromUtf8(c.label));
            const QList<Transaction*> added = saveAndTakeTheAdded(quick);
            ASSERT_EQ(added.size(), 1);
            EXPECT_EQ(added.first()->amount(), c.stored);
            // The tablet's screen may still be up after the save: it is closed.
            if (stillOpen)
                stillOpen->btnCancelAction();
            settle();
        }
    }
}

// The keypad and the two wheels share the band at the bottom: clicked as a
// person clicks, the one asked for fades in over half a second as the one
// before fades out, and the screen shows the fade.
TEST_F(QuickEntryScreenTest, TheKeypadAndTheWheelsFadeIntoEachOtherOnBothDevices)
{
    // Set up before the first screen opens and read after the last one closes, so a warning raised
    // during the fades of either device fails the test.
    PainterWarnings warnings;
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        QuickEntryScreen* quick = phone ? static_cast<QuickEntryScreen*>(open<TranscactionQuickEditViewController>())
                                        : open<ipad_TranscactionQuickEditViewController>();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // The place of the band in window coordinates, since the pictures compared below are of
        // the whole window. The keypad's rectangle stands for the band even while the keypad
        // itself is hidden.
        const QRect band(quick->cusKeyboardView->mapTo(&window, QPoint(0, 0)), quick->cusKeyboardView->size());
        QStringList steps;
        // Amount comes first and last. On the tablet the first click finds the keypad already up,
        // so only the last one shows it fading in there.
        for (QPushButton* field : {quick->btnAmount, quick->btnAccount, quick->btnDate, quick->btnAmount}) {
            // The fades are read right after the click, before any time passes. Then the clock is
            // moved to the middle, 250 of 500 ms, for a picture, and to the end for another.
            // Finishing the fades earlier would leave nothing to read and no picture of the
            // mixture.
            const QImage before = paintedScreen(&window);
            clickThroughTheWindow(field);
            QString step = QStringLiteral("%1: keypad %2, wheel %3, date wheel %4")
                               .arg(field == quick->btnAmount ? "Amount" : field == quick->btnDate ? "Date" : "Account",
                                    fadeOf(quick->cusKeyboardView), fadeOf(quick->customerPick),
                                    fadeOf(quick->datePicker));
            // The tablet has no add button, so the pointer is null there. The Amount steps leave
            // the button out, and so do their expected texts.
            if (quick->btnAddAccount && field != quick->btnAmount)
                step += QStringLiteral(", add button %1").arg(fadeOf(quick->btnAddAccount));
            moveFadesTo(&window, Fade::duration / 2);
            const QImage halfWay = paintedScreen(&window);
            finishFades(&window);
            steps << step + QStringLiteral(", ") + howTheScreenChanged(before, halfWay, paintedScreen(&window), band);
        }
        // The phone's add-account button comes and goes with the account wheel.
        const auto add = [phone](const char* fade) {
            return phone ? QStringLiteral(", add button %1").arg(QString::fromLatin1(fade)) : QString();
        };
        const char* in = "fading in over 500 ms";
        const char* out = "fading out over 500 ms";
        const QStringList expected = {
            // The phone opens on the date wheel, the tablet on the keypad.
            phone ? QStringLiteral("Amount: keypad %1, wheel hidden, date wheel %2, the screen fades").arg(in, out)
                  : QStringLiteral("Amount: keypad shown, wheel hidden, date wheel hidden, the screen stays"),
            QStringLiteral("Account: keypad %1, wheel %2, date wheel hidden%3, the screen fades").arg(out, in, add(in)),
            QStringLiteral("Date: keypad hidden, wheel %1, date wheel %2%3, the screen fades").arg(out, in, add(out)),
            QStringLiteral("Amount: keypad %1, wheel hidden, date wheel %2, the screen fades").arg(in, out),
        };
        // Joined into one string each, so that a failure prints the complete sequence of steps for
        // comparison.
        EXPECT_EQ(steps.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        quick->btnCancelAction();
        settle();
    }
    EXPECT_EQ(warnings.all(), QStringList());
}

// Follows one screen through a refused save, two changes of type and the account adder, to check
// that none of these closes it or stores anything; only the cancel at the end takes it away.
TEST_F(QuickEntryScreenTest, RefusedSaveKeepsTheScreenAndCancelStoresNothing)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    QPointer<ViewController> accountAdder;
    // Puts a plain controller in place of the real account adder and remembers it, so the test can
    // recognise it once presented. The lambda holds a reference to accountAdder, which therefore
    // has to live as long as the screen may call it.
    quick->makeAccountAdder = [&accountAdder] { return (accountAdder = new ViewController).data(); };
    // 5 - 8 = -3, and an amount below zero is refused with the same message as a missing one.
    keys(quick, "5 - 8 =");
    quick->btnSave->click();
    EXPECT_EQ(alertText(), QStringLiteral("Note: Amount is required."));
    AlertView::topAlert()->tapButton(0);
    EXPECT_EQ(root->presentedViewController(), navigation);

    // The first click turns the expense into income, the second into a transfer.
    quick->btnExpenseModule->click();
    quick->btnExpenseModule->click();
    EXPECT_EQ(quick->categoryTitleString->text(), QStringLiteral("To Account"));
    quick->btnCategory->click(); // a transfer chooses its To account on the wheel
    EXPECT_TRUE(quick->customerPick->isVisible());
    ASSERT_TRUE(quick->btnAddAccount->isVisible()); // the phone adds an account from the wheel
    quick->btnAddAccount->click();
    // The adder comes inside a navigation controller of its own, presented over the quick-entry
    // one. It is dismissed first, so that the cancel below acts on the quick-entry screen alone.
    auto* adding = qobject_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_TRUE(adding);
    EXPECT_EQ(adding->topViewController(), accountAdder);
    navigation->dismissModal(false);
    settle();
    quick->btnCancelAction();
    settle();
    EXPECT_TRUE(transactions().isEmpty());
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

// The setting switched on here lets a chosen payee bring its stored amount along. The typed "re"
// finds "Rent", so letter case does not count, and tapping the row closes the list and fills in
// 12.5 as $12.50.
TEST_F(QuickEntryScreenTest, TypeAheadRowFillsThePayee)
{
    session.settings->setPayeeTranAmount(true);
    auto* payee = context.insert<Payee>();
    payee->setName(QStringLiteral("Rent"));
    payee->setTranType(QStringLiteral("expense"));
    payee->setTranAmount(12.5);
    auto* quick = open<TranscactionQuickEditViewController>();
    quick->payeeLabel->typeText(QStringLiteral("re"));
    ASSERT_TRUE(quick->payeeSearchView->isVisible());
    ASSERT_EQ(quick->payeeSearchTable->numberOfRowsInSection(0), 1);
    quick->payeeSearchTable->tapRow(IndexPath::forRow(0, 0));
    EXPECT_FALSE(quick->payeeSearchView->isVisible());
    EXPECT_EQ(quick->form.payees, payee);
    EXPECT_EQ(quick->amountLabel->text(), QStringLiteral("$12.50"));
}

// The payee carries an amount of 0 and the category Rent, and the settings allow both to be filled
// in. If choosing it overwrote what the user had entered, 45.50 and Food would be lost, so the
// values are chosen to make that visible.
TEST_F(QuickEntryScreenTest, APayeeChosenAfterTheAmountAndCategoryLeavesThemOnBothDevices)
{
    session.settings->setPayeeTranAmount(true);
    session.settings->setPayeeCategory(true);
    session.settings->setPayeeName(true); // so each round saves under the chosen payee
    auto* payee = context.insert<Payee>();
    payee->setName(QStringLiteral("Rent"));
    payee->setTranType(QStringLiteral("expense"));
    payee->setTranAmount(0);
    payee->setCategory(rent);
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        if (tablet)
            window.resize(768, 1024);
        QuickEntryScreen* quick = tablet ? static_cast<QuickEntryScreen*>(open<ipad_TranscactionQuickEditViewController>())
                                         : open<TranscactionQuickEditViewController>();
        quick->btnAmount->click();
        keys(quick, "4 5 . 5 0");
        quick->btnCategory->click();
        settle();
        auto* picker = top<CategoryPicker>();
        ASSERT_TRUE(picker);
        // Looks for Food by pointer, so the test does not depend on the order in which the picker
        // lists its categories.
        int foodRow = 0;
        while (foodRow < picker->categoryArray.size() && picker->categoryArray.at(foodRow).categoryItem != food)
            ++foodRow;
        ASSERT_TRUE(picker->mytableView->tapRow(IndexPath::forRow(foodRow, 0)));
        settle();
        ASSERT_EQ(navigation->topViewController(), quick);

        quick->payeeLabel->typeText(QStringLiteral("re"));
        ASSERT_EQ(quick->payeeSearchTable->numberOfRowsInSection(0), 1);
        quick->payeeSearchTable->tapRow(IndexPath::forRow(0, 0));
        EXPECT_EQ(quick->form.payees, payee);
        EXPECT_EQ(quick->category_Acocount_ToLabel->text(), QStringLiteral("Food"));
        quick->btnSave->click();
        settle();
        const QList<Transaction*> stored = transactions();
        // The phone's transaction is still in the store when the tablet's is added, hence 1 and
        // then 2. Both must hold 45.5 and Food.
        ASSERT_EQ(stored.size(), tablet ? 2 : 1);
        for (const Transaction* t : stored) {
            EXPECT_EQ(t->amount(), 45.5);
            EXPECT_EQ(t->category(), food);
        }
        // Takes down whatever root still presents, so that the next round can present its own
        // screen.
        root->dismissModal(false);
        settle();
    }
}

// The full editor is pushed on the same navigation controller and takes over what was entered so
// far: "2 5" arrives as 2500 cents, along with the note. Handing over is not saving, so the store
// stays empty.
TEST_F(QuickEntryScreenTest, MoreHandsOverToTheFullEditor)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    keys(quick, "2 5");
    quick->noteLabel->typeText(QStringLiteral("lunch"));
    quick->btnMore->click();
    settle();
    auto* editor = top<TransacationEditViewController>();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
    EXPECT_EQ(editor->form.typeOftodo, QStringLiteral("QUICKADD"));
    EXPECT_EQ(editor->form.amountNum, Money::fromCents(2500));
    EXPECT_EQ(editor->form.noteString, QStringLiteral("lunch"));
    EXPECT_TRUE(transactions().isEmpty());
}

// Without a committed split the button leads to the picker, whose Split button opens an editor
// with nothing selected. With one it goes straight to the editor, showing the parts against the
// typed amount: 50 - (10 + 20) leaves $20.00.
TEST_F(QuickEntryScreenTest, CategoryButtonOpensThePickerOrWithASplitTheSplitEditor)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    quick->btnCategory->click();
    auto* picker = top<TranOrBillCategorySelectViewController>();
    ASSERT_TRUE(picker);
    picker->btnSplit->click(); // the picker's Split opens the split editor too
    settle();
    ASSERT_TRUE(top<SplitEditorScreen>());
    EXPECT_EQ(top<SplitEditorScreen>()->categoryLabel->text(), QStringLiteral("Select Categories"));
    navigation->popToRoot(false);
    settle();

    keys(quick, "5 0");
    auto* split = openSplit(quick, {{food, 1000}, {rent, 2000}});
    ASSERT_TRUE(split);
    EXPECT_EQ(split->categoryLabel->text(), QStringLiteral("2 Categories"));
    EXPECT_EQ(split->totalLabel->text(), QStringLiteral("Total Amount: $50.00"));
    EXPECT_EQ(split->remainLabel->text(), QStringLiteral("Remaining Amount: $20.00"));
    // Changes the Rent part behind the editor's back, so the labels have to be refreshed by hand.
    // The parts now make 10 + 45 = 55, which is 5 more than the 50 typed.
    split->splitCategorySelectedArray[1]->amount = Money::fromCents(4500);
    split->setControlValueByTransaction();
    EXPECT_EQ(split->remainLabel->text(), QStringLiteral("Remaining Amount: - $5.00"));
    split->save();
    settle();
    EXPECT_EQ(navigation->topViewController(), quick);
    // The sum of the parts replaces the amount typed before: 55, not 50. Parts that exceed the
    // typed amount are therefore no reason to refuse the save.
    EXPECT_EQ(quick->amountLabel->text(), QStringLiteral("$55.00"));
    EXPECT_EQ(quick->category_Acocount_ToLabel->text(), QStringLiteral("-Split-"));
    quick->btnSave->click();
    settle();
    ASSERT_EQ(transactions().size(), 3); // the parent and its two parts
}

// Leaves the steps and their expected texts to AmountFieldProbe, which works on the row's own
// field. The walk ends on the largest amount, and the last check confirms that the figure reached
// the split's line and not just the field.
TEST_F(QuickEntryScreenTest, SplitRowAmountsFollowTheAmountRuleUnderRealClicksAndKeys)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    auto* split = openSplit(quick, {{food, 1000}, {rent, 2000}});
    ASSERT_TRUE(split);
    // The cast keeps a null pointer null, so the assertion below still catches a row that has no
    // cell.
    auto* cell = static_cast<SplitCategoryCell*>(split->myTableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(AmountFieldProbe(cell->amountText).walkThroughTheRule(), AmountFieldProbe::ruleSteps());
    EXPECT_EQ(split->splitCategorySelectedArray[0]->amount, Money::largest());
}

TEST_F(QuickEntryScreenTest, ASplitRowsMoneyTextReadsAsZeroSoTheFirstKeyStartsTheAmountAgainOnBothDevices)
{
    struct Case
    {
        QList<int> keys; // typed over the row's "$80.00"
        const char* shown;
        qint64 cents;
        const char* splitAmount; // with the other row's 20.00
    };
    // Digits enter from the right as cents: 6, 0, 0, 0 makes 60.00, and a Backspace takes the last
    // digit off again, leaving 6.00. A Backspace straight on "$80.00" gives 0.00 and not 8.00,
    // because the money text counts as zero. With the other row's 20.00 the totals are 80, 26 and
    // 20.
    const Case cases[] = {
        {{Qt::Key_6, Qt::Key_0, Qt::Key_0, Qt::Key_0}, "60.00", 6000, "$80.00"},
        {{Qt::Key_6, Qt::Key_0, Qt::Key_0, Qt::Key_0, Qt::Key_Backspace}, "6.00", 600, "$26.00"},
        {{Qt::Key_Backspace}, "0.00", 0, "$20.00"},
    };
    for (const bool phone : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(phone ? "phone " : "tablet ") + c.shown);
            QuickEntryScreen* quick = phone ? static_cast<QuickEntryScreen*>(open<TranscactionQuickEditViewController>())
                                            : open<ipad_TranscactionQuickEditViewController>();
            auto* split = openSplit(quick, {{food, 8000}, {rent, 2000}});
            ASSERT_TRUE(split);
            auto* cell = static_cast<SplitCategoryCell*>(split->myTableView->cellForRowAtIndexPath(IndexPath{0, 0}));
            ASSERT_TRUE(cell);
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            QTest::mouseClick(cell->amountText, Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), cell->amountText);
            EXPECT_EQ(cell->amountText->text(), QStringLiteral("$80.00"));
            // The keys go to whichever widget has the focus, as they would for a person, so a
            // field that lost it between two keys would show up as a wrong amount.
            for (const int key : c.keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            EXPECT_EQ(cell->amountText->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(split->splitCategorySelectedArray[0]->amount, Money::fromCents(c.cents));
            QTest::mouseClick(cell->memoText, Qt::LeftButton); // the amount's editing ends on its money text
            EXPECT_EQ(cell->amountText->text(), QStringLiteral("$") + QString::fromLatin1(c.shown));
            EXPECT_EQ(split->splitLabel->text(), QStringLiteral("Split Amount: ") + QString::fromLatin1(c.splitAmount));
            // Cancelling the quick-entry screen closes it with the split editor still on top of
            // it.
            quick->btnCancelAction();
            settle();
        }
    }
}

// A split of six parts on the phone, each amount typed by a click on its
// field and keys: a field being edited leaves every row where it was, so the
// click on the next field reaches it (the last rows after the wheel brought
// them up), and the saved transaction holds the six parts as typed.
TEST_F(QuickEntryScreenTest, ASplitOfSixPartsTakesAnAmountInEveryRowByClicksOnThePhone)
{
    const QList<Category*> parts{food, rent, category("Books", "EXPENSE"), category("Fuel", "EXPENSE"),
                                 category("Gifts", "EXPENSE"), category("Toys", "EXPENSE")};
    {
        const QList<Transaction*> before = transactions();
        QuickEntryScreen* quick = open<TranscactionQuickEditViewController>();
        // All six parts are ticked with an amount of 0, so any amount stored at the end comes from
        // the typing below.
        auto* split = openSplit(quick, {{parts[0], 0}, {parts[1], 0}, {parts[2], 0}, {parts[3], 0}, {parts[4], 0}, {parts[5], 0}});
        ASSERT_TRUE(split);
        ASSERT_EQ(split->splitCategorySelectedArray.size(), 6);
        WindowKeyboard keyboard(&window);
        ASSERT_TRUE(keyboard.windowIsActive());
        TableView* rows = split->myTableView;
        // Asks the table for the cell each time instead of keeping a pointer, since a row out of
        // view may have no cell; null stands for that.
        const auto amountField = [&](int row) {
            auto* cell = static_cast<SplitCategoryCell*>(rows->cellForRowAtIndexPath(IndexPath{0, row}));
            return cell ? cell->amountText : nullptr;
        };
        QMap<QString, qint64> typed;
        // Clicks at a point measured earlier and asserts that the row's own field got the focus.
        // The digits are cents and differ from row to row, 105 for row 0 ($1.05) up to 605 for row
        // 5 ($6.05), so amounts that ended up in the wrong part are noticed. They are noted under
        // the category's name for the comparison with the store.
        const auto typeInto = [&](int row, QPoint seen) {
            clickThroughTheWindowAt(&window, seen);
            ASSERT_NE(amountField(row), nullptr) << "row " << row;
            ASSERT_EQ(QApplication::focusWidget(), amountField(row)) << "the click on row " << row << " reached its field";
            keyboard.type(QString::number((row + 1) * 100 + 5));
            typed.insert(split->splitCategorySelectedArray[row]->category->categoryName(), (row + 1) * 100 + 5);
        };
        const auto fieldsInView = [&] {
            QList<std::pair<int, QPoint>> seen;
            for (int row = 0; row < 6; ++row) {
                // The row's rectangle is in the coordinates of the scrolled content; subtracting
                // the offset brings it into the viewport. Only rows that lie completely inside
                // count, as a click on a half-hidden one might miss its field.
                const QRect place = rows->rectForRowAtIndexPath(IndexPath{0, row}).translated(0, -rows->contentOffset());
                if (rows->viewport()->rect().contains(place) && amountField(row))
                    seen.append({row, placeInTheWindow(amountField(row))});
            }
            return seen;
        };
        // The places are measured once, before the first click. Were they measured again after
        // each row, a list that shifts during editing would go unnoticed.
        const QList<std::pair<int, QPoint>> atFirst = fieldsInView();
        ASSERT_GE(atFirst.size(), 4);
        for (const auto& [row, seen] : atFirst)
            typeInto(row, seen);
        turnTheWheelOverTable(rows, 10);
        settle();
        // After scrolling the places are measured anew. Some rows of the first round may still be
        // in view and are skipped, since typing into them again would put a second amount there.
        for (const auto& [row, seen] : fieldsInView())
            if (!typed.contains(split->splitCategorySelectedArray[row]->category->categoryName()))
                typeInto(row, seen);
        ASSERT_EQ(typed.size(), 6);

        split->save();
        settle();
        ASSERT_EQ(navigation->topViewController(), quick);
        clickThroughTheWindow(quick->btnSave);
        settle();
        QMap<QString, qint64> stored;
        // Only a new transaction with a parent is a part of the split; the parent itself is left
        // out, so the two maps can be compared directly.
        for (Transaction* t : transactions())
            if (!before.contains(t) && t->parTransaction() && t->category())
                stored.insert(t->category()->categoryName(), Money::fromAmount(t->amount()).cents());
        EXPECT_EQ(stored, typed);
        if (root->presentedViewController())
            quick->btnCancelAction();
        settle();
    }
}

// Tries the ways out of the split editor in turn. A refused save stays, back undoes the edits, and
// cancel drops even a cleared list.
TEST_F(QuickEntryScreenTest, SplitEditorRefusesBacksOutClearsAndCancels)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    auto* split = openSplit(quick, {{food, 1000}, {rent, 0}});
    ASSERT_TRUE(split);
    EXPECT_TRUE(split->totalLabel->isHidden()); // no amount typed: only the split line
    // Food has its $10.00 but Rent has none, and one ticked part without an amount is enough for
    // the refusal.
    split->save();
    EXPECT_EQ(alertText(), QStringLiteral("Note: Amount is required."));
    AlertView::topAlert()->tapButton(0);

    // Back restores the list as it was when the editor opened.
    split->splitCategorySelectedArray[0]->memo = QStringLiteral("changed");
    split->back();
    settle();
    EXPECT_EQ(quick->form.currentSplitList()->first()->memo, QString());
    EXPECT_TRUE(quick->form.currentSplitList()->first()->isSelect);

    quick->btnCategory->click();
    settle();
    split = top<SplitEditorScreen>();
    // Clearing leaves no rows at all, so the next save is refused for the missing category, not
    // for an amount.
    split->clearCategoryBtnAction();
    EXPECT_EQ(split->categoryLabel->text(), QStringLiteral("Select Categories"));
    EXPECT_EQ(split->myTableView->numberOfRowsInSection(0), 0);
    split->save();
    EXPECT_EQ(alertText(), QStringLiteral("Note: Category is required."));
    AlertView::topAlert()->tapButton(0);
    split->cancel();
    settle();
    EXPECT_EQ(navigation->topViewController(), quick);
    EXPECT_EQ(quick->form.selectedSplitCount(), 2); // the snapshot stays committed
}

// Taps in the chooser act on the same lines the form holds, which is why the marks can be read
// back through the form. A second tap takes the mark off again.
TEST_F(QuickEntryScreenTest, MultiSelectListsTheIncomeCategoriesAndFlipsTheirMarks)
{
    auto* quick = open<TranscactionQuickEditViewController>();
    quick->btnExpenseModule->click(); // income
    // Has to come after the switch to income: the list is built for the type the form has at that
    // moment, and only then does it hold Salary alone.
    quick->form.initAllSplitCategoryMemory();
    auto* chooser = new TranscationSpliteCategorySelectViewController;
    chooser->setList(*quick->form.currentSplitList());
    navigation->setNavigationBarHidden(false);
    navigation->push(chooser, false);
    settle();
    ASSERT_EQ(chooser->tableView()->numberOfRowsInSection(0), 1); // Salary
    chooser->tableView()->tapRow(IndexPath::forRow(0, 0));
    EXPECT_TRUE(quick->form.currentSplitList()->first()->isSelect);
    chooser->tableView()->tapRow(IndexPath::forRow(0, 0));
    EXPECT_FALSE(quick->form.currentSplitList()->first()->isSelect);
}

// The module exists beside the screen without being shown. After the save its counter must still
// be 0, which proves that the screen does not reload modules on its own.
TEST_F(QuickEntryScreenTest, TabletSaveLeavesTheModuleToTheStoreAndLocksTheKeypadWithASplit)
{
    window.resize(768, 1024);
    ReloadCountingModule module(session);
    shell.presenter().markKindShown(3);
    // Built by hand rather than with open(), which would hide the navigation bar that is examined
    // below.
    auto* quick = new ipad_TranscactionQuickEditViewController(session);
    navigation = new NavigationController(quick);
    root->presentModal(navigation, false);
    settle();
    // The tablet starts on the first account by name, Bank before Cash, where the phone starts on
    // Cash.
    EXPECT_EQ(quick->account_FromLabel->text(), QStringLiteral("Bank")); // by name
    EXPECT_TRUE(quick->cusKeyboardView->isVisible());
    EXPECT_TRUE(showsTabletBarWithShadow(navigation->navigationBar()));
    keys(quick, "7");
    openSplit(quick, {{food, 1000}, {rent, 2000}})->save();
    settle();
    // Once a split is saved, its parts decide the amount, so the form is locked and the keypad is
    // put away; typing on it could contradict the parts.
    EXPECT_TRUE(quick->form.isNeedLock);
    EXPECT_FALSE(quick->cusKeyboardView->isVisible());
    quick->btnSave->click();
    settle();
    ASSERT_EQ(transactions().size(), 3);
    EXPECT_EQ(module.reloads, 0) << "the module follows the store through the root screen";
    EXPECT_EQ(shell.presenter().pvt(), 0);
}

// The tablet's long date stays whole in its field of the 502-point sheet:
// in a smaller face where it is long, never cut before its year.
TEST_F(QuickEntryScreenTest, TheTabletsLongDateFitsItsFieldWhole)
{
    window.resize(502, 564);
    auto* quick = open<ipad_TranscactionQuickEditViewController>();
    quick->btnDate->click();
    quick->datePicker->spinToDate(at("2015-09-30 12:00:00"));
    settle();
    // The expected text comes from the same locale the test runs in, so it does not depend on one
    // language, but the check on "2015" needs a long format that ends with the year. The width is
    // measured in the label's own font, so a face made smaller to fit is accounted for.
    const QLabel* date = quick->dateLabel;
    EXPECT_EQ(date->text(), QLocale().toString(QDate(2015, 9, 30), QLocale::LongFormat));
    EXPECT_TRUE(date->text().endsWith(QStringLiteral("2015")));
    EXPECT_LE(QFontMetrics(date->font()).horizontalAdvance(date->text()), date->width()) << date->text().toStdString();
}

// The full editor reaches the same split editor through its category row. The screen is built by
// hand because isShow has to be set on the form before it is presented.
TEST_F(QuickEntryScreenTest, EditorCategoryRowOpensTheSplitEditorForASplit)
{
    auto* editor = new TransacationEditViewController(session);
    editor->form.isShow = true;
    navigation = new NavigationController(editor);
    root->presentModal(navigation, false);
    settle();
    // The same order as in openSplit(): build, tick, commit. It is done on the editor's form here,
    // and SetCellArray() follows so that the rows match the changed form before one is tapped.
    editor->form.initAllSplitCategoryMemory();
    tick(editor->form, {{food, 1000}, {rent, 2000}});
    editor->form.setselectedSplitCategoryMemory();
    editor->SetCellArray();
    editor->panel()->tapRow(TransactionEditForm::kCategoryRow);
    settle();
    auto* split = top<SplitEditorScreen>();
    ASSERT_TRUE(split);
    split->save();
    settle();
    EXPECT_EQ(navigation->topViewController(), editor);
    // No amount was entered, so the total is that of the parts, 10 + 20 = 30. The editor writes "-
    // Split -" with spaces where the quick-entry screen writes "-Split-".
    EXPECT_EQ(editor->form.amountNum, Money::fromCents(3000));
    EXPECT_EQ(editor->form.categoryText(), QStringLiteral("- Split -"));
}

} // namespace
