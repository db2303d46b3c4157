// The account editor's screen: amount entry, the sign, alerts that keep the
// form open, Save and Cancel, and the type picker and editor it leads to.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AccountsScreenFixture.h"
#include "WindowKeyboard.h"
#include "AmountFieldProbe.h"
#include "DayWheel.h"
#include "DrawnTexts.h"
#include "LocalZone.h"
#include "RefusedWrites.h"
#include "accounts/AccountEditViewController.h"
#include "accounts/AccountTypeEditViewController.h"
#include "accounts/AccountTypeViewController.h"
#include "accounts/ipad_AccountEditViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/AccountType.h"
#include "services/ZVNormalClass.h"
#include "services/NameRule.h"
#include "widgets/UICustomSwitch.h"

namespace {

class AccountEditViewControllerTest : public AccountsScreenTest
{
protected:
    // Presents the editor as the list does, over a plain screen.
    template <class Editor = AccountEditViewController>
    Editor* present(const QString& mode, Accounts* edited = nullptr)
    {
        root = new NavigationController(new ViewController);
        window.setRootViewController(root);
        window.show();
        auto* editor = new Editor(session);
        editor->form.typeOftodo = mode;
        editor->form.accounts = edited;
        root->presentModal(new NavigationController(editor), false);
        settle();
        return editor;
    }
    AccountType* type(const char* name, bool isDefault = true)
    {
        auto* t = context.insert<AccountType>();
        t->setTypeName(QString::fromLatin1(name));
        t->setIconName(QStringLiteral("cash.png"));
        t->setIsDefault(isDefault);
        return t;
    }

    // The picker's Edit, then "+": the new type's editor, in a sheet of its own.
    static AccountTypeEditViewController* addType(AccountTypeViewController* picker)
    {
        picker->editBtn();
        picker->add();
        settle();
        auto* sheet = qobject_cast<NavigationController*>(picker->navigationController()->presentedViewController());
        return sheet ? qobject_cast<AccountTypeEditViewController*>(sheet->topViewController()) : nullptr;
    }

    NavigationController* root = nullptr;
};

TEST_F(AccountEditViewControllerTest, DigitsComeInFromTheRightAndDeletionShiftsThemOut)
{
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("$0.00"));
    editor->tapRow(1);
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("0.00"));
    const char* shown[] = {"0.05", "0.53", "5.37"};
    for (int i = 0; i < 3; ++i) {
        editor->amountText->typeText(QString::number("537"[i] - '0'));
        EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(shown[i]));
    }
    editor->amountText->deleteBackward();
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("0.53"));
    editor->amountText->typeText(QStringLiteral("."));
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("0.53"));
    // A typed "-" is no digit: it chooses the sign.
    editor->amountText->typeText(QStringLiteral("-"));
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("-0.53"));
    EXPECT_EQ(editor->form.accAmount, Money::fromCents(-53));
}

TEST_F(AccountEditViewControllerTest, TheSignChosenBeforeTheDigitsIsStoredOnBothDevices)
{
    for (const char* name : {"A", "B", "C", "D"})
        account(name, 0, 0);
    save();
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    editor->nameText->typeText(QStringLiteral("Card"));
    // "-" on an amount of 0.00, then the digits: a credit card owing 350.
    editor->tapRow(1);
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("0.00"));
    editor->negativeBtn->click();
    EXPECT_TRUE(editor->negativeBtn->isSelected());
    EXPECT_FALSE(editor->positiveBtn->isSelected());
    editor->amountText->typeText(QStringLiteral("35000"));
    editor->save();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    const QList<Accounts*> cards =
        context.fetch<Accounts>([](const Accounts* x) { return x->accName() == QLatin1String("Card"); });
    ASSERT_EQ(cards.size(), 1);
    EXPECT_DOUBLE_EQ(cards.first()->amount(), -350);
    EXPECT_EQ(cards.first()->orderIndex(), 4);

    auto* tablet = present<ipad_AccountEditViewController>(QStringLiteral("IPAD_ADD"));
    tablet->nameText->typeText(QStringLiteral("Loan"));
    tablet->negativeBtn->click();
    tablet->amountText->typeText(QStringLiteral("2537"));
    tablet->save();
    settle();
    const QList<Accounts*> loans =
        context.fetch<Accounts>([](const Accounts* x) { return x->accName() == QLatin1String("Loan"); });
    ASSERT_EQ(loans.size(), 1);
    EXPECT_DOUBLE_EQ(loans.first()->amount(), -25.37);
}

