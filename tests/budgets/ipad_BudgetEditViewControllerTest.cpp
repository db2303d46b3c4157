// The tablet's old-style budget editor driven as a user would: the rows and
// their wheels, the category list, the alerts and saves, and the periods it
// makes beside those the phone's editor makes from the same choices.
#include "BudgetScreenFixture.h"
#include "RefusedWrites.h"
#include "budgets/BudgetEditViewController.h"
#include "budgets/ipad_BudgetEditViewController.h"
#include "budgets/ipad_BudgetViewController.h"
#include "budgets/ipad_CategoryTableListSelectViewController.h"
#include "kit/DatePicker.h"
#include "kit/PickerView.h"
#include "kit/TableView.h"
#include "kit/TableViewCell.h"
#include "kit/TextField.h"
#include "screens/common/CategorySelectCell.h"
#include "services/BudgetRolloverRecount.h"
#include "widgets/UICustomSwitch.h"

namespace {

// Keeps a module and a follower of the store beside the window, so that a save in an editor can
// reach the module as it would under the real root screen.
class TabletBudgetEditorTest : public BudgetScreenTest
{
protected:
    void SetUp() override
    {
        BudgetScreenTest::SetUp();
        window.setRootViewController(root);
        window.show();
    }

    // The editor in its sheet: "IPAD_ADD" without a budget.
    ipad_BudgetEditViewController* openTablet(BudgetTemplate* budget = nullptr)
    {
        // The fields are filled before the editor is presented, since it builds its rows from
        // them. A null budget means a new one; the caller gets a pointer to a screen that the
        // presentation may end, so it is not to be used once the sheet has closed.
        auto* editor = new ipad_BudgetEditViewController(session);
        editor->budgetTemplate = budget;
        editor->typeOftodo = budget ? QStringLiteral("IPAD_EDIT") : QStringLiteral("IPAD_ADD");
        editor->iBudgetViewController = module.get();
        root->presentModal(new NavigationController(editor), false);
        settle();
        return editor;
    }
    BudgetEditViewController* openPhone(BudgetTemplate* budget = nullptr)
    {
        // The phone's counterpart, with its own mode names and no link to the module.
        auto* editor = new BudgetEditViewController(session);
        editor->budgetTemplate = budget;
        editor->typeOftodo = budget ? QStringLiteral("EDIT") : QStringLiteral("ADD");
        root->presentModal(new NavigationController(editor), false);
        settle();
        return editor;
    }

    void chooseCategory(ipad_BudgetEditViewController* editor, const char* name)
    {
        // Row 0 pushes the category list onto the editor's navigation, and tapping a category
        // there returns to the editor. The checks are fatal within this helper only, so a caller
        // goes on after a failure.
        ASSERT_TRUE(editor->mytableView->tapRow(IndexPath::forRow(0, 0)));
        settle();
        auto* list = dynamic_cast<ipad_CategoryTableListSelectViewController*>(
            editor->navigationController()->topViewController());
        ASSERT_NE(list, nullptr);
        // indexOf gives -1 for a category the list leaves out, such as one that already has a
        // budget; the check below turns that into a readable failure.
        const int row = int(list->categoryList.indexOf(cat(name)));
        ASSERT_GE(row, 0) << name << " is not offered";
        ASSERT_TRUE(list->mytableView->tapRow(IndexPath::forRow(row, 0)));
        settle();
    }
    void chooseCycle(ipad_BudgetEditViewController* editor, const QString& cycle)
    {
        // The row is tapped first to bring up the wheel. The cycle has to be one in pickItemArray:
        // "Every 4 Weeks", for one, is missing there and would give row -1.
        ASSERT_TRUE(editor->mytableView->tapRow(IndexPath::forRow(2, 0)));
        editor->selectPicker->spinToRow(int(editor->pickItemArray.indexOf(cycle)), 0);
    }
    void chooseStart(ipad_BudgetEditViewController* editor, const char* day)
    {
        // Row 3 is the start date, whether or not the rollover row is present.
        ASSERT_TRUE(editor->mytableView->tapRow(IndexPath::forRow(3, 0)));
        editor->datePicker->spinToDate(at(day));
    }
    // Takes the amount as digits in cents, so "4000" becomes 40.00. Giving up the focus ends the
    // edit, as leaving the field would.
    void typeAmount(TextField* field, const QString& digits)
    {
        field->becomeFirstResponder();
        field->setText(QString()); // as if the user deleted what was there
        field->typeText(digits);
        field->resignFirstResponder();
    }

