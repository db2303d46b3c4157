/*
 * Raises alerts and action sheets through PromptPresenter and checks their button numbering,
 * layout, stacking and lifetime. The presenter returns a prompt that is already open; a tap passes
 * the button's index to the delegate and takes the prompt off the open lists at once. The object
 * itself lives on until pending deletions run, so tests may still use a closed prompt until they
 * call flushDeletes, and watch it with a QPointer when its end matters. Layout checks find the
 * panel, texts and scroll area by object name, and measure them after events have been processed.
 */
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "KitTest.h"
#include "ScreenshotPage.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/PromptPresenter.h"
#include "kit/WrappedText.h"

namespace {

// Pairs the prompt's tag with the tapped index, so comparing one list checks which prompts
// answered, with which button and in what order.
struct Answer
{
    int tag;
    int index;
    // Comparing two lists of answers needs this.
    bool operator==(const Answer&) const = default;
};

// The two overloads differ by the prompt's type and fill separate lists, so an answer that arrives
// as the wrong kind of prompt shows up.
class RecordingDelegate : public QObject, public AlertViewDelegate, public ActionSheetDelegate
{
public:
    QList<Answer> alertAnswers;
    QList<Answer> sheetAnswers;

    void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) override
    {
        alertAnswers.append({alertView->tag(), buttonIndex});
    }
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override
    {
        sheetAnswers.append({actionSheet->tag(), buttonIndex});
    }
};

} // namespace

class PromptViewTest : public KitTest
{
protected:
    // The base sets up the phone-sized window; the root screen then gives the sheets a view to
    // open from.
    void SetUp() override
    {
        KitTest::SetUp();
        showWithRoot(screen("A"));
    }

    RecordingDelegate delegate;
};

TEST_F(PromptViewTest, OpenAlertIsFoundAndATapReachesTheDelegateWithTagAndIndex)
{
    // An alert numbers its cancel button first: "No, Thanks" is 0 and the two others follow as 1
    // and 2.
    auto* alert = &PromptPresenter::alert("Rate Zentrova", "Would you mind?", &delegate, "No, Thanks",
                                          {"Rate Zentrova", "Remind me later"});
    // Setting the tag after opening is early enough, because the delegate reads it when a button
    // is tapped.
    alert->setTag(100);

    ASSERT_EQ(AlertView::openAlerts(), QList<AlertView*>({alert}));
    EXPECT_EQ(AlertView::topAlert(), alert);
    EXPECT_EQ(alert->parentWidget(), window.get());
    // The alert covers the whole phone window, not just its panel.
    EXPECT_EQ(alert->geometry(), QRect(0, 0, 320, 568));
    EXPECT_EQ(alert->title(), "Rate Zentrova");
    EXPECT_EQ(alert->message(), "Would you mind?");
    EXPECT_EQ(alert->numberOfButtons(), 3);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(2), "Remind me later");

    alert->tapButton(2);
    EXPECT_EQ(delegate.alertAnswers, QList<Answer>({{100, 2}}));
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());

    // Taking the guard after the tap works because closing defers the deletion; the flush then
    // carries it out.
    QPointer<AlertView> guard = alert;
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(PromptViewTest, TappingByTitleAndByTheRealButtonGiveTheSameIndex)
{
    auto* first = &PromptPresenter::alert("Warning", "In order to add transactions you need to add an account first.",
                                          &delegate, "Ok");
    first->setTag(1);
    // A title that no button bears returns false and leaves the alert open, so the next tap still
    // gets its answer.
    EXPECT_FALSE(first->tapButton(QString("Cancel")));
    EXPECT_TRUE(first->tapButton(QString("Ok")));

    // An empty cancel title means no cancel button: its index is -1 and the others start at 0,
    // which makes "More" 1.
    auto* second = &PromptPresenter::alert("Note", "Amount is required.", &delegate, QString(), {"OK", "More"});
    second->setTag(2);
    EXPECT_EQ(second->cancelButtonIndex(), -1);
    const QList<QPushButton*> buttons = second->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // Picks the button by its text, so the test doesn't depend on the order in which the children
    // are found.
    for (QPushButton* button : buttons) {
        if (button->text() == "More")
            button->click();
    }

    EXPECT_EQ(delegate.alertAnswers, QList<Answer>({{1, 0}, {2, 1}}));
}

// The taps after the first are legal calls, as no deletions run in between, but they must add no
// answer. Index 5 is also beyond the alert's single button.
TEST_F(PromptViewTest, ClosedAlertIgnoresFurtherTaps)
{
    auto* alert = &PromptPresenter::alert("Note", "Amount is required.", &delegate, "OK");
    alert->tapButton(0);
    alert->tapButton(0);
    alert->tapButton(5);
    EXPECT_EQ(delegate.alertAnswers.size(), 1);
}

