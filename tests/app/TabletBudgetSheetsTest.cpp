// The sheets of the tablet's Budgets module inside the tablet program: where
// the root screen places them, in each orientation and after a turn.
#include "TabletShellFixture.h"
#include "SetUpCategoryClicks.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPushButton>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "PaintedScreen.h"
#include "ReadableTexts.h"
#include "ScreenshotPage.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"

#include "budgets/BudgetEditForm.h"
#include "budgets/BudgetSetUpForm.h"
#include "budgets/BudgetSetUpViewController.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetPopovers.h"
#include "kit/Palette.h"
#include "budgets/ipad_BudgetViewController.h"
#include "kit/ImageButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "model/Accounts.h"
#include "model/BudgetTemplate.h"
#include "transactions/ipad_TransacationEditViewController.h"

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << '(' << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}

namespace {

const QRect kPortraitPlace(134, 200, 502, 564);
const QRect kLandscapePlace(264, 100, 502, 564);

class TabletBudgetSheetsTest : public TabletShellTest
{
protected:
    // "Dining" with an old-style monthly budget of 250, "Home" with a
    // new-style one of 400, and one expense in each this month (the fixed day
    // is 2015-03-10).
    void makeLedger()
    {
        makeEarlierStore([this](Context& c, Setting&) {
            auto* cash = c.insert<Accounts>();
            cash->setAccName(QStringLiteral("Cash"));
            Category* dining = addCategory(c, "Dining", "EXPENSE");
            Category* home = addCategory(c, "Home", "EXPENSE");
            for (Category* category : {dining, home}) {
                Transaction* t = expense(c, 18.5, "2015-03-05 12:30:00");
                t->setCategory(category);
                t->setExpenseAccount(cash);
                t->setRecurringType(QStringLiteral("No Recurring"));
            }
            Session& session = delegate->session();
            BudgetEditForm old(c, *session.zvdc, *session.zvnc);
            old.startAdd();
            old.tmpCategory = dining;
            old.budgetAmount = Money::fromAmount(250);
            old.lastBudgetCycleType = QStringLiteral("Monthly");
            old.budgetStartDate = at("2015-01-01 00:00:00");
            ASSERT_TRUE(old.save());
            BudgetSetUpForm monthly(c, *session.zvdc, *session.zvnc);
            monthly.load();
            for (const auto& choice : monthly.unBudgetCategoryArray)
                if (choice->category == home) {
                    choice->isSelect = true;
                    choice->amount = Money::fromAmount(400);
                }
            monthly.rebuildSelection();
            EXPECT_TRUE(monthly.save());
        });
    }

    ipad_BudgetViewController& openBudgets(Orientation orientation, bool newStyle)
    {
        launch(orientation);
        delegate->settings->setBudgetNewStyle(newStyle);
        root().budgetModuleBtn->click();
        settle();
        return *root().iBudgetViewController;
    }

    // The sheet on display, when it shows a T.
    template <class T>
    T* sheetShowing()
    {
        if (presented().size() != 1)
            return nullptr;
        auto* navigation = qobject_cast<NavigationController*>(presented().first());
        return navigation ? dynamic_cast<T*>(navigation->topViewController()) : nullptr;
    }

    QRect sheetPlace() { return window().sheetFrame(presented().first())->geometry(); }
};

} // namespace

// A transaction opened from the selected budget's list stands at the
// landscape place in both orientations, and stays there when the tablet
// turns; the module's other sheets follow the orientation.
TEST_F(TabletBudgetSheetsTest, ATransactionOfTheBudgetOpensAtTheLandscapePlaceInBothOrientations)
{
    struct Case
    {
        const char* name;
        bool newStyle;
        Orientation orientation;
    };
    const Case cases[] = {
        {"old style, portrait", false, Orientation::Portrait},
        {"old style, landscape", false, Orientation::Landscape},
        {"new style, landscape", true, Orientation::Landscape},
    };
    makeLedger();
    for (const Case& c : cases) {
        ipad_BudgetViewController& budgets = openBudgets(c.orientation, c.newStyle);
        ASSERT_EQ(budgets.state.dataSouceList.size(), 1) << c.name;
        TableView* transactions = c.newStyle ? budgets.monthRowsPanel.rightTableView_New : budgets.periodPanel.rightTableView;
        ASSERT_TRUE(transactions->tapRow(IndexPath::forRow(0, 0))) << c.name;
        settle();
        ASSERT_NE(sheetShowing<ipad_TransacationEditViewController>(), nullptr) << c.name;
        EXPECT_EQ(sheetPlace(), kLandscapePlace) << c.name;
        const Orientation other = isPortrait(c.orientation) ? Orientation::Landscape : Orientation::Portrait;
        turn(other);
        EXPECT_EQ(sheetPlace(), kLandscapePlace) << c.name << ", turned";
        sheetShowing<ipad_TransacationEditViewController>()->cancel();
        settle();
        ASSERT_TRUE(presented().isEmpty()) << c.name;

        budgets.addNewTranscationBtnAction();
        settle();
        ASSERT_EQ(presented().size(), 1) << c.name;
        EXPECT_EQ(sheetPlace(), isPortrait(other) ? kPortraitPlace : kLandscapePlace) << c.name << ", quick entry";
        quit();
    }
}

