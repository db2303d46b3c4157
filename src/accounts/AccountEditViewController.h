#pragma once

#include <QPointer>

#include <memory>

#include "accounts/AccountForm.h"
#include "accounts/AccountTypeChooser.h"
#include "kit/ActionSheetDelegate.h"
#include "kit/TextFieldDelegate.h"
#include "kit/ViewController.h"

class CashRegisterField;
class DatePicker;
class ImageButton;
class NavigationController;
class QLabel;
class StaticTableDataSource;
class TableView;
class TextField;
class UICustomSwitch;

// The phone's account editor, shown as the root of a navigation controller of
// its own: name, opening amount with its sign, start date, type, and the
// reconcile and auto-clear switches; in "EDIT" mode also the delete button.
// The tablet's twin (ipad_AccountEditViewController) is the same view over the
// same form with the tablet's rows, images and callbacks.
class AccountEditViewController : public ViewController,
                                  public AccountTypeChooser,
                                  public TextFieldDelegate,
                                  public ActionSheetDelegate
{
    Q_OBJECT
public:
    explicit AccountEditViewController(Session& session, QObject* parent = nullptr);
    ~AccountEditViewController() override;

    // The opener sets form.typeOftodo and, for an edit, form.accounts.
    AccountForm form;
    // The register's stack, returned to the account list after a delete.
    QPointer<NavigationController> navController;

    TableView* tableView = nullptr;
    TextField* nameText = nullptr;
    TextField* amountText = nullptr;
    ImageButton* positiveBtn = nullptr;
    ImageButton* negativeBtn = nullptr;
    DatePicker* datePicker = nullptr;
    QWidget* pickerViewBG = nullptr;
    QLabel* TimeLabel = nullptr;
    QLabel* typeLabel = nullptr;
    UICustomSwitch* reconcileSwith = nullptr; // phone only
    UICustomSwitch* autoClearSwitch = nullptr;
    QWidget* amountView = nullptr;            // phone only
    ImageButton* deleteBtn = nullptr;         // phone, "EDIT" only

    // AccountTypeChooser
    AccountType* accountType() const override { return form.accountType; }
    void chooseAccountType(AccountType* type) override;

    // TextFieldDelegate: the amount takes digits from the right.
    bool shouldChangeCharactersInRange(TextField* field, TextRange range, const QString& replacement) override;

    // ActionSheetDelegate: the delete question.
    void clickedButtonAtIndex(ActionSheet* actionSheet, int buttonIndex) override;

    // Taps on the form's rows, by row.
    void tapRow(int row);

public slots:
    void save();
    void cancel();
    void positiveBtnPressed();
    void negativeBtnPressed();
    void dateSelected();
    void removeBtnAction();

signals:
    // Saved and closed, with the account saved; the tablet's bill payment
    // fills its account wheel again on it and chooses that account.
    void accountSaved(Accounts* account);

protected:
    AccountEditViewController(Session& session, AccountForm::Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool isPhone() const { return form.device() == AccountForm::Device::Phone; }

private:
    void buildForm();
    void layOutValues(int rowWidth);
    void showValues();
    void showSign();
    void chooseSign(bool negative);
    void amountEditingBegan();
    void amountEditingChanged();
    void amountEditingEnded();
    void fitAmountText();
    void setTableHeight(int height);
    void close();

    Session& m_session;
    std::unique_ptr<StaticTableDataSource> m_rows;
    CashRegisterField* m_amountEntry = nullptr;
};