TEST_F(PromptViewTest, AlertWithoutDelegateOrWhoseDelegateIsGoneJustCloses)
{
    PromptPresenter::alert("Note", "Category is required.", nullptr, "OK").tapButton(0);

    // Deleted while its alert is still open: the tap has to close the alert without calling the
    // dead object.
    auto* gone = new RecordingDelegate;
    auto* orphan = &PromptPresenter::alert("Note", "Account is required.", gone, "OK");
    delete gone;
    orphan->tapButton(0);
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
}

namespace {

// A screen that takes the prompts' delegates as private bases, as most
// screens do, and asks its own questions.
class PrivatelyAsking : public ViewController, private AlertViewDelegate, private ActionSheetDelegate
{
public:
    // Keeps a reference, so the caller's list has to outlive the screen; that lets the test read
    // it after the screen has gone.
    explicit PrivatelyAsking(QStringList& heard)
        : m_heard(heard)
    {
    }

    // Opens the alert and the sheet one after the other, leaving both waiting for an answer. The
    // calls have to be made in here, as private bases let only the class itself pass this as a
    // delegate.
    void ask(QWidget* sheetIn)
    {
        PromptPresenter::alert("Warning", "Switching budget mode will reset your current budget calculations.", this,
                               "No", {"Yes"});
        PromptPresenter::actionSheet(sheetIn, QString(), this, "Cancel", "Delete");
    }

private:
    // Private here, yet reachable through the delegate interface, which is how a prompt calls it.
    void clickedButtonAtIndex(AlertView*, int buttonIndex) override { m_heard << QString("alert %1").arg(buttonIndex); }
    void clickedButtonAtIndex(ActionSheet*, int buttonIndex) override
    {
        m_heard << QString("sheet %1").arg(buttonIndex);
    }

    QStringList& m_heard;
};

} // namespace

// An alert and an action sheet answered after the screen that asked has gone
// just close, though the screen takes their delegates privately; while it is
// there, it hears both answers.
TEST_F(PromptViewTest, PromptsAnsweredAfterTheirPrivatelyDelegatingScreenHasGoneJustClose)
{
    // The first round, with the screen alive, shows that answers do arrive; without it the silence
    // of the second would prove little.
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the screen gone" : "the screen there");
        QStringList heard;
        auto asking = std::make_unique<PrivatelyAsking>(heard);
        asking->ask(window->rootViewController()->view());
        if (gone)
            asking.reset();

        ASSERT_EQ(ActionSheet::openSheets().size(), 1);
        // The sheet is answered before the alert, although the alert was opened first; the
        // expected list follows the order of answering.
        EXPECT_TRUE(ActionSheet::openSheets().first()->tapButton(QString("Delete")));
        ASSERT_TRUE(AlertView::topAlert());
        EXPECT_TRUE(AlertView::topAlert()->tapButton(QString("Yes")));

        // "Delete" is the sheet's destructive button, index 0; "Yes" comes after the alert's
        // cancel button, so it is 1.
        EXPECT_EQ(heard, gone ? QStringList() : QStringList({"sheet 0", "alert 1"}));
        EXPECT_TRUE(PromptView::openPrompts().isEmpty());
        // Clears the closed prompts away before the next round opens its own.
        flushDeletes();
    }
}

TEST_F(PromptViewTest, ActionSheetPutsDestructiveFirstAndCancelLast)
{
    auto* sheet = &PromptPresenter::actionSheet(
        window->rootViewController()->view(),
        "This will also delete all its future transactions. Are you sure you want to do this?", &delegate, "Cancel",
        "Remove");
    sheet->setTag(201);

    // Sheets and alerts are listed apart: an open sheet doesn't appear among the open alerts.
    ASSERT_EQ(ActionSheet::openSheets(), QList<ActionSheet*>({sheet}));
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
    EXPECT_EQ(sheet->parentWidget(), window.get());
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);

    // Built directly and never opened, just to read its numbering. With no destructive title that
    // index is -1, the two choices take 0 and 1, and cancel comes last as 2, whereas an alert's
    // cancel button is 0.
    const ActionSheet choice(QString(), &delegate, "Cancel", QString(), {"Bill", "Income Reminder"});
    EXPECT_EQ(choice.destructiveButtonIndex(), -1);
    EXPECT_EQ(choice.cancelButtonIndex(), 2);
    EXPECT_EQ(choice.buttonTitleAtIndex(1), "Income Reminder");

    EXPECT_TRUE(sheet->tapButton(QString("Cancel")));
    EXPECT_EQ(delegate.sheetAnswers, QList<Answer>({{201, 1}}));
    EXPECT_TRUE(delegate.alertAnswers.isEmpty());
}

