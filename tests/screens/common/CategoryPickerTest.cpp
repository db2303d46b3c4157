/*
 * Exercises the category pickers of both devices over a real context: choosing, deleting,
 * searching, splitting and following changes in the store. A test stores its categories, pushes a
 * picker over a fake opener with showPicker(), usually sets the picker's pointer to that opener,
 * and calls getDataSouce() to refill the rows. It then taps or swipes the table as a user would.
 * Results are read in three places: the fake opener's fields, the picker's rows and the store
 * itself.
 */
#include <QLabel>
#include <gtest/gtest.h>

#include "PickerFixture.h"
#include "kit/ActionSheet.h"
#include "kit/Popover.h"
#include "kit/RowText.h"
#include "kit/SearchBar.h"
#include "kit/TableView.h"
#include <QPushButton>
#include "screens/TabletModuleViewController.h"
#include "screens/common/CategoryCell.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/CategorySelectCell.h"

namespace {

// Names the screen a picker reports to. The value picks both the fake to build and the pointer
// setOpener() fills, so the two must agree.
enum class Opener { TransactionEditor, QuickEntry, BillEditor, PayeeEditor };

} // namespace

class CategoryPickerTest : public PickerTest
{
protected:
    // Pushes the picker without telling it who opened it; a test that needs the choice or a
    // deletion reported back sets the opener pointer afterwards. The tablet picker is put on
    // expense categories before the push, which is why an income category is missing from its
    // list.
    CategoryPicker* showPicker(PickerDevice device, ViewController* opener)
    {
        if (device == PickerDevice::Phone)
            return push(opener, new TranOrBillCategorySelectViewController(session));
        auto* picker = new ipad_TranscationCategorySelectViewController(session);
        picker->isExpenseCategory = true;
        return push(opener, picker, QSize(540, 620));
    }

    // The casts are unchecked, so kind must match the real type of opener, and device must be the
    // one given to showPicker().
    void setOpener(CategoryPicker* picker, PickerDevice device, Opener kind, ViewController* opener)
    {
        switch (kind) {
        case Opener::TransactionEditor:
            picker->teControl = static_cast<FakeTransactionEditor*>(opener);
            break;
        case Opener::QuickEntry:
            picker->tqeControl = static_cast<FakeQuickEntry*>(opener);
            break;
        case Opener::BillEditor:
            picker->beControl = static_cast<FakeBillEditor*>(opener);
            break;
        case Opener::PayeeEditor:
            // The two devices keep the payee editor in different members of their own classes,
            // hence the split by device. The declaration needs no braces because this case comes
            // last; a case label added after it would jump past the initialisation and not
            // compile.
            auto* payeeEditor = static_cast<FakePayeeEditor*>(opener);
            if (device == PickerDevice::Phone)
                static_cast<TranOrBillCategorySelectViewController*>(picker)->editPayeeControl = payeeEditor;
            else
                static_cast<ipad_TranscationCategorySelectViewController*>(picker)->peControl = payeeEditor;
            break;
        }
    }

    // Finds the category by its pointer, not its name, and gives -1 when it is not listed. The
    // index also serves as the table row in section 0, so the rows must be up to date when this is
    // called.
    static int rowOf(const CategoryPicker* picker, const Category* category)
    {
        for (int row = 0; row < picker->categoryArray.size(); ++row)
            if (picker->categoryArray.at(row).categoryItem == category)
                return row;
        return -1;
    }

    // Swipes the category's row, taps Delete and confirms in the sheet.
    void deleteRow(CategoryPicker* picker, const Category* category, const QString& confirm)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so later
        // expectations can fail as a consequence; the first failure is the one to read.
        const IndexPath path = IndexPath::forRow(rowOf(picker, category), 0);
        ASSERT_TRUE(picker->mytableView->swipeRow(path));
        ASSERT_TRUE(picker->mytableView->tapSwipeButton(QStringLiteral("Delete")));
        // Exactly one sheet may be open, since the next line takes the first one; a sheet left
        // over from an earlier step would receive the tap instead.
        ASSERT_EQ(ActionSheet::openSheets().size(), 1);
        ASSERT_TRUE(ActionSheet::openSheets().first()->tapButton(confirm));
    }

    // Reads the store, not the picker, and sorts by name so that the expected lists have a fixed
    // order.
    QStringList names() const
    {
        QStringList list;
        for (const Category* c : context.fetch<Category>({}, sortBy(&Category::categoryName)))
            list.append(c->categoryName());
        return list;
    }
};