    // Both editors make a budget from the same choices; their periods as
    // "first day - last day".
    struct Made
    {
        QStringList phone;
        QStringList tablet;
    };
    Made makeBoth(double amount, const char* cycle, const char* start)
    {
        // The phone's editor is driven through its form and setters, the tablet's through its rows
        // and wheels. They use different categories because a category holds one budget. An amount
        // of 25 is typed as "2500", with the product rounded so that no fraction of a cent gets
        // into the digits.
        BudgetEditViewController* phone = openPhone();
        phone->form().tmpCategory = cat("Dining");
        typeAmount(phone->amountText, QString::number(qRound(amount * 100)));
        phone->setLastBudgetCycleType(QString::fromLatin1(cycle));
        phone->setBudgetStartDate(at(start));
        phone->saveAction();
        settle();

        ipad_BudgetEditViewController* tablet = openTablet();
        chooseCategory(tablet, "Groceries");
        typeAmount(tablet->amountText, QString::number(qRound(amount * 100)));
        chooseCycle(tablet, QString::fromLatin1(cycle));
        chooseStart(tablet, start);
        tablet->save();
        settle();
        // Reads the budgets back through their categories, so a save that made none shows up as an
        // empty list instead of a crash.
        return {spans(cat("Dining")->budgetTemplate()), spans(cat("Groceries")->budgetTemplate())};
    }
    QStringList spans(const BudgetTemplate* budget) const
    {
        QStringList list;
        // No budget and a budget without periods both give an empty list; the phone's later start
        // relies on the second or the first alike.
        if (!budget)
            return list;
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        for (const BudgetItem* p : BudgetRolloverRecount::periodsOldestFirst(budget))
            list << p->startDate().toString(format) + QStringLiteral(" - ") + p->endDate().toString(format);
        return list;
    }
    void removeBudgets()
    {
        // Frees Dining and Groceries again, so that makeBoth() can run once more in the same test.
        for (BudgetTemplate* b : context.fetch<BudgetTemplate>())
            session.actions.perform([&] { zvdc->deleteBudgetRel(b); });
    }

    Window window{QSize(1024, 768)};
    ViewController* root = new ViewController;
    // Built together with the fixture, before SetUp() runs, from the session the base class
    // already holds.
    std::unique_ptr<ipad_BudgetViewController> module = std::make_unique<ipad_BudgetViewController>(session);
    // The lambda looks the module up when it is called. Declared after the module, the follower is
    // destroyed first and cannot ask for one that is gone.
    std::unique_ptr<StoreFollower> rootScreen = followAsTheRootDoes(context, [this] { return module.get(); });
};

} // namespace