TEST_F(AccountEditViewControllerTest, TheBalanceFollowsTheAmountRuleUnderRealClicksAndKeys)
{
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        AccountEditViewController* editor = phone ? present(QStringLiteral("ADD"))
                                                  : present<ipad_AccountEditViewController>(QStringLiteral("IPAD_ADD"));
        EXPECT_EQ(AmountFieldProbe(editor->amountText).walkThroughTheRule(true), AmountFieldProbe::ruleSteps());
        EXPECT_EQ(editor->form.accAmount, Money::largest());
        // A pasted sign chooses the sign, as its button does.
        AmountFieldProbe(editor->amountText).paste(QStringLiteral("-5"));
        EXPECT_EQ(editor->amountText->text(), phone ? QStringLiteral("-5.00") : QStringLiteral("5.00"));
        EXPECT_TRUE(editor->negativeBtn->isSelected());
        root->dismissModal(false);
        settle();
    }
}

// A start date turned onto the day the clocks jump keeps its day (the wheel
// holds the clock time of "now", 02:30, which 8 March lacks in New York).
TEST_F(AccountEditViewControllerTest, AStartDateTurnedOntoAClockChangeKeepsItsDay)
{
    LocalZone zone("America/New_York");
    Clock::setFixedNow(QDateTime::fromString(QStringLiteral("2026-03-20T02:30:00"), Qt::ISODate));
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    editor->nameText->typeText(QStringLiteral("Travel"));
    editor->tapRow(2); // Start Date
    turnTheDayWheelTo(editor->datePicker, 8);
    EXPECT_EQ(editor->form.startDate.date(), QDate(2026, 3, 8));
    editor->save();
    settle();
    const QList<Accounts*> travel =
        context.fetch<Accounts>([](const Accounts* x) { return x->accName() == QLatin1String("Travel"); });
    ASSERT_EQ(travel.size(), 1);
    EXPECT_EQ(travel.first()->dateTime().date(), QDate(2026, 3, 8));
}

// An amount pasted as the locale writes it is read, as is the plain
// "1234.56"; a text that is neither changes nothing.
TEST_F(AccountEditViewControllerTest, APastedBalanceIsReadTheLocalesWayAndThePlainWay)
{
    struct Case
    {
        const char* locale;
        QString pasted;
        qint64 cents;
    };
    const Case cases[] = {
        {"de_DE", QStringLiteral("1.234,56"), 123456},
        {"de_DE", QStringLiteral("1234.56"), 123456},
        {"de_DE", QStringLiteral("12,5"), 1250},
        {"de_DE", QStringLiteral("1.234.56"), 0},
        {"fr_FR", QStringLiteral("1\u00a0234,56"), 123456},
        {"fr_FR", QStringLiteral("1\u202f234,56"), 123456},
        {"fr_FR", QStringLiteral("1 234,56 \u20ac"), 123456},
        {"fr_FR", QStringLiteral("12,345"), 0},
        {"en_US", QStringLiteral("1,234.56"), 123456},
        {"en_US", QStringLiteral("1.234,56"), 0},
    };
    for (const Case& c : cases) {
        LocalLocale locale(c.locale);
        SCOPED_TRACE(std::string(c.locale) + " " + c.pasted.toStdString());
        AccountEditViewController* editor = present<ipad_AccountEditViewController>(QStringLiteral("IPAD_ADD"));
        editor->amountText->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor->amountText->window()));
        AmountFieldProbe probe(editor->amountText);
        probe.clickAtStart();
        probe.paste(c.pasted);
        EXPECT_EQ(editor->form.accAmount, Money::fromCents(c.cents));
        root->dismissModal(false);
        settle();
    }
}