struct ChoiceCase
{
    PickerDevice device;
    Opener opener;
    const char* caption; // what the opener's caption shows
};

// Joins the picker helpers with the test parameter, so that a TEST_P body can call showPicker()
// and setOpener() directly.
class CategoryChoiceTest : public CategoryPickerTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(CategoryChoiceTest, TheChosenRowReachesTheOpenerAndThePickerCloses)
{
    const ChoiceCase c = GetParam();
    // A second category gives the list more than one candidate, so handing on whichever row comes
    // first would not pass.
    category(QStringLiteral("Auto"));
    Category* food = category(QStringLiteral("Food"));
    save();

    ViewController* opener = nullptr;
    switch (c.opener) {
    case Opener::TransactionEditor: opener = new FakeTransactionEditor; break;
    case Opener::QuickEntry: opener = new FakeQuickEntry; break;
    case Opener::BillEditor: opener = new FakeBillEditor; break;
    case Opener::PayeeEditor: opener = new FakePayeeEditor; break;
    }
    CategoryPicker* picker = showPicker(c.device, opener);
    setOpener(picker, c.device, c.opener, opener);
    picker->getDataSouce();

    ASSERT_TRUE(picker->mytableView->tapRow(IndexPath::forRow(rowOf(picker, food), 0)));
    // Asking through the shared interface lets one expectation cover the four kinds of opener.
    auto* chooser = dynamic_cast<CategoryChoiceOpener*>(opener);
    EXPECT_EQ(chooser->categories(), food);
    // The caption is read through the concrete fakes. If none of the casts matched, it would stay
    // empty and the comparison with "Food" would fail.
    QString caption;
    if (auto* te = dynamic_cast<FakeTransactionEditor*>(opener))
        caption = te->categoryCaption;
    if (auto* tqe = dynamic_cast<FakeQuickEntry*>(opener))
        caption = tqe->categoryCaption;
    if (auto* be = dynamic_cast<FakeBillEditor*>(opener))
        caption = be->categoryCaption;
    if (auto* pe = dynamic_cast<FakePayeeEditor*>(opener))
        caption = pe->categoryCaption;
    EXPECT_EQ(caption, QString::fromLatin1(c.caption));
    EXPECT_TRUE(pickerIsOnTop(opener)) << "the picker closed";
}

// Four openers on two devices make eight cases. A new Opener value needs a row for each device
// here, as well as its own branch in both switches and in the caption lookup.
INSTANTIATE_TEST_SUITE_P(EveryOpenerOnBothDevices, CategoryChoiceTest,
                         ::testing::Values(ChoiceCase{PickerDevice::Phone, Opener::TransactionEditor, "Food"},
                                           ChoiceCase{PickerDevice::Phone, Opener::QuickEntry, "Food"},
                                           ChoiceCase{PickerDevice::Phone, Opener::BillEditor, "Food"},
                                           ChoiceCase{PickerDevice::Phone, Opener::PayeeEditor, "Food"},
                                           ChoiceCase{PickerDevice::Tablet, Opener::TransactionEditor, "Food"},
                                           ChoiceCase{PickerDevice::Tablet, Opener::QuickEntry, "Food"},
                                           ChoiceCase{PickerDevice::Tablet, Opener::BillEditor, "Food"},
                                           ChoiceCase{PickerDevice::Tablet, Opener::PayeeEditor, "Food"}));

TEST_F(CategoryPickerTest, ARowTakesOnlyWhatItCanDrawOfAHugeStoredName)
{
    // Seven characters plus 1,048,576 make a name of over a million, far beyond what a label can
    // show.
    const QString huge = QStringLiteral("Travel ") + QString(1024 * 1024, QLatin1Char('t'));
    Category* travel = category(huge);
    save();
    CategoryPicker* picker = showPicker(PickerDevice::Phone, new FakeTransactionEditor);
    picker->getDataSouce();
    const int row = rowOf(picker, travel);
    ASSERT_GE(row, 0);
    auto* cell = dynamic_cast<CategoryCell*>(picker->mytableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->nameLabel->text().startsWith(QStringLiteral("Travel ttt")));
    // The label may be one character longer than widestRow, but no more.
    EXPECT_LE(cell->nameLabel->text().size(), RowText::widestRow + 1);
    EXPECT_EQ(travel->categoryName(), huge) << "the store keeps the whole name";
}

