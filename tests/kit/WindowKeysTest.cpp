/*
 * Checks which part of a window answers a key when a form is covered by an alert, an action sheet,
 * a modal sheet or a popover. Tests begin with showForm(), which clicks into the form's first
 * field and makes the keyboard that later presses go through. What the keys did is then read from
 * field texts, the focus widget, click counters and the lists kept by the delegates.
 * flushDeletes() is called after a prompt or screen closes, before the next one opens or the test
 * ends.
 */
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "DrawnTexts.h"
#include "KitTest.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "kit/PromptPresenter.h"
#include "kit/TextField.h"

namespace {

// Both delegate interfaces report a click under the same method name, told apart by the first
// parameter. Writing to one list lets alerts and action sheets be checked the same way.
class AnswerLog : public AlertViewDelegate, public ActionSheetDelegate
{
public:
    QList<int> answers;
    void clickedButtonAtIndex(AlertView*, int index) override { answers.append(index); }
    void clickedButtonAtIndex(ActionSheet*, int index) override { answers.append(index); }
};

// Logs the question even when the answer is no, so a "should" without a "did" after it marks a
// dismissal that was refused.
class RefusingPopoverDelegate : public PopoverDelegate
{
public:
    bool allows = true;
    QStringList calls;
    bool popoverControllerShouldDismissPopover(Popover*) override
    {
        calls.append(QStringLiteral("should"));
        return allows;
    }
    void popoverControllerDidDismissPopover(Popover*) override { calls.append(QStringLiteral("did")); }
};

// An editor's form: two fields, a button that takes the keyboard (Space
// clicks it) and, when named, a left bar button whose click runs `onLeft`.
class FormScreen : public ViewController
{
public:
    // Without a title the form gets no left bar button, which leaves Escape no Cancel to click.
    explicit FormScreen(const QString& left = QString())
        : m_left(left)
    {
    }

    // The three widgets are null until loadView() has run, so a test may touch them only once the
    // view is loaded. The view is their parent and deletes them.
    TextField* first = nullptr;
    TextField* second = nullptr;
    QPushButton* button = nullptr;
    int buttonClicks = 0;
    int leftClicks = 0;
    // Looked up at the moment of the click, so it can be set after the view is loaded.
    std::function<void()> onLeft;

protected:
    QWidget* loadView() override
    {
        QWidget* view = ViewController::loadView();
        first = new TextField(view);
        first->setGeometry(10, 60, 120, 30);
        second = new TextField(view);
        second->setGeometry(10, 100, 120, 30);
        button = new QPushButton(QStringLiteral("Go"), view);
        button->setGeometry(10, 140, 100, 30);
        // Takes focus by Tab as well as by click, so it is a stop on the way round the form.
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, [this] { ++buttonClicks; });
        if (!m_left.isEmpty()) {
            BarButton* left = BarButton::withText(m_left);
            connect(left, &BarButton::clicked, this, [this] {
                // Counted before the callback, which may dismiss this very screen.
                ++leftClicks;
                if (onLeft)
                    onLeft();
            });
            navigationItem()->setLeftBarButton(left);
        }
        return view;
    }

private:
    QString m_left;
};

class WindowKeysTest : public KitTest
{
protected:
    void SetUp() override { window = std::make_unique<Window>(Window::tabletSize(Orientation::Portrait)); }

    // A form in a navigation controller as the window's root, shown and
    // active, its first field clicked into.
    FormScreen* showForm()
    {
        auto* form = new FormScreen;
        showWithRoot(new NavigationController(form));
        keyboard = std::make_unique<WindowKeyboard>(window.get());
        // QApplication::focusWidget() is null while no window of the application is active, so a
        // failure here explains one at the focus check below.
        EXPECT_TRUE(keyboard->windowIsActive());
        clickThroughTheWindow(form->first);
        EXPECT_EQ(QApplication::focusWidget(), form->first);
        return form;
    }