// The sheet's column keeps the phone's width: all of a phone's window, the
// middle of the bottom of a tablet's.
TEST_F(PromptViewTest, ActionSheetIsAPhoneWideColumnAtTheBottom)
{
    for (const QSize size : {Window::phoneSize(), Window::tabletSize(Orientation::Landscape)}) {
        window->resize(size);
        auto* sheet =
            &PromptPresenter::actionSheet(window->rootViewController()->view(), "Delete?", &delegate, "Cancel", "Delete");
        // Lays the sheet out now; otherwise the panel's geometry might wait for a later layout
        // event.
        sheet->layout()->activate();
        auto* panel = sheet->findChild<QWidget*>(QStringLiteral("sheetPanel"));
        ASSERT_NE(panel, nullptr);
        const QRect frame = panel->geometry();
        EXPECT_EQ(frame.width(), 320) << size.width();
        EXPECT_EQ(frame.center().x(), QRect(QPoint(0, 0), size).center().x()) << size.width();
        // QRect's bottom is inclusive, so a panel that touches the lower edge of a 568 pixel high
        // window ends at 567.
        EXPECT_EQ(frame.bottom(), size.height() - 1) << size.width();
        // Closes this sheet so that the next size starts without one.
        sheet->tapButton(QString("Cancel"));
    }
}

