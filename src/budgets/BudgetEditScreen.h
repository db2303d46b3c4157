#pragma once

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "budgets/BudgetCategoryOpener.h"
#include "budgets/BudgetEditForm.h"
#include "budgets/BudgetEditRows.h"
#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TableViewLink.h"
#include "kit/ViewController.h"
#include "screens/common/PickerOpeners.h"

class ActivityIndicatorView;
class BudgetAmountEntry;
class BudgetTemplate;
class Category;
class DatePicker;
class PickerView;
class Session;
class TableView;

// The old-style budget editor of both devices: category, amount per period,
// cycle, start date and, for a budget with a cycle, rollover, over one
// BudgetEditForm; nothing is stored before Save. The device decides the look
// and how the cycle and start date are chosen:
// - phone: pushed wheel screens that write back through BudgetEditorOpener;
//   the save waits one turn of the run loop so that the indicator shows;
// - tablet: two wheels under the rows in a 502-point sheet, one shown at a
//   time; the save makes the periods as the tablet does.
// The category comes from the device's BudgetCategoryTableListSelectViewController.
//
// Openers set `typeOftodo` (ending in "EDIT" to edit `budgetTemplate`) and
// present the screen in a navigation controller of its own.
class BudgetEditScreen : public ViewController,
                         public TableViewDataSource,
                         public TableViewDelegate,
                         public PickerViewDataSource,
                         public PickerViewDelegate,
                         public BudgetEditorOpener,
                         public BudgetCategoryOpener,
                         public BudgetEditRows // the rows, made with the view
{
    Q_OBJECT
public:
    ~BudgetEditScreen() override;

    // The tablet's nine cycles: the phone's without "Every 4 Weeks".
    static const QStringList& cycleTypeArray();

    QString typeOftodo;
    BudgetTemplate* budgetTemplate = nullptr;

    BudgetEditForm::Device device() const { return m_device; }
    // The draft, made when the view loads.
    BudgetEditForm& form() { return *m_form; }

    // What the phone's cycle and start date wheels read and write back.
    QString lastBudgetCycleType() const override;
    void setLastBudgetCycleType(const QString& cycle) override;
    void setCycleCaption(const QString& text) override;
    QDateTime budgetStartDate() const override;
    void setBudgetStartDate(const QDateTime& date) override;
    // What the category list offers and marks, and its choice, shown in the
    // category row at once.
    QList<Category*> offeredCategories() const override;
    const Category* chosenCategory() const override;
    void setTmpCategory(Category* category) override;

    // Shows the draft's values in the rows (on the phone, the rows again).
    void initControlStyleAndEvent();

    QPointer<TableView> mytableView;
    ActivityIndicatorView* indicatorView = nullptr; // the phone's
    PickerView* selectPicker = nullptr;             // the tablet's cycle wheel
    DatePicker* datePicker = nullptr;               // the tablet's start date wheel
    QStringList pickItemArray;

    // The tablet wheel the rows last asked for (the other one fades out).
    bool isCycleWheelShown() const { return m_cycleWheelShown; }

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
    // Checks the draft ("Note" alert), then saves (on the phone on the next
    // turn of the run loop).
    void save();
    // Saves and closes; a failed save is shown and the editor stays open with
    // everything entered.
    void saveAction();
    void cancel();
    // The tablet's date wheel turned: the start date row follows.
    void dateSelected();

protected:
    BudgetEditScreen(Session& session, BudgetEditForm::Device device, const QString& addMode, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // After a stored save, before the editor closes: whatever lists the budget.
    virtual void afterSave() {}

    Session& m_session;

private:
    bool onPhone() const { return m_device == BudgetEditForm::Device::Phone; }
    void startForm();
    void setUpBar();
    void setUpTabletWheels();
    void showWheel(bool cycle);
    QString dateText(const QDateTime& date) const;

    BudgetEditForm::Device m_device;
    std::unique_ptr<BudgetEditForm> m_form;
    BudgetAmountEntry* m_amountEntry = nullptr;
    QWidget* m_page = nullptr;
    bool m_cycleWheelShown = false;
    // Last: it goes first (see TableViewLink).
    TableViewLink m_tableLink;
};