    static bool within(const QWidget* area, const QWidget* widget)
    {
        // isAncestorOf() is false for the widget itself, hence the separate comparison. No focus
        // widget at all counts as outside.
        return widget && (widget == area || area->isAncestorOf(widget));
    }

    // Empty until showForm() makes it, so a test calls that before it presses a key.
    std::unique_ptr<WindowKeyboard> keyboard;
    AnswerLog log;
};

} // namespace

TEST_F(WindowKeysTest, AnAlertAnswersEnterWithItsPreferredButtonAndEscapeWithItsCancelOrOnlyButton)
{
    showForm();
    struct Case
    {
        const char* name;
        const char* cancel;
        QStringList others;
        Qt::Key key;
        int answer; // -1: the alert stays open
    };
    // Answers are button indexes. A cancel button takes 0 and the others follow, so Return beside
    // Cancel gives 1; without a cancel the others start at 0. Escape with two choices and no
    // cancel has no button to stand for it, so the alert stays open.
    const Case cases[] = {
        {"Return: the button beside Cancel", "Cancel", {QStringLiteral("Delete")}, Qt::Key_Return, 1},
        {"keypad Enter: the same", "Cancel", {QStringLiteral("Delete")}, Qt::Key_Enter, 1},
        {"Escape: Cancel", "Cancel", {QStringLiteral("Delete")}, Qt::Key_Escape, 0},
        {"Return: the only button, a cancel", "OK", {}, Qt::Key_Return, 0},
        {"Escape: the only button, a cancel", "OK", {}, Qt::Key_Escape, 0},
        {"Escape: the only button, not a cancel", "", {QStringLiteral("OK")}, Qt::Key_Escape, 0},
        {"Return: the first of two, no cancel", "", {QStringLiteral("Yes"), QStringLiteral("No")}, Qt::Key_Return, 0},
        {"Escape: no cancel among two", "", {QStringLiteral("Yes"), QStringLiteral("No")}, Qt::Key_Escape, -1},
        {"another key answers nothing", "Cancel", {QStringLiteral("Delete")}, Qt::Key_Space, -1},
    };
    for (const Case& c : cases) {
        // The log belongs to the fixture and would otherwise still hold the previous case's
        // answer.
        log.answers.clear();
        AlertView& alert = PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Sure?"), &log,
                                                  QString::fromLatin1(c.cancel), c.others);
        keyboard->press(c.key);
        if (c.answer < 0) {
            EXPECT_TRUE(alert.isOpen()) << c.name;
            EXPECT_TRUE(log.answers.isEmpty()) << c.name;
            // No button was pressed in this case, so the alert has to be closed by hand or it
            // would take the next case's key.
            alert.dismiss();
        } else {
            EXPECT_EQ(log.answers, QList<int>{c.answer}) << c.name;
        }
        flushDeletes();
        EXPECT_TRUE(PromptView::openPrompts().isEmpty()) << c.name;
    }
}

TEST_F(WindowKeysTest, AnActionSheetAnswersEscapeWithCancelAndEnterNeverWithItsDestructiveButton)
{
    FormScreen* form = showForm();
    struct Case
    {
        const char* name;
        const char* destructive;
        QStringList others;
        Qt::Key key;
        int answer;
    };
    // Cancel has the last index here: 1 after a lone destructive button, 2 after two choices.
    // Return beside "Delete" must therefore give 1 and not 0.
    const Case cases[] = {
        {"Escape: Cancel", "Delete", {}, Qt::Key_Escape, 1},
        {"Return beside a destructive button: Cancel", "Delete", {}, Qt::Key_Return, 1},
        {"Return: the first choice", "", {QStringLiteral("Take Photo"), QStringLiteral("Library")}, Qt::Key_Return, 0},
        {"Escape among choices: Cancel", "", {QStringLiteral("Take Photo"), QStringLiteral("Library")}, Qt::Key_Escape, 2},
    };
    for (const Case& c : cases) {
        log.answers.clear();
        PromptPresenter::actionSheet(form->view(), QString(), &log, QStringLiteral("Cancel"),
                                     QString::fromLatin1(c.destructive), c.others);
        keyboard->press(c.key);
        EXPECT_EQ(log.answers, QList<int>{c.answer}) << c.name;
        flushDeletes();
    }
}