TEST_F(CategoryPickerTest, WithoutAnOpenerATouchedRowOnlyClosesThePicker)
{
    category(QStringLiteral("Food"));
    save();
    // The editor lies under the picker but is never assigned to teControl, so its category must
    // stay null after the tap. The row is there without a call to getDataSouce(), as the push
    // alone fills the table.
    auto* root = new FakeTransactionEditor;
    CategoryPicker* picker = showPicker(PickerDevice::Phone, root);
    ASSERT_TRUE(picker->mytableView->tapRow(IndexPath::forRow(0, 0)));
    EXPECT_TRUE(pickerIsOnTop(root));
    EXPECT_EQ(root->category, nullptr);
}

TEST_F(CategoryPickerTest, PhoneDeletingAParentTakesItsChildrenByNameInOneSaveAndRepairsTheEditor)
{
    Category* autoParent = category(QStringLiteral("Auto"));
    // Shares the first word with the parent but has no colon, so it must survive, while "Auto:
    // Gas" goes with "Auto". Of the five names stored here, "Auto Loan", "Food" and "Rent" remain.
    category(QStringLiteral("Auto Loan"));
    Category* gas = category(QStringLiteral("Auto: Gas"));
    category(QStringLiteral("Food"));
    // Filed under the child and not under the deleted parent, so the editor can lose its
    // transaction only if the deletion reaches the child's records too.
    Transaction* edited = transactionIn(gas);
    transactionIn(autoParent);
    Transaction* elsewhere = transactionIn(category(QStringLiteral("Rent")));
    save();

    auto* editor = new FakeTransactionEditor;
    editor->record = edited;
    editor->category = gas;
    CategoryPicker* picker = showPicker(PickerDevice::Phone, editor);
    picker->teControl = editor;
    picker->getDataSouce();

    deleteRow(picker, autoParent, QStringLiteral("Remove"));
    EXPECT_EQ(names(), QStringList({"Auto Loan", "Food", "Rent"}));
    EXPECT_EQ(context.fetch<Transaction>(), QList<Transaction*>({elsewhere}));
    // The test does not save after deleting, so an unchanged context shows that the picker saved
    // by itself.
    EXPECT_FALSE(context.hasChanges()) << "saved";
    EXPECT_EQ(editor->category, nullptr);
    // The caption falls back to this text although no category of that name is stored in this
    // test; the choice itself becomes null.
    EXPECT_EQ(editor->categoryCaption, "Not Sure");
    EXPECT_TRUE(editor->thisTransisBeenDelete) << "the editor is told its transaction is gone";
    EXPECT_EQ(picker->categoryArray.size(), 3) << "the list is rebuilt";
}

TEST_F(CategoryPickerTest, DeletingAnUnrelatedCategoryLeavesTheEditorAlone)
{
    Category* food = category(QStringLiteral("Food"));
    Category* rent = category(QStringLiteral("Rent"));
    Transaction* edited = transactionIn(food);
    save();
    for (PickerDevice device : {PickerDevice::Phone, PickerDevice::Tablet}) {
        auto* editor = new FakeTransactionEditor;
        editor->record = edited;
        editor->category = food;
        // Set by hand, so that a picker wrongly resetting the caption to "Not Sure" would be
        // noticed.
        editor->categoryCaption = QStringLiteral("Food");
        CategoryPicker* picker = showPicker(device, editor);
        picker->teControl = editor;
        picker->getDataSouce();
        // The confirming button is worded differently on the two devices: "Remove" on the phone,
        // "Delete" on the tablet.
        deleteRow(picker, rent, device == PickerDevice::Phone ? QStringLiteral("Remove") : QStringLiteral("Delete"));
        EXPECT_EQ(editor->category, food);
        EXPECT_EQ(editor->categoryCaption, "Food");
        EXPECT_FALSE(editor->thisTransisBeenDelete);
        // The round has just deleted this record, so the next device needs a new one, and the old
        // pointer must not be used again.
        rent = category(QStringLiteral("Rent"));
        save();
    }
}