// Now is 10 March 2026, 14:25.
TEST_F(TabletBudgetEditorTest, NewBudgetsGetTheTabletsPeriodsBesideThePhones)
{
    // A period runs from 00:00:00 on its first day to 23:59:59 on the day before the next one
    // starts, so a month from 10 March ends on 9 April and a week from 17 March on 23 March. "No
    // Cycle" gives a single period of 99 years: 2026 + 99 = 2125, less one day. The 14:25 in the
    // start is dropped.
    struct Case
    {
        const char* what;
        const char* cycle;
        const char* start;
        QStringList phone;
        QStringList tablet;
    } cases[] = {
        {"no cycle", "No Cycle", "2026-03-10 14:25:00",
         {"2026-03-10 00:00:00 - 2125-03-09 23:59:59"},
         {"2026-03-10 00:00:00 - 2125-03-09 23:59:59"}},
        {"cycle starting today: the tablet adds the next period", "Monthly", "2026-03-10 14:25:00",
         {"2026-03-10 00:00:00 - 2026-04-09 23:59:59"},
         {"2026-03-10 00:00:00 - 2026-04-09 23:59:59", "2026-04-10 00:00:00 - 2026-05-09 23:59:59"}},
        {"earlier start: the tablet runs one period further", "Monthly", "2026-01-01 14:25:00",
         {"2026-01-01 00:00:00 - 2026-01-31 23:59:59", "2026-02-01 00:00:00 - 2026-02-28 23:59:59",
          "2026-03-01 00:00:00 - 2026-03-31 23:59:59", "2026-04-01 00:00:00 - 2026-04-30 23:59:59"},
         {"2026-01-01 00:00:00 - 2026-01-31 23:59:59", "2026-02-01 00:00:00 - 2026-02-28 23:59:59",
          "2026-03-01 00:00:00 - 2026-03-31 23:59:59", "2026-04-01 00:00:00 - 2026-04-30 23:59:59",
          "2026-05-01 00:00:00 - 2026-05-31 23:59:59"}},
        {"later start: the tablet makes the first period, the phone none", "Weekly", "2026-03-17 14:25:00",
         {},
         {"2026-03-17 00:00:00 - 2026-03-23 23:59:59"}},
    };
    for (const Case& k : cases) {
        // Names the case in a failure, since all of them share this body.
        SCOPED_TRACE(k.what);
        const Made made = makeBoth(25, k.cycle, k.start);
        EXPECT_EQ(made.phone, k.phone);
        EXPECT_EQ(made.tablet, k.tablet);
        EXPECT_EQ(root->presentedViewController(), nullptr) << "both editors closed";
        EXPECT_FALSE(context.hasChanges());
        // Without this the next case would find both categories taken.
        removeBudgets();
    }
}

TEST_F(TabletBudgetEditorTest, EditsMakeTheTabletsPeriodsBesideThePhones)
{
    // Monthly from today: the tablet made two periods, the last starting in
    // April; the phone one, starting today.
    makeBoth(25, "Monthly", "2026-03-10 14:25:00");
    // The pointers are fetched once and used across the edits below, which change these budgets in
    // place.
    BudgetTemplate* phoneBudget = cat("Dining")->budgetTemplate();
    BudgetTemplate* tabletBudget = cat("Groceries")->budgetTemplate();

    // A new amount reaches a last period starting today on the phone only,
    // and one starting after today on the tablet.
    BudgetEditViewController* phone = openPhone(phoneBudget);
    typeAmount(phone->amountText, QStringLiteral("4000"));
    phone->saveAction();
    settle();
    ipad_BudgetEditViewController* tablet = openTablet(tabletBudget);
    // The row shows the budget's own cycle while the wheel rests on "No Cycle". Saving without
    // turning the wheel must not take over that resting row.
    EXPECT_EQ(tablet->cycleCell->detailText(), QStringLiteral("Monthly"));
    EXPECT_EQ(tablet->selectPicker->selectedRowInComponent(0), 0) << "the wheel starts on its first row";
    typeAmount(tablet->amountText, QStringLiteral("4000"));
    tablet->save();
    settle();
    const QList<BudgetItem*> phonePeriods = BudgetRolloverRecount::periodsOldestFirst(phoneBudget);
    const QList<BudgetItem*> tabletPeriods = BudgetRolloverRecount::periodsOldestFirst(tabletBudget);
    ASSERT_EQ(phonePeriods.size(), 1);
    EXPECT_EQ(phonePeriods[0]->amount(), 40);
    ASSERT_EQ(tabletPeriods.size(), 2);
    // The period from 10 March to 9 April has begun, so it keeps 25; the one from 10 April takes
    // the new 40.
    EXPECT_EQ(tabletPeriods[0]->amount(), 25);
    EXPECT_EQ(tabletPeriods[1]->amount(), 40);
    EXPECT_FALSE(tabletBudget->isNew());

    // Another cycle remakes the periods as for a new budget.
    tablet = openTablet(tabletBudget);
    // The budget keeps its start of 10 March, so the weeks run from 10 to 16 and from 17 to 23
    // March, and the two monthly periods are gone.
    chooseCycle(tablet, QStringLiteral("Weekly"));
    tablet->save();
    settle();
    EXPECT_EQ(spans(tabletBudget), QStringList({"2026-03-10 00:00:00 - 2026-03-16 23:59:59",
                                                "2026-03-17 00:00:00 - 2026-03-23 23:59:59"}));
    EXPECT_EQ(tabletBudget->cycleType(), QStringLiteral("Weekly"));
}