// Add Budgets' Select Categories popover lies whole inside the window in
// both orientations, its list and its arrow included.
TEST_F(TabletBudgetSheetsTest, AddBudgetsCategoryPopoverLiesInsideTheWindowInBothOrientations)
{
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        ipad_BudgetViewController& budgets = openBudgets(orientation, true);
        clickThroughTheWindow(budgets.monthPanel.setUpBtn);
        settle();
        auto* setUp = sheetShowing<BudgetSetUpViewController>();
        ASSERT_TRUE(setUp);
        clickThroughTheWindow(setUp->selectCategoryBtn);
        settle();
        Popover* popover = delegate->presenter().AddPopoverController();
        ASSERT_TRUE(popover);
        QWidget* list = popover->contentViewController()->view();
        ASSERT_TRUE(list->isVisible());
        const QRect shown(list->mapTo(&window(), QPoint(0, 0)), list->size());
        EXPECT_TRUE(window().rect().contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height() << " in "
            << window().width() << "x" << window().height();
        if (!screenshotDir().isEmpty())
            paintedScreen(&window()).save(QDir(screenshotDir()).filePath(
                QStringLiteral("setup-popover-%1.png").arg(isPortrait(orientation) ? "portrait" : "landscape")));
        popover->tapOutside();
        settle();
        quit();
    }
}

// Add Budgets on the tablet with ten categories ticked, in each orientation:
// a click on the amount field of every row reaches that field (the rows the
// sheet does not show at first after the wheel brought them up), and Save
// makes a new-style budget of the amount typed for every one.
TEST_F(TabletBudgetSheetsTest, AddBudgetsTakesAnAmountInEveryRowOfTenByClicksInBothOrientations)
{
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SCOPED_TRACE(isPortrait(orientation) ? "portrait" : "landscape");
        ipad_BudgetViewController& budgets = openBudgets(orientation, true);
        clickThroughTheWindow(budgets.monthPanel.setUpBtn);
        settle();
        auto* setUp = sheetShowing<BudgetSetUpViewController>();
        ASSERT_TRUE(setUp);
        ASSERT_NO_FATAL_FAILURE(tickSetUpCategories(*delegate, setUp, 10, [this] { settle(); }));

        TableView* rows = setUp->myTableView;
        WindowKeyboard keyboard(&window());
        ASSERT_TRUE(keyboard.windowIsActive());
        QMap<QString, qint64> typed;
        const auto fieldsInView = [&] {
            QList<std::pair<int, QPoint>> seen;
            for (int row = 0; row < 10; ++row) {
                const QRect place = rows->rectForRowAtIndexPath(IndexPath::forRow(row, 0)).translated(0, -rows->contentOffset());
                if (rows->viewport()->rect().contains(place) && setUp->amountFieldOfRow(row))
                    seen.append({row, placeInTheWindow(setUp->amountFieldOfRow(row))});
            }
            return seen;
        };
        const auto typeInto = [&](int row, QPoint seen) {
            const QString name = setUp->form().selectCategoryArray.at(row)->category->categoryName();
            if (typed.contains(name))
                return;
            clickThroughTheWindowAt(&window(), seen);
            ASSERT_TRUE(setUp->amountFieldOfRow(row)) << "row " << row;
            ASSERT_EQ(QApplication::focusWidget(), setUp->amountFieldOfRow(row)) << "the click on row " << row << " reached its field";
            keyboard.type(QString::number((row + 1) * 100 + 7));
            typed.insert(name, (row + 1) * 100 + 7);
        };
        const QList<std::pair<int, QPoint>> atFirst = fieldsInView();
        ASSERT_GE(atFirst.size(), 4);
        for (const auto& [row, seen] : atFirst)
            typeInto(row, seen);
        turnTheWheelOverTable(rows, 10);
        settle();
        for (const auto& [row, seen] : fieldsInView())
            typeInto(row, seen);
        ASSERT_EQ(typed.size(), 10);

        clickThroughTheWindow(setUp->navigationItem()->rightBarButton()); // Save
        settle();
        EXPECT_TRUE(presented().isEmpty());
        QMap<QString, qint64> stored;
        for (BudgetTemplate* budget : context().fetch<BudgetTemplate>())
            if (budget->isNew() && budget->category() && typed.contains(budget->category()->categoryName()))
                stored.insert(budget->category()->categoryName(), Money::fromAmount(budget->amount()).cents());
        EXPECT_EQ(stored, typed);
    }
}

