/*
 * Runs the transaction editor in a sheet or on a navigation stack, with form.typeOftodo choosing
 * the left button and the way out. loadView adds the Split button to the panel; viewDidLoad then
 * fills the form and has the cells set up. A save goes through the panel, and its outcome decides
 * whether the editor stays or closes.
 */
#include "transactions/ipad_TransacationEditViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableViewCell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionEditorPickers.h"

namespace {

using Form = TransactionEditForm;

// The Split button sits in the Category row, after its caption.
constexpr QPoint kSplitButtonPlace(100, 8);

} // namespace

ipad_TransacationEditViewController::ipad_TransacationEditViewController(Session& session, QObject* parent)
    : TransactionEditScreen(session, Form::Device::Tablet, parent)
{
}

QWidget* ipad_TransacationEditViewController::loadView()
{
    // The base class has to build m_panel first, because the button is placed inside the content
    // view of the panel's Category row.
    TransactionEditScreen::loadView();
    btnSplit = BarButton::withText(QStringLiteral("Split"), m_panel->cellFor(Form::kCategoryRow)->contentView());
    btnSplit->move(kSplitButtonPlace);
    connect(btnSplit, &QAbstractButton::clicked, this, &ipad_TransacationEditViewController::btnSplitAction);
    return m_panel;
}

void ipad_TransacationEditViewController::viewDidLoad()
{
    initNavBar();
    form.fill();
    m_panel->SetCellArray();
    m_panel->hideWheels();
    m_pickers = TransactionEditorPickers::attach(m_session, this);
}

void ipad_TransacationEditViewController::initNavBar()
{
    setTitle(form.title());
    const bool fromSearch = form.typeOftodo == Form::kIpadSearchEdit;
    BarButton* left = BarButton::withImage(fromSearch ? QStringLiteral("ipad_btn_back.png")
                                                      : QStringLiteral("ipad_btn_cancel.png"));
    // Search pushes the editor, so its button goes back; the other modes get cancel, which ends in
    // dismissing the sheet.
    if (fromSearch)
        connect(left, &QAbstractButton::clicked, this, &ipad_TransacationEditViewController::back);
    else
        connect(left, &QAbstractButton::clicked, this, &ipad_TransacationEditViewController::cancel);
    navigationItem()->setLeftBarButton(left);
    BarButton* right = BarButton::withImage(QStringLiteral("ipad_btn_save.png"));
    connect(right, &QAbstractButton::clicked, this, &ipad_TransacationEditViewController::save);
    navigationItem()->setRightBarButton(right);
}

void ipad_TransacationEditViewController::viewWillAppear(bool animated)
{
    TransactionEditScreen::viewWillAppear(animated);
    m_panel->hideWheels();
}

void ipad_TransacationEditViewController::setControlValueByPayee()
{
    form.setControlValueByPayee();
    SetCellArray();
}

void ipad_TransacationEditViewController::setCategoryValue()
{
    form.fillDefaultCategory();
    SetCellArray();
}

void ipad_TransacationEditViewController::btnSplitAction()
{
    m_panel->hideKeyBoard();
    form.ensureAccountIn(Form::AccountOfEntry);
    m_panel->showValues();
    // m_pickers is null until viewDidLoad has run, and without a current split list there is
    // nothing to divide, so the button then opens no screen.
    if (m_pickers && form.currentSplitList()) {
        form.initAllSplitCategoryMemory();
        if (ViewController* split = m_pickers->makeSplitScreen(false); split && navigationController())
            navigationController()->push(split, true);
    }
}

// --- Save and close

void ipad_TransacationEditViewController::save()
{
    if (checkedForSave())
        saveAction();
}

void ipad_TransacationEditViewController::saveAction()
{
    const SaveOutcome outcome = m_panel->saveWithAlert();
    if (outcome.recordIsGone())
        closeGone();
    // An unsuccessful outcome returns before closeAfterSave, so the entries stay on screen.
    if (!outcome)
        return;
    ShellActions* shell = m_session.shell; // closing may end this screen
    closeAfterSave();
    if (shell)
        shell->presenter().markClosed();
}

void ipad_TransacationEditViewController::closeAfterSave()
{
    // The flag is tested before the mode: an editor opened from search with it set dismisses its
    // sheet and does not go back.
    if (closesSheetAfterSave) {
        dismissModal(true);
    } else if (form.typeOftodo == Form::kIpadSearchEdit) {
        ViewController::back(); // to the results, which followed the save
    }
    // Opened from a bill's payment list: the editor stays on the saved record.
}

void ipad_TransacationEditViewController::closeGone()
{
    ShellActions* shell = m_session.shell; // closing may end this screen
    const NavigationController* navigation = navigationController();
    // An index above 0 means the editor was pushed over another screen, so there is one to return
    // to. As the root, at index 0, or without a navigation controller it is dismissed.
    if (!closesSheetAfterSave && navigation && navigation->viewControllers().indexOf(this) > 0)
        ViewController::back();
    else
        dismissModal(true);
    if (shell)
        shell->presenter().markClosed();
}

void ipad_TransacationEditViewController::cancel()
{
    // Editing reports the closing to the presenter before the dismissal; quick add only dismisses.
    if (form.typeOftodo == Form::kIpadEdit) {
        if (m_session.shell)
            m_session.shell->presenter().markClosed();
        dismissModal(true);
    } else if (form.typeOftodo == Form::kQuickAdd) {
        dismissModal(true);
    }
}

void ipad_TransacationEditViewController::back()
{
    // The base class is named because a plain back() would call this override again without end.
    if (form.typeOftodo == Form::kIpadSearchEdit)
        ViewController::back();
}
