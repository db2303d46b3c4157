/*
 * Runs the launched phone and tablet programs through their settings screens and checks what is
 * stored, what is open and what the window draws. The fixtures supply the launch, the window and
 * the list of presented controllers, and the tests reach a page by walking from there down the
 * navigation stacks. Input comes either as direct calls on controllers and widgets or as clicks
 * and keys through the window, where the thing aimed at must really be in view. After an action a
 * test calls settle() before it looks at the result, and finishFades() before it reads drawn text.
 * A second launch() within a test stands for a restart and shows what was saved.
 */
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "PhoneShellFixture.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "categories/CategoryEditViewController.h"
#include "categories/PayeeEditViewController.h"
#include "TabletShellFixture.h"
#include "SetUpCategoryClicks.h"
#include "analysis/TodayOverViewController.h"
#include "budgets/BudgetSetUpViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "model/Accounts.h"
#include "ScreenshotPage.h"
#include "kit/ImageButton.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "services/ZVNormalClass.h"
#include "settings/CurrencyTable.h"
#include "settings/CurrencyTypeViewController.h"
#include "settings/SettingGeneralViewController.h"
#include "settings/SettingViewController.h"
#include "settings/VRSplitViewController.h"
#include "settings/ipad_EmailViewController.h"
#include "settings/ipad_HelpViewController.h"
#include "settings/ipad_SettingGeneralViewController.h"
#include "settings/ipad_SettingSupportsViewController.h"
#include "settings/ipad_SettingViewController.h"
#include "widgets/UICustomSwitch.h"