namespace {

// Shared by the layout test and the picture test, so the pictures show the same text that was
// measured.
const QString restoreWarning = QStringLiteral(
    "Do you want to restore Zentrova with the uploaded backup? All current data will be ERASED and REPLACED with the "
    "backup, this cannot be undone.");

// A path of 200 characters with no space to break at, as a saved mail's.
QString longPath()
{
    // The run of 150 letters offers no place to break, so the path fits in a panel only if the
    // text may wrap inside a word.
    const QString path = QStringLiteral("/home/someone/.local/share/Zentrova/") + QString(150, QLatin1Char('x'))
                         + QStringLiteral("/Report.eml");
    return path.left(200);
}

const QSize windowSizes[] = {Window::phoneSize(), Window::tabletSize(Orientation::Portrait),
                             Window::tabletSize(Orientation::Landscape)};

// Every line of the alert's title and message shows, in full, inside its panel
// (or, for texts taller than the window, inside what its texts scroll), and the
// panel with its buttons lies inside the window.
::testing::AssertionResult showsEveryLine(AlertView& alert)
{
    // Runs pending layout work, so the sizes read below are settled ones.
    QCoreApplication::processEvents();
    auto* panel = alert.findChild<QWidget*>(QStringLiteral("alertPanel"));
    auto* texts = alert.findChild<QScrollArea*>(QStringLiteral("alertTexts"));
    if (!panel || !texts)
        return ::testing::AssertionFailure() << "no panel";
    if (!alert.rect().contains(panel->geometry()))
        return ::testing::AssertionFailure() << "the panel leaves the window";
    for (QPushButton* button : panel->findChildren<QPushButton*>()) {
        if (!panel->rect().contains(button->geometry()))
            return ::testing::AssertionFailure() << "a button leaves the panel";
    }
    QWidget* column = texts->widget();
    // Compares the height the column has with the height its texts need at their present width;
    // less means lines are missing.
    if (column->height() < column->heightForWidth(column->width()))
        return ::testing::AssertionFailure() << "the texts are cut";
    // A maximum above 0 means the texts are taller than the viewport. Parts of them then rightly
    // lie outside it, so the position check below applies only when nothing scrolls.
    const bool scrolls = texts->verticalScrollBar()->maximum() > 0;
    for (const char* name : {"alertTitle", "alertMessage"}) {
        auto* text = alert.findChild<WrappedText*>(QString::fromLatin1(name));
        if (!text)
            return ::testing::AssertionFailure() << "no " << name;
        const int needed = text->heightForWidth(text->width());
        // Too low cuts off lines; wider than the viewport cuts off their ends.
        if (text->height() < needed || text->width() > texts->viewport()->width())
            return ::testing::AssertionFailure() << name << " is cut: " << text->height() << " of " << needed;
        // Mapping to the viewport takes the scroll position into account.
        const QRect shown(text->mapTo(texts->viewport(), QPoint(0, 0)), text->size());
        if (!scrolls && !texts->viewport()->rect().contains(shown))
            return ::testing::AssertionFailure() << name << " lies outside the panel";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// The alert grows with its texts up to the window's height, and a path with
// no space wraps inside it, on the phone and the tablet in both orientations.
TEST_F(PromptViewTest, AnAlertShowsEveryLineOfALongWarningAndOfALongPath)
{
    for (const QSize size : windowSizes) {
        // The window gets its size before the alert opens; the test below covers a window that
        // changes under an open alert.
        window->resize(size);
        SCOPED_TRACE(size.width());
        AlertView& warning = PromptPresenter::alert("Confirm restore", restoreWarning, nullptr, "Cancel", {"Restore"});
        EXPECT_TRUE(showsEveryLine(warning));
        auto* message = warning.findChild<WrappedText*>(QStringLiteral("alertMessage"));
        ASSERT_TRUE(message);
        // showsEveryLine trusts the height the text itself asks for. This is a separate check: if
        // the text wrongly asked for a single line, that test would pass and this one would fail.
        EXPECT_GE(message->height(), 4 * message->fontMetrics().lineSpacing()) << "the warning's lines";
        auto* texts = warning.findChild<QScrollArea*>(QStringLiteral("alertTexts"));
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->verticalScrollBar()->maximum(), 0) << "room enough: nothing scrolls";
        // Closes without an answer, so the second alert isn't opened over the first.
        warning.dismiss();

        AlertView& mail = PromptPresenter::alert("Zentrova data restore complete", QStringLiteral("Saved as ") + longPath(),
                                                 nullptr, "OK");
        EXPECT_TRUE(showsEveryLine(mail));
        mail.dismiss();
    }
}

// Texts taller than the window scroll inside a panel that keeps to the window.
TEST_F(PromptViewTest, AnAlertTallerThanTheWindowScrollsItsTexts)
{
    // Eighty lines in a window 568 pixels high would leave about 7 pixels a line, so the texts
    // have to scroll.
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("Line %1 of a very long note.").arg(i);
    AlertView& alert = PromptPresenter::alert("Note", lines.join(QLatin1Char('\n')), nullptr, "OK");
    EXPECT_TRUE(showsEveryLine(alert));
    auto* texts = alert.findChild<QScrollArea*>(QStringLiteral("alertTexts"));
    ASSERT_TRUE(texts);
    EXPECT_GT(texts->verticalScrollBar()->maximum(), 0);
    texts->verticalScrollBar()->setValue(texts->verticalScrollBar()->maximum());
    auto* message = alert.findChild<WrappedText*>(QStringLiteral("alertMessage"));
    const QRect shown(message->mapTo(texts->viewport(), QPoint(0, 0)), message->size());
    // At the end of the scroll range the message's last row meets the viewport's last row: nothing
    // is cut off and no blank space follows.
    EXPECT_EQ(shown.bottom(), texts->viewport()->rect().bottom()) << "scrolled to its last line";

    // The alert stays open through the resize and has to lay itself out again.
    window->resize(Window::tabletSize(Orientation::Portrait));
    EXPECT_TRUE(showsEveryLine(alert)) << "turned to a taller window";
    alert.dismiss();
}

using PromptPictureTest = PictureTest<KitTest>;

// The restore warning and a long path in an alert on each window, for a person
// to look at.
TEST_F(PromptPictureTest, AlertsWithALongWarningAndALongPath)
{
    // This fixture doesn't share PromptViewTest's set-up, so it shows its own root screen.
    showWithRoot(screen("A"));
    for (const QSize size : windowSizes) {
        window->resize(size);
        // Puts the size into the name, such as "-320x568.png" for the phone, so the pictures of
        // different windows don't overwrite each other.
        const QString suffix = QStringLiteral("-%1x%2.png").arg(size.width()).arg(size.height());
        AlertView& warning = PromptPresenter::alert("Confirm restore", restoreWarning, nullptr, "Cancel", {"Restore"});
        QCoreApplication::processEvents();
        // The test itself checks just that the picture could be saved.
        EXPECT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(QStringLiteral("alert-restore") + suffix)));
        warning.dismiss();
        AlertView& mail = PromptPresenter::alert("Zentrova data restore complete", QStringLiteral("Saved as ") + longPath(),
                                                 nullptr, "OK");
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(screenshotDir()).filePath(QStringLiteral("alert-long-path") + suffix)));
        mail.dismiss();
    }
}

