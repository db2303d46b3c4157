/*
 * Runs the bill editor as a view controller. It builds the panel over the shared form, pushes a
 * picker for a tapped row and takes the choice back through the setters below, which write it into
 * the form and rebuild the rows. Saving and deleting can both ask their question in an action
 * sheet. One callback answers both, so form.isDelete has to be set before the sheet is shown.
 * Store changes run through the session's action runner, and answer() decides from the outcome
 * whether the editor closes.
 */
#include "bills/BillEditScreen.h"

#include <memory>

#include "bills/BillEditPanel.h"
#include "kit/ActionSheet.h"
#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/NavigationController.h"
#include "kit/NavigationPush.h"
#include "kit/NavigationItem.h"
#include "kit/PromptPresenter.h"
#include "kit/TextField.h"
#include "screens/Session.h"
#include "screens/TabletArt.h"
#include "screens/common/BillDatePicker.h"
#include "screens/common/BillPayeeSelectViewController.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/NotesEditor.h"
#include "screens/common/PayeePicker.h"
#include "screens/common/WheelPicker.h"
#include "store/Context.h"

namespace {
using Form = BillEditForm;
}

BillEditScreen::BillEditScreen(Session& session, BillEditForm::Device device, QObject* parent)
    : ViewController(parent)
    , form(session, device)
    , m_session(session)
{
}

QWidget* BillEditScreen::loadView()
{
    // The panel keeps a reference to form, a member of this screen, so it must not use it once the
    // screen is gone.
    m_panel = new BillEditPanel(form, onPhone() ? BillEditPanel::phone() : BillEditPanel::tablet());
    connect(m_panel, &BillEditPanel::rowChosen, this, &BillEditScreen::rowChosen);
    connect(m_panel, &BillEditPanel::deleteBtnPressed, this, &BillEditScreen::deleteBtnPressed);
    return m_panel;
}

void BillEditScreen::viewDidLoad()
{
    // The mode, the title and the rows are all read from the form, so it is filled before any of
    // them.
    form.fill();
    if (form.isEditMode())
        m_panel->showDeleteButton();
    setTitle(form.title());
    initNavBarStyle();
    m_panel->reloadRows();
    // The name field takes the keyboard at once when adding on either device and when editing on
    // the tablet. Only editing on the phone opens without it.
    if (!form.isEditMode() || !onPhone())
        m_panel->nameText->becomeFirstResponder();
}

void BillEditScreen::initNavBarStyle()
{
    BarButton* left = BarButton::withImage(onPhone() ? QStringLiteral("btn_Cancel.png")
                                                     : QStringLiteral("ipad_btn_cancel.png"));
    connect(left, &QAbstractButton::clicked, this, &BillEditScreen::cancel);
    navigationItem()->setLeftBarButton(left);
    BarButton* right = BarButton::withImage(onPhone() ? QStringLiteral("btn_save.png")
                                                      : QStringLiteral("ipad_btn_save.png"));
    connect(right, &QAbstractButton::clicked, this, &BillEditScreen::save);
    navigationItem()->setRightBarButton(right);
}

void BillEditScreen::viewWillAppear(bool)
{
    if (!onPhone())
        TabletArt::showTabletBar(this);
    else if (NavigationController* navigation = navigationController())
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    // The category picker may have deleted the chosen category.
    form.fillDefaultCategory();
    // Also rebuilds the rows, because the default category may just have changed.
    refreshLabels();
}

void BillEditScreen::refreshLabels()
{
    // The panel is null until loadView has run. A setter called before that only writes the form,
    // and viewDidLoad builds the rows later.
    if (m_panel)
        m_panel->reloadRows();
}

// --- Pickers

ViewController* BillEditScreen::pickerFor(const QString& tag)
{
    // One wheel class serves three rows and is told by its type which list to offer. The last
    // branch of the choice below takes whatever is left, so a tag added to this test needs a
    // branch of its own.
    if (tag == Form::kAccountRow || tag == Form::kCycleRow || tag == Form::kRemindRow) {
        // The two classes differ, so the cast gives both arms of the conditional the common base
        // type.
        WheelPicker* wheel = onPhone() ? static_cast<WheelPicker*>(new PickerSelectViewController(m_session))
                                       : new ipad_PickerSelectViewController(m_session);
        wheel->billEditViewController = this;
        wheel->setPSType(tag == Form::kAccountRow ? WheelPickerRules::Account
                         : tag == Form::kCycleRow ? WheelPickerRules::BillCycle
                                                  : WheelPickerRules::Reminder);
        return wheel;
    }
    if (tag == Form::kStartDateRow || tag == Form::kEndDateRow) {
        BillDatePicker* date = onPhone() ? static_cast<BillDatePicker*>(new DatePickerViewController(m_session))
                                         : new ipad_DatePickerViewController(m_session);
        date->billEditViewController = this;
        // The start and end rows share a picker class, and this text is what tells them apart.
        date->typeOfDate = tag == Form::kStartDateRow ? QStringLiteral("START") : QStringLiteral("END");
        return date;
    }
    if (tag == Form::kNotesRow) {
        NotesEditor* notes = onPhone() ? static_cast<NotesEditor*>(new NotesViewController(m_session))
                                       : new ipad_NotesViewController(m_session);
        notes->billEditViewController = this;
        return notes;
    }
    if (tag == Form::kPayeeRow) {
        // The phone and tablet payee screens name their back-pointer differently, so each is set
        // up in its own branch.
        if (onPhone()) {
            auto* payees = new BillPayeeSelectViewController(m_session);
            payees->teControl = this;
            return payees;
        }
        auto* payees = new ipad_TranscationPayeeSelectViewController(m_session);
        payees->beControl = this;
        return payees;
    }
    if (tag == Form::kCategoryRow) {
        if (onPhone()) {
            auto* categories = new TranOrBillCategorySelectViewController(m_session);
            categories->beControl = this;
            return categories;
        }
        auto* categories = new ipad_TranscationCategorySelectViewController(m_session);
        categories->beControl = this;
        // True for a bill, false for any other kind. Only the tablet's picker is told this here.
        categories->isExpenseCategory = form.kind() == Form::Bill;
        return categories;
    }
    return nullptr;
}

