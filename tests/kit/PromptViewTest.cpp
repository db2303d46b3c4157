#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "KitTest.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/PromptPresenter.h"

namespace {

struct Answer
{
    int tag;
    int index;
    bool operator==(const Answer&) const = default;
};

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
    void SetUp() override
    {
        KitTest::SetUp();
        showWithRoot(screen("A"));
    }

    RecordingDelegate delegate;
};

TEST_F(PromptViewTest, OpenAlertIsFoundAndATapReachesTheDelegateWithTagAndIndex)
{
    auto* alert = &PromptPresenter::alert("Rate Zentrova", "Would you mind?", &delegate, "No, Thanks",
                                          {"Rate Zentrova", "Remind me later"});
    alert->setTag(100);

    ASSERT_EQ(AlertView::openAlerts(), QList<AlertView*>({alert}));
    EXPECT_EQ(AlertView::topAlert(), alert);
    EXPECT_EQ(alert->parentWidget(), window.get());
    EXPECT_EQ(alert->geometry(), QRect(0, 0, 320, 568));
    EXPECT_EQ(alert->title(), "Rate Zentrova");
    EXPECT_EQ(alert->message(), "Would you mind?");
    EXPECT_EQ(alert->numberOfButtons(), 3);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_EQ(alert->buttonTitleAtIndex(2), "Remind me later");

    alert->tapButton(2);
    EXPECT_EQ(delegate.alertAnswers, QList<Answer>({{100, 2}}));
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());

    QPointer<AlertView> guard = alert;
    flushDeletes();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(PromptViewTest, TappingByTitleAndByTheRealButtonGiveTheSameIndex)
{
    auto* first = &PromptPresenter::alert("Warning", "In order to add transactions you need to add an account first.",
                                          &delegate, "Ok");
    first->setTag(1);
    EXPECT_FALSE(first->tapButton(QString("Cancel")));
    EXPECT_TRUE(first->tapButton(QString("Ok")));

    auto* second = &PromptPresenter::alert("Note", "Amount is required.", &delegate, QString(), {"OK", "More"});
    second->setTag(2);
    EXPECT_EQ(second->cancelButtonIndex(), -1);
    const QList<QPushButton*> buttons = second->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (QPushButton* button : buttons) {
        if (button->text() == "More")
            button->click();
    }

    EXPECT_EQ(delegate.alertAnswers, QList<Answer>({{1, 0}, {2, 1}}));
}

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

    auto* gone = new RecordingDelegate;
    auto* orphan = &PromptPresenter::alert("Note", "Account is required.", gone, "OK");
    delete gone;
    orphan->tapButton(0);
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
}

TEST_F(PromptViewTest, ActionSheetPutsDestructiveFirstAndCancelLast)
{
    auto* sheet = &PromptPresenter::actionSheet(
        window->rootViewController()->view(),
        "This will also delete all its future transactions. Are you sure you want to do this?", &delegate, "Cancel",
        "Remove");
    sheet->setTag(201);

    ASSERT_EQ(ActionSheet::openSheets(), QList<ActionSheet*>({sheet}));
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
    EXPECT_EQ(sheet->parentWidget(), window.get());
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);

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
        sheet->layout()->activate();
        auto* panel = sheet->findChild<QWidget*>(QStringLiteral("sheetPanel"));
        ASSERT_NE(panel, nullptr);
        const QRect frame = panel->geometry();
        EXPECT_EQ(frame.width(), 320) << size.width();
        EXPECT_EQ(frame.center().x(), QRect(QPoint(0, 0), size).center().x()) << size.width();
        EXPECT_EQ(frame.bottom(), size.height() - 1) << size.width();
        sheet->tapButton(QString("Cancel"));
    }
}

TEST_F(PromptViewTest, PromptsStayAboveOverlays)
{
    QWidget lock;
    window->addOverlay(&lock);
    auto* alert = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    window->addOverlay(&lock);

    const QObjectList children = window->children();
    EXPECT_GT(children.indexOf(alert), children.indexOf(&lock));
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
    dismissed->dismiss();
    EXPECT_FALSE(answered.isNull()) << "released only after the answer has been heard";
    flushDeletes();
    EXPECT_TRUE(answered.isNull());
    EXPECT_TRUE(dismissed.isNull());

    QPointer<AlertView> open = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    window.reset();
    EXPECT_TRUE(open.isNull());
    EXPECT_TRUE(PromptView::openPrompts().isEmpty());
}

namespace {

// Answers one alert by opening another, as a screen that asks twice does.
class AskingAgain : public AlertViewDelegate
{
public:
    QPointer<AlertView> next;
    void clickedButtonAtIndex(AlertView*, int) override { next = &PromptPresenter::alert("Note", "Again?", nullptr, "OK"); }
};

} // namespace

TEST_F(PromptViewTest, APromptOpenedWhileAnsweringStaysOpen)
{
    AskingAgain asking;
    QPointer<AlertView> first = &PromptPresenter::alert("Note", "First?", &asking, "OK");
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
    ASSERT_EQ(Window::keyWindow(), nullptr);
    QPointer<AlertView> alert = &PromptPresenter::alert("Note", "Amount is required.", nullptr, "OK");
    EXPECT_EQ(PromptPresenter::windowlessCount(), 1);
    EXPECT_EQ(AlertView::topAlert(), alert.data());
    EXPECT_EQ(alert->size(), Window::phoneSize());
    alert->tapButton(0);
    EXPECT_EQ(PromptPresenter::windowlessCount(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alert.isNull());
}
