/*
 * Drives the phone and tablet category screens through taps, swipes, typed text and direct calls,
 * then checks what the screens show and what the store holds. A test shows a list, picker or
 * editor through the fixture and follows control from there: some editors are pushed on the
 * fixture's navigation stack, others arrive in a presented sheet with a stack of its own, so the
 * tests look for them in different places. The widgets and the test share one context, which lets
 * a save, rollback or deletion made by the test reach a screen that is already open.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "DrawnTexts.h"
#include "WindowClicks.h"
#include "WindowKeyboard.h"
#include "ReadableTexts.h"
#include "categories/CategoryFixture.h"
#include "categories/CategoryIconViewController.h"
#include "categories/ParentCategorySelectViewController.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingCategoryEditViewController.h"
#include "categories/SettingCategoryViewController.h"
#include "categories/SettingParentCategorySelectViewController.h"
#include "categories/SettingPayeeViewController.h"
#include "categories/SettingPayeePickers.h"
#include "categories/ipad_CategoryEditViewController.h"
#include "categories/ipad_ParentCategorySelectViewController.h"
#include "categories/ipad_SettingCategoryEditViewController.h"
#include "categories/ipad_SettingCategoryViewController.h"
#include "categories/ipad_SettingParentCategorySelectViewController.h"
#include "kit/ActionSheet.h"
#include "kit/AlertView.h"
#include "kit/ImageButton.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationItem.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/TextField.h"
#include "screens/TabletBarCheck.h"
#include "screens/common/CategoryCell.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/CategorySelectCell.h"
#include "screens/common/FakeOpeners.h"
#include "services/NameRule.h"

class CategoryScreensTest : public CategoryTest
{
protected:
    void SetUp() override
    {
        CategoryTest::SetUp();
        autoCat = category(QStringLiteral("Auto"), QStringLiteral("EXPENSE"), true);
        gas = category(QStringLiteral("Auto: Gas"), QStringLiteral("EXPENSE"), true);
        // With this ledger the expense rows of the settings lists are 0 Auto, 1 - Gas, 2 Home, 3 -
        // Rent. Home is the first user-made one, which is why many tests tap the detail button of
        // row 2. Salary appears under income.
        home = category(QStringLiteral("Home"));
        homeRent = category(QStringLiteral("Home: Rent"));
        salary = category(QStringLiteral("Salary"), QStringLiteral("INCOME"));
        saveAll();
    }

    static QStringList shownNames(const SettingCategoryViewController* list)
    {
        QStringList lines;
        for (const CategoryCount& row : list->rows.shown())
            lines.append(row.cateName);
        return lines;
    }

    template <class Top>
    Top* top() const
    {
        // Null when the top screen is of another class. This looks at the fixture's own stack, so
        // a screen inside a presented sheet has to be reached through that sheet's controller.
        return dynamic_cast<Top*>(navigation->topViewController());
    }

    Category *autoCat, *gas, *home, *homeRent, *salary;
};

// A person adds a child from the phone's settings list, edits a user-made
// parent from its detail button, and removes a parent with its children.
TEST_F(CategoryScreensTest, PhoneSettingsListAddsEditsAndRemoves)
{
    auto* list = show(new SettingCategoryViewController(session));
    EXPECT_EQ(shownNames(list), QStringList({"Auto", "- Gas", "Home", "- Rent"}));
    EXPECT_FALSE(list->myTableView->tapAccessory(IndexPath::forRow(0, 0))) << "a seeded category has no detail button";

    list->add();
    // Adding on the phone presents a sheet that has its own stack; the parent picker is later
    // pushed on that stack, not on the fixture's.
    auto* editorNavigation = dynamic_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_NE(editorNavigation, nullptr);
    auto* editor = dynamic_cast<SettingCategoryEditViewController*>(editorNavigation->topViewController());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->suCategoryNameLabel->text(), QStringLiteral("Select Parent"));
    editor->nameText->typeText(QStringLiteral("Tolls"));
    // In an editor for a new category the rows are name, icon and parent, so row 2 opens the
    // parent picker.
    editor->tableView->tapRow(IndexPath::forRow(2, 0));
    auto* picker = dynamic_cast<SettingParentCategorySelectViewController*>(editorNavigation->topViewController());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->choices.indexTitles(), QStringList({"A", "H"})) << "expense parents only";
    ASSERT_TRUE(picker->myTableView->tapSectionIndex(QStringLiteral("H")));
    // Sections follow the index letters: A is section 0 and H is section 1, so row 0 of section 1
    // is Home.
    ASSERT_TRUE(picker->myTableView->tapRow(IndexPath::forRow(0, 1)));
    EXPECT_EQ(editorNavigation->topViewController(), editor);
    EXPECT_EQ(editor->suCategoryNameLabel->text(), QStringLiteral("Home"));
    editor->save();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The typed "Tolls" was saved under Home, so it is listed as a child and sorts after "- Rent".
    EXPECT_EQ(shownNames(list), QStringList({"Auto", "- Gas", "Home", "- Rent", "- Tolls"}));

    // Editing from the detail button pushes the editor on the list's own stack, unlike adding, so
    // top() finds it.
    ASSERT_TRUE(list->myTableView->tapAccessory(IndexPath::forRow(2, 0)));
    auto* edit = top<SettingCategoryEditViewController>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->form.rows().size(), 2) << "a top-level category has no parent row";
    // The field already holds "Home"; selecting it first makes the typed text replace the name
    // instead of joining it.
    edit->nameText->selectAll();
    edit->nameText->typeText(QStringLiteral("House"));
    edit->save();
    EXPECT_EQ(navigation->topViewController(), list);
    // The children name their parent in their own names, so they stay listed under "House" only if
    // the rename reached them as well.
    EXPECT_EQ(shownNames(list), QStringList({"Auto", "- Gas", "House", "- Rent", "- Tolls"}));

    ASSERT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(2, 0)));
    ASSERT_TRUE(list->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    EXPECT_TRUE(ActionSheet::openSheets().first()->title().contains(QStringLiteral("sub-categories")));
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Remove")));
    // Removing "House" takes three of the five rows: the parent, "- Rent" and "- Tolls".
    EXPECT_EQ(shownNames(list), QStringList({"Auto", "- Gas"}));
    EXPECT_TRUE(list->needReflsh);
    EXPECT_EQ(names(), QStringList({"Auto", "Auto: Gas", "Salary"}));

    // Segment 0 holds the expense categories and segment 1 the income ones.
    list->segType->tapSegment(1);
    EXPECT_EQ(shownNames(list), QStringList({"Salary"}));
}

// In the phone's settings list a long name, of a parent or a child, with or
// without a detail button, shrinks or ends in "…" only at the end of the
// row's room (up to its detail button), not halfway along an empty row.
TEST_F(CategoryScreensTest, PhoneSettingsNamesUseTheRowsRoom)
{
    category(QStringLiteral("Household Repairs and Furniture for the Whole Apartment Block"));
    category(QStringLiteral("Household Repairs and Furniture for the Whole Apartment Block: "
                            "Household Garden Tools, Seeds, Plants and Everything for the Lawn"));
    saveAll();
    auto* list = show(new SettingCategoryViewController(session));
    settle();
    TableView* table = list->myTableView;
    int seen = 0;
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        auto* cell = dynamic_cast<CategoryCell*>(table->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
        ASSERT_NE(cell, nullptr);
        // QRect::right() is the last pixel inside the rectangle, one less than its edge, so 1 is
        // added before comparing it with the text's fractional edge.
        const qreal roomEnd = cell->contentView()->geometry().right() + 1;
        for (const DrawnText& text : drawnTexts(cell)) {
            // A child's name follows "- ".
            if (text.painter != cell->nameLabel || !text.text.contains(QLatin1String("Household")))
                continue;
            ++seen;
            // A name that fitted whole would say nothing about the room given to it, so the text
            // must first have given way before the gap behind it is measured.
            ASSERT_TRUE(gaveWay(text, cell->nameLabel->font())) << text.text.toStdString();
            EXPECT_LE(roomEnd - text.line.right(), kRoomLeftUnused) << text.text.toStdString() << " at "
                                                                    << QFontInfo(text.font).pixelSize() << " px";
        }
    }
    // The two long names, parent and child, must both have been measured; without this count the
    // test would pass if neither had been drawn.
    EXPECT_EQ(seen, 2);
}

// Every category editor opens with the keyboard in its name field, on both
// devices and however it comes (a sheet of its own, or pushed on a settings
// page or a picker): what is typed at the window at once is the name.
TEST_F(CategoryScreensTest, EveryEditorTakesTheNameTypedAsSoonAsItOpens)
{
    // Two of the cases start from transaction pickers, which open the category editors when this
    // is set.
    openers.pickerEditors = true;
    // Tied to the window of one case: it is made after that window is shown and reset before the
    // window is destroyed at the end of the loop.
    std::optional<WindowKeyboard> keyboard;
    // The list in an active window, as the person works in it.
    const auto shown = [&](auto* list, QSize size = Window::phoneSize()) {
        show(list, size);
        keyboard.emplace(window.get());
        return list;
    };
    // A failed ASSERT_NE returns from this lambda alone, not from the test, and needs the lambda
    // to return void. If nothing was opened, the editor check in the loop reports it.
    const auto clickAdd = [](ViewController* list) {
        auto* add = qobject_cast<QAbstractButton*>(list->navigationItem()->rightBarButton());
        ASSERT_NE(add, nullptr);
        QTest::mouseClick(add, Qt::LeftButton);
    };
    const QSize tabletPage(329, 620);
    // The openings are kept as functions so that a list is built when its turn comes, after the
    // previous case's window is gone.
    const struct
    {
        const char* opener;
        std::function<void()> open;
    } cases[] = {
        {"phone settings, +", [&] { clickAdd(shown(new SettingCategoryViewController(session))); }},
        {"phone settings, a category's detail button",
         [&] { shown(new SettingCategoryViewController(session))->myTableView->tapAccessory(IndexPath::forRow(2, 0)); }},
        {"tablet settings, +", [&] { clickAdd(shown(new ipad_SettingCategoryViewController(session), tabletPage)); }},
        {"tablet settings, a category's detail button",
         [&] {
             shown(new ipad_SettingCategoryViewController(session), tabletPage)
                 ->myTableView->tapAccessory(IndexPath::forRow(2, 0));
         }},
        {"phone transaction picker, +", [&] { shown(new TranOrBillCategorySelectViewController(session))->add(); }},
        {"tablet transaction picker, +",
         [&] { shown(new ipad_TranscationCategorySelectViewController(session), tabletPage)->add(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.opener);
        each.open();
        // Keys reach a field only in an active window, so an inactive one would fail the test for
        // a reason that has nothing to do with the editor.
        ASSERT_TRUE(keyboard && keyboard->windowIsActive());
        settle();
        // An opener that presents a sheet has its editor on the sheet's stack; with no sheet the
        // editor was pushed on the fixture's stack.
        auto* sheet = dynamic_cast<NavigationController*>(navigation->presentedViewController());
        auto* editor = dynamic_cast<CategoryEditViewController*>((sheet ? sheet : navigation)->topViewController());
        ASSERT_NE(editor, nullptr);
        // Keys go to the window and not to the name field, so they land wherever the focus is;
        // that is what proves the field had it.
        QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier); // an edited name goes whole
        keyboard->type(QStringLiteral("Tolls"));
        EXPECT_EQ(editor->nameText->text(), QStringLiteral("Tolls"));
        keyboard.reset();
        window.reset();
        settle();
    }
}

// The default category, on both segments of the phone's settings list,
// offers no delete, and a removal that reaches its row all the same is refused.
TEST_F(CategoryScreensTest, PhoneSettingsListKeepsTheDefaultCategory)
{
    // Its empty type lists this category under both segments, which is why the loop can look for
    // it in each.
    Category* notSure = category(QStringLiteral("Not Sure"), QString(), true);
    notSure->setIsDefault(true);
    saveAll();
    auto* list = show(new SettingCategoryViewController(session));
    for (int segment : {0, 1}) {
        list->segType->tapSegment(segment);
        const int row = int(shownNames(list).indexOf(QStringLiteral("Not Sure")));
        ASSERT_GE(row, 0) << segment;
        EXPECT_FALSE(list->myTableView->swipeRow(IndexPath::forRow(row, 0))) << segment;
        // The comparison needs some other row. Under expense "Not Sure" is row 4, so row 0 is
        // swiped; under income it is row 0, before Salary, so row 1 is swiped.
        EXPECT_TRUE(list->myTableView->swipeRow(IndexPath::forRow(row == 0 ? 1 : 0, 0))) << "others still go";
        // remove() returns true here although the category stays, so its result does not tell a
        // refusal; the checks after the loop do.
        EXPECT_TRUE(list->rows.remove(row)) << segment;
    }
    EXPECT_FALSE(notSure->isDeleted());
    EXPECT_TRUE(names().contains(QStringLiteral("Not Sure")));
}

TEST_F(CategoryScreensTest, EditorRefusesAMissingOrTakenNameAndStaysOpen)
{
    auto* list = show(new SettingCategoryViewController(session));
    list->add();
    auto* editorNavigation = dynamic_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_NE(editorNavigation, nullptr);
    auto* editor = dynamic_cast<SettingCategoryEditViewController*>(editorNavigation->topViewController());
    ASSERT_NE(editor, nullptr);
    // The colon separates parent and child in stored names, and a name made of nothing but colons
    // counts as missing.
    editor->nameText->typeText(QStringLiteral("::"));
    editor->save();
    ASSERT_NE(AlertView::topAlert(), nullptr);
    EXPECT_EQ(AlertView::topAlert()->message(), QStringLiteral("Category Name is required."));
    // The first alert is closed so that the next topAlert() can only be the one raised by the
    // second save.
    AlertView::topAlert()->tapButton(QStringLiteral("OK"));
    editor->nameText->clear();
    editor->nameText->typeText(QStringLiteral("Home"));
    editor->save();
    EXPECT_EQ(AlertView::topAlert()->message(), QStringLiteral("Category already exists."));
    // After a refusal the same sheet is still presented and the typed name is still in its field,
    // ready to be corrected.
    EXPECT_EQ(navigation->presentedViewController(), editorNavigation);
    EXPECT_EQ(editor->nameText->text(), QStringLiteral("Home"));
}

TEST_F(CategoryScreensTest, EditorRefusesANameOfInvisibleCharactersOrOneTooLong)
{
    auto* list = show(new SettingCategoryViewController(session));
    list->add();
    auto* editorNavigation = dynamic_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_NE(editorNavigation, nullptr);
    auto* editor = dynamic_cast<SettingCategoryEditViewController*>(editorNavigation->topViewController());
    ASSERT_NE(editor, nullptr);
    // The first three names are not empty strings but show nothing: spaces, a zero width space,
    // and zero width joiners between spaces. The last is one character over the limit, so it has
    // to get the length message instead.
    for (const QString& name : {QStringLiteral("   "), QString(QChar(0x200B)), QStringLiteral(" \u200D\u200C "),
                                QString(NameRule::maxLength + 1, QLatin1Char('c'))}) {
        SCOPED_TRACE(name.left(8).toStdString());
        editor->nameText->clear();
        editor->nameText->insert(name);
        editor->save();
        ASSERT_NE(AlertView::topAlert(), nullptr);
        EXPECT_EQ(AlertView::topAlert()->message(), name.size() > NameRule::maxLength
                                                        ? NameRule::tooLongText()
                                                        : QStringLiteral("Category Name is required."));
        // Closing the alert here keeps the next round from reading this round's message.
        AlertView::topAlert()->tapButton(QStringLiteral("OK"));
    }
    EXPECT_EQ(navigation->presentedViewController(), editorNavigation);
}

// The icon chooser writes the tapped icon into its opener; back writes nothing.
TEST_F(CategoryScreensTest, IconChooserWritesTheTappedIconOnly)
{
    auto* editor = new SettingCategoryEditViewController(session);
    show(editor);
    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    auto* chooser = top<CategoryIconViewController>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->iconButtons.size(), 39);
    // Index 38 is the last of the 39 icons, so its place depends on the layout of the rows before
    // it.
    EXPECT_EQ(chooser->iconButtons.at(38)->geometry(), QRect(110, 310, 50, 50));
    chooser->back();
    // This is the icon a new form starts with, so leaving the chooser by back has changed nothing.
    EXPECT_EQ(editor->form.iconName, QStringLiteral("uncategorized.png"));

    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    // A tap both chooses and closes: the chooser goes back to the editor without another step.
    top<CategoryIconViewController>()->iconButtons.at(36)->click();
    EXPECT_EQ(navigation->topViewController(), editor);
    // Icon names are compared letter by letter, so this spelling has to match the one the chooser
    // writes.
    EXPECT_EQ(editor->form.iconName, QStringLiteral("interent.png"));
}

// The tablet's transaction-entry editor: its own icon grid, the type control
// deciding the parents offered, and a parent removed from under it.
TEST_F(CategoryScreensTest, TabletEntryEditorOffersParentsOfItsTypeAndLetsARemovedParentGo)
{
    auto* editor = new ipad_CategoryEditViewController(session);
    editor->form.isExpense = true;
    show(editor, QSize(502, 564));
    ASSERT_EQ(editor->iconButtons.size(), 39);
    // Icons stand eight to a row: index 38 is 4 * 8 + 6, so it is in column 6 of row 4, at x = 20
    // + 360 = 380 and y = 200 + 240 = 440.
    EXPECT_EQ(editor->iconButtons.at(38)->geometry(), QRect(20 + 60 * 6, 200 + 60 * 4, 60, 60));
    editor->iconButtons.at(5)->click();
    EXPECT_EQ(editor->form.iconName, QStringLiteral("bank_charge.png"));

    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    auto* picker = top<ipad_ParentCategorySelectViewController>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->choices.indexTitles(), QStringList({"A", "H"}));
    ASSERT_TRUE(picker->myTableView->tapRow(IndexPath::forRow(0, 1)));
    EXPECT_EQ(editor->suCategoryNameLabel->text(), QStringLiteral("Home"));

    // Switching to income changes what the next picker offers: Salary is the only income parent,
    // so the index shrinks to S.
    editor->typeSeg->tapSegment(1);
    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    picker = top<ipad_ParentCategorySelectViewController>();
    EXPECT_EQ(picker->choices.indexTitles(), QStringList({"S"})) << "the editor now shows income";
    picker->back();

    // This picker opens while the editor still shows income. The type is then set back to expense
    // beneath it and the picker reloads, because section 1, where Home is swiped next, does not
    // exist in an index of S alone.
    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    picker = top<ipad_ParentCategorySelectViewController>();
    editor->typeSeg->tapSegment(0);
    picker->getDataSouce();
    ASSERT_TRUE(picker->myTableView->swipeRow(IndexPath::forRow(0, 1)));
    ASSERT_TRUE(picker->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Delete")));
    // Removal from a parent picker deletes just the chosen record, in contrast to the settings
    // list, where a parent's children go with it.
    EXPECT_TRUE(home->isDeleted());
    EXPECT_FALSE(homeRent->isDeleted()) << "the children stay";
    EXPECT_FALSE(context.hasChanges());
    // The caption falls back to its placeholder, so the editor no longer names a parent that is
    // gone.
    EXPECT_EQ(editor->suCategoryNameLabel->text(), QStringLiteral("Select Parent Category"));
    // Home was the only parent under H, so the letter goes with it; "Home: Rent" stays in the
    // store but is not offered as a parent.
    EXPECT_EQ(picker->choices.indexTitles(), QStringList({"A"}));
}

// The tablet's transaction-entry editors and their parent picker show the
// tablet bar with its shadow line; the settings pages keep their own bar
// without one.
TEST_F(CategoryScreensTest, TabletEntryScreensCastTheBarShadowAndSettingsScreensNone)
{
    struct Case
    {
        const char* name;
        std::function<ViewController*()> make;
        bool shadow;
    };
    const Case cases[] = {
        {"entry category editor", [&] { return new ipad_CategoryEditViewController(session); }, true},
        {"entry parent picker", [&] { return new ipad_ParentCategorySelectViewController(session); }, true},
        {"entry payee editor", [&] { return new ipad_PayeeEditViewController(session); }, true},
        {"settings category editor", [&] { return new ipad_SettingCategoryEditViewController(session); }, false},
        {"settings parent picker", [&] { return new ipad_SettingParentCategorySelectViewController(session); },
         false},
        {"settings payee category picker", [&] { return new ipad_SettingPayeeCategorySelectViewController(session); },
         false},
        {"settings payee memo", [&] { return new ipad_SettingPayeeNotesViewController(session); }, false},
    };
    for (const Case& c : cases) {
        // The window made here replaces the one of the previous case, so the bar has to be read
        // from navigation after this call.
        show(c.make(), QSize(502, 564));
        const NavigationBar* bar = navigation->navigationBar();
        EXPECT_EQ(showsTabletBarWithShadow(bar), c.shadow) << c.name;
        // The shadow image set on the bar must agree with the expectation too: null exactly where
        // no shadow is wanted.
        EXPECT_EQ(bar->shadowImage().isNull(), !c.shadow) << c.name;
    }
}

// The tablet settings' bar is light: the way back from a new category or
// payee shows on it, not white on near white.
TEST_F(CategoryScreensTest, TheTabletSettingsEditorsWayBackShowsOnTheLightBar)
{
    openers.pickerEditors = true;
    const QSize tabletPage(329, 620);
    const struct
    {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"new category", [&] {
             auto* list = show(new ipad_SettingCategoryViewController(session), tabletPage);
             // The page is settled before the click so that the add button has its final place in
             // the bar.
             settle();
             QTest::mouseClick(qobject_cast<QAbstractButton*>(list->navigationItem()->rightBarButton()), Qt::LeftButton);
         }},
        {"new payee", [&] {
             show(new ipad_SettingPayeeViewController(session), tabletPage)->add();
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        each.open();
        settle();
        // With a single screen on the stack there would be no way back to look for, and the pixel
        // count below would judge the wrong bar.
        ASSERT_GE(navigation->viewControllers().size(), 2) << "nothing was pushed";
        NavigationBar* bar = navigation->navigationBar();
        const QImage shown = window->grab().toImage();
        // The grabbed picture uses window coordinates, so the bar's corner is mapped into them.
        // The way back is looked for in the leftmost 110 pixels of the bar.
        const QRect backArea = QRect(bar->mapTo(window.get(), QPoint()), QSize(110, bar->height()));
        // The bar's own colour is sampled near its top edge, halfway across, outside the area that
        // is counted.
        const QColor background = shown.pixelColor(bar->mapTo(window.get(), QPoint(bar->width() / 2, 2)));
        int standingOut = 0;
        // A pixel counts when its grey value differs from the bar's by more than 80 of 255. White
        // on a bar of grey 247 differs by 8 and adds nothing; a dark stroke of grey 60 differs by
        // 187 and adds one.
        for (int y = backArea.top(); y <= backArea.bottom(); ++y)
            for (int x = backArea.left(); x <= backArea.right(); ++x)
                standingOut += std::abs(qGray(shown.pixel(x, y)) - qGray(background.rgb())) > 80;
        EXPECT_GT(standingOut, 60) << "the way back hardly shows on the bar";
        window.reset();
        settle();
    }
}

// Once the editors are installed the transaction pickers add and edit with them.
TEST_F(CategoryScreensTest, TransactionCategoryPickersOpenTheEditors)
{
    openers.pickerEditors = true;
    auto* picker = show(new TranOrBillCategorySelectViewController(session));
    // The row is found by its record, so the test does not depend on the order in which the picker
    // lists both types.
    int homeRow = -1;
    for (int row = 0; row < picker->categoryArray.size(); ++row)
        if (picker->categoryArray.at(row).categoryItem == home)
            homeRow = row;
    // A detail button in the picker pushes the editor in its editing mode, with the stored name
    // already filled in.
    ASSERT_TRUE(picker->mytableView->tapAccessory(IndexPath::forRow(homeRow, 0)));
    auto* editor = top<CategoryEditViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->form.editModule, QStringLiteral("EDIT"));
    EXPECT_EQ(editor->nameText->text(), QStringLiteral("Home"));
    editor->cancel();
    EXPECT_EQ(navigation->topViewController(), picker);

    picker->editCategory();
    picker->add();
    // Adding from the phone picker presents a sheet, so the editor and the parent picker are
    // looked for on the sheet's stack.
    auto* sheet = dynamic_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    auto* adding = dynamic_cast<CategoryEditViewController*>(sheet->topViewController());
    ASSERT_NE(adding, nullptr);
    adding->nameText->typeText(QStringLiteral("Parking"));
    adding->tableView->tapRow(IndexPath::forRow(2, 0));
    auto* parents = dynamic_cast<ParentCategorySelectViewController*>(sheet->topViewController());
    ASSERT_NE(parents, nullptr);
    // Salary's S is in this index, whereas the parent picker of the phone's settings editor offers
    // expense parents alone.
    EXPECT_EQ(parents->choices.indexTitles(), QStringList({"A", "H", "S"})) << "both types";
    ASSERT_TRUE(parents->myTableView->tapRow(IndexPath::forRow(0, 0)));
    adding->save();
    EXPECT_EQ(navigation->presentedViewController(), nullptr);
    // The stored name is put together from the chosen parent and the typed part: "Auto", ": " and
    // "Parking".
    EXPECT_TRUE(names().contains(QStringLiteral("Auto: Parking")));
}

// A category name longer than its row ends in "…" inside the row, on both
// devices: when the list first shows it, and when the list comes back from
// a new category's editor with its rows handed out again.
TEST_F(CategoryScreensTest, SettingsListsEndALongNameWithAnEllipsisInsideItsRow)
{
    const QString longName = QStringLiteral("Transport and Commuting and Transport and Commuting and Tran");
    category(longName);
    saveAll();
    const struct
    {
        const char* name;
        std::function<SettingCategoryViewController*()> open;
    } cases[] = {
        {"phone", [&] { return show(new SettingCategoryViewController(session)); }},
        {"tablet", [&] { return show(new ipad_SettingCategoryViewController(session), QSize(329, 620)); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        SettingCategoryViewController* list = each.open();
        settle();
        const int row = int(shownNames(list).indexOf(longName));
        ASSERT_GE(row, 0);
        // Run twice for each device, before and after a visit to the editor. A failed ASSERT
        // inside leaves this lambda only, and the traces tell which device and which moment it
        // was.
        auto nameEndsInItsRow = [&](const char* when) {
            SCOPED_TRACE(when);
            // The cell is asked for anew on each run, since the table may show the same row in a
            // different cell after the list comes back.
            const TableViewCell* cell = list->myTableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
            ASSERT_NE(cell, nullptr);
            // The row's box is mapped into window coordinates because the texts are collected from
            // the whole window.
            const QRectF rowBox(cell->mapTo(window.get(), QPoint()), cell->size());
            QStringList drawn;
            for (const DrawnText& text : drawnTexts(window.get()))
                if (text.text.startsWith(QStringLiteral("Transport"))) {
                    drawn.append(text.text);
                    EXPECT_TRUE(text.text.endsWith(QStringLiteral("…"))) << text.text.toStdString();
                    // The first half keeps the visible part of the line inside the row. The second
                    // half requires the whole line to lie within its visible area, so a name
                    // sliced off by clipping fails even though what is left of it is in the row.
                    EXPECT_TRUE(rowBox.contains(text.line & text.shown) && text.shown.contains(text.line))
                        << "drawn past what its row shows";
                }
            // Zero would mean the name vanished, and two that it was drawn twice, for instance by
            // a cell left over from before.
            EXPECT_EQ(drawn.size(), 1);
            const QStringList cut = cutTextFaults(window.get());
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        };
        nameEndsInItsRow("at first");
        clickThroughTheWindow(list->navigationItem()->rightBarButton());
        settle();
        // The phone list presents its editor in a sheet and the tablet list pushes it, so both
        // places are tried.
        ViewController* editor = navigation->presentedViewController()
            ? static_cast<NavigationController*>(navigation->presentedViewController())->topViewController()
            : navigation->topViewController();
        ASSERT_NE(dynamic_cast<CategoryEditViewController*>(editor), nullptr) << "Add opened no editor";
        clickThroughTheWindow(editor->navigationItem()->leftBarButton());
        settle();
        // Both ways out must end on the list with no sheet above it, or the second look would
        // measure a different screen.
        ASSERT_EQ(navigation->topViewController(), list);
        ASSERT_EQ(navigation->presentedViewController(), nullptr);
        nameEndsInItsRow("back from a new category");
        window.reset();
        settle();
    }
}

TEST_F(CategoryScreensTest, TabletSettingsPageAsksForARefreshOnceAnEditorOpened)
{
    auto* page = show(new ipad_SettingCategoryViewController(session), QSize(329, 620));
    EXPECT_FALSE(page->needReflsh);
    ASSERT_TRUE(page->myTableView->tapAccessory(IndexPath::forRow(2, 0)));
    auto* editor = top<CategoryEditViewController>();
    ASSERT_NE(editor, nullptr);
    // The tablet's settings editor has a type row for a top-level category; the phone's has two
    // rows for the same case.
    EXPECT_EQ(editor->form.rows().size(), 3) << "name, type, icon";
    editor->back();
    // Nothing was edited and the editor was left by back, yet the flag is set: opening an editor
    // is enough.
    EXPECT_TRUE(page->needReflsh);
}

// A parent picker above the transaction editor's category picker removes the
// category the transaction editor holds: the editor lets go of it before the
// person gets back to it.
TEST_F(CategoryScreensTest, ARemovalAboveTheCategoryPickerReachesTheTransactionEditor)
{
    openers.pickerEditors = true;
    auto* transactionEditor = show(new FakeTransactionEditor);
    transactionEditor->category = home;
    auto* picker = new TranOrBillCategorySelectViewController(session);
    // This link is how the picker reaches the editor below it, and the category checked at the end
    // is cleared along it.
    picker->teControl = transactionEditor;
    navigation->push(picker, false);

    picker->editCategory();
    picker->add();
    auto* sheet = dynamic_cast<NavigationController*>(navigation->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    auto* editor = dynamic_cast<CategoryEditViewController*>(sheet->topViewController());
    ASSERT_NE(editor, nullptr);
    editor->tableView->tapRow(IndexPath::forRow(2, 0));
    auto* parents = dynamic_cast<ParentCategorySelectViewController*>(sheet->topViewController());
    ASSERT_NE(parents, nullptr);
    // The index here is A, H and S, so section 1 holds Home.
    ASSERT_TRUE(parents->myTableView->swipeRow(IndexPath::forRow(0, 1)));
    ASSERT_TRUE(parents->myTableView->tapSwipeButton(QStringLiteral("Delete")));
    ASSERT_EQ(ActionSheet::openSheets().size(), 1);
    ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(QStringLiteral("Delete")));
    ASSERT_TRUE(home->isDeleted());
    // The transaction editor still points at the deleted record at this stage; the sheet with the
    // parent picker is two steps above it.
    EXPECT_EQ(transactionEditor->category, home) << "nothing reached it yet";

    // Leaving the category editor brings the transaction picker back, and on that way the removed
    // category is dropped from the transaction editor and its caption becomes "Not Sure".
    editor->cancel();
    EXPECT_EQ(transactionEditor->category, nullptr);
    EXPECT_EQ(transactionEditor->categoryCaption, QStringLiteral("Not Sure"));
}

namespace {

// The names a category table shows, row by row (a child row shows its part).
QStringList tableNames(TableView* table, int section = 0)
{
    QStringList names;
    for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
        TableViewCell* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, section));
        if (auto* tree = dynamic_cast<CategoryCell*>(cell))
            names.append(tree->nameLabel->text());
        else if (auto* choice = dynamic_cast<CategorySelectCell*>(cell))
            names.append(choice->nameLabel->text());
    }
    return names;
}

} // namespace

// Both settings lists show a category saved, moved to another parent,
// removed or rolled back while they are open, without reloading by hand.
TEST_F(CategoryScreensTest, SettingsListsFollowTheStore)
{
    // The tablet round starts from the store the phone round left. That works because the added
    // category is deleted and the changes to Home are rolled back, so both rounds expect the same
    // rows.
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        SettingCategoryViewController* list = tablet
            ? show(new ipad_SettingCategoryViewController(session), QSize(329, 620))
            : show(new SettingCategoryViewController(session));

        Category* tolls = category(QStringLiteral("Auto: Tolls"));
        saveAll();
        EXPECT_EQ(tableNames(list->myTableView), QStringList({"Auto", "- Gas", "- Tolls", "Home", "- Rent"}));

        // A category's place in the tree comes from its name, so changing the part before ": "
        // moves it from Auto to Home.
        tolls->setCategoryName(QStringLiteral("Home: Tolls"));
        saveAll();
        EXPECT_EQ(tableNames(list->myTableView), QStringList({"Auto", "- Gas", "Home", "- Rent", "- Tolls"}))
            << "moved under its new parent";

        // Neither change is saved. Had they stayed, Home would leave the expense rows for income
        // under the name "Zoo"; the rollback must leave the open list with the old name and place.
        home->setCategoryName(QStringLiteral("Zoo"));
        home->setCategoryType(QStringLiteral("INCOME"));
        context.rollback();
        EXPECT_EQ(tableNames(list->myTableView), QStringList({"Auto", "- Gas", "Home", "- Rent", "- Tolls"}))
            << "rolled back";

        context.deleteObject(tolls);
        saveAll();
        EXPECT_EQ(tableNames(list->myTableView), QStringList({"Auto", "- Gas", "Home", "- Rent"})) << "removed";
    }
}

// A parent picker open over an editor shows a top-level category saved or
// removed meanwhile, in its section of the side index.
TEST_F(CategoryScreensTest, ParentPickerFollowsTheStore)
{
    auto* editor = new SettingCategoryEditViewController(session);
    // Set before the editor is shown: the form of a new category has the parent row at index 2,
    // which is tapped next.
    editor->form.editModule = QStringLiteral("ADD");
    show(editor);
    editor->tableView->tapRow(IndexPath::forRow(2, 0));
    auto* picker = top<SettingParentCategorySelectViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->choices.indexTitles(), QStringList({"A", "H"}));

    Category* books = category(QStringLiteral("Books"));
    saveAll();
    EXPECT_EQ(picker->choices.indexTitles(), QStringList({"A", "B", "H"}));
    // "Books" brings a letter of its own, so a section is added between A and H and Home moves
    // from section 1 to section 2.
    EXPECT_EQ(picker->myTableView->numberOfSections(), 3);
    EXPECT_EQ(tableNames(picker->myTableView, 1), QStringList({"Books"}));

    context.deleteObject(books);
    saveAll();
    // Without "Books" its letter has no entries and the section goes, which puts Home back in
    // section 1.
    EXPECT_EQ(picker->myTableView->numberOfSections(), 2);
    EXPECT_EQ(tableNames(picker->myTableView, 1), QStringList({"Home"}));
}

// A category added through the editor that the tablet's category picker
// opens is in the picker's rows when the editor closes.
TEST_F(CategoryScreensTest, ACategorySavedFromThePickersEditorShowsInThePicker)
{
    openers.pickerEditors = true;
    auto* opener = show(new FakeTransactionEditor);
    auto* picker = new ipad_TranscationCategorySelectViewController(session);
    // Keeps income out of the rows, so Salary is missing from the expected names.
    picker->isExpenseCategory = true;
    picker->teControl = opener;
    navigation->push(picker, false);
    // Rows of this picker carry the full stored name, "Auto: Gas", where the settings lists show
    // the child as "- Gas".
    EXPECT_EQ(tableNames(picker->mytableView), QStringList({"Auto", "Auto: Gas", "Home", "Home: Rent"}));

    picker->editCategory();
    picker->add();
    // On the tablet the picker's editor is pushed on the same stack, so no sheet has to be looked
    // up.
    auto* editor = top<CategoryEditViewController>();
    ASSERT_NE(editor, nullptr);
    editor->nameText->typeText(QStringLiteral("Books"));
    editor->save();
    EXPECT_EQ(navigation->topViewController(), picker);
    // The new name stands in sorted order between "Auto: Gas" and "Home", and the test itself
    // asked for no reload.
    EXPECT_EQ(tableNames(picker->mytableView), QStringList({"Auto", "Auto: Gas", "Books", "Home", "Home: Rent"}));
}