TEST_F(WindowKeysTest, NoKeyReachesTheScreenBehindAnOpenAlertAndItsFieldTypesOnAfterwards)
{
    FormScreen* form = showForm();
    keyboard->type("ab");
    PromptPresenter::alert(QStringLiteral("Note"), QStringLiteral("Amount is required."), &log, QStringLiteral("OK"));
    keyboard->type("x");
    keyboard->press(Qt::Key_Backspace);
    keyboard->press(Qt::Key_Tab);
    EXPECT_EQ(form->first->text(), QStringLiteral("ab"));
    // This is the window's own record of its focused child, which does not depend on the window
    // being active.
    EXPECT_EQ(window->focusWidget(), form->first) << "Tab moved nothing behind the alert";
    EXPECT_TRUE(form->first->isEditing());
    keyboard->press(Qt::Key_Escape);
    EXPECT_EQ(log.answers, QList<int>{0});
    // Typed without another click: the field kept its focus and its editing while the alert was
    // open, so the letter lands after "ab".
    keyboard->type("c");
    EXPECT_EQ(form->first->text(), QStringLiteral("abc"));

    // A button holding the keyboard: Space would click it.
    form->button->setFocus();
    PromptPresenter::alert(QStringLiteral("Warning"), QStringLiteral("Add an account first."), &log,
                           QStringLiteral("Ok"));
    keyboard->press(Qt::Key_Space);
    EXPECT_EQ(form->buttonClicks, 0);
    keyboard->press(Qt::Key_Return);
    // The log is not cleared between the two alerts. Each has a single button at index 0, answered
    // first by Escape and then by Return.
    EXPECT_EQ(log.answers, (QList<int>{0, 0}));
    keyboard->press(Qt::Key_Space);
    EXPECT_EQ(form->buttonClicks, 1) << "with the alert gone the keys reach the screen again";
}

TEST_F(WindowKeysTest, ASheetKeepsTheKeysAndTabAmongItsFieldsAndEscapeIsItsCancel)
{
    FormScreen* behind = showForm();
    keyboard->type("ab");
    auto* sheet = new FormScreen(QStringLiteral("Cancel"));
    auto* navigation = new NavigationController(sheet);
    navigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    // A local count can still be read after the dismissal, whatever has become of the form by
    // then.
    int cancels = 0;
    sheet->onLeft = [sheet, &cancels] {
        ++cancels;
        sheet->dismissModal(false);
    };
    window->rootViewController()->presentModal(navigation, false);
    QWidget* frame = window->sheetFrame(navigation);
    // Stops the test here, since the checks below call a method on the frame.
    ASSERT_TRUE(frame);

    keyboard->type("x");
    EXPECT_EQ(behind->first->text(), QStringLiteral("ab")) << "a key meant for the screen behind the sheet";
    // Focus was last in the form behind, whose next stop would be its own second field; Tab has to
    // enter the sheet instead.
    keyboard->press(Qt::Key_Tab);
    ASSERT_TRUE(within(frame, window->focusWidget())) << "Tab brings the keyboard into the sheet";
    // Backtab on even turns and Tab on odd ones, so focus swings back and forth around the place
    // where the first Tab landed and both directions are tried.
    for (int i = 0; i < 5; ++i) {
        keyboard->press(i % 2 ? Qt::Key_Tab : Qt::Key_Backtab);
        EXPECT_TRUE(within(frame, window->focusWidget())) << "Tab " << i << " stays in the sheet";
    }
    clickThroughTheWindow(sheet->second);
    keyboard->type("y");
    EXPECT_EQ(sheet->second->text(), QStringLiteral("y"));
    EXPECT_EQ(behind->first->text(), QStringLiteral("ab"));

    // The sheet's closing comes from onLeft, so a count of one together with an empty list of
    // presented controllers shows that the key went through the button.
    keyboard->press(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1) << "Escape goes through the sheet's Cancel button";
    flushDeletes();
    EXPECT_TRUE(window->presentedViewControllers().isEmpty());
}