// The phone's balance field writes the locale's decimal sign, as the other
// screens do, and reads it back: the first deletion takes the last digit off.
TEST_F(AccountEditViewControllerTest, ThePhonesBalanceWritesTheLocalesDecimalSign)
{
    LocalLocale locale("de_DE");
    Accounts* trip = account("Trip", 1234.56, 0);
    save();
    AccountEditViewController* editor = present(QStringLiteral("EDIT"), trip);
    EXPECT_EQ(editor->amountText->text(), session.zvnc->formatterString(Money::fromCents(123456)));
    editor->tapRow(1);
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("1234,56"));
    editor->amountText->deleteBackward();
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("123,45"));
    EXPECT_EQ(editor->form.accAmount, Money::fromCents(12345));
}

// Keys go to whatever has the keyboard, as a person's do.
void typeKeys(const QString& keys)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    QTest::keyClicks(focus, keys);
}

TEST_F(AccountEditViewControllerTest, ATypedSignChoosesTheSignAsItsButtonDoesOnBothDevices)
{
    struct Case
    {
        const char* keys;
        const char* shownOnPhone;
        const char* shownOnTablet;
        double stored;
    };
    const Case cases[] = {
        {"-35000", "-350.00", "350.00", -350},
        {"350-00", "-350.00", "350.00", -350}, // the sign may come at any point
        {"-350+00", "350.00", "350.00", 350},  // and "+" takes it back
    };
    int saved = 0;
    for (const bool phone : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(phone ? "phone " : "tablet ") + c.keys);
            AccountEditViewController* editor = phone ? present(QStringLiteral("ADD"))
                                                      : present<ipad_AccountEditViewController>(QStringLiteral("IPAD_ADD"));
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            ASSERT_EQ(QApplication::focusWidget(), editor->nameText);
            const QString name = QStringLiteral("Card %1").arg(++saved);
            typeKeys(name);
            QTest::mouseClick(editor->amountText, Qt::LeftButton);
            typeKeys(QString::fromLatin1(c.keys));
            EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(phone ? c.shownOnPhone : c.shownOnTablet));
            EXPECT_EQ(editor->negativeBtn->isSelected(), c.stored < 0);
            EXPECT_EQ(editor->positiveBtn->isSelected(), c.stored > 0);
            QTest::mouseClick(editor->navigationItem()->rightBarButton(), Qt::LeftButton);
            settle();
            const QList<Accounts*> made =
                context.fetch<Accounts>([&](const Accounts* x) { return x->accName() == name; });
            ASSERT_EQ(made.size(), 1);
            EXPECT_DOUBLE_EQ(made.first()->amount(), c.stored);
        }
    }
}

// The balance opens as money text; an edit that ends shows it again. Editing
// begins on its plain digits (the tablet's without the sign, which its
// buttons show), so Backspace takes the last digit off and a digit comes in
// from the right.
TEST_F(AccountEditViewControllerTest, EditingTheBalanceAgainBeginsAsEachDeviceSays)
{
    struct Case
    {
        bool phone;
        const char* opened;
        const char* ended;
        const char* again;
        QString keys;
        const char* typed;
        double stored;
    };
    const Case cases[] = {
        {true, "-25.37", "- $25.37", "-25.37", QStringLiteral("9"), "-253.79", -253.79},
        {true, "-25.37", "- $25.37", "-25.37", QStringLiteral("\b"), "-2.53", -2.53},
        {false, "25.37", "$25.37", "25.37", QStringLiteral("\b"), "2.53", -2.53},
    };
    Accounts* card = account("Card", -25.37, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone ? "phone " : "tablet ") + c.typed);
        card->setAmount(-25.37);
        save();
        AccountEditViewController* editor = c.phone ? present(QStringLiteral("EDIT"), card)
                                                    : present<ipad_AccountEditViewController>(QStringLiteral("IPAD_EDIT"), card);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(editor->amountText, Qt::LeftButton);
        EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(c.opened));
        QTest::mouseClick(editor->nameText, Qt::LeftButton); // amount editing ends on its money text
        EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(c.ended));
        QTest::mouseClick(editor->amountText, Qt::LeftButton);
        EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(c.again));
        for (const QChar key : c.keys) {
            if (key == QLatin1Char('\b'))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        }
        EXPECT_EQ(editor->amountText->text(), QString::fromLatin1(c.typed));
        QTest::mouseClick(editor->navigationItem()->rightBarButton(), Qt::LeftButton);
        settle();
        EXPECT_DOUBLE_EQ(card->amount(), c.stored);
    }
}

