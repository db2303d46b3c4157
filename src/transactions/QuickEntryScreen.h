#pragma once

#include <functional>

#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/TableViewDataSource.h"
#include "kit/TableViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/common/PickerOpeners.h"
#include "transactions/QuickEntryForm.h"

class CalculatorKeypad;
class DatePicker;
class PickerView;
class QLabel;
class QPushButton;
class TableView;
class TextField;

// Quick entry of either device over its form: the type button, the amount on
// the keypad, the date and account wheels, the category (picker or split
// editor), the payee with its type-ahead and the note; "Save", "More" (the
// full editor takes over) and "Cancel". The twins below only name the device.
// It is shown in a navigation controller whose bar it hides while on top.
class QuickEntryScreen : public ViewController,
                         public QuickEntryOpener,
                         public TableViewDataSource,
                         public TableViewDelegate,
                         public PickerViewDataSource,
                         public PickerViewDelegate
{
    Q_OBJECT
public:
    QuickEntryForm form;

    // Makes the account editor that the phone's add button under the account
    // wheel presents, ready to add an account. The accounts subsystem's
    // screen is not this one's to include: whoever builds this screen sets it.
    std::function<ViewController*()> makeAccountAdder;

    // Outlets, made with the view.
    QPushButton* btnExpenseModule = nullptr;
    QPushButton* btnAmount = nullptr;
    QPushButton* btnDate = nullptr;
    QPushButton* btnAccount = nullptr;
    QPushButton* btnCategory = nullptr;
    QPushButton* btnPayee = nullptr;
    QPushButton* btnMore = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnAddAccount = nullptr; // phone, shown with the account wheel
    QLabel* amountLabel = nullptr;
    QLabel* dateLabel = nullptr;
    QLabel* account_FromLabel = nullptr;
    QLabel* category_Acocount_ToLabel = nullptr;
    QLabel* accountTitleString = nullptr;
    QLabel* categoryTitleString = nullptr;
    TextField* payeeLabel = nullptr;
    TextField* noteLabel = nullptr;
    DatePicker* datePicker = nullptr;
    PickerView* customerPick = nullptr;
    CalculatorKeypad* cusKeyboardView = nullptr;
    QWidget* payeeSearchView = nullptr;
    TableView* payeeSearchTable = nullptr;

    // Actions.
    void btnExpenseModuleAction();
    void btnAmountAction();
    void btnDateAction();
    void btnAccountAction();
    void btnCategoryAction();
    void btnPayeeAction();
    void btnMoreAction();
    void btnCancelAction();
    void btnSaveAction();
    void addAccountBtnPressed();
    void calculateBtnPressed(int tag, const QString& title);
    void dateSelected();
    void payeeTextEditChange();
    void TextFieldDidBeginEditing();
    void TextDidEnd();

    // Shows the form's values in every field.
    void showValues();

    // The split editor for this entry, its total the current amount.
    ViewController* makeSplitScreen();

    // QuickEntryOpener, for the pickers and the split editor.
    Category* categories() const override { return form.categories; }
    void setCategories(Category* category) override;
    void setCategoryCaption(const QString& text) override;
    Payee* payees() const override { return form.payees; }
    void setPayees(Payee* payee) override { form.payees = payee; }
    void setControlValueByPayee() override;
    ViewController* makeSplitEditor() override;

    // The type-ahead list.
    int numberOfRowsInSection(TableView* tableView, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    int heightForRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* tableView, IndexPath indexPath) override;

    // The account wheel.
    int numberOfComponentsInPickerView(PickerView* pickerView) override;
    int numberOfRowsInComponent(PickerView* pickerView, int component) override;
    QString titleForRow(PickerView* pickerView, int row, int forComponent) override;
    void didSelectRow(PickerView* pickerView, int row, int inComponent) override;
    int rowHeightForComponent(PickerView* pickerView, int component) override;

protected:
    QuickEntryScreen(Session& session, QuickEntryForm::Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void layoutChildViews() override;

    bool isTablet() const { return form.device() == QuickEntryForm::Device::Tablet; }

    Session& m_session;

private:
    enum class Panel { Date, Account, Keypad };
    // The panel asked for fades in and the others out over half a second, as
    // the editor's wheels do; without `fades`, at once (as the screen opens
    // or shows again).
    void showPanel(Panel panel, bool fades = true);
    // The phone commits the keypad before every other field.
    void commitKeypadOnPhone();
    void beginAccountWheel(QuickEntryForm::AccountSlot slot);
    void highlight(QWidget* field);
    void hidePayeeSearch();
    void endTextEditing();
    void push(ViewController* screen);
    void placePayeeSearch();
    void showDate();

    // The view's other parts, placed with the outlets.
    QWidget* m_header = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_amountCaption = nullptr;
    QLabel* m_dateCaption = nullptr;
    QLabel* m_categoryChevron = nullptr;
    QWidget* m_band = nullptr;
};
