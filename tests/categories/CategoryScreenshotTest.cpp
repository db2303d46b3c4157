/*
 * Walks the phone and tablet category screens through typical states and hands each one to shoot
 * under its own picture name. setUpPictures adds a small Home family to the categories the base
 * prepared; a test then shows a controller, types, taps rows or pushes an editor on the shared
 * navigation, and shoots. A picture holds whatever the steps before it left on screen, so the
 * order of taps, pushes and pops is part of each test. Nothing is asserted about the pictures
 * here.
 */
#include <gtest/gtest.h>

#include "categories/CategoryFixture.h"
#include "categories/CategoryIconViewController.h"
#include "categories/ParentCategorySelectViewController.h"
#include "categories/SettingCategoryEditViewController.h"
#include "categories/SettingCategoryViewController.h"
#include "categories/ipad_CategoryEditViewController.h"
#include "categories/ipad_SettingCategoryEditViewController.h"
#include "categories/ipad_SettingCategoryViewController.h"
#include "categories/ipad_SettingParentCategorySelectViewController.h"
#include "kit/SegmentedControl.h"
#include "kit/TableView.h"
#include "kit/TextField.h"

// Pictures of the category screens as a person sees them, over the seeded
// categories and a few of the user's own: phone screens at 320 x 568, the
// tablet's at the size of the popover or settings page that holds them.
class CategoryScreenshotTest : public CategoryPictureTest
{
protected:
    void setUpPictures() override
    {
        // The base goes first: the Home family is added to what it has set up, and the closing
        // saveAll stores the three.
        CategoryPictureTest::setUpPictures();
        Category* home = category(QStringLiteral("Home"));
        home->setIconName(QStringLiteral("house_hold.png"));
        category(QStringLiteral("Home: Furniture"));
        category(QStringLiteral("Home: Garden"));
        saveAll();
    }

    static QSize tabletPopover() { return QSize(502, 564); }
    static QSize tabletSettingsPage() { return QSize(329, 620); }
};

TEST_F(CategoryScreenshotTest, PhoneScreens)
{
    auto* list = show(new SettingCategoryViewController(session));
    shoot(QStringLiteral("category-settings-phone.png"));
    list->segType->tapSegment(1);
    shoot(QStringLiteral("category-settings-phone-income.png"));

    auto* editor = new SettingCategoryEditViewController(session);
    // Mode and category go into the form before the push, because this editor is built by hand and
    // not opened from a list row that would fill them in.
    editor->form.editModule = QStringLiteral("EDIT");
    editor->form.categories = named(QStringLiteral("Home: Garden"));
    navigation->push(editor, false);
    shoot(QStringLiteral("category-editor-phone-edit.png"));
    editor->tableView->tapRow(IndexPath::forRow(2, 0));
    shoot(QStringLiteral("category-parent-picker-phone-settings.png"));
    // The parent picker lies over the editor, so it is popped before row 1 of that editor opens
    // the icons.
    navigation->pop(false);
    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    shoot(QStringLiteral("category-icons-phone.png"));
}

TEST_F(CategoryScreenshotTest, PhoneTransactionEntryEditorAndParentPicker)
{
    auto* editor = show(new CategoryEditViewController(session));
    editor->nameText->typeText(QStringLiteral("Parking"));
    // Parent and icon are set by direct calls, without going through their pickers.
    editor->chooseParent(named(QStringLiteral("Auto")));
    editor->chooseIcon(QStringLiteral("auto.png"));
    shoot(QStringLiteral("category-editor-phone-add.png"));
    editor->tableView->tapRow(IndexPath::forRow(2, 0));
    shoot(QStringLiteral("category-parent-picker-phone.png"));
}

TEST_F(CategoryScreenshotTest, TabletScreens)
{
    auto* editor = show(new ipad_CategoryEditViewController(session), tabletPopover());
    editor->nameText->typeText(QStringLiteral("Parking"));
    editor->chooseParent(named(QStringLiteral("Auto")));
    editor->selectBtnAction(2);
    shoot(QStringLiteral("category-editor-tablet-entry.png"));
    editor->tableView->tapRow(IndexPath::forRow(1, 0));
    shoot(QStringLiteral("category-parent-picker-tablet-entry.png"));

    auto* page = show(new ipad_SettingCategoryViewController(session), tabletSettingsPage());
    shoot(QStringLiteral("category-settings-tablet.png"));
    page->myTableView->tapAccessory(IndexPath::forRow(0, 0));
    auto* edit = new ipad_SettingCategoryEditViewController(session);
    edit->form.editModule = QStringLiteral("EDIT");
    edit->form.categories = named(QStringLiteral("Home: Garden"));
    navigation->push(edit, false);
    shoot(QStringLiteral("category-editor-tablet-settings.png"));
    edit->tableView->tapRow(IndexPath::forRow(1, 0));
    shoot(QStringLiteral("category-parent-picker-tablet-settings.png"));
    navigation->pop(false);
    // Rows differ by device: here the parent picker is row 1 and the icons row 3, on the phone
    // rows 2 and 1.
    edit->tableView->tapRow(IndexPath::forRow(3, 0));
    shoot(QStringLiteral("category-icons-tablet.png"));
}
