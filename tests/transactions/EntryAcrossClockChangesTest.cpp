#include <QPushButton>

#include "DayWheel.h"
#include "EditorFixture.h"
#include "LocalZone.h"
#include "WindowClicks.h"
#include "kit/TextField.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/TranscactionQuickEditViewController.h"
#include "transactions/ipad_TransacationEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"
#include "widgets/CalculatorKeypad.h"

namespace {

using Form = TransactionEditForm;

// A moment as it reads where it happened: "2026-03-08T03:00:00-04:00".
std::string written(const QDateTime& moment)
{
    return moment.isValid() ? moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate).toStdString()
                            : "(invalid)";
}

// A new transaction dated on the wheels, in each editor of both devices,
// where the clock time of "now" does not exist on the day turned to.
class EntryAcrossClockChangesTest : public EditorScreenTest
{
protected:
    void TearDown() override
    {
        EditorScreenTest::TearDown();
        window.close();
    }

    void show(QSize size)
    {
        window.resize(size);
        window.setRootViewController(root = new NavigationController(new ViewController));
        window.show();
        settle();
    }
    NavigationController* present(ViewController* screen)
    {
        auto* navigation = new NavigationController(screen);
        root->presentModal(navigation, false);
        settle();
        return navigation;
    }

    // Quick entry: the date wheel turned to `day`, "12" on the keypad, Save.
    void quickEntry(QuickEntryScreen* quick, int day)
    {
        clickThroughTheWindow(quick->btnDate);
        finishFades(&window);
        turnTheDayWheelTo(quick->datePicker, day);
        clickThroughTheWindow(quick->btnAmount);
        finishFades(&window);
        for (const char* key : {"1", "2"})
            clickThroughTheWindow(quick->cusKeyboardView->key(QString::fromLatin1(key)));
        clickThroughTheWindow(quick->btnSave);
        settle();
    }
    // The full editor: the same through its Date and Amount rows.
    void fullEditor(TransactionEditScreen* editor, int day)
    {
        TransactionEditPanel* panel = editor->panel();
        ASSERT_TRUE(panel->tapRow(Form::kDateRow));
        finishFades(&window);
        turnTheDayWheelTo(panel->datePicker, day);
        ASSERT_TRUE(panel->tapRow(Form::kAccountRow)); // the wheel opens on the first account
        finishFades(&window);
        ASSERT_TRUE(panel->tapRow(Form::kAmountRow));
        for (const char* digit : {"1", "2", "0", "0"})
            panel->AmountText->typeText(QString::fromLatin1(digit));
        editor->save();
        settle();
    }

    // The moment the one transaction saved holds; the store is emptied for the next.
    std::string savedMoment()
    {
        EXPECT_EQ(alertText(), QString());
        const QList<Transaction*> all = context.fetch<Transaction>();
        EXPECT_EQ(all.size(), 1);
        if (all.size() != 1)
            return "(none)";
        const std::string moment = written(all[0]->dateTime());
        context.deleteObject(all[0]);
        EXPECT_TRUE(context.save());
        return moment;
    }

    Window window{Window::phoneSize()};
    NavigationController* root = nullptr;
};

TEST_F(EntryAcrossClockChangesTest, ADayTurnedToOnTheWheelKeepsItsDayWhereTheClockTimeIsMissing)
{
    struct Case
    {
        const char* zone;
        const char* now;
        int day;
        const char* stored;
    };
    const Case cases[] = {
        // 02:30 does not exist on 8 March in New York: the first moment after the jump.
        {"America/New_York", "2026-03-20T02:30:00", 8, "2026-03-08T03:00:00-04:00"},
        {"America/Sao_Paulo", "2018-11-20T00:30:00", 4, "2018-11-04T01:00:00-02:00"},
        // 30 December 2011 does not exist in Apia: the wheel lands on the next
        // day, and the entry takes the clock's time there.
        {"Pacific/Apia", "2011-12-20T09:15:00", 30, "2011-12-31T09:15:00+14:00"},
    };
    for (const Case& c : cases) {
        LocalZone zone(c.zone);
        SCOPED_TRACE(c.zone);
        Clock::setFixedNow(QDateTime::fromString(QString::fromLatin1(c.now), Qt::ISODate));

        show(Window::phoneSize());
        auto* phoneQuick = new TranscactionQuickEditViewController(session);
        present(phoneQuick);
        quickEntry(phoneQuick, c.day);
        EXPECT_EQ(savedMoment(), c.stored) << "phone quick entry";

        show(Window::tabletSize(Orientation::Portrait));
        auto* tabletQuick = new ipad_TranscactionQuickEditViewController(session);
        present(tabletQuick);
        quickEntry(tabletQuick, c.day);
        EXPECT_EQ(savedMoment(), c.stored) << "tablet quick entry";

        show(Window::phoneSize());
        auto* phoneEditor = new TransacationEditViewController(session);
        phoneEditor->form.isShow = true;
        present(phoneEditor);
        fullEditor(phoneEditor, c.day);
        EXPECT_EQ(savedMoment(), c.stored) << "phone editor";

        show(Window::tabletSize(Orientation::Portrait));
        auto* tabletEditor = new ipad_TransacationEditViewController(session);
        tabletEditor->form.isShow = true;
        present(tabletEditor);
        fullEditor(tabletEditor, c.day);
        EXPECT_EQ(savedMoment(), c.stored) << "tablet editor";
    }
}

// Made in the hour that repeats as the clocks go back, an entry keeps the
// moment it was made: 01:30 EDT, not the 01:30 EST an hour later.
TEST_F(EntryAcrossClockChangesTest, AnEntryMadeInTheRepeatedHourKeepsItsMoment)
{
    LocalZone zone("America/New_York");
    Clock::setFixedNow(QDateTime::fromString(QStringLiteral("2026-11-01T05:30:00Z"), Qt::ISODate));
    ASSERT_EQ(written(Clock::now()), "2026-11-01T01:30:00-04:00");

    show(Window::phoneSize());
    auto* quick = new TranscactionQuickEditViewController(session);
    present(quick);
    clickThroughTheWindow(quick->btnAmount);
    finishFades(&window);
    clickThroughTheWindow(quick->cusKeyboardView->key(QStringLiteral("7")));
    clickThroughTheWindow(quick->btnSave);
    settle();
    EXPECT_EQ(savedMoment(), "2026-11-01T01:30:00-04:00");

    // The same clock time turned to on another day and back: the earlier one.
    Clock::setFixedNow(QDateTime::fromString(QStringLiteral("2026-11-05T06:30:00Z"), Qt::ISODate));
    ASSERT_EQ(written(Clock::now()), "2026-11-05T01:30:00-05:00");
    auto* later = new TranscactionQuickEditViewController(session);
    present(later);
    quickEntry(later, 1);
    EXPECT_EQ(savedMoment(), "2026-11-01T01:30:00-04:00");
}

} // namespace