TEST_F(TabletBudgetEditorTest, OneEditorScreenSavesTheSameDraftOnBothDevices)
{
    // The same draft typed into each device's editor, then saved: the budgets
    // differ only by their category.
    struct Saved
    {
        BudgetTemplate* budget;
        QStringList periods;
    };
    // Takes the type both editors share, so phone and tablet go through exactly the same calls. It
    // returns a value, which rules out fatal checks inside; the budgets are therefore tested for
    // null after it returns.
    auto saveDraft = [&](BudgetEditScreen* editor, const char* category) {
        editor->form().tmpCategory = cat(category);
        typeAmount(editor->amountText, QStringLiteral("4250"));
        editor->setLastBudgetCycleType(QStringLiteral("No Cycle"));
        editor->setBudgetStartDate(at("2026-03-01 09:00:00"));
        editor->rolloverSwitch->setOn(true);
        editor->save();
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr) << category << " closed after its save";
        BudgetTemplate* budget = cat(category)->budgetTemplate();
        return Saved{budget, spans(budget)};
    };
    const Saved phone = saveDraft(openPhone(), "Dining");
    const Saved tablet = saveDraft(openTablet(), "Groceries");
    ASSERT_NE(phone.budget, nullptr);
    ASSERT_NE(tablet.budget, nullptr);
    // "4250" typed as digits is 42.50.
    EXPECT_EQ(phone.budget->amount(), 42.50);
    for (const Saved& saved : {phone, tablet}) {
        EXPECT_EQ(saved.budget->amount(), phone.budget->amount());
        EXPECT_EQ(saved.budget->cycleType(), QStringLiteral("No Cycle"));
        EXPECT_EQ(saved.budget->startDate().date(), QDate(2026, 3, 1));
        // Compared between the devices, not with a fixed value.
        EXPECT_EQ(saved.budget->isRollover(), phone.budget->isRollover());
        // The 09:00 in the draft does not move the period's start from midnight. 99 years on from
        // 1 March 2026 is 1 March 2125, and the day before is 28 February, as 2125 is no leap
        // year.
        EXPECT_EQ(saved.periods, QStringList{"2026-03-01 00:00:00 - 2125-02-28 23:59:59"});
    }
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(TabletBudgetEditorTest, TheRowsShowOneWheelAtATimeAndTheCycleBringsTheRolloverRow)
{
    ipad_BudgetEditViewController* editor = openTablet();
    EXPECT_FALSE(editor->selectPicker->isVisibleTo(editor->view())) << "the cycle wheel starts hidden";
    // The order matters too: other code here reaches a cycle by its place, and "Monthly" is row 5
    // counting from 0.
    EXPECT_EQ(editor->pickItemArray, QStringList({"No Cycle", "Daily", "Weekly", "Every 2 Weeks", "Semimonthly",
                                                  "Monthly", "Every 3 Months", "Every 6 Months", "Every Year"}));
    EXPECT_EQ(editor->mytableView->numberOfRowsInSection(0), 4);

    ASSERT_TRUE(editor->mytableView->tapRow(IndexPath::forRow(2, 0)));
    EXPECT_TRUE(editor->isCycleWheelShown());
    EXPECT_TRUE(editor->selectPicker->isVisibleTo(editor->view()));
    struct Step
    {
        const char* cycle;
        int rows;
    };
    // The steps cover the row appearing, staying when one cycle replaces another, going with "No
    // Cycle" and coming back.
    for (const Step s : {Step{"Weekly", 5}, Step{"Monthly", 5}, Step{"No Cycle", 4}, Step{"Daily", 5}}) {
        editor->selectPicker->spinToRow(int(editor->pickItemArray.indexOf(QString::fromLatin1(s.cycle))), 0);
        EXPECT_EQ(editor->cycleCell->detailText(), QString::fromLatin1(s.cycle));
        EXPECT_EQ(editor->mytableView->numberOfRowsInSection(0), s.rows) << s.cycle;
    }

    // "Daily" is still chosen, so there are five rows, yet row 3 remains the start date. Tapping
    // it puts away the cycle wheel and brings up the date wheel.
    ASSERT_TRUE(editor->mytableView->tapRow(IndexPath::forRow(3, 0)));
    EXPECT_FALSE(editor->isCycleWheelShown());
    EXPECT_TRUE(editor->datePicker->isVisibleTo(editor->view()));
    editor->datePicker->spinToDate(at("2026-04-02 14:25:00"));
    EXPECT_EQ(editor->dateCell->detailText(), QStringLiteral("Apr 02, 2026"));
    // The row shows the day alone, while the form holds the full date and time.
    EXPECT_EQ(editor->form().budgetStartDate, at("2026-04-02 14:25:00")) << "the time of day is kept";

    // The amount begins empty for 0 and takes digits from the right.
    editor->amountText->becomeFirstResponder();
    EXPECT_EQ(editor->amountText->text(), QString());
    // Three digits already reach past the cents: 125 becomes 1.25.
    editor->amountText->typeText(QStringLiteral("125"));
    EXPECT_EQ(editor->amountText->text(), QStringLiteral("1.25"));
}

