#pragma once

#include <QObject>

#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"

class AccountModuleState;
class Accounts;
class ImageButton;
class QLabel;
class QPushButton;
class QWidget;
class Session;
class TableView;
class ZVNormalClass;
class ipad_AccountCell;

// The Accounts module's account list: in landscape the dark left column (the
// accounts with their balances, edit and add buttons, the net worth); in
// portrait the chooser strip over the register (the shown account's name,
// which opens the list in a popover, and the add button). It draws the
// module's state and tells the module what the user asked of it.
class ipad_AccountListPanel : public QObject, public TableViewDataSource, public TableViewDelegate
{
    Q_OBJECT
public:
    ipad_AccountListPanel(const AccountModuleState& state, const Session& session, QObject* parent = nullptr);

    // The widgets, made into the module's view in its stacking order: the
    // column first, the portrait strip later.
    void buildColumn(QWidget* root);
    void buildPortraitStrip(QWidget* root);

    void showNetWorth();
    // The empty state; the list ends edit mode when its last account went.
    void showAccounts(bool portrait);
    // Fills the table again and marks the chosen row.
    void reload();
    void reselect();
    void setPortrait(bool portrait);
    // The edit button: into edit mode and out.
    void toggleEditing();
    // The portrait strip's account name.
    void showAccountName(const QString& name);

    // A row's cell, for this list and the portrait popover's.
    static void configureAccountCell(ipad_AccountCell* cell, const AccountModuleState& state, const ZVNormalClass& zvnc,
                                     int row, bool editing);

    TableView* leftTableView = nullptr;
    QLabel* netWorthLabel = nullptr;
    ImageButton* editAccountModuleBtn = nullptr;
    ImageButton* addNewAccountBtn = nullptr;
    QWidget* noRecordViewLeft = nullptr;
    QWidget* leftViewBG = nullptr;
    QWidget* leftLineViewBG = nullptr;
    QWidget* leftTitleView = nullptr;
    QWidget* netWorthPanel = nullptr;
    QWidget* addAccountViewPanel_V = nullptr;
    ImageButton* addNewAccountBtn_V = nullptr;
    QPushButton* showAccountList_V = nullptr;
    QLabel* accName_V = nullptr;

    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    TableViewCellEditingStyle editingStyleForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void commitEditingStyle(TableView* tableView, TableViewCellEditingStyle style, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 54; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void accessoryButtonTappedForRowWithIndexPath(TableView* tableView, IndexPath indexPath) override;

signals:
    void rowChosen(int row);
    void editAccountAsked(Accounts* account); // none: add one
    void deleteAccountAsked(int row);
    void accountListAsked(); // the portrait strip's name
    void editingToggled();
    // The rows were filled again (the portrait popover's list follows).
    void reloaded();

private:
    const AccountModuleState& m_state;
    const ZVNormalClass& zvnc() const;

    const Session& m_session;
};