namespace {

// Sends press and release to the control itself, at its centre, so its row need not be scrolled
// into view first. The tests that click through the window do have to scroll.
void flip(UICustomSwitch* control)
{
    QTest::mousePress(control, Qt::LeftButton, {}, control->rect().center());
    QTest::mouseRelease(control, Qt::LeftButton, {}, control->rect().center());
}

using PhoneSettingsTest = PhoneShellTest;
using TabletSettingsTest = TabletShellTest;

// Changes one switch and the currency in a single visit, then launches again to see that both were
// saved.
TEST_F(PhoneSettingsTest, TheOverviewOpensTheSettingsAndWhatIsChangedThereSurvivesARestart)
{
    launch();
    TodayOverViewController* overview = delegate->todayOverViewController;
    ASSERT_TRUE(overview);
    auto* settingsButton = qobject_cast<QAbstractButton*>(overview->navigationItem()->leftBarButton());
    ASSERT_TRUE(settingsButton);
    settingsButton->click();
    settle();
    // Exactly one controller may be up, the navigation that holds the menu; the pages opened next
    // are pushed inside it.
    ASSERT_EQ(presented().size(), 1);
    auto* menuNavigation = qobject_cast<NavigationController*>(presented().first());
    ASSERT_TRUE(menuNavigation);
    auto* menu = qobject_cast<SettingViewController*>(menuNavigation->topViewController());
    ASSERT_TRUE(menu);

    menu->tableView->tapRow(IndexPath::forRow(0, 0));
    settle();
    auto* general = qobject_cast<SettingGeneralViewController*>(menuNavigation->topViewController());
    ASSERT_TRUE(general);
    // The starting value is read, not assumed, so the check after the restart holds whichever
    // default the store begins with.
    const bool memoBefore = delegate->settings->payeeMemo();
    flip(general->payeeMemoSwitch);
    settle();
    general->mytableView->tapRow(IndexPath::forRow(1, 0));
    settle();
    auto* currencies = qobject_cast<CurrencyTypeViewController*>(menuNavigation->topViewController());
    ASSERT_TRUE(currencies);
    // The row is looked up by its text, so the test does not depend on the order of the currency
    // table.
    currencies->choose(CurrencyTable::shared().rowOf(QStringLiteral("€ - Euro")));
    settle();
    // The page's label keeps the dash after the sign, whereas currenyStr() below gives the bare
    // sign.
    EXPECT_EQ(general->symbolLabel->text(), "€ -");
    // Called on the menu, not on the page above it, and expected to close the whole presentation
    // in one go.
    menu->back();
    settle();
    EXPECT_TRUE(presented().isEmpty());

    launch(); // a restart
    // From here on the checks go through the delegate; the page pointers above were taken in the
    // first run.
    EXPECT_EQ(delegate->settings->payeeMemo(), !memoBefore);
    EXPECT_EQ(delegate->settings->currency(), "€ - Euro");
    EXPECT_EQ(delegate->zvnc->currenyStr(), "€");
}

// By clicks in the launched program, as a person goes: Settings, then
// Categories or Payees, then "+"; the name typed next lands in the new
// editor's name field without a click on it.
TEST_F(PhoneSettingsTest, TheNewCategoryAndPayeeEditorsTakeTheNameTypedAsTheyOpen)
{
    // Row 2 leads to the categories and row 1 to the payees. Each pass launches anew, so the
    // second does not begin with the first one's editor open.
    for (const int row : {2, 1}) {
        SCOPED_TRACE(row == 2 ? "Categories" : "Payees");
        launch();
        WindowKeyboard keyboard(&window());
        // Qt gives no widget the keyboard focus in an inactive window. Checking this first keeps
        // such a failure from looking like an editor that did not take the focus.
        ASSERT_TRUE(keyboard.windowIsActive());
        NavigationController* menuNavigation = openSettingsRow(row);
        ASSERT_TRUE(menuNavigation);
        clickThroughTheWindow(menuNavigation->topViewController()->navigationItem()->rightBarButton());
        settle();
        // Index 0 is the settings and index 1 the editor's sheet above them. QList::value gives
        // null when there is no second entry, so the next line fails cleanly instead of the index
        // running out of range.
        auto* sheet = qobject_cast<NavigationController*>(presented().value(1));
        ASSERT_TRUE(sheet);
        // Nothing is clicked between the opening and the typing, so the text reaches the name
        // field only if the editor focused it by itself.
        keyboard.type(QStringLiteral("Tolls"));
        if (row == 2) {
            auto* editor = dynamic_cast<CategoryEditViewController*>(sheet->topViewController());
            ASSERT_TRUE(editor);
            EXPECT_EQ(editor->nameText->text(), QStringLiteral("Tolls"));
        } else {
            auto* editor = dynamic_cast<PayeeEditViewController*>(sheet->topViewController());
            ASSERT_TRUE(editor);
            EXPECT_EQ(editor->nameText->text(), QStringLiteral("Tolls"));
        }
    }
}

// Changes the sort order, which needs no confirmation, and the budget style, which does, then
// closes the sheet and launches again to find both.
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
    // The page must be embedded in the program's own top-level window, not shown in a separate
    // one.
    EXPECT_EQ(general->view()->window(), window().window());
    // Segment 0 is the ascending order, found as "ASC" after the restart.
    general->orderSeg->tapSegment(0);
    const bool newStyleBefore = delegate->settings->budgetNewStyle();
    flip(general->budgetNewSwitch);
    settle();
    ASSERT_TRUE(AlertView::topAlert());
    EXPECT_EQ(AlertView::topAlert()->title(), "Warning");
    // The switch alone does not settle the style: a warning is raised first and has to be answered
    // before the sheet is closed.
    AlertView::topAlert()->tapButton(QStringLiteral("Yes"));
    settle();
    list->cancel();
    settle();
    EXPECT_TRUE(presented().isEmpty());

    launch(Orientation::Landscape);
    EXPECT_EQ(delegate->settings->sortType(), "ASC");
    EXPECT_EQ(delegate->settings->budgetNewStyle(), !newStyleBefore);
}

