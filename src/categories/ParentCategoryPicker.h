#pragma once

#include "categories/CategoryEditForm.h"
#include "categories/ParentCategoryChoices.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/DelegatePointer.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/common/PickerScreen.h"

class CategoryParentOpener;
class TableView;

// The list on which a category editor chooses a parent: the top-level
// categories in sections by first letter with a side index. A tap makes the
// category a child of the tapped one, None makes it top-level. The pickers
// of transaction entry also remove a category with everything filed under it
// (its children stay). The four twins below name the editors they serve.
class ParentCategoryPicker : public PickerScreen,
                             private TableViewDataSource,
                             private TableViewDelegate,
                             private ActionSheetDelegate
{
    Q_OBJECT
public:
    // The tablet bar's "None" button, for the art catalogue.
    static void registerImages();

    DelegatePointer<CategoryParentOpener> ceControl;
    bool isExpense = true; // the phone settings picker's list
    TableView* myTableView = nullptr;
    IndexPath deleteIndex;
    ParentCategoryChoices choices;

    // Rebuilds the sections from the store and reloads the table.
    void getDataSouce();
    void noCategory();

protected:
    ParentCategoryPicker(Session& session, CategoryEditForm::Editor editor, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Only the transaction-entry picker's tablet bar casts the shadow line.
    bool barCastsShadow() const override { return m_editor == CategoryEditForm::Editor::TabletEntry; }

private:
    bool isSettings() const;
    bool offersRemoval() const { return !isSettings(); }
    QString currentParentName() const;

    // TableViewDataSource
    int numberOfSections(TableView*) override { return choices.numberOfSections(); }
    int numberOfRowsInSection(TableView*, int section) override { return choices.numberOfRows(section); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    QStringList sectionIndexTitlesForTableView(TableView*) override { return choices.indexTitles(); }
    bool canEditRowAtIndexPath(TableView*, IndexPath indexPath) override;
    void commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath) override;
    // TableViewDelegate
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 44; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // ActionSheetDelegate
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    Category* categoryAt(IndexPath indexPath) const { return choices.categoryAt(indexPath.section, indexPath.row); }

    CategoryEditForm::Editor m_editor;
};
