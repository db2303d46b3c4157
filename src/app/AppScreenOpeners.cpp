/*
 * Makes the editors, pickers and settings pages that screens ask for, and either shows them or
 * hands them back. Each method builds the screen on the shared session, fills in its form and only
 * then pushes it, presents it modally or returns it, so a screen is set up before it appears. The
 * device argument picks both the class and the form's mode, and the two must agree. Methods that
 * return a screen leave showing it to the caller.
 */
#include "app/AppScreenOpeners.h"

#include "accounts/ipad_AccountEditViewController.h"
#include "budgets/BudgetViewController.h"
#include "categories/CategoryEditViewController.h"
#include "categories/PayeeEditViewController.h"
#include "categories/SettingPayeeViewController.h"
#include "categories/ipad_CategoryEditViewController.h"
#include "categories/ipad_SettingCategoryViewController.h"
#include "kit/NavigationController.h"
#include "model/Accounts.h"
#include "reports/ReportViewController.h"
#include "settings/SettingViewController.h"
#include "transactions/TransacationEditViewController.h"
#include "transactions/ipad_TransacationEditViewController.h"
#include "transactions/ipad_TranscactionQuickEditViewController.h"

// The list must sit in a navigation controller, because the editor is pushed onto the list's own
// stack. Both checks come before anything is made, so no editor is left without a stack to hold
// it.
void AppScreenOpeners::openTransactionEditor(ViewController& list, Transaction* transaction, Device device)
{
    NavigationController* navigation = list.navigationController();
    if (!navigation || !transaction)
        return;
    // Both devices' editors are handled through this shared base, so the steps after the branch
    // are written once. The form is filled inside the branch because the mode differs.
    TransactionEditScreen* editor = nullptr;
    if (device == Device::Tablet) {
        editor = new ipad_TransacationEditViewController(m_session);
        editor->form.setTransactionToEdit(transaction, TransactionEditForm::kIpadEdit);
    } else {
        editor = new TransacationEditViewController(m_session);
        editor->form.setTransactionToEdit(transaction, TransactionEditForm::kEdit);
    }
    // Set before the push, so that the flag is already in place when the navigation controller
    // receives the editor.
    editor->setHidesBottomBarWhenPushed(true);
    navigation->push(editor);
}

void AppScreenOpeners::openNewTransactionEditor(ViewController& screen, Category* category)
{
    // This opener takes no device and builds the same editor for each caller. A null category is
    // passed on as it is, so the form then starts with none.
    auto* editor = new TransacationEditViewController(m_session);
    editor->form.typeOftodo = TransactionEditForm::kAdd;
    editor->form.isRule = false;
    editor->form.isShow = true;
    editor->form.categories = category;
    // The editor is presented, not pushed, so it gets a navigation controller of its own.
    screen.presentModal(new NavigationController(editor), true);
}

// Uses the same form mode as the tablet's pushed editor. What differs is closesSheetAfterSave,
// which has to be set here because the caller receives a finished screen and decides how to show
// it.
ViewController* AppScreenOpeners::makeTransactionSheet(Transaction* transaction)
{
    auto* editor = new ipad_TransacationEditViewController(m_session);
    editor->form.setTransactionToEdit(transaction, TransactionEditForm::kIpadEdit);
    editor->closesSheetAfterSave = true;
    return editor;
}

// Pushes onto the stack of the results screen, with a mode that tells the form it was opened from
// a search. Without a navigation controller nothing is made.
void AppScreenOpeners::openSearchResultEditor(ViewController& results, Transaction* transaction)
{
    NavigationController* navigation = results.navigationController();
    if (!navigation)
        return;
    auto* editor = new ipad_TransacationEditViewController(m_session);
    editor->form.setTransactionToEdit(transaction, TransactionEditForm::kIpadSearchEdit);
    navigation->push(editor);
}

ViewController* AppScreenOpeners::makeQuickEntry(Accounts* account)
{
    auto* entry = new ipad_TranscactionQuickEditViewController(m_session);
    // Both account fields get the same account, so they start out equal. With a null account
    // neither is touched and the form keeps its own starting values.
    if (account) {
        entry->form.accounts = account;
        entry->form.fromAccounts = account;
    }
    return entry;
}

