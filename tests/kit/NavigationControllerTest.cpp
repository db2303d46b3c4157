#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "KitTest.h"
#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"

using NavigationControllerTest = KitTest;

TEST_F(NavigationControllerTest, RootAppearsWhenTheWindowIsShown)
{
    auto* navigation = new NavigationController(screen("A"));
    window->setRootViewController(navigation);
    EXPECT_EQ(log, QStringList({"A load"}));

    window->show();
    EXPECT_EQ(log, QStringList({"A load", "A willAppear", "A didAppear"}));
    EXPECT_EQ(navigation->appearance(), ViewController::Appearance::Shown);
}

TEST_F(NavigationControllerTest, PushAndPopTellBothScreensInOrder)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);

    RecordingController* b = screen("B");
    navigation->push(b);
    EXPECT_EQ(log, QStringList({"B load", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear"}));
    EXPECT_EQ(navigation->topViewController(), b);
    EXPECT_EQ(b->navigationController(), navigation);

    log.clear();
    navigation->pop();
    EXPECT_EQ(log, QStringList({"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController*>({a}));
    EXPECT_EQ(b->navigationController(), nullptr);
}

TEST_F(NavigationControllerTest, TheFirstScreenIsNeverPopped)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);

    navigation->pop();
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, PopToRootTellsOnlyTheTopAndTheRoot)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    navigation->push(screen("B"));
    navigation->push(screen("C"));
    log.clear();

    navigation->popToRoot();
    EXPECT_EQ(log, QStringList({"C willDisappear", "A willAppear", "C didDisappear", "A didAppear"}));
    EXPECT_EQ(navigation->topViewController(), a);
}

TEST_F(NavigationControllerTest, PoppedScreenIsDeletedUnlessSomeoneKeepsIt)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    QObject keeper;
    QPointer<RecordingController> handedOver = screen("B");
    QPointer<RecordingController> kept = new RecordingController("K", &log, &keeper);

    navigation->push(handedOver);
    navigation->pop();
    navigation->push(kept);
    navigation->pop();
    flushDeletes();

    EXPECT_TRUE(handedOver.isNull());
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isViewLoaded());

    // A kept screen can be shown again, without loading a second time.
    log.clear();
    navigation->push(kept);
    EXPECT_EQ(log, QStringList({"A willDisappear", "K willAppear", "A didDisappear", "K didAppear"}));
}

TEST_F(NavigationControllerTest, KeptScreenKeepsItsViewWhenItsNavigationControllerGoes)
{
    QObject keeper;
    QPointer<RecordingController> kept = new RecordingController("K", &log, &keeper);
    auto* navigation = new NavigationController(kept);
    showWithRoot(navigation);
    QWidget* view = kept->view();
    QPointer<QWidget> viewGuard = view;

    window->setRootViewController(nullptr);
    flushDeletes();

    EXPECT_FALSE(viewGuard.isNull());
    EXPECT_EQ(kept->view(), view);
    EXPECT_EQ(kept->parentViewController(), nullptr);
}

TEST_F(NavigationControllerTest, TopViewFillsTheAreaBelowTheBarOrAllOfItWhenTheBarIsHidden)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);

    EXPECT_EQ(a->view()->geometry(), QRect(0, 44, 320, 524));
    EXPECT_TRUE(navigation->navigationBar()->isVisible());

    navigation->setNavigationBarHidden(true);
    EXPECT_EQ(a->view()->geometry(), QRect(0, 0, 320, 568));
    EXPECT_FALSE(navigation->navigationBar()->isVisible());
}

// The bar's shadow image lies just under the bar, over the top screen's
// first line, and goes with the bar.
TEST_F(NavigationControllerTest, TheBarsShadowImageLiesUnderTheBarOverTheScreen)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    const auto shownShadow = [&]() -> QLabel* {
        for (QLabel* label : navigation->view()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->isVisible() && label->geometry().top() == 44)
                return label;
        return nullptr;
    };
    EXPECT_EQ(shownShadow(), nullptr) << "none by default";

    QPixmap line(502, 1);
    line.fill(Qt::red);
    navigation->navigationBar()->setShadowImage(line);
    QLabel* shadow = shownShadow();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->geometry(), QRect(0, 44, 320, 1));
    EXPECT_EQ(shadow->pixmap().cacheKey(), line.cacheKey());
    const QList<QWidget*> stacked = navigation->view()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_GT(stacked.indexOf(shadow), stacked.indexOf(a->view())) << "above the screen";
    EXPECT_EQ(a->view()->geometry(), QRect(0, 44, 320, 524)) << "the screen keeps its place";

    navigation->setNavigationBarHidden(true);
    EXPECT_EQ(shownShadow(), nullptr);
    navigation->setNavigationBarHidden(false);
    navigation->navigationBar()->setShadowImage(QPixmap());
    EXPECT_EQ(shownShadow(), nullptr);
}

TEST_F(NavigationControllerTest, BarShowsTheTopScreensTitleAndButtons)
{
    RecordingController* a = screen("Accounts");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    BarButton* add = BarButton::withText("Add");
    a->navigationItem()->setRightBarButton(add);

    NavigationItem* item = navigation->navigationBar()->item();
    ASSERT_EQ(item, a->navigationItem());
    EXPECT_EQ(item->titleLabel()->text(), "Accounts");
    EXPECT_EQ(item->titleLabel()->geometry(), QRect(60, 0, 200, 44));
    EXPECT_TRUE(add->isVisible());
    EXPECT_EQ(add->geometry().right(), 320 - 5 - 1);

    RecordingController* b = screen("Detail");
    navigation->push(b);
    EXPECT_EQ(navigation->navigationBar()->item(), b->navigationItem());
    EXPECT_FALSE(add->isVisible());
}

TEST_F(NavigationControllerTest, BackButtonCallsTheScreensBackAction)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    EXPECT_EQ(navigation->topViewController()->navigationItem()->backButton(), nullptr);

    RecordingController* b = screen("B");
    b->popsOnBack = false;
    navigation->push(b);
    BarButton* back = b->navigationItem()->backButton();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->size(), QSize(50, 30));

    back->click();
    EXPECT_EQ(b->backCalls, 1);
    EXPECT_EQ(navigation->topViewController(), b);

    b->popsOnBack = true;
    back->click();
    EXPECT_EQ(navigation->viewControllers().size(), 1);
}

TEST_F(NavigationControllerTest, ScreensOwnLeftButtonReplacesTheBackButton)
{
    auto* navigation = new NavigationController(screen("A"));
    showWithRoot(navigation);
    RecordingController* b = screen("B");
    b->navigationItem()->setLeftBarButton(BarButton::withImage("btn_back.png"));
    navigation->push(b);

    EXPECT_TRUE(b->navigationItem()->leftBarButton()->isVisible());
    EXPECT_TRUE(!b->navigationItem()->backButton() || !b->navigationItem()->backButton()->isVisible());
}

TEST_F(NavigationControllerTest, PushingAScreenThatIsShownElsewhereIsRefused)
{
    RecordingController* a = screen("A");
    auto* navigation = new NavigationController(a);
    showWithRoot(navigation);
    auto* other = new NavigationController(screen("X"), navigation);

    navigation->push(other->topViewController());
    EXPECT_EQ(navigation->viewControllers(), QList<ViewController*>({a}));
}
