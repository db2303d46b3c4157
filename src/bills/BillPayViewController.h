#pragma once

#include <QPointer>

#include "bills/BillPayForm.h"
#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/ViewController.h"

class CashRegisterField;
class DatePicker;
class ImageButton;
class PickerView;
class QLabel;
class QPushButton;
class Session;
class TextField;

// The phone's pay screen: one payment of one occurrence of a bill ("Pay
// Bill"), or one receipt of an income reminder or a transfer ("Got Paid"). It
// shows what is due, paid and left, and takes the amount (typed, or in full),
// the account (a wheel, with a way to add an account) and the date (a wheel);
// one of the three inputs shows at the foot of the screen at a time. Pay
// records the payment through the form; a failure is reported and the screen
// stays open with what was typed.
//
// The tablet's twin (ipad_BillPayViewController) is this screen at the width
// of its sheet, with a memo row, its bar art, no input open at first and the
// add-account button only until a row is first used.
class BillPayViewController : public ViewController, public PickerViewDataSource, public PickerViewDelegate
{
    Q_OBJECT
public:
    explicit BillPayViewController(Session& session, QObject* parent = nullptr);
    ~BillPayViewController() override;

    // The opener sets form.billItem.
    BillPayForm form;
    // The reminder list that pushed this screen onto its own navigation
    // stack, if one did: the screen then closes by going back to it.
    QPointer<ViewController> iRemindViewController;

    // Which input shows: 0 the amount, 1 the account wheel, 2 the date wheel.
    int rowCount = 0;

    TextField* amountText = nullptr;
    PickerView* accountPicker = nullptr;
    DatePicker* datePicker = nullptr;
    QLabel* dueLabel = nullptr;
    QLabel* paidLabel = nullptr;
    QLabel* leftLabel = nullptr;
    QLabel* amountLabel = nullptr;
    QLabel* payDateLabel = nullptr;
    QLabel* accountLabel = nullptr;
    QPushButton* payFullBtn = nullptr;
    QPushButton* addAccountBtn = nullptr;
    QPushButton* selectAccountBtn = nullptr;
    ImageButton* payButton = nullptr;
    TextField* memoText = nullptr; // the tablet's memo; none on the phone

    // PickerViewDataSource / PickerViewDelegate: the account wheel.
    int numberOfComponentsInPickerView(PickerView* pickerView) override;
    int numberOfRowsInComponent(PickerView* pickerView, int component) override;
    QString titleForRow(PickerView* pickerView, int row, int forComponent) override;
    void didSelectRow(PickerView* pickerView, int row, int inComponent) override;

public slots:
    void amountBtnPressed();
    void accountBtnPressed();
    void payDateBtnPressed();
    void payFullBtnPressed();
    virtual void addAccountBtnPressed();
    void datePickerSelected();
    void hasValue();
    void save();
    void cancel();

protected:
    enum class Device { Phone, Tablet };
    BillPayViewController(Session& session, Device device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The accounts read anew into the wheel.
    void readAccountsIntoWheel();
    bool isTablet() const { return m_device == Device::Tablet; }

    Session& m_session;

private:
    void layOutInputs();
    void showInput(int input);
    void showAccount();
    void updatePayButton();

    Device m_device;
    int m_width;
    CashRegisterField* m_amountEntry = nullptr;
    QWidget* m_amountPanel = nullptr;
};