// The phone's settings stay open while the window is minimised: the budget
// style's question, answered after the restore, reaches the General page that
// asked it.
TEST_F(PhoneSettingsTest, TheBudgetStyleQuestionAnsweredAfterAMinimiseReachesTheOpenPage)
{
    // Both answers are tried, since "No" has work to do as well: the click has already moved the
    // switch, and it must return to the stored style.
    for (const QString& answer : {QStringLiteral("No"), QStringLiteral("Yes")}) {
        SCOPED_TRACE(answer.toStdString());
        launch();
        NavigationController* menuNavigation = openSettingsRow(0);
        ASSERT_TRUE(menuNavigation);
        auto* general = qobject_cast<SettingGeneralViewController*>(menuNavigation->topViewController());
        ASSERT_TRUE(general);
        const bool newStyleBefore = delegate->settings->budgetNewStyle();
        // The click that follows lands at a place in the window, so the row has to be inside the
        // visible part of the table.
        general->mytableView->scrollToRowAtIndexPath(general->mytableView->indexPathForCell(general->budgetCell),
                                                     TableView::ScrollPosition::None);
        clickThroughTheWindow(general->budgetSwitch);
        settle();
        ASSERT_TRUE(AlertView::topAlert());
        ASSERT_EQ(AlertView::topAlert()->title(), "Warning");

        window().setWindowState(Qt::WindowMinimized);
        settle();
        window().setWindowState(Qt::WindowNoState);
        settle();
        // Compared with the pointer taken before minimising, so a page closed and built again
        // would not pass for the one that asked.
        ASSERT_EQ(menuNavigation->topViewController(), general) << "the phone keeps its settings open";
        ASSERT_TRUE(answerTheAlert(answer));
        settle();

        // With the style off at first, "Yes" must leave it on and "No" off; the setting and the
        // switch are both held to this value.
        const bool newStyle = answer == "Yes" ? !newStyleBefore : newStyleBefore;
        EXPECT_EQ(delegate->settings->budgetNewStyle(), newStyle);
        EXPECT_EQ(general->budgetSwitch->isOn(), newStyle);
        EXPECT_TRUE(PromptView::openPrompts().isEmpty());
    }
}

// Minimised with the budget style's question open, the tablet closes the
// settings sheet and its General page goes; the question goes with it, so no
// "Yes" is left on screen that would do nothing, and the style stays.
TEST_F(TabletSettingsTest, TheBudgetStyleQuestionGoesWithItsPageWhenAMinimiseClosesTheSheet)
{
    launch(Orientation::Landscape);
    clickThroughTheWindow(root().settingModuleBtn);
    settle();
    ASSERT_TRUE(root().splitViewController);
    auto* list = qobject_cast<ipad_SettingViewController*>(
        qobject_cast<NavigationController*>(root().splitViewController->masterViewController())->topViewController());
    ASSERT_TRUE(list);
    // A QPointer turns null when its object is destroyed. That lets the test ask after the page
    // once the sheet has closed, when a plain pointer would dangle.
    QPointer<ipad_SettingGeneralViewController> general = list->generalController;
    ASSERT_TRUE(general);
    const bool newStyleBefore = delegate->settings->budgetNewStyle();
    general->mytableView->scrollToRowAtIndexPath(general->mytableView->indexPathForCell(general->budgetCell),
                                                 TableView::ScrollPosition::None);
    clickThroughTheWindow(general->budgetNewSwitch);
    settle();
    ASSERT_TRUE(AlertView::topAlert());
    ASSERT_EQ(AlertView::topAlert()->title(), "Warning");

    window().setWindowState(Qt::WindowMinimized);
    settle();
    // Checked while still minimised, so it is the minimising that closes the sheet, not the
    // restore.
    EXPECT_TRUE(presented().isEmpty());
    EXPECT_FALSE(general) << "the page went with its sheet";
    window().setWindowState(Qt::WindowNoState);
    settle();

    EXPECT_TRUE(PromptView::openPrompts().isEmpty()) << "the question outlived its page";
    EXPECT_EQ(delegate->settings->budgetNewStyle(), newStyleBefore);
    // Looked at again after the restore, which must not bring the sheet back.
    EXPECT_TRUE(presented().isEmpty());
}