TEST_F(PromptViewTest, PromptsStayAboveOverlays)
{
    // A local object, though the window becomes its parent: it is destroyed at the end of the
    // test, before the fixture's window, and so leaves the window's children in time to avoid
    // being deleted twice.
    QWidget lock;
    window->addOverlay(&lock);
    auto* alert = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    // Adding the overlay again, now with an alert open, must not lift it above the alert.
    window->addOverlay(&lock);

    const QObjectList children = window->children();
    // Qt keeps sibling widgets in stacking order in this list, so a later index lies on top.
    EXPECT_GT(children.indexOf(alert), children.indexOf(&lock));
}

// A run of notes (a launch that starts many budget cycles) shows one at a
// time, the newest first: their dimming never stacks up to hide the window.
TEST_F(PromptViewTest, ARunOfAlertsShowsOneAtATimeNewestFirst)
{
    // Keeps the closed notes too. They can still be asked whether they are visible, because this
    // test runs no pending deletions.
    QList<AlertView*> notes;
    for (const char* text : {"First.", "Second.", "Third."})
        notes.append(&PromptPresenter::alert("Note", text, nullptr, "OK"));
    // Collects the messages of all visible notes, so two notes showing at once would make the list
    // too long and fail the comparison.
    const auto shown = [&] {
        QStringList messages;
        for (AlertView* note : notes) {
            if (note->isVisible())
                messages.append(note->message());
        }
        return messages;
    };
    EXPECT_EQ(shown(), QStringList{"Third."});
    EXPECT_EQ(AlertView::topAlert(), notes.last());

    // Clicked away as a person does: the one under it comes up.
    for (const QString& next : {QStringLiteral("Second."), QStringLiteral("First.")}) {
        // A note has a single button here, so the first one found is "OK".
        QPushButton* ok = AlertView::topAlert()->findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{next});
    }
    AlertView::topAlert()->tapButton(0);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(PromptView::openPrompts().isEmpty());
}

// The presenter owns every prompt it opens: an answered or dismissed one is
// gone once pending deletions run, even when its delegate opens the next one,
// and an open one goes with its window.
TEST_F(PromptViewTest, NoPromptOutlivesItsDismissalOrItsWindow)
{
    QPointer<AlertView> answered = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    QPointer<ActionSheet> dismissed =
        &PromptPresenter::actionSheet(window->rootViewController()->view(), "Delete?", &delegate, "Cancel", "Delete");
    answered->tapButton(0);
    // The other way to close: no button is tapped and no index is chosen.
    dismissed->dismiss();
    EXPECT_FALSE(answered.isNull()) << "released only after the answer has been heard";
    flushDeletes();
    EXPECT_TRUE(answered.isNull());
    EXPECT_TRUE(dismissed.isNull());

    QPointer<AlertView> open = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    // Destroying the window deletes its child widgets right away, so no flush is needed before the
    // guard is read.
    window.reset();
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(PromptView::openPrompts().isEmpty());
}

namespace {

// Answers one alert by opening another, as a screen that asks twice does.
class AskingAgain : public AlertViewDelegate
{
public:
    // A guard rather than a plain pointer, so the test can tell whether the second alert was
    // deleted along with the first.
    QPointer<AlertView> next;
    void clickedButtonAtIndex(AlertView*, int) override { next = &PromptPresenter::alert("Note", "Again?", nullptr, "OK"); }
};

} // namespace

TEST_F(PromptViewTest, APromptOpenedWhileAnsweringStaysOpen)
{
    AskingAgain asking;
    QPointer<AlertView> first = &PromptPresenter::alert("Note", "First?", &asking, "OK");
    // The second alert opens inside this call, while the first is still being answered. Closing
    // the first must neither close the second nor leave it for the flush to delete.
    first->tapButton(0);
    flushDeletes();
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(asking.next.isNull());
    EXPECT_EQ(AlertView::topAlert(), asking.next.data());
}

// A screen tried without any window still gets its alert, held by the
// presenter until it closes.
TEST(PromptPresenterTest, AlertWithoutAWindowIsHeldUntilItCloses)
{
    // No fixture here, so no window is made; this stops the test if an earlier one left a key
    // window behind.
    ASSERT_EQ(Window::keyWindow(), nullptr);
    QPointer<AlertView> alert = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    EXPECT_EQ(PromptPresenter::windowlessCount(), 1);
    EXPECT_EQ(AlertView::topAlert(), alert.data());
    // With no window to fill, the alert takes the phone's size.
    EXPECT_EQ(alert->size(), Window::phoneSize());
    alert->tapButton(0);
    // The presenter lets go as soon as the alert closes, while the deletion itself is still
    // pending.
    EXPECT_EQ(PromptPresenter::windowlessCount(), 0);
    // Outside an event loop deferred deletions wait, so their events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alert.isNull());
}