TEST_F(CategoryPickerTest, TheDefaultCategoryCannotBeDeletedOnEitherDevice)
{
    Category* notSure = category(QStringLiteral("Not Sure"));
    notSure->setIsDefault(true);
    save();
    for (PickerDevice device : {PickerDevice::Phone, PickerDevice::Tablet}) {
        CategoryPicker* picker = showPicker(device, new FakeTransactionEditor);
        picker->getDataSouce();
        // A refused swipe settles it, because the Delete button is reached by swiping the row.
        EXPECT_FALSE(picker->mytableView->swipeRow(IndexPath::forRow(rowOf(picker, notSure), 0)));
        EXPECT_EQ(names(), QStringList({"Not Sure"}));
    }
}

// The tablet differs from the phone here: deleting "Auto" removes that category and its
// transaction but leaves "Auto: Gas" in the store.
TEST_F(CategoryPickerTest, TabletDeletionKeepsTheChildrenAndClosesTheEditorWhoseTransactionWent)
{
    Category* autoParent = category(QStringLiteral("Auto"));
    category(QStringLiteral("Auto: Gas"));
    Transaction* edited = transactionIn(autoParent);
    save();
    auto* editor = new FakeTransactionEditor;
    editor->record = edited;
    editor->mode = QStringLiteral("IPAD_EDIT");
    // Marks kind 3 as shown without opening a popover. This gives the closing something to undo:
    // pvt() must go from 3 to 0 once the edited transaction is deleted.
    shell.presenter().markKindShown(3);
    CategoryPicker* picker = showPicker(PickerDevice::Tablet, editor);
    picker->teControl = editor;
    picker->getDataSouce();

    deleteRow(picker, autoParent, QStringLiteral("Delete"));
    EXPECT_EQ(names(), QStringList({"Auto: Gas"}));
    EXPECT_TRUE(editor->thisTransisBeenDelete);
    EXPECT_EQ(shell.presenter().pvt(), 0);
}

TEST_F(CategoryPickerTest, ABillUnderADeletedCategoryIsMarkedAndLosesItsChoiceOnThePhone)
{
    Category* utilities = category(QStringLiteral("Utilities"));
    auto* bill = context.insert<BillRule>();
    // The rule hangs on the category directly, so deleting "Utilities" must take it along; the
    // empty fetch at the end confirms that it went.
    bill->setCategory(utilities);
    save();
    auto* editor = new FakeBillEditor;
    editor->record = bill;
    editor->category = utilities;
    CategoryPicker* picker = showPicker(PickerDevice::Phone, editor);
    picker->beControl = editor;
    picker->getDataSouce();
    deleteRow(picker, utilities, QStringLiteral("Remove"));
    EXPECT_TRUE(editor->billisBeenDelete);
    EXPECT_EQ(editor->category, nullptr);
    EXPECT_EQ(editor->categoryCaption, "Not Sure");
    EXPECT_TRUE(context.fetch<BillRule>().isEmpty());
}

// Takes the same path as a real deletion, up to the sheet's last button, so it shows that nothing
// is removed before the user confirms.
TEST_F(CategoryPickerTest, CancellingTheDeletionKeepsEverything)
{
    Category* food = category(QStringLiteral("Food"));
    save();
    CategoryPicker* picker = showPicker(PickerDevice::Phone, new FakeTransactionEditor);
    picker->getDataSouce();
    deleteRow(picker, food, QStringLiteral("Cancel"));
    EXPECT_EQ(names(), QStringList({"Food"}));
}

TEST_F(CategoryPickerTest, TheTabletSearchMatchesAnywhereInTheFullNameIgnoringCase)
{
    for (const char* name : {"Auto", "Auto: Gas", "Restaurant", "Food"})
        category(QString::fromLatin1(name));
    // Passing false makes this an income category, which the picker must leave out because
    // showPicker() asked for expenses.
    category(QStringLiteral("Salary"), false);
    save();
    CategoryPicker* picker = showPicker(PickerDevice::Tablet, new FakeTransactionEditor);
    // Takes the full names from the picker's data and not from the cells, since a child row
    // displays just its own part of the name.
    auto shownNames = [&] {
        QStringList list;
        for (const CategoryCount& row : picker->categoryArray)
            list.append(row.cateName);
        return list;
    };
    EXPECT_EQ(shownNames(), QStringList({"Auto", "Auto: Gas", "Food", "Restaurant"})) << "expense categories only";
    picker->tvsvc_searchBar->typeText(QStringLiteral("au"));
    // "au" is found at the start of "Auto" and "Auto: Gas" and inside "Restaurant"; "Food" does
    // not contain it and drops out. Cancelling brings the four names back.
    EXPECT_EQ(shownNames(), QStringList({"Auto", "Auto: Gas", "Restaurant"}));
    picker->tvsvc_searchBar->tapCancel();
    EXPECT_EQ(shownNames(), QStringList({"Auto", "Auto: Gas", "Food", "Restaurant"}));
}

