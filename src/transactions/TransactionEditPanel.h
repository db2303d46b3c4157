#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/TableViewCell.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/TextFieldDelegate.h"
#include "screens/SaveOutcome.h"

class CashRegisterField;
class DatePicker;
class PickerView;
class SegmentedControl;
class TableView;
class TextField;
class TransactionEditForm;
class UICustomSwitch;

// The transaction editor's form on screen, the same on the phone and the
// tablet: a table of the rows the form shows, the cash-register amount field,
// the type segments, the cleared switch, and the account, recurrence and date
// wheels that open under the rows. It changes the form as the user works and
// tells its screen about the rows that open other screens (rowChosen).
class TransactionEditPanel : public QWidget,
                             private TableViewDataSource,
                             private TableViewDelegate,
                             private PickerViewDataSource,
                             private PickerViewDelegate,
                             private TextFieldDelegate
{
    Q_OBJECT
public:
    // Sizes that differ between the phone and the tablet form.
    struct Metrics
    {
        int width;     // of the table
        int rowHeight;
    };
    static constexpr Metrics phone() { return {320, 42}; }
    static constexpr Metrics tablet() { return {480, 44}; }

    TransactionEditPanel(TransactionEditForm& form, Metrics metrics, QWidget* parent = nullptr);
    ~TransactionEditPanel() override;

    // Rebuilds the rows for the form's type and mode and shows its values
    // (SetCellArray).
    void SetCellArray();
    // Shows the form's values in the rows already there.
    void showValues();
    void hideWheels();
    bool wheelShown() const;
    bool dateWheelShown() const;
    // Scrolls a row below the first four to the top.
    void setScrollViewOffSetByTableView(int row);
    void hideKeyBoard();

    // Shows the first problem of the form in a "Note" alert; true when none.
    bool validateWithAlert();
    // Saves the form in one action of the session's runner; a failure is
    // shown in an alert and the form keeps every value.
    SaveOutcome saveWithAlert();

    // What the user does, for tests and scripted use.
    bool tapRow(const QString& caption);

    TableView* tableView() const { return m_table; }
    TableViewCell* cellFor(const QString& caption) const { return m_cells.value(caption); }
    TextField* AmountText = nullptr;
    SegmentedControl* tranTypeSeg = nullptr;
    UICustomSwitch* clearSwitch = nullptr;
    PickerView* customerPick = nullptr;
    DatePicker* datePicker = nullptr;
    QWidget* pickerBackground = nullptr; // behind the wheels while one is open

    int picktype = 0; // 0 account names, 3 recurrence names
    int accountFormPickType = 0;

signals:
    // A row that opens another screen was tapped: "Payee", "Note",
    // "Category" or "Image".
    void rowChosen(const QString& caption);
    // saveWithAlert() stored the form.
    void saved();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A touch beside the rows puts the keyboard and the wheels away.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The table
    int numberOfRowsInSection(TableView*, int) override { return int(m_rows.size()); }
    TableViewCell* cellForRowAtIndexPath(TableView*, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView*, IndexPath) override { return m_metrics.rowHeight; }
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    // The wheel
    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView*, int) override { return int(m_pickItemArray.size()); }
    QString titleForRow(PickerView*, int row, int) override { return m_pickItemArray.value(row); }
    void didSelectRow(PickerView*, int row, int) override;
    int rowHeightForComponent(PickerView*, int) override { return 44; }
    // The amount field
    bool textFieldShouldBeginEditing(TextField*) override;
    void textFieldDidBeginEditing(TextField*) override;
    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement) override;
    void textFieldDidEndEditing(TextField*) override;

    void makeCells();
    void chooseRow(const QString& caption);
    void openAccountWheel(int slot);
    void openRecurrenceWheel();
    void openDateWheel();
    void scrollAmountRowIntoView();
    void showWheel(QWidget* wheel);
    void typeChosen(int segment);
    void dateSelected();

    TransactionEditForm& m_form;
    Metrics m_metrics;
    TableView* m_table;
    QHash<QString, QPointer<TableViewCell>> m_cells;
    QStringList m_rows; // showCellList, by caption
    QStringList m_pickItemArray;
    CashRegisterField* m_amountEntry = nullptr;
};
