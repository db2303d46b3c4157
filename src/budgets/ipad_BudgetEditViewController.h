#pragma once

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "budgets/BudgetEditForm.h"
#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"

class BudgetAmountEntry;
class BudgetTemplate;
class Category;
class DatePicker;
class PickerView;
class Session;
class TabletModuleViewController;
class TableView;
class TableViewCell;
class TextField;
class UICustomSwitch;

// The tablet's old-style budget editor, in the budgets module's sheet:
// category, amount per period, cycle, start date and, for a budget with a
// cycle, rollover. The opener sets `typeOftodo` ("IPAD_ADD" or "IPAD_EDIT"),
// `budgetTemplate` to edit and `iBudgetViewController`. The cycle and the
// start date are chosen on two wheels under the rows, one shown at a time;
// the category on a pushed list. Nothing is stored before Save, which makes
// the periods as the tablet does and refreshes the module.
class ipad_BudgetEditViewController : public ViewController,
                                      public TableViewDataSource,
                                      public TableViewDelegate,
                                      public PickerViewDataSource,
                                      public PickerViewDelegate
{
    Q_OBJECT
public:
    explicit ipad_BudgetEditViewController(Session& session, QObject* parent = nullptr);
    ~ipad_BudgetEditViewController() override;

    // The tablet's nine cycles: the phone's without "Every 4 Weeks".
    static const QStringList& cycleTypeArray();

    QString typeOftodo = QStringLiteral("IPAD_ADD");
    BudgetTemplate* budgetTemplate = nullptr;
    QPointer<TabletModuleViewController> iBudgetViewController;

    // The draft, made when the view loads.
    BudgetEditForm& form() { return *m_form; }

    QPointer<TableView> mytableView; // deleted first: it may ask this screen while it goes
    TableViewCell* nameCell = nullptr;
    TableViewCell* amountCell = nullptr;
    TableViewCell* cycleCell = nullptr;
    TableViewCell* dateCell = nullptr;
    TableViewCell* rolloverCell = nullptr;
    TextField* amountText = nullptr;
    UICustomSwitch* rolloverSwitch = nullptr;
    PickerView* selectPicker = nullptr; // the cycle wheel
    DatePicker* datePicker = nullptr;
    QStringList pickItemArray;

    // The wheel the rows last asked for (the other one fades out).
    bool isCycleWheelShown() const { return m_cycleWheelShown; }
    // The category list's choice: shown in the category row at once.
    void setTmpCategory(Category* category);

    int numberOfRowsInSection(TableView*, int) override;
    TableViewCell* cellForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    bool canEditRowAtIndexPath(TableView*, IndexPath) override { return false; }
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return 42; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView*, int) override { return int(pickItemArray.size()); }
    QString titleForRow(PickerView*, int row, int) override { return pickItemArray.value(row); }
    void didSelectRow(PickerView*, int row, int) override;
    int rowHeightForComponent(PickerView*, int) override { return 44; }
    int widthForComponent(PickerView*, int) override { return 270; }

public slots:
    // Checks the draft ("Note" alert), then saves at once; a failed save is
    // shown and the editor stays open with everything entered.
    void save();
    void cancel();
    // The date wheel turned: the start date row follows.
    void dateSelected();

protected:
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void showWheel(bool cycle);

    Session& m_session;
    std::unique_ptr<BudgetEditForm> m_form;
    BudgetAmountEntry* m_amountEntry = nullptr;
    QWidget* m_page = nullptr;
    bool m_cycleWheelShown = false;
};