TEST_F(CategoryPickerTest, OnlyTransactionOpenersOfferTheSplit)
{
    auto* bills = new FakeBillEditor;
    // Built by hand because showPicker() would push the picker before its opener is set, and the
    // visibility of the split bar is checked for an opener known at the push.
    auto* billPicker = new TranOrBillCategorySelectViewController(session);
    billPicker->beControl = bills;
    push(bills, billPicker);
    EXPECT_FALSE(billPicker->tabBarImage->isVisible());

    auto* editor = new FakeTransactionEditor;
    auto* split = new FakeQuickEntry;
    // The screen this editor hands out for splitting; the last expectation looks for this same
    // object on top of the navigation.
    editor->splitEditor = split;
    auto* picker = new TranOrBillCategorySelectViewController(session);
    picker->teControl = editor;
    push(editor, picker);
    ASSERT_TRUE(picker->tabBarImage->isVisible());
    QCoreApplication::processEvents(); // the layouts settle
    EXPECT_GE(picker->btnSplit->height(), 30) << "a tap target, not a line of text";
    EXPECT_TRUE(picker->tabBarImage->rect().contains(picker->btnSplit->geometry()));
    picker->btnSplit->click();
    EXPECT_EQ(navigation->topViewController(), split) << "the split editor is pushed over the picker";
}

namespace {

// The names the picker's table shows, row by row (a child row shows its part).
QStringList tableNames(CategoryPicker* picker)
{
    // Asks the table for its cells, so it sees what is displayed and not just the picker's array.
    // A cell of neither known type adds no name, which shortens the list and fails the comparison.
    QStringList names;
    TableView* table = picker->mytableView;
    for (int row = 0; row < table->numberOfRowsInSection(0); ++row) {
        TableViewCell* cell = table->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        if (auto* phone = dynamic_cast<CategoryCell*>(cell))
            names.append(phone->nameLabel->text());
        else if (auto* tablet = dynamic_cast<CategorySelectCell*>(cell))
            names.append(tablet->nameLabel->text());
    }
    return names;
}

} // namespace

// A category saved, renamed, removed or rolled back while the picker is open
// shows in its rows at once, without the picker reloading by hand.
TEST_F(CategoryPickerTest, RowsFollowTheStore)
{
    category(QStringLiteral("Food"));
    save();
    // A round ends with "Food" alone in the store, so the second device starts from the same state
    // as the first.
    for (PickerDevice device : {PickerDevice::Phone, PickerDevice::Tablet}) {
        SCOPED_TRACE(device == PickerDevice::Phone ? "phone" : "tablet");
        CategoryPicker* picker = showPicker(device, new FakeTransactionEditor);
        EXPECT_EQ(tableNames(picker), QStringList({"Food"}));

        Category* travel = category(QStringLiteral("Travel"));
        save();
        EXPECT_EQ(tableNames(picker), QStringList({"Food", "Travel"})) << "inserted";

        // The new name also changes the sort position, so the row has to move from second to first
        // and not merely change its text.
        travel->setCategoryName(QStringLiteral("Air"));
        save();
        EXPECT_EQ(tableNames(picker), QStringList({"Air", "Food"})) << "renamed to the top";

        travel->setCategoryName(QStringLiteral("Zoo"));
        // Refilling by hand brings the unsaved name "Zoo" into the rows, so the rollback has
        // something wrong on display to put right.
        picker->getDataSouce(); // refilled while a change is not saved
        EXPECT_EQ(tableNames(picker), QStringList({"Food", "Zoo"}));
        context.rollback();
        // The rollback returns to the last saved name, "Air", and not to the "Travel" the record
        // was created with.
        EXPECT_EQ(tableNames(picker), QStringList({"Air", "Food"})) << "rolled back";

        // The record was saved before the rollback, so it still exists and the same pointer can be
        // deleted here.
        context.deleteObject(travel);
        save();
        EXPECT_EQ(tableNames(picker), QStringList({"Food"})) << "removed";
    }
}