TEST_F(TabletBudgetEditorTest, APhoneCycleTheWheelLacksIsShownAndKept)
{
    BudgetTemplate* budget = oldStyle("Dining", 80, "Every 4 Weeks", "2026-03-01");
    // Taken before the editor opens, to show that saving an untouched budget leaves its periods as
    // they were.
    const QStringList before = spans(budget);
    ipad_BudgetEditViewController* editor = openTablet(budget);
    EXPECT_FALSE(editor->pickItemArray.contains(QStringLiteral("Every 4 Weeks")));
    EXPECT_EQ(editor->cycleCell->detailText(), QStringLiteral("Every 4 Weeks"));
    // The wheel has no row for this cycle, so the save has to keep the budget's own text and not
    // read one from the wheel.
    editor->save();
    settle();
    EXPECT_EQ(budget->cycleType(), QStringLiteral("Every 4 Weeks"));
    EXPECT_EQ(spans(budget), before);
}

TEST_F(TabletBudgetEditorTest, TheCategoryListOffersFreeCategoriesAndCancelWritesNothing)
{
    BudgetTemplate* dining = oldStyle("Dining", 80, "Monthly", "2026-03-01");
    // Saved up front, so that the last check for changes speaks about the editor alone.
    ASSERT_TRUE(context.save());
    ipad_BudgetEditViewController* editor = openTablet(dining);
    EXPECT_EQ(editor->nameCell->detailText(), QStringLiteral("Dining"));
    ASSERT_TRUE(editor->mytableView->tapRow(IndexPath::forRow(0, 0)));
    settle();
    auto* list = dynamic_cast<ipad_CategoryTableListSelectViewController*>(editor->navigationController()->topViewController());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->categoryList.contains(cat("Dining"))) << "a category with a budget is not offered";
    EXPECT_TRUE(list->categoryList.contains(cat("Travel")));
    // Choosing changes the editor's draft and its row; the budget itself still belongs to Dining,
    // as the checks after cancel show.
    list->mytableView->tapRow(IndexPath::forRow(int(list->categoryList.indexOf(cat("Travel"))), 0));
    settle();
    EXPECT_EQ(editor->navigationController()->topViewController(), editor);
    EXPECT_EQ(editor->nameCell->detailText(), QStringLiteral("Travel"));

    // Shown again, the list puts the choice on the chosen background.
    editor->mytableView->tapRow(IndexPath::forRow(0, 0));
    settle();
    // Looked up again, because the earlier list left the navigation when the choice was made.
    list = dynamic_cast<ipad_CategoryTableListSelectViewController*>(editor->navigationController()->topViewController());
    ASSERT_NE(list, nullptr);
    const int travel = int(list->categoryList.indexOf(cat("Travel")));
    auto* row = static_cast<CategorySelectCell*>(list->mytableView->cellForRowAtIndexPath(IndexPath::forRow(travel, 0)));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->showsChosenBackground());
    // Leaves the list without choosing, so Travel remains the draft's category when the editor is
    // cancelled.
    list->back();
    settle();

    editor->cancel();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(dining->category(), cat("Dining"));
    // The link has to be intact from both sides: Dining still knows its budget and Travel has
    // gained none.
    EXPECT_TRUE(cat("Dining")->hasBudget());
    EXPECT_FALSE(cat("Travel")->hasBudget());
    EXPECT_FALSE(context.hasChanges());
}