// The transaction editor opened from the budget's list, in each orientation,
// for a person to look at (skipped without ZV_SCREENSHOT_DIR).
TEST_F(TabletBudgetSheetsTest, PicturesOfATransactionOpenedFromTheBudget)
{
    if (screenshotDir().isEmpty())
        GTEST_SKIP() << "set ZV_SCREENSHOT_DIR to write the pictures";
    makeLedger();
    for (Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        ipad_BudgetViewController& budgets = openBudgets(orientation, false);
        ASSERT_TRUE(budgets.periodPanel.rightTableView->tapRow(IndexPath::forRow(0, 0)));
        settle();
        const QString name = isPortrait(orientation) ? QStringLiteral("budget-transaction-portrait.png")
                                                     : QStringLiteral("budget-transaction-landscape.png");
        EXPECT_TRUE(window().grab().save(QDir(screenshotDir()).filePath(name)));
        quit();
    }
}

namespace {

// The budget style a person switches to in landscape, whether the store has
// budgets, and what comes first after the switch: the turn to portrait or a
// visit to another module.
struct StripCase
{
    const char* name;
    bool toNewStyle;
    bool withBudgets;
    bool turnFirst;
};

void PrintTo(const StripCase& c, std::ostream* out)
{
    *out << c.name;
}

class TabletBudgetPortraitStripTest : public TabletBudgetSheetsTest, public ::testing::WithParamInterface<StripCase>
{
protected:
    QStringList readNow()
    {
        settle();
        finishFades(&window());
        QStringList read;
        for (const ReadLine& line : readLines(&window()))
            read << line.text;
        return read;
    }

    // In portrait the module offers its adds where the list stood: the old
    // style's strip ("+", "Budgets ▾") over the period's "+ Add", the new
    // style's "Set Up". Each is drawn, and a click where it is drawn opens
    // its sheet, which Cancel closes again.
    void expectTheAddsInPortrait(const std::string& step)
    {
        SCOPED_TRACE(step);
        ipad_BudgetViewController& budgets = *root().iBudgetViewController;
        const QStringList read = readNow();
        const QStringList drawn = GetParam().toNewStyle ? QStringList{QStringLiteral("Set Up")}
                                                        : QStringList{QStringLiteral("Budgets \u25BE"), QStringLiteral("+ Add")};
        for (const QString& text : drawn)
            EXPECT_TRUE(read.contains(text)) << "\"" << text.toStdString() << "\" is not drawn; the window reads:\n  "
                                             << read.join(QStringLiteral("\n  ")).toStdString();
        ViewController* sheet = nullptr;
        if (GetParam().toNewStyle) {
            clickThroughTheWindow(budgets.monthPanel.setUpBtn);
            settle();
            sheet = sheetShowing<BudgetSetUpViewController>();
        } else {
            clickThroughTheWindow(budgets.listPanel.addNewBudgetBtn_V);
            settle();
            sheet = sheetShowing<ipad_BudgetEditViewController>();
        }
        ASSERT_TRUE(sheet) << "the click on the add button opened no sheet";
        clickThroughTheWindow(sheet->navigationItem()->leftBarButton()); // Cancel
        settle();
        EXPECT_TRUE(presented().isEmpty());
    }

    void visitAnotherModule()
    {
        clickThroughTheWindow(root().accountModuleBtn);
        settle();
        clickThroughTheWindow(root().budgetModuleBtn);
        settle();
    }
};

} // namespace

