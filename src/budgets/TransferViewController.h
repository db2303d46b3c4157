#pragma once

#include <QDateTime>
#include <QPointer>
#include <memory>

#include "budgets/BudgetTransferForm.h"
#include "kit/PickerViewDataSource.h"
#include "kit/PickerViewDelegate.h"
#include "kit/ViewController.h"
#include "screens/TabletModuleViewController.h"

class BudgetAmountEntry;
class BudgetTransfer;
class PickerView;
class QAbstractButton;
class QLabel;
class Session;
class TextField;

// Moves money from one budget to another between their current periods. The
// opener sets `typeOftodo`: "ADD" (presented in a navigation controller of
// its own) or "EDIT" with `budgetTransfer` (pushed). The two side buttons
// choose which side the wheel serves; the wheel offers the budgets with their
// available amounts. This class serves old-style budgets (and edits the
// transfers of either style); TransferViewController_NS adds new-style ones.
class TransferViewController : public ViewController, public PickerViewDataSource, public PickerViewDelegate
{
    Q_OBJECT
public:
    explicit TransferViewController(Session& session, QObject* parent = nullptr);
    ~TransferViewController() override;

    QString typeOftodo = QStringLiteral("ADD");
    BudgetTransfer* budgetTransfer = nullptr;
    // The tablet module that opened the screen in its popover ("IPAD_ADD",
    // "IPAD_EDIT"); refreshed after the popover closes.
    QPointer<TabletModuleViewController> iBudgetViewController;

    BudgetTransferForm& form() { return *m_form; }

    QAbstractButton* btnFromBudget = nullptr;
    QAbstractButton* btnToBudget = nullptr;
    QLabel* fromLabel = nullptr;
    QLabel* toLabel = nullptr;
    QLabel* fromTotalLabel = nullptr;
    QLabel* toTotalLabel = nullptr;
    TextField* amountText = nullptr;
    PickerView* customerPick = nullptr;

    // The budgets offered to the active side, then the wheel's titles.
    void setDateSource();
    void setCustomerPickView();

    int numberOfComponentsInPickerView(PickerView*) override { return 1; }
    int numberOfRowsInComponent(PickerView*, int) override;
    QString titleForRow(PickerView*, int row, int) override;
    void didSelectRow(PickerView*, int row, int) override;
    int rowHeightForComponent(PickerView*, int) override { return 44; }

public slots:
    void btnFromBudgetAction();
    void btnToBudgetAction();
    // The checks ("Note"), then the transfer saved and the screen closed; a
    // failed save is shown and the screen stays.
    void save();
    void cancel();

protected:
    TransferViewController(Session& session, BudgetTransferForm::Style style, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Sets up the new form before it is filled (the new style's month).
    virtual void prepareForm(BudgetTransferForm&) {}

private:
    QAbstractButton* makeSide(QWidget* page, int y, const QString& caption, QLabel*& name, QLabel*& total);
    void switchSide(bool fromSide);
    void showSides();
    void close();

    Session& m_session;
    BudgetTransferForm::Style m_style;
    std::unique_ptr<BudgetTransferForm> m_form;
    BudgetAmountEntry* m_amountEntry = nullptr;
    QWidget* m_fromMark = nullptr;
    QWidget* m_toMark = nullptr;
};
