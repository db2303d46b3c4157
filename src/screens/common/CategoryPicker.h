#pragma once

#include <QList>
#include <memory>

#include "kit/ActionSheetDelegate.h"
#include "kit/SearchBarDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "screens/common/CategoryPickerRules.h"
#include "screens/common/PickerScreen.h"
#include "services/CategoryCount.h"

class QPushButton;
class QWidget;
class SearchBar;
class StoreFollower;
class TableView;

// The screen on which the category of a transaction, a quick entry, a bill or
// a payee is chosen (CategoryPickerRules). The phone lists the whole tree,
// children under their parents; the tablet lists the categories of one type
// by full name, with a search field. In edit mode categories are added and
// deleted (with everything that hangs on them); transaction openers can split
// the amount over several categories instead.
class CategoryPicker : public PickerScreen,
                       private TableViewDataSource,
                       private TableViewDelegate,
                       private ActionSheetDelegate,
                       private SearchBarDelegate
{
    Q_OBJECT
    CategoryPickerOpeners m_openers;

public:
    DelegatePointer<TransactionEditorOpener>& teControl = m_openers.teControl;
    DelegatePointer<QuickEntryOpener>& tqeControl = m_openers.tqeControl;
    DelegatePointer<BillEditorOpener>& beControl = m_openers.beControl;

    QList<CategoryCount> categoryArray;
    int deleteIndex = -1;
    TableView* mytableView = nullptr;
    QPushButton* btnSplit = nullptr;
    QWidget* tabBarImage = nullptr; // the strip behind the split button
    SearchBar* tvsvc_searchBar = nullptr; // tablet

    // Rebuilds the rows (the tablet's from its type and the search text).
    void getDataSouce();
    void editCategory();
    void doneCategory();
    void add();
    void btnSplitAction();

protected:
    CategoryPicker(Session& session, PickerDevice device, QObject* parent);
    ~CategoryPicker() override;

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    bool m_isExpenseCategory = false;
    DelegatePointer<PayeeEditorOpener>& m_payeeControl = m_openers.payeeControl;
    // The settings payee editors' picker: only choosing (and, on the phone,
    // deleting by swipe); no editing mode, editors or search.
    bool m_choosesOnly = false;

private:
    CategoryPickerRules rules() const { return CategoryPickerRules(m_session, m_openers, m_device); }
    // Whether the categories subsystem's editors open from here.
    bool opensEditors() const;
    void showBarButtons(bool editing);
    void closeEditorOfDeletedTransaction();

    // TableViewDataSource
    int numberOfRowsInSection(TableView*, int) override { return int(categoryArray.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath indexPath) override;
    void commitEditingStyle(TableView*, TableViewCellEditingStyle style, IndexPath indexPath) override;
    // TableViewDelegate
    int heightForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView*, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    // ActionSheetDelegate
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;
    // SearchBarDelegate
    void textDidChange(SearchBar*, const QString&) override { getDataSouce(); }
    void textDidEndEditing(SearchBar*) override { getDataSouce(); }
    void searchButtonClicked(SearchBar*) override { getDataSouce(); }
    void cancelButtonClicked(SearchBar* searchBar) override;

    Category* categoryAt(int row) const;

    std::unique_ptr<StoreFollower> m_follower; // rebuilds the rows after every change of a category
};

class TranOrBillCategorySelectViewController : public CategoryPicker
{
    Q_OBJECT
public:
    explicit TranOrBillCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : CategoryPicker(session, PickerDevice::Phone, parent)
    {
    }
    DelegatePointer<PayeeEditorOpener>& editPayeeControl = m_payeeControl;
};

class ipad_TranscationCategorySelectViewController : public CategoryPicker
{
    Q_OBJECT
public:
    explicit ipad_TranscationCategorySelectViewController(Session& session, QObject* parent = nullptr)
        : CategoryPicker(session, PickerDevice::Tablet, parent)
    {
    }
    DelegatePointer<PayeeEditorOpener>& peControl = m_payeeControl;
    bool& isExpenseCategory = m_isExpenseCategory;
};