// Switched from the old budget style to the new one in landscape, from the
// budgets module or from another, the budgets' right panel shows its header
// ("+ Add") at once, not only after the tablet is turned.
TEST_F(TabletSettingsTest, TheNewBudgetStylesHeaderShowsRightAfterTheSwitch)
{
    for (const bool fromBudgets : {true, false}) {
        SCOPED_TRACE(fromBudgets ? "from the budgets module" : "from the accounts module");
        // The earlier store is made before the launch, so the program starts in the old style and
        // one switch leads to the new one.
        makeEarlierStore([](Context&, Setting& settings) { settings.setBudgetNewStyle(false); });
        launch(Orientation::Landscape);
        clickThroughTheWindow(fromBudgets ? root().budgetModuleBtn : root().accountModuleBtn);
        settle();
        clickThroughTheWindow(root().settingModuleBtn);
        settle();
        auto* list = qobject_cast<ipad_SettingViewController*>(
            qobject_cast<NavigationController*>(root().splitViewController->masterViewController())->topViewController());
        ASSERT_TRUE(list);
        ipad_SettingGeneralViewController* general = list->generalController;
        ASSERT_TRUE(general);
        general->mytableView->scrollToRowAtIndexPath(general->mytableView->indexPathForCell(general->budgetCell),
                                                     TableView::ScrollPosition::None);
        clickThroughTheWindow(general->budgetNewSwitch);
        settle();
        // Waits for the answer to be taken up before going on; the style is confirmed as new
        // before the sheet closes, so a missing header cannot be put down to a switch that failed.
        ASSERT_TRUE(answerTheAlert(QStringLiteral("Yes")));
        settle();
        ASSERT_TRUE(delegate->settings->budgetNewStyle());
        list->cancel();
        settle();
        // When the change was made from the accounts, the budgets module is opened only now, after
        // the style has changed.
        if (!fromBudgets) {
            clickThroughTheWindow(root().budgetModuleBtn);
            settle();
        }
        // Text caught half faded might not be read, so the fades are brought to their end before
        // the window is read.
        finishFades(&window());
        QStringList read;
        for (const ReadLine& line : readLines(&window()))
            read << line.text;
        EXPECT_TRUE(read.contains(QStringLiteral("+ Add"))) << "the module reads:\n  "
                                                            << read.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The budget style switched old to new and back through the settings sheet,
// whose titles are drawn with a shadow over the window, budgets set up, the
// tablet turned and the modules switched: every row in view of the budgets
// and the accounts reads in what the window draws, at every step.
TEST_F(TabletSettingsTest, EveryRowInViewPaintsThroughStyleSwitchesTurnsAndModuleSwitches)
{
    // These names are both written to the store and looked for in the drawn window later.
    const QStringList accounts{QStringLiteral("Checking"), QStringLiteral("Card"), QStringLiteral("Savings")};
    makeEarlierStore([&](Context& c, Setting&) {
        for (const QString& name : accounts)
            c.insert<Accounts>()->setAccName(name);
    });
    launch(Orientation::Portrait);
    // Lets the window catch up, ends its fades and returns the lines of text it draws; the order
    // matters, since settling can itself start a fade.
    const auto readNow = [&] {
        settle();
        finishFades(&window());
        QStringList read;
        for (const ReadLine& line : readLines(&window()))
            read << line.text;
        return read;
    };
    // Reports each missing name with the step and all that was read, and goes on, so one run lists
    // every gap.
    const auto expectRead = [&](const QStringList& names, const std::string& step) {
        const QStringList read = readNow();
        for (const QString& name : names)
            EXPECT_TRUE(read.contains(name)) << step << ": \"" << name.toStdString() << "\" is not drawn; the window reads:\n  "
                                             << read.join(QStringLiteral("\n  ")).toStdString();
    };
    // The accounts' list shows beside the register in landscape only.
    const auto turnAndRead = [&](const QStringList& names, const std::string& step, bool inPortraitToo) {
        // Landscape comes first and last, so both directions of turning are covered and the tablet
        // is left in landscape for the step after.
        for (const Orientation turned : {Orientation::Landscape, Orientation::Portrait, Orientation::Landscape}) {
            turn(turned);
            const bool landscape = turned == Orientation::Landscape;
            // Where the names are not expected, the empty list still has the window settle and be
            // read, so the portrait layout is really drawn before the next turn.
            expectRead(landscape || inPortraitToo ? names : QStringList(),
                       step + (landscape ? ", turned to landscape" : ", turned to portrait"));
        }
    };

    ASSERT_TRUE(delegate->settings->budgetNewStyle());
    // Each call changes the style to the other one; the assertions around the calls confirm which
    // style the steps between them run in.
    switchBudgetStyleInSettings();
    ASSERT_FALSE(delegate->settings->budgetNewStyle());
    clickThroughTheWindow(root().budgetModuleBtn);
    settle();
    // Both turns are made with the budgets shown in the old style, before the new style takes
    // over.
    turn(Orientation::Landscape);
    turn(Orientation::Portrait);
    switchBudgetStyleInSettings();
    ASSERT_TRUE(delegate->settings->budgetNewStyle());

    // Set Up, three categories ticked in its popover, an amount typed into
    // each row's field.
    ipad_BudgetMonthPanel& month = root().iBudgetViewController->monthPanel;
    clickThroughTheWindow(month.setUpBtn);
    settle();
    auto* sheet = qobject_cast<NavigationController*>(presented().value(0));
    ASSERT_TRUE(sheet);
    auto* setUp = dynamic_cast<BudgetSetUpViewController*>(sheet->topViewController());
    ASSERT_TRUE(setUp);
    // An ASSERT inside a helper returns from the helper alone. This wrapper also ends the test, so
    // it does not go on with fewer than three categories ticked.
    ASSERT_NO_FATAL_FAILURE(tickSetUpCategories(*delegate, setUp, 3, [this] { settle(); }));
    // The names are copied while the form is open, because the sheet is gone after Save and they
    // are needed for the readings that follow.
    QStringList budgets;
    for (const auto& chosen : setUp->form().selectCategoryArray)
        budgets << chosen->category->categoryName();
    WindowKeyboard keyboard(&window());
    for (int row = 0; row < 3; ++row) {
        ASSERT_TRUE(setUp->amountFieldOfRow(row));
        clickThroughTheWindow(setUp->amountFieldOfRow(row));
        // Rows 0, 1 and 2 are typed as 1000, 2000 and 3000, so no two amounts are alike.
        keyboard.type(QString::number((row + 1) * 1000));
    }
    clickThroughTheWindow(setUp->navigationItem()->rightBarButton()); // Save
    settle();
    ASSERT_TRUE(presented().isEmpty());
    // The table must have one row for each category ticked, before any turn or module switch can
    // disturb it.
    ASSERT_EQ(month.leftTableView_New->numberOfRowsInSection(0), 3);

    expectRead(budgets, "set up");
    // Budgets are expected in both orientations, hence true; the accounts below pass false because
    // their list is missing in portrait.
    turnAndRead(budgets, "the budgets", true);
    clickThroughTheWindow(root().accountModuleBtn);
    turnAndRead(accounts, "the accounts", false);
    clickThroughTheWindow(root().budgetModuleBtn);
    expectRead(budgets, "back to the budgets");
    turn(Orientation::Portrait);
    // Two switches in a row bring back the style there was, so what is tested is whether the
    // accounts still draw after the changes, not a different style.
    switchBudgetStyleInSettings();
    switchBudgetStyleInSettings();
    clickThroughTheWindow(root().accountModuleBtn);
    turnAndRead(accounts, "the accounts after two switches", false);
}

// The tablet's General page names the currency sign first, as the currency
// list does, whichever way its sign is written.
TEST_F(TabletSettingsTest, TheCurrencyRowReadsSignFirstAsTheListDoes)
{
    // The first sign is in Arabic letters. A line that begins with right-to-left letters can be
    // laid out from the right as a whole, which would put the sign after the name; the dollar row
    // is the plain left-to-right case.
    for (const QString& currency : {QStringLiteral("\u0644.\u062F - Libyan Dinar"), QStringLiteral("$ - US Dollar")}) {
        SCOPED_TRACE(currency.toStdString());
        makeEarlierStore([&](Context&, Setting& settings) { settings.setCurrency(currency); });
        launch(Orientation::Landscape);
        clickThroughTheWindow(root().settingModuleBtn);
        settle();
        finishFades(&window());
        QStringList read;
        // Lines are picked by the currency's name alone, so a row with its sign misplaced is still
        // collected and then fails the comparison.
        for (const ReadLine& line : readLines(&window()))
            if (line.text.contains(CurrencyTable::nameOf(currency)))
                read << line.text;
        // The list must hold this one line and no other, so a currency drawn twice fails as well
        // as one drawn in the wrong order.
        EXPECT_EQ(read, QStringList{currency});
        quit();
    }
}

// The guide takes the place of the settings sheet and is not stacked on it, so closing the guide
// leads to the main screen.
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
    // The root's pointer to the sheet has to be cleared, and the single presented controller below
    // shows that nothing remains underneath the guide.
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

// How far the brightest or darkest point of `area` of the window stands out
// from the colour at `ground`.
int strongestContrast(QWidget& window, const QRect& area, const QPoint& ground)
{
    const QImage picture = window.grab().toImage();
    // qGray weighs the colour into a brightness from 0 to 255. On a ground of 240, a dark stroke
    // of 30 scores 210, while a white highlight of 255 scores only 15.
    const int base = qGray(picture.pixel(ground));
    // QRect's bottom() and right() are the last pixels inside the area, so the loops include them.
    int strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, std::abs(qGray(picture.pixel(x, y)) - base));
    return strongest;
}

// Gives the widget's area in the coordinates of its top-level window, the ones used for the pixels
// of the grabbed picture.
QRect onWindow(QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
}

// The pages of the settings sheet stand on one light bar: "Email Export" as
// well as General, its title reads there without a shadow's blur, and the
// "Passcode Setting" page pushed from General has a back button that shows
// on that bar.
TEST_F(TabletSettingsTest, ThePagesShareTheLightBarAndItsTitlesAndBackButtonsShowOnIt)
{
    launch(Orientation::Landscape);
    setPasscode(QStringLiteral("1111"));
    root().settingModuleBtn->click();
    settle();
    auto* list = qobject_cast<ipad_SettingViewController*>(
        qobject_cast<NavigationController*>(root().splitViewController->masterViewController())->topViewController());
    ASSERT_TRUE(list);
    ipad_SettingGeneralViewController* general = list->generalController;
    ASSERT_TRUE(general);
    NavigationBar* generalBar = general->navigationController()->navigationBar();
    const QRect generalBarArea = onWindow(generalBar);
    // The point lies 2 pixels in from the bar's left edge and 10 down, to sample the bar's own
    // colour away from its title. The same offsets serve for the other bar, so like is compared
    // with like.
    const QColor lightBar = window().grab().toImage().pixelColor(generalBarArea.left() + 2, generalBarArea.top() + 10);

    list->showPage(ipad_SettingViewController::EmailExport);
    settle();
    ASSERT_TRUE(list->emailController);
    NavigationBar* emailBar = list->emailController->navigationController()->navigationBar();
    const QRect emailBarArea = onWindow(emailBar);
    // The colours must be identical, not merely close.
    EXPECT_EQ(window().grab().toImage().pixelColor(emailBarArea.left() + 2, emailBarArea.top() + 10), lightBar);
    auto* title = qobject_cast<QLabel*>(list->emailController->navigationItem()->titleView());
    ASSERT_TRUE(title);
    // At least one point of the title must differ from the bar by more than 80 of the 255 steps; a
    // title close to the bar's own colour would stay below that.
    EXPECT_GT(strongestContrast(window(), onWindow(title), QPoint(emailBarArea.left() + 2, emailBarArea.top() + 10)), 80)
        << "the title reads on the bar";

    // General is shown again first, because the passcode page is pushed on General's own
    // navigation stack.
    list->showPage(ipad_SettingViewController::General);
    settle();
    general->openPasscode();
    settle();
    NavigationItem* passcode = general->navigationController()->topViewController()->navigationItem();
    EXPECT_EQ(passcode->title(), "Passcode Setting");
    // A page may set its own left button, which then stands where the standard back button would;
    // the one in use is measured and clicked.
    QWidget* back = passcode->leftBarButton() ? passcode->leftBarButton() : passcode->backButton();
    ASSERT_TRUE(back && back->isVisible());
    EXPECT_GT(strongestContrast(window(), onWindow(back), QPoint(generalBarArea.left() + 2, generalBarArea.top() + 10)),
              100)
        << "the back button shows on the light bar";
    // Pictures are saved only when a folder is configured, and mkpath creates it with its parents,
    // since saving does not create folders.
    if (!screenshotDir().isEmpty()) {
        QDir().mkpath(screenshotDir());
        EXPECT_TRUE(window().grab().save(QDir(screenshotDir()).filePath("tablet-passcode-setting.png")));
        list->showPage(ipad_SettingViewController::EmailExport);
        settle();
        EXPECT_TRUE(window().grab().save(QDir(screenshotDir()).filePath("tablet-email-export.png")));
    }
    // Sent to the native window, not to the button, so Qt itself finds the widget under the point.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, onWindow(back).center());
    settle();
    // Going back must end on the same General page the passcode page was pushed from.
    EXPECT_EQ(general->navigationController()->topViewController(), general);
}

} // namespace