// As the editor opens, before anything is typed, the window shows the
// balance as money on both devices (the tablet without its sign, which its
// buttons show).
TEST_F(AccountEditViewControllerTest, TheBalanceOpensAsMoneyOnBothDevices)
{
    Accounts* card = account("Card", -2500, 0);
    save();
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "phone" : "tablet");
        AccountEditViewController* editor = phone ? present(QStringLiteral("EDIT"), card)
                                                  : present<ipad_AccountEditViewController>(QStringLiteral("IPAD_EDIT"), card);
        QStringList read;
        for (const ReadLine& line : readLines(editor->amountText))
            read << line.text;
        EXPECT_EQ(read, QStringList{phone ? QStringLiteral("- $2,500.00") : QStringLiteral("$2,500.00")});
        editor->dismissModal(false);
        settle();
    }
}

// On the phone a sign button pressed while the balance is being edited
// chooses the sign only: the amount stays.
TEST_F(AccountEditViewControllerTest, ASignButtonWhileThePhonesBalanceIsEditedKeepsTheAmount)
{
    Accounts* cash = account("Cash", 25.37, 0);
    save();
    AccountEditViewController* editor = present(QStringLiteral("EDIT"), cash);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(editor->amountText, Qt::LeftButton);
    QTest::mouseClick(editor->nameText, Qt::LeftButton);
    QTest::mouseClick(editor->amountText, Qt::LeftButton);
    ASSERT_EQ(editor->amountText->text(), QStringLiteral("25.37"));
    QTest::mouseClick(editor->negativeBtn, Qt::LeftButton);
    EXPECT_TRUE(editor->negativeBtn->isSelected());
    QTest::mouseClick(editor->nameText, Qt::LeftButton);
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("- $25.37"));
    QTest::mouseClick(editor->navigationItem()->rightBarButton(), Qt::LeftButton);
    settle();
    EXPECT_DOUBLE_EQ(cash->amount(), -25.37);
}

// A balance in the millions below zero shows whole in the phone's field, its
// minus and sign included, clear of the sign buttons beside it: as it opens
// and as its money text once an edit ends.
TEST_F(AccountEditViewControllerTest, ANegativeBalanceInTheMillionsShowsWholeClearOfTheSignButtons)
{
    Accounts* card = account("Card", -1234567.89, 0);
    save();
    AccountEditViewController* editor = present(QStringLiteral("EDIT"), card);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const QRect buttons(editor->negativeBtn->mapTo(&window, QPoint()), editor->negativeBtn->size());
    auto expectWhole = [&](const QString& shown) {
        settle();
        QString read;
        QRectF line;
        QRectF clip;
        for (const DrawnText& drawn : drawnTexts(&window)) {
            if (drawn.painter != editor->amountText)
                continue;
            read += drawn.text;
            line |= drawn.line;
            clip = drawn.shown;
        }
        EXPECT_EQ(read, shown);
        EXPECT_GE(line.left(), clip.left() - 0.5) << "the field cuts the start of " << shown.toStdString();
        EXPECT_LE(line.right(), clip.right() + 0.5) << "the field cuts the end of " << shown.toStdString();
        EXPECT_GT(line.left(), buttons.right()) << shown.toStdString() << " runs under the sign buttons";
    };
    expectWhole(QStringLiteral("- $1,234,567.89"));
    QTest::mouseClick(editor->amountText, Qt::LeftButton);
    expectWhole(QStringLiteral("-1234567.89"));
    QTest::mouseClick(editor->nameText, Qt::LeftButton); // the edit ends on the money text
    ASSERT_EQ(editor->amountText->text(), QStringLiteral("- $1,234,567.89"));
    expectWhole(QStringLiteral("- $1,234,567.89"));
}

