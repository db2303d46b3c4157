/*
 * Types into a text field and a text view and checks the text, the caret and the order of events.
 * A recording delegate answers the widgets' questions and writes them, along with the begin,
 * change and end calls, to one string list. The editingChanged connections made in SetUp append to
 * the same list, so its order is the order in which things happened. Tests steer the outcome by
 * setting the delegate's veto or mayBegin before they type.
 */
#include <QAction>
#include <gtest/gtest.h>

#include "KitTest.h"
#include "kit/TextField.h"
#include "kit/TextView.h"

namespace {

// Records every question and event, and answers the veto from a rule.
class RecordingFieldDelegate : public TextFieldDelegate, public TextViewDelegate
{
public:
    QStringList log;
    // Left unset, it accepts every edit; ask() checks for that first, because calling an empty
    // std::function throws.
    std::function<bool(const QString& shown, TextRange, const QString&)> veto;
    bool mayBegin = true;

    bool textFieldShouldBeginEditing(TextField*) override { return mayBegin; }
    void textFieldDidBeginEditing(TextField*) override { log << "begin"; }
    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& typed) override
    {
        return ask(field->text(), range, typed);
    }
    void textFieldDidEndEditing(TextField*) override { log << "end"; }

    bool textViewShouldBeginEditing(TextView*) override { return mayBegin; }
    void textViewDidBeginEditing(TextView*) override { log << "begin"; }
    bool shouldChangeTextInRange(TextView* view, TextRange range, const QString& typed) override
    {
        return ask(view->text(), range, typed);
    }
    void textViewDidChange(TextView*) override { log << "didChange"; }
    void textViewDidEndEditing(TextView*) override { log << "end"; }

private:
    bool ask(const QString& shown, TextRange range, const QString& typed)
    {
        // Logged before the veto runs, so a refused edit leaves an entry too. Deleting the "c" of
        // "abc" gives "ask abc [2,1] ''": one character at 2, replaced by nothing.
        log << QStringLiteral("ask %1 [%2,%3] '%4'").arg(shown).arg(range.location).arg(range.length).arg(typed);
        return !veto || veto(shown, range, typed);
    }
};

// An empty replacement holds no digit, so deletions pass.
bool noDigits(const QString&, TextRange, const QString& typed)
{
    return !std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

class TextFieldTest : public KitTest
{
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        field.setDelegate(&delegate);
        view.setDelegate(&delegate);
        QObject::connect(&field, &TextField::editingChanged, [this] { delegate.log << "changed"; });
        QObject::connect(&view, &TextView::editingChanged, [this] { delegate.log << "changed"; });
    }

    // Declared before the widgets so that it is destroyed after them: they are given its address,
    // and the lambdas write to its log.
    RecordingFieldDelegate delegate;
    TextField field;
    TextView view;
};

TEST_F(TextFieldTest, EveryEditIsAskedAboutBeforeItShowsAndEventsComeInOrder)
{
    field.setText("ab");
    field.typeText("c");
    field.deleteBackward();
    field.resignFirstResponder();

    EXPECT_EQ(delegate.log, (QStringList{"begin", "ask ab [2,0] 'c'", "changed", "ask abc [2,1] ''", "changed", "end"}));
    EXPECT_EQ(field.text(), "ab");
    EXPECT_FALSE(field.isEditing());
}

TEST_F(TextFieldTest, ARefusedEditLeavesTextAndCaretAndSendsNoChange)
{
    delegate.veto = noDigits;
    // Asked one character at a time: "1" and "2" are refused, which leaves two changes and the
    // caret after "ab".
    field.typeText("a1b2");
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(field.cursorPosition(), 2);
    EXPECT_EQ(delegate.log.count("changed"), 2);

    // An edit in the middle is reported where it happens, even among repeated letters.
    field.setText("aaa");
    field.setCursorPosition(1);
    delegate.log.clear();
    // Going from "aaa" to "aaaa" looks the same wherever the letter went in, so the reported range
    // has to come from the caret.
    field.typeText("a");
    EXPECT_EQ(delegate.log.first(), "ask aaa [1,0] 'a'");
    EXPECT_EQ(field.cursorPosition(), 2);
}

TEST_F(TextFieldTest, ADelegateMayRewriteTheTextAndTheRewriteIsTheChange)
{
    // Returning false keeps the typed letter itself out. For "ok", the "o" turns "" into "O" and
    // the "k" turns "O" into "OK", one change each.
    delegate.veto = [this](const QString& shown, TextRange, const QString& typed) {
        field.setText(shown + typed.toUpper());
        return false;
    };
    field.typeText("ok");
    EXPECT_EQ(field.text(), "OK");
    EXPECT_EQ(delegate.log.count("changed"), 2);
}

TEST_F(TextFieldTest, TextSetFromCodeAsksAndTellsNothing)
{
    delegate.veto = noDigits;
    // The veto would refuse these digits if it were asked.
    field.setText("123");
    EXPECT_EQ(field.text(), "123");
    EXPECT_TRUE(delegate.log.isEmpty());
}

TEST_F(TextFieldTest, ARefusedBeginMeansNoEditing)
{
    delegate.mayBegin = false;
    EXPECT_FALSE(field.becomeFirstResponder());
    field.typeText("x");
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(delegate.log.isEmpty());
}

TEST_F(TextFieldTest, NumberPadTakesDigitsOnlyAndClearButtonFollowsItsMode)
{
    field.setKeyboardType(TextField::KeyboardType::NumberPad);
    field.typeText("1a2");
    EXPECT_EQ(field.text(), "12");

    field.setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    auto clearShown = [this] {
        for (QAction* action : field.actions())
            if (action->isVisible())
                return true;
        return false;
    };
    EXPECT_TRUE(clearShown());
    field.tapClearButton();
    EXPECT_EQ(field.text(), "");
    // Two accepted digits and one clear; the dropped letter sent nothing.
    EXPECT_EQ(delegate.log.count("changed"), 3);
    EXPECT_FALSE(clearShown()); // nothing left to clear

    // Text is put back so that an empty field cannot be why the button is hidden.
    field.setText("x");
    field.resignFirstResponder();
    EXPECT_FALSE(clearShown()); // not while not editing
}

TEST_F(TextFieldTest, TextViewHasTheSameEventsAndVeto)
{
    view.setText("memo");
    view.typeText("!");
    delegate.veto = noDigits;
    // Two edits: the newline passes the veto, the digit is refused, and the deletion that follows
    // removes the newline at 5.
    view.typeText("\n2");
    view.deleteBackward();
    view.resignFirstResponder();

    EXPECT_EQ(delegate.log, (QStringList{"begin", "ask memo [4,0] '!'", "didChange", "changed", "ask memo! [5,0] '\n'",
                                         "didChange", "changed", "ask memo!\n [6,0] '2'", "ask memo!\n [5,1] ''",
                                         "didChange", "changed", "end"}));
    EXPECT_EQ(view.text(), "memo!");
}