TEST_F(WindowKeysTest, EscapeClosesAPopoverByItsCancelOrElseAsATapOutside)
{
    FormScreen* behind = showForm();
    RefusingPopoverDelegate delegate;
    // Has no left bar button, so Escape is treated as a tap outside and the delegate is asked.
    auto* content = new FormScreen;
    Popover popover(content);
    popover.setDelegate(&delegate);
    popover.setPopoverContentSize(QSize(320, 300));
    popover.presentPopoverFromRect(QRect(0, 0, 40, 40), behind->button, Popover::ArrowDirectionAny);
    ASSERT_TRUE(popover.isPopoverVisible());

    delegate.allows = false;
    keyboard->press(Qt::Key_Escape);
    EXPECT_EQ(delegate.calls, QStringList{QStringLiteral("should")});
    EXPECT_TRUE(popover.isPopoverVisible());
    delegate.allows = true;
    // Puts the keyboard inside the popover, so the second Escape is pressed from one of its own
    // fields.
    clickThroughTheWindow(content->first);
    keyboard->press(Qt::Key_Escape);
    // The first "should" is left from the refused try; the second one was allowed and is followed
    // by "did".
    EXPECT_EQ(delegate.calls, (QStringList{QStringLiteral("should"), QStringLiteral("should"), QStringLiteral("did")}));
    EXPECT_FALSE(popover.isPopoverVisible());
    flushDeletes();

    auto* editor = new FormScreen(QStringLiteral("Cancel"));
    Popover withCancel(new NavigationController(editor));
    // The click itself only runs this callback, and the callback closes the popover. It refers to
    // the local popover, which therefore has to outlive the clicks.
    editor->onLeft = [&withCancel] { withCancel.dismissPopoverAnimated(false); };
    withCancel.presentPopoverFromRect(QRect(0, 0, 40, 40), behind->button, Popover::ArrowDirectionAny);
    ASSERT_TRUE(withCancel.isPopoverVisible());
    keyboard->press(Qt::Key_Escape);
    EXPECT_EQ(editor->leftClicks, 1);
    EXPECT_FALSE(withCancel.isPopoverVisible());
    flushDeletes();
}

TEST_F(WindowKeysTest, AFieldNotBeingTypedInShowsItsTextFromTheStart)
{
    FormScreen* form = showForm();
    const QString memo = QStringLiteral("A birthday present for a friend of many years, bought late");
    // Finds the field's text by its painter and the word "present", then compares the left end of
    // the line with the field's left edge, both in window coordinates. Text scrolled along to its
    // end begins left of that edge and gives false.
    const auto startShown = [&](TextField* field) {
        for (const DrawnText& text : drawnTexts(window.get())) {
            if (text.painter == field && text.text.contains(QStringLiteral("present")))
                return text.line.left() >= field->mapTo(window.get(), QPoint(0, 0)).x();
        }
        // A plain false would satisfy the first check below, so text that was not painted has to
        // fail on its own.
        ADD_FAILURE() << "the field painted no text";
        return false;
    };

    // Far wider than the 120-pixel field, so keeping the caret in view pushes the beginning out of
    // sight.
    keyboard->type("A birthday present for a friend of many years");
    EXPECT_FALSE(startShown(form->first)) << "being typed in, the field shows its caret at the end";
    keyboard->press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->second);
    EXPECT_TRUE(startShown(form->first)) << "left by Tab";

    // Tab has put the keyboard in this field, so the text arrives during editing and the return to
    // the start must come from resigning.
    form->second->setText(memo);
    form->second->resignFirstResponder();
    EXPECT_TRUE(startShown(form->second)) << "set while typed in, then left";
    // This field was left by Tab earlier, so no end of editing follows that could bring the start
    // back into view.
    form->first->setText(memo);
    EXPECT_TRUE(startShown(form->first)) << "set from code while not typed in";
}