TEST_F(AccountEditViewControllerTest, ProblemsAreAlertsAndTheFormStays)
{
    account("Cash", 0, 0);
    save();
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    editor->save();
    EXPECT_EQ(alertText(), QStringLiteral("Note: Account/Nickname is needed."));
    AlertView::topAlert()->tapButton(0);
    editor->nameText->typeText(QStringLiteral("Cash"));
    editor->save();
    EXPECT_EQ(alertText(), QStringLiteral("Note: Account Name already exists."));
    AlertView::topAlert()->tapButton(0);
    settle();
    EXPECT_NE(root->presentedViewController(), nullptr);
    EXPECT_EQ(editor->nameText->text(), QStringLiteral("Cash"));
    EXPECT_EQ(context.count<Accounts>(), 1);

    ipad_AccountEditViewController* tablet = nullptr;
    root->dismissModal(false);
    settle();
    tablet = present<ipad_AccountEditViewController>(QStringLiteral("IPAD_ADD"));
    tablet->save();
    EXPECT_EQ(alertText(), QStringLiteral("Note: Account is needed."));
}

// A save the store refuses leaves no account behind, and the editor's next
// Save adds it, not taking it for an account deleted meanwhile.
TEST_F(AccountEditViewControllerTest, AFailedSaveIsReportedAndTheNextSaveAddsTheAccount)
{
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    editor->nameText->typeText(QStringLiteral("Savings"));
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        editor->save();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(context.count<Accounts>(), 0);
    ASSERT_NE(root->presentedViewController(), nullptr);
    editor->save();
    settle();
    EXPECT_EQ(alertText(), QString());
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(context.count<Accounts>(), 1);
    EXPECT_FALSE(context.hasChanges());
}

// The names the editors ask the keyboard for as they open take the keys
// typed at the window, with no click on them: a new account on each device,
// and a new type from the phone's type picker. The screen below holds a
// button that takes the keyboard, as the program's screens do, so a field
// that lost the keyboard on the way would hand the keys there.
TEST_F(AccountEditViewControllerTest, EveryNameAnEditorAsksForTakesTheKeysTypedAtTheWindow)
{
    auto* below = new ViewController;
    root = new NavigationController(below);
    window.setRootViewController(root);
    window.show();
    (new QPushButton(QStringLiteral("Edit"), below->view()))->show();
    WindowKeyboard keyboard(&window);
    ASSERT_TRUE(keyboard.windowIsActive());
    auto presentNew = [&](auto* editor) {
        editor->form.typeOftodo = QStringLiteral("ADD");
        root->presentModal(new NavigationController(editor), true);
        settle();
        return editor;
    };

    AccountEditViewController* phone = presentNew(new AccountEditViewController(session));
    keyboard.type(QStringLiteral("Savings"));
    EXPECT_EQ(phone->nameText->text(), QStringLiteral("Savings"));

    phone->tapRow(3);
    settle();
    auto* picker = qobject_cast<AccountTypeViewController*>(phone->navigationController()->topViewController());
    ASSERT_TRUE(picker);
    AccountTypeEditViewController* typeEditor = addType(picker);
    ASSERT_TRUE(typeEditor);
    keyboard.type(QStringLiteral("Brokerage"));
    EXPECT_EQ(typeEditor->nameText->text(), QStringLiteral("Brokerage"));
    picker->navigationController()->dismissModal(false);
    root->dismissModal(false);
    settle();

    ipad_AccountEditViewController* tablet = presentNew(new ipad_AccountEditViewController(session));
    keyboard.type(QStringLiteral("Card"));
    EXPECT_EQ(tablet->nameText->text(), QStringLiteral("Card"));
}

