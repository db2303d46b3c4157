#pragma once

#include <QPointer>

#include "kit/PopoverDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "services/CategorySelect.h"
#include "services/Money.h"

class QLabel;
class QPushButton;
class Session;
class SplitCategoryMemory;
class TableView;
class TextField;

// The split editor of either device: divides the amount of an expense or an
// income over several categories, each part with an amount and a memo. It
// works on its opener's split memory (the transaction editor's or quick
// entry's): the rows are the ticked entries of the opener's live list, and
// Save commits them with their sum; Back puts the list back as it was when
// the screen loaded, Clear and Cancel untick every entry. It writes nothing
// to the store: the opener's save does. The twins only name the device.
class SplitEditorScreen : public ViewController,
                          public TableViewDataSource,
                          public TableViewDelegate,
                          public PopoverDelegate
{
    Q_OBJECT
public:
    // The opener's split memory and the screen it belongs to (returned to on
    // Save); a screen that has gone leaves the split editor without an opener.
    void setOpener(SplitCategoryMemory* memory, ViewController* screen);
    SplitCategoryMemory* opener() const;

    Money totalAmount;   // the opener's amount when opened; zero: none given
    Money splitAmount;   // the rows' sum
    CategorySelectList splitCategorySelectedArray; // the rows

    QPushButton* selectCategoryBtn = nullptr;
    QPushButton* clearCategoryBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
    TableView* myTableView = nullptr;
    QPointer<TextField> lastTextField;
    QLabel* categoryLabel = nullptr;
    QLabel* totalLabel = nullptr;
    QLabel* splitLabel = nullptr;
    QLabel* remainLabel = nullptr;

    // Rebuilds the rows from the opener's ticked entries, with the caption.
    void setSelectCategorys();
    // The three total lines.
    void setControlValueByTransaction();

    void save();
    void back() override;
    void transelectCategoryBtnAction();
    void clearCategoryBtnAction();
    void cancel();

    // The rows.
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    // The tablet's category popover.
    void popoverControllerDidDismissPopover(Popover* popover) override;

protected:
    SplitEditorScreen(Session& session, bool tablet, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QString money(Money amount) const;
    void amountBegan(TextField* field);
    void amountChanged(TextField* field);
    void amountEnded(TextField* field);
    void memoEnded(TextField* field);
    void fieldBegan(TextField* field);
    // The tablet's field backgrounds as when no field is edited.
    void showFieldsUnedited();
    void endEditing();
    void returnToOpener();

    Session& m_session;
    bool m_tablet;
    SplitCategoryMemory* m_memory = nullptr;
    QPointer<ViewController> m_openerScreen;
};