void AppScreenOpeners::openQuickEntry(Category* category)
{
    ipad_TranscactionQuickEditViewController::openFor(m_session, category);
}

void AppScreenOpeners::openNewAccountEditor(ViewController& screen, Device device, std::function<void(Accounts*)> saved)
{
    AccountEditViewController* editor = nullptr;
    if (device == Device::Tablet) {
        editor = new ipad_AccountEditViewController(m_session);
        editor->form.typeOftodo = AccountForm::kIpadPayAdd;
    } else {
        editor = new AccountEditViewController(m_session);
        editor->form.typeOftodo = AccountForm::kAdd;
    }
    // The screen is the context of the connection, so Qt drops the callback when the screen is
    // destroyed and it can't run on a dead screen. An empty function is not connected, because
    // calling one would throw.
    if (saved)
        QObject::connect(editor, &AccountEditViewController::accountSaved, &screen, std::move(saved));
    auto* navigation = new NavigationController(editor);
    // The style goes on the navigation controller, not on the editor, since that is what is
    // presented. It must be set before presentModal.
    if (device == Device::Tablet)
        navigation->setModalPresentationStyle(ModalPresentationStyle::FormSheet);
    screen.presentModal(navigation);
}

void AppScreenOpeners::openBudgets(ViewController& overview)
{
    // The budget screen is created only inside the branch, so an overview without a navigation
    // controller leaves nothing behind.
    if (NavigationController* navigation = overview.navigationController())
        navigation->push(new BudgetViewController(m_session), true);
}

void AppScreenOpeners::openReports(ViewController& overview)
{
    overview.presentModal(new NavigationController(new ReportViewController(m_session)), true);
}

void AppScreenOpeners::openSettings(ViewController& overview)
{
    overview.presentModal(SettingViewController::inNavigation(m_session), true);
}

ViewController* AppScreenOpeners::makeCategorySettings(Device device, QObject* parent)
{
    if (device == Device::Tablet)
        return new ipad_SettingCategoryViewController(m_session, parent);
    return new SettingCategoryViewController(m_session, parent);
}

ViewController* AppScreenOpeners::makePayeeSettings(Device device, QObject* parent)
{
    if (device == Device::Tablet)
        return new ipad_SettingPayeeViewController(m_session, parent);
    return new SettingPayeeViewController(m_session, parent);
}

// Reads the flag that a settings page carries, so the caller needn't know the page classes. The
// casts also match subclasses; a page of another kind answers false.
bool AppScreenOpeners::removedShownRecords(const ViewController& page) const
{
    if (const auto* categories = qobject_cast<const SettingCategoryViewController*>(&page))
        return categories->needReflsh;
    if (const auto* payees = qobject_cast<const SettingPayeeViewController*>(&page))
        return payees->needReflsh;
    return false;
}

ViewController* AppScreenOpeners::makeCategoryEditor(PickerDevice device, Category* category, bool isExpense)
{
    // The caller must expect null here: it is the answer to a request to edit an existing category
    // on the tablet. The isExpense argument counts only on this branch; the phone's editor does
    // not receive it.
    if (device == PickerDevice::Tablet) {
        // The tablet's picker only adds.
        if (category)
            return nullptr;
        auto* editor = new ipad_CategoryEditViewController(m_session);
        editor->form.isExpense = isExpense;
        return editor;
    }
    auto* editor = new CategoryEditViewController(m_session);
    // The category alone decides the mode: null means adding, anything else means editing that
    // category.
    editor->form.editModule = category ? QStringLiteral("EDIT") : QStringLiteral("ADD");
    editor->form.categories = category;
    return editor;
}

ViewController* AppScreenOpeners::makePayeeEditor(PickerDevice device, Payee* payee)
{
    PayeeEditViewController* editor = nullptr;
    if (device == PickerDevice::Tablet)
        editor = new ipad_PayeeEditViewController(m_session);
    else
        editor = new DetailPayeeViewController(m_session);
    // The form itself supplies the mode values, so one line serves both devices. A null payee
    // selects adding, and the form's payee is then null as well.
    editor->form.typeOftodo = payee ? editor->form.editMode() : editor->form.addMode();
    editor->form.payees = payee;
    return editor;
}
