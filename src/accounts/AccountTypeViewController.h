#pragma once

#include <QList>

#include <memory>

#include "accounts/AccountTypeForm.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/FetchedResultsTable.h"

class AccountType;
class AccountTypeChooser;
class BarButton;
class Session;
class TableView;

// The type picker pushed by the account editor: every type by name, the
// editor's choice marked; a tap chooses and goes back. Edit turns the left
// button into Add and lets the user's own types be deleted (the phone by a
// swipe, the tablet with the table's delete controls). The rows follow the
// store: a type added by the type editor or deleted here comes and goes.
class AccountTypeViewController : public ViewController, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    enum class Device { Phone, Tablet };

    AccountTypeViewController(Session& session, AccountTypeChooser* accEditView, Device device = Device::Phone,
                              QObject* parent = nullptr);

    AccountTypeChooser* accEditView;
    // The rows, every type by name.
    QList<AccountType*> accountTypeList() const;
    TableView* type_tableView = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

public slots:
    void back() override;
    void editBtn();
    void donBtn();
    void add();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    bool isPhone() const { return m_device == Device::Phone; }
    void showButtons();

    Session& m_session;
    Device m_device;
    AccountTypeForm m_types;
    std::unique_ptr<FetchedResultsTable<AccountType>> m_rows;
    bool m_editing = false;
    BarButton* m_back = nullptr;
    BarButton* m_edit = nullptr;
    BarButton* m_add = nullptr;
    BarButton* m_done = nullptr;
};
