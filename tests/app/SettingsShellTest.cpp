#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include "PhoneShellFixture.h"
#include "TabletShellFixture.h"
#include "analysis/TodayOverViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "services/ZVNormalClass.h"
#include "settings/CurrencyTable.h"
#include "settings/CurrencyTypeViewController.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/SettingViewController.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_HelpViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"
#include "settings/ipad_SettingSupportsViewController.h"
#include "settings/ipad_SettingViewController.h"
#include "widgets/UICustomSwitch.h"

namespace {

void flip(UICustomSwitch* control)
{
    QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
    QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().center());
}

using PhoneSettingsTest = PhoneShellTest;
using TabletSettingsTest = TabletShellTest;

TEST_F(PhoneSettingsTest, TheOverviewOpensTheSettingsAndWhatIsChangedThereSurvivesARestart)
{
    launch();
    TodayOverViewController* overview = delegate->todayOverViewController;
    ASSERT_TRUE(overview);
    auto* settingsButton = qobject_cast<QAbstractButton*>(overview->navigationItem()->leftBarButton());
    ASSERT_TRUE(settingsButton);
    settingsButton->click();
    settle();
    ASSERT_EQ(presented().size(), 1);
    auto* menuNavigation = qobject_cast<NavigationController*>(presented().first());
    ASSERT_TRUE(menuNavigation);
    auto* menu = qobject_cast<SettingViewController*>(menuNavigation->topViewController());
    ASSERT_TRUE(menu);

    menu->tableView->tapRow(IndexPath::forRow(0, 0));
    settle();
    auto* general = qobject_cast<SettingGeneralViewController*>(menuNavigation->topViewController());
    ASSERT_TRUE(general);
    const bool memoBefore = delegate->settings->payeeMemo();
    flip(general->payeeMemoSwitch);
    settle();
    general->mytableView->tapRow(IndexPath::forRow(1, 0));
    settle();
    auto* currencies = qobject_cast<CurrencyTypeViewController*>(menuNavigation->topViewController());
    ASSERT_TRUE(currencies);
    currencies->choose(CurrencyTable::shared().rowOf(QStringLiteral("€ - Euro")));
    settle();
    EXPECT_EQ(general->symbolLabel->text(), "€ -");
    menu->back();
    settle();
    EXPECT_TRUE(presented().isEmpty());

    launch(); // a restart
    EXPECT_EQ(delegate->settings->payeeMemo(), !memoBefore);
    EXPECT_EQ(delegate->settings->currency(), "€ - Euro");
    EXPECT_EQ(delegate->zvnc->currenyStr(), "€");
}

TEST_F(TabletSettingsTest, TheSettingsButtonOpensTheSheetAndItsChangesSurviveARestart)
{
    launch(Orientation::Landscape);
    root().settingModuleBtn->click();
    settle();
    VRSplitViewController* split = root().splitViewController;
    ASSERT_TRUE(split);
    auto* list = qobject_cast<ipad_SettingViewController*>(
        qobject_cast<NavigationController*>(split->masterViewController())->topViewController());
    ASSERT_TRUE(list);
    ipad_SettingGeneralViewController* general = list->generalController;
    ASSERT_TRUE(general) << "the sheet opens on General";
    EXPECT_EQ(general->view()->window(), window().window());
    general->orderSeg->tapSegment(0);
    const bool newStyleBefore = delegate->settings->budgetNewStyle();
    flip(general->budgetNewSwitch);
    settle();
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_EQ(AlertView::topAlert()->title(), "Warning");
    AlertView::topAlert()->tapButton(QStringLiteral("Yes"));
    settle();
    list->cancel();
    settle();
    EXPECT_TRUE(presented().isEmpty());

    launch(Orientation::Landscape);
    EXPECT_EQ(delegate->settings->sortType(), "ASC");
    EXPECT_EQ(delegate->settings->budgetNewStyle(), !newStyleBefore);
}

TEST_F(TabletSettingsTest, HelpFromSupportReplacesTheSettingsSheetWithTheGuide)
{
    launch(Orientation::Landscape);
    root().settingModuleBtn->click();
    settle();
    auto* list = qobject_cast<ipad_SettingViewController*>(
        qobject_cast<NavigationController*>(root().splitViewController->masterViewController())->topViewController());
    ASSERT_TRUE(list);
    list->showPage(ipad_SettingViewController::Support);
    list->supportController->openHelp();
    settle();
    EXPECT_TRUE(root().splitViewController.isNull());
    ASSERT_EQ(presented().size(), 1);
    auto* help = qobject_cast<NavigationController*>(presented().first());
    ASSERT_TRUE(help);
    EXPECT_TRUE(qobject_cast<ipad_HelpViewController*>(help->topViewController()));
    EXPECT_EQ(root().popViewController, help);

    static_cast<ipad_HelpViewController*>(help->topViewController())->cancel();
    settle();
    EXPECT_TRUE(presented().isEmpty()) << "back on the main screen, not in the settings";
}

} // namespace