// The budget style switched in landscape through the settings, with and
// without budgets, then the tablet turned to portrait and the module left
// and opened again in either order: at every stop in portrait the module's
// adds are on show and take their click.
TEST_P(TabletBudgetPortraitStripTest, PortraitOffersTheAddsAfterAStyleSwitchInLandscape)
{
    const StripCase& c = GetParam();
    if (c.withBudgets)
        makeLedger();
    makeEarlierStore([&](Context&, Setting& settings) { settings.setBudgetNewStyle(!c.toNewStyle); });
    launch(Orientation::Landscape);
    clickThroughTheWindow(root().budgetModuleBtn);
    settle();
    switchBudgetStyleInSettings();
    ASSERT_EQ(delegate->settings->budgetNewStyle(), c.toNewStyle);

    if (c.turnFirst) {
        turn(Orientation::Portrait);
        expectTheAddsInPortrait("turned to portrait");
        visitAnotherModule();
        expectTheAddsInPortrait("back from another module");
    } else {
        clickThroughTheWindow(root().accountModuleBtn);
        settle();
        turn(Orientation::Portrait);
        clickThroughTheWindow(root().budgetModuleBtn);
        settle();
        expectTheAddsInPortrait("turned in another module");
    }
    turn(Orientation::Landscape);
    turn(Orientation::Portrait);
    expectTheAddsInPortrait("turned to landscape and back");
}

INSTANTIATE_TEST_SUITE_P(
    StylesBudgetsAndOrders, TabletBudgetPortraitStripTest,
    ::testing::Values(StripCase{"to the old style, no budgets, turned first", false, false, true},
                      StripCase{"to the old style, no budgets, module switched first", false, false, false},
                      StripCase{"to the old style, with budgets, turned first", false, true, true},
                      StripCase{"to the old style, with budgets, module switched first", false, true, false},
                      StripCase{"to the new style, no budgets, turned first", true, false, true},
                      StripCase{"to the new style, no budgets, module switched first", true, false, false},
                      StripCase{"to the new style, with budgets, turned first", true, true, true},
                      StripCase{"to the new style, with budgets, module switched first", true, true, false}));

// The portrait list of old-style budgets ("Budgets ▾"): every figure reads
// dark against the list's white and against the chosen row, at 4.5:1 or
// more, and an overspent budget's available figure is in the register's red.
TEST_F(TabletBudgetSheetsTest, ThePortraitBudgetListsFiguresReadAgainstTheirRows)
{
    makeEarlierStore([this](Context& c, Setting& settings) {
        settings.setBudgetNewStyle(false);
        auto* cash = c.insert<Accounts>();
        cash->setAccName(QStringLiteral("Cash"));
        Session& session = delegate->session();
        for (const auto& [name, budgeted, spent] : {std::tuple{"Dining", 250.0, 18.5}, std::tuple{"Travel", 100.0, 180.0}}) {
            Category* category = addCategory(c, name, "EXPENSE");
            Transaction* t = expense(c, spent, "2015-03-05 12:30:00");
            t->setCategory(category);
            t->setExpenseAccount(cash);
            t->setRecurringType(QStringLiteral("No Recurring"));
            BudgetEditForm form(c, *session.zvdc, *session.zvnc);
            form.startAdd();
            form.tmpCategory = category;
            form.budgetAmount = Money::fromAmount(budgeted);
            form.lastBudgetCycleType = QStringLiteral("Monthly");
            form.budgetStartDate = at("2015-01-01 00:00:00");
            ASSERT_TRUE(form.save());
        }
    });
    launch(Orientation::Portrait);
    clickThroughTheWindow(root().budgetModuleBtn);
    settle();
    ipad_BudgetViewController& budgets = *root().iBudgetViewController;
    clickThroughTheWindow(budgets.listPanel.showBudgetListBtn_V);
    settle();
    auto* list = window().findChild<ipad_BudgetViewController_V*>();
    ASSERT_TRUE(list && list->isViewLoaded() && list->view()->isVisible());
    finishFades(&window());
    const QImage painted = paintedScreen(&window());
    int figures = 0;
    bool sawOverspent = false;
    for (const DrawnText& text : drawnTexts(&window())) {
        if (!showsMoney(text.text) || !list->view()->isAncestorOf(text.painter))
            continue;
        ++figures;
        const PaintedInk ink = paintedInk(painted, text.line.toAlignedRect());
        EXPECT_GE(ink.contrast(), kReadableContrast)
            << withoutDirectionMarks(text.text).toStdString() << ": " << ink.ink.name().toStdString() << " on "
            << ink.background.name().toStdString();
        const QString read = withoutDirectionMarks(text.text);
        if (read.contains(QStringLiteral("80.00")) && read.contains(QLatin1Char('-'))) {
            sawOverspent = true;
            EXPECT_EQ(ink.ink, Palette::expenseDeep) << "the overspent budget's available figure";
        }
    }
    EXPECT_GE(figures, 4) << "the two budgets' available and spent figures";
    EXPECT_TRUE(sawOverspent);
}