void BillEditScreen::rowChosen(const QString& tag)
{
    // Ownership of the new picker goes with the unique_ptr. The picker is null for a tag that has
    // none, and the navigation controller may be null too.
    pushOrDiscard(navigationController(), std::unique_ptr<ViewController>(pickerFor(tag)));
}

void BillEditScreen::setCategories(Category* category)
{
    form.categories = category;
    refreshLabels();
}

void BillEditScreen::setNoteText(const QString& text)
{
    form.notesText = text;
    refreshLabels();
}

void BillEditScreen::setPayee(Payee* payee)
{
    form.payee = payee;
    refreshLabels();
}

void BillEditScreen::setCycleText(const QString& text)
{
    form.cycleText = text;
    refreshLabels();
}

void BillEditScreen::setRemindText(const QString& text)
{
    form.remindText = text;
    refreshLabels();
}

void BillEditScreen::setAccounts(Accounts* account)
{
    form.accounts = account;
    refreshLabels();
}

void BillEditScreen::setStarttime(const QDateTime& date)
{
    form.starttime = date;
    refreshLabels();
}

void BillEditScreen::setEndtime(const QDateTime& date)
{
    // Unlike the start, the end is handed to the form and not assigned here.
    form.chooseEnd(date);
    refreshLabels();
}

// --- Save, delete, close

void BillEditScreen::save()
{
    // m_panel is null until the view is loaded, hence this call before it is used.
    view();
    // Ending the edit puts the typed texts into the form, so it has to come before validate()
    // reads them.
    m_panel->hideKeyBoard();
    const SaveOutcome outcome = m_session.actions.save(form.validate(), [&] { return form.save(); });
    // The form cannot be stored until the user says which occurrences change. Clearing isDelete
    // makes the callback read the answer as an edit choice.
    if (outcome.status() == SaveOutcome::Status::Waiting) {
        form.isDelete = false;
        showSheet(BillEditForm::saveSheet());
        return;
    }
    answer(outcome);
}

void BillEditScreen::deleteBtnPressed()
{
    m_panel->hideKeyBoard();
    form.isDelete = true;
    showSheet(form.deleteSheet());
}

void BillEditScreen::showSheet(const BillEditForm::Sheet& sheet)
{
    PromptPresenter::actionSheet(m_panel, sheet.title, this, QStringLiteral("Cancel"), sheet.destructive, sheet.others);
}

void BillEditScreen::clickedButtonAtIndex(ActionSheet*, int buttonIndex)
{
    // Every answer, Cancel included, ends the delete question, so a later
    // sheet is read as a save sheet again.
    const bool deleting = form.isDelete;
    form.isDelete = false;
    if (deleting) {
        BillEditForm::DeleteChoice choice;
        // An index that stands for no delete choice changes nothing, and the editor stays open.
        if (form.deleteChoiceAt(buttonIndex, &choice))
            finish([&] {
                // choice is a local captured by reference, so the change has to run before
                // finish() returns.
                form.deleteOccurrences(choice);
                return SaveOutcome::saved();
            });
        return;
    }
    // The indexes follow the order of the save sheet's buttons. Any other index stores nothing and
    // leaves the form as it is.
    if (buttonIndex == 0)
        finish([&] { return form.editOccurrences(BillEditForm::EditChoice::ThisOnly); });
    else if (buttonIndex == 1)
        finish([&] { return form.editOccurrences(BillEditForm::EditChoice::Future); });
}

// A failed save was reported and rolled back by the runner; the form keeps what
// was typed and the screen stays open. One whose bill was deleted meanwhile
// was said to be gone, and closes; one whose account, category or payee was
// stays, without it.
void BillEditScreen::finish(const std::function<SaveOutcome()>& change)
{
    answer(m_session.actions.save(change));
}

void BillEditScreen::answer(const SaveOutcome& outcome)
{
    // The link test comes first, so forgetGoneLinks() runs only when the outcome reports a gone
    // link, and the panel is redrawn only if one was dropped.
    if (outcome.closesEditor())
        dismissModal(true);
    else if (outcome.linkIsGone() && form.forgetGoneLinks())
        m_panel->showValues();
}

void BillEditScreen::cancel()
{
    dismissModal(true);
}
