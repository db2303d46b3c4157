#pragma once

#include <memory>

#include "kit/AlertViewDelegate.h"
#include "kit/ViewController.h"
#include "settings/GeneralSettingsForm.h"

class QLabel;
class SegmentedControl;
class StaticTableDataSource;
class TableView;
class TableViewCell;
class UICustomSwitch;

// The General page of the settings: the passcode and currency rows, which
// open their screens, the notification switch, the budget style (confirmed,
// as switching deletes the budgets of the style left behind) and the six
// payee-memory switches. Every change is saved at once. The tablet's twin
// (ipad_SettingGeneralViewController) adds the account register's order and
// tells the settings list whether the main screen needs a refresh.
class SettingGeneralViewController : public ViewController, private AlertViewDelegate
{
    Q_OBJECT
public:
    explicit SettingGeneralViewController(Session& session, QObject* parent = nullptr)
        : SettingGeneralViewController(session, false, parent)
    {
    }
    ~SettingGeneralViewController() override;

    GeneralSettingsForm form;

    TableView* mytableView = nullptr;
    TableViewCell* PasscodeCell = nullptr;
    TableViewCell* currencyCell = nullptr;
    TableViewCell* tranAlertCell = nullptr;
    TableViewCell* budgetCell = nullptr; // the tablet's inewBudgetStyleCell
    TableViewCell* sortCell = nullptr;   // tablet only
    TableViewCell* payeeNameCell = nullptr;
    TableViewCell* payeeCategoryCell = nullptr;
    TableViewCell* payeeTranAmountCell = nullptr;
    TableViewCell* payeeTranTypeCell = nullptr;
    TableViewCell* payeeMemoCell = nullptr;
    TableViewCell* payeeTranClearCell = nullptr;

    UICustomSwitch* tranAlertSwitch = nullptr;
    UICustomSwitch* budgetSwitch = nullptr; // the tablet's budgetNewSwitch
    UICustomSwitch* payeeNameSwitch = nullptr;
    UICustomSwitch* payeeCategorySwitch = nullptr;
    UICustomSwitch* payeeMemoSwitch = nullptr;
    UICustomSwitch* payeeTranAmountSwitch = nullptr;
    UICustomSwitch* payeeTranTypeSwitch = nullptr;
    UICustomSwitch* payeeTranClearSwitch = nullptr;
    SegmentedControl* orderSeg = nullptr; // tablet only: 0 oldest first, 1 newest first

    QLabel* passcodeLabel = nullptr;
    QLabel* symbolLabel = nullptr; // phone only
    QLabel* currencyLabel = nullptr;

    // The alert tag of the budget-style question.
    int budgetAlertTag() const { return m_tablet ? 2 : 1; }

    // A tap on a row of the "Application" section: the passcode or the currency.
    void openPasscode();
    void openCurrency();

    void tranAlertSwitchAction();
    void budgetSwitchAction();
    void sortSwitchAction();

protected:
    SettingGeneralViewController(Session& session, bool tablet, QObject* parent);
    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    class Rows;

    void buildRows();
    TableViewCell* switchRow(const QString& caption, UICustomSwitch*& control);
    void payeeSwitchAction(UICustomSwitch* control, GeneralSettingsForm::Flag flag);
    void fillControls();
    void clickedButtonAtIndex(AlertView* alertView, int buttonIndex) override;

    Session& m_session;
    const bool m_tablet;
    std::unique_ptr<Rows> m_rows;
};