// The tablet shows the form in sheets of 500 and 502 points: every value
// ends 14 points before the row's end, inside the sheet.
TEST_F(AccountEditViewControllerTest, TheTabletsValuesEndInsideTheSheet)
{
    window.resize(Window::tabletSize(Orientation::Portrait));
    root = new NavigationController(new ViewController);
    window.setRootViewController(root);
    window.show();
    for (const QSize sheet : {QSize(500, 544), QSize(502, 564)}) {
        auto* editor = new ipad_AccountEditViewController(session);
        auto* shown = new NavigationController(editor);
        shown->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
        root->presentModal(shown, false);
        const QRect frame(QPoint(134, 200), sheet);
        window.setSheetFrames(shown, frame, frame);
        settle();
        ASSERT_EQ(editor->tableView->width(), sheet.width());
        const QList<QWidget*> values{editor->nameText, editor->amountText, editor->TimeLabel, editor->typeLabel,
                                     editor->autoClearSwitch};
        for (QWidget* value : values) {
            const int end = value->mapTo(editor->tableView, QPoint(value->width(), 0)).x();
            EXPECT_LE(end, sheet.width() - 14) << value->metaObject()->className() << " in " << sheet.width();
            EXPECT_GT(value->width(), 0);
        }
        root->dismissModal(false);
        settle();
    }
}

TEST_F(AccountEditViewControllerTest, CancelLeavesTheRecordAsItWasWhateverWasPicked)
{
    Accounts* cash = account("Cash", 10, 0);
    AccountType* mine = type("Mine", false);
    save();
    AccountEditViewController* editor = present(QStringLiteral("EDIT"), cash);
    editor->nameText->selectAll();
    editor->nameText->typeText(QStringLiteral("Other"));
    editor->chooseAccountType(mine);
    editor->cancel();
    settle();
    EXPECT_EQ(cash->accName(), QStringLiteral("Cash"));
    EXPECT_EQ(cash->accountType(), nullptr);
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(AccountEditViewControllerTest, ThePickerChoosesAndTheTypeEditorAdds)
{
    type("Cash");
    AccountType* checking = type("Checking");
    AccountType* mine = type("Mine", false);
    save();
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    EXPECT_EQ(editor->typeLabel->text(), QStringLiteral("Checking"));
    editor->tapRow(3);
    settle();
    auto* picker = qobject_cast<AccountTypeViewController*>(editor->navigationController()->topViewController());
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->accountTypeList().size(), 3);
    EXPECT_EQ(picker->accountTypeList().at(1), checking);

    // Only the user's own type can be swiped away.
    EXPECT_FALSE(picker->type_tableView->swipeRow(IndexPath::forRow(0, 0)));
    AccountTypeEditViewController* typeEditor = addType(picker);
    ASSERT_TRUE(typeEditor);
    typeEditor->nameText->typeText(QStringLiteral("Cash"));
    typeEditor->save();
    EXPECT_EQ(alertText(), QStringLiteral("Note: The type was exist."));
    AlertView::topAlert()->tapButton(0);
    typeEditor->nameText->typeText(QStringLiteral(" box"));
    typeEditor->selectIcon(3);
    typeEditor->save();
    settle();
    ASSERT_EQ(picker->accountTypeList().size(), 4);
    EXPECT_EQ(picker->accountTypeList().at(1)->typeName(), QStringLiteral("Cash box"));
    EXPECT_EQ(picker->accountTypeList().at(1)->iconName(), QStringLiteral("credit-card.png"));

    // With Done showing a tap still chooses on the phone.
    ASSERT_TRUE(picker->type_tableView->tapRow(IndexPath::forRow(3, 0)));
    settle();
    EXPECT_EQ(editor->form.accountType, mine);
    EXPECT_EQ(editor->typeLabel->text(), QStringLiteral("Mine"));
    EXPECT_EQ(editor->navigationController()->topViewController(), editor);
}