TEST_F(TabletBudgetEditorTest, SaveChecksInOrderStaysOpenWhenTheStoreRefusesAndRefreshesTheModule)
{
    // The module is laid out and loaded while there are no budgets, so a budget shown at the end
    // can only have come from the save.
    module->reSetViewFrameByOrientation(Orientation::Landscape, true, 0.5);
    module->reloadNow();
    ipad_BudgetEditViewController* editor = openTablet();
    // Category and amount are both missing, and the category is reported first. The amount gets
    // its turn once a category is chosen.
    editor->save();
    EXPECT_EQ(alertText(), "Note: Category is required.");
    AlertView::topAlert()->tapButton(0);
    chooseCategory(editor, "Dining");
    editor->save();
    EXPECT_EQ(alertText(), "Note: Amount is required.");
    AlertView::topAlert()->tapButton(0);
    typeAmount(editor->amountText, QStringLiteral("9900"));
    chooseCycle(editor, QStringLiteral("Monthly"));

    {
        // Another holder has the write lock on the store's file, so the save must fail. The lock
        // ends with the braces, which lets the same editor succeed on its second try.
        WriteLockHeldElsewhere lock(documentsFile(QStringLiteral("screens.sqlite")));
        editor->save();
    }
    EXPECT_EQ(notices.failedSaves, 1);
    EXPECT_EQ(presentedTop<ipad_BudgetEditViewController>(root), editor) << "the editor stays with what was entered";
    // The refused budget must not linger in the context, or the second save would write it along
    // with the new one.
    EXPECT_EQ(context.count<BudgetTemplate>(), 0);
    EXPECT_FALSE(cat("Dining")->hasBudget());

    editor->save();
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // The test has not called reloadNow() since the first load, so the module learned of the
    // budget through the save.
    ASSERT_EQ(module->state.budgetArray.size(), 1) << "the module shows the new budget";
    EXPECT_EQ(module->state.budgetArray[0].bt->amount(), 99);
    EXPECT_FALSE(context.hasChanges());
}
