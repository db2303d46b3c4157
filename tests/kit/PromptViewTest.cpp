#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "KitTest.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"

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
    auto* alert = new AlertView("Rate Zentrova", "Would you mind?", &delegate, "No, Thanks",
                                {"Rate Zentrova", "Remind me later"});
    alert->setTag(100);
    alert->show();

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
    auto* first = new AlertView("Warning", "In order to add transactions you need to add an account first.",
                                &delegate, "Ok");
    first->setTag(1);
    first->show();
    EXPECT_FALSE(first->tapButton(QString("Cancel")));
    EXPECT_TRUE(first->tapButton(QString("Ok")));

    auto* second = new AlertView("Note", "Amount is required.", &delegate, QString(), {"OK", "More"});
    second->setTag(2);
    second->show();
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
    auto* alert = new AlertView("Note", "Amount is required.", &delegate, "OK");
    alert->show();
    alert->tapButton(0);
    alert->tapButton(0);
    alert->tapButton(5);
    EXPECT_EQ(delegate.alertAnswers.size(), 1);
}

TEST_F(PromptViewTest, AlertWithoutDelegateOrWhoseDelegateIsGoneJustCloses)
{
    auto* plain = new AlertView("Note", "Category is required.", nullptr, "OK");
    plain->show();
    plain->tapButton(0);

    auto* gone = new RecordingDelegate;
    auto* orphan = new AlertView("Note", "Account is required.", gone, "OK");
    orphan->show();
    delete gone;
    orphan->tapButton(0);
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
}

TEST_F(PromptViewTest, ActionSheetPutsDestructiveFirstAndCancelLast)
{
    auto* sheet = new ActionSheet("This will also delete all its future transactions. Are you sure you want to do this?",
                                  &delegate, "Cancel", "Remove");
    sheet->setTag(201);
    sheet->showInView(window->rootViewController()->view());

    ASSERT_EQ(ActionSheet::openSheets(), QList<ActionSheet*>({sheet}));
    EXPECT_TRUE(AlertView::openAlerts().isEmpty());
    EXPECT_EQ(sheet->parentWidget(), window.get());
    EXPECT_EQ(sheet->destructiveButtonIndex(), 0);
    EXPECT_EQ(sheet->cancelButtonIndex(), 1);

    auto* choice = new ActionSheet(QString(), &delegate, "Cancel", QString(), {"Bill", "Income Reminder"});
    EXPECT_EQ(choice->destructiveButtonIndex(), -1);
    EXPECT_EQ(choice->cancelButtonIndex(), 2);
    EXPECT_EQ(choice->buttonTitleAtIndex(1), "Income Reminder");
    delete choice;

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
        auto* sheet = new ActionSheet("Delete?", &delegate, "Cancel", "Delete");
        sheet->showInView(window->rootViewController()->view());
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
    auto* alert = new AlertView("Note", "Amount is required.", nullptr, "OK");
    alert->show();
    window->addOverlay(&lock);

    const QObjectList children = window->children();
    EXPECT_GT(children.indexOf(alert), children.indexOf(&lock));
}