// The picker's rows follow the store: a type saved, renamed or deleted by
// any screen comes, moves and goes, and a rollback puts it back.
TEST_F(AccountEditViewControllerTest, ThePickersRowsFollowTheStore)
{
    type("Cash");
    type("Checking");
    save();
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    editor->tapRow(3);
    settle();
    auto* picker = qobject_cast<AccountTypeViewController*>(editor->navigationController()->topViewController());
    ASSERT_TRUE(picker);
    auto names = [picker] {
        QStringList shown;
        for (int row = 0; row < picker->type_tableView->numberOfRowsInSection(0); ++row)
            shown.append(picker->accountTypeList().at(row)->typeName());
        return shown;
    };
    ASSERT_EQ(names(), (QStringList{"Cash", "Checking"}));

    AccountType* mine = nullptr;
    ASSERT_TRUE(session.actions.perform([&] { mine = type("Bonds", false); }));
    EXPECT_EQ(names(), (QStringList{"Bonds", "Cash", "Checking"}));
    ASSERT_TRUE(session.actions.perform([&] { mine->setTypeName(QStringLiteral("Stocks")); }));
    EXPECT_EQ(names(), (QStringList{"Cash", "Checking", "Stocks"}));
    {
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        EXPECT_FALSE(session.actions.perform([&] { mine->setTypeName(QStringLiteral("Annuity")); }));
    }
    EXPECT_EQ(names(), (QStringList{"Cash", "Checking", "Stocks"}));
    ASSERT_TRUE(picker->type_tableView->swipeRow(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(picker->type_tableView->tapSwipeButton(QStringLiteral("Delete")));
    settle();
    EXPECT_TRUE(mine->isDeleted());
    EXPECT_EQ(names(), (QStringList{"Cash", "Checking"}));
    for (AlertView* alert : AlertView::openAlerts())
        alert->tapButton(0);
}

} // namespace

TEST_F(AccountEditViewControllerTest, BlankOrOverlongNamesAreRefusedAndAStoredLongNameStaysWhole)
{
    AccountEditViewController* editor = present(QStringLiteral("ADD"));
    const QString needed = QStringLiteral("Note: Account/Nickname is needed.");
    const struct
    {
        QString name;
        QString alert;
    } cases[] = {
        {QStringLiteral("   "), needed},
        {QString(QChar(0x200B)), needed},                 // a zero-width space alone
        {QStringLiteral("\u200B \u2060\uFEFF\t"), needed}, // invisible characters only
        {QString(NameRule::maxLength + 1, QLatin1Char('a')), QStringLiteral("Note: ") + NameRule::tooLongText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.left(8).toStdString());
        editor->nameText->selectAll();
        editor->nameText->insert(c.name); // as a paste
        editor->save();
        EXPECT_EQ(alertText(), c.alert);
        if (AlertView* alert = AlertView::topAlert())
            alert->tapButton(0);
    }
    EXPECT_EQ(context.count<Accounts>(), 0);
    editor->nameText->selectAll();
    editor->nameText->insert(QString(NameRule::maxLength, QLatin1Char('a')));
    editor->save();
    settle();
    EXPECT_EQ(context.count<Accounts>(), 1);

    // A name stored longer than any field takes is saved back whole.
    const QString stored = QStringLiteral("Savings ") + QString(40000, QLatin1Char('s'));
    Accounts* savings = account("Savings", 10, 1);
    savings->setAccName(stored);
    save();
    root->dismissModal(false);
    settle();
    AccountEditViewController* edit = present(QStringLiteral("EDIT"), savings);
    edit->save();
    settle();
    EXPECT_EQ(alertText(), QString());
    EXPECT_EQ(savings->accName(), stored);
}
