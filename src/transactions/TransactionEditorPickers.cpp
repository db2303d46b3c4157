/*
 * Connects the editor's rows to the screens that choose a category, payee, note, split or photo.
 * The panel's rowChosen signal reaches open(), which builds the phone or tablet variant and pushes
 * it. That screen gets this object as its way back: its setters write into the form and then call
 * the refresh function, which redraws the rows. The photo row is handled in place, its thumbnail
 * and progress shown in the Image cell.
 */
#include "transactions/TransactionEditorPickers.h"

#include <memory>

#include <QHBoxLayout>

#include "kit/ActivityIndicatorView.h"
#include "kit/NavigationController.h"
#include "kit/NavigationPush.h"
#include "kit/TableViewCell.h"
#include "screens/common/CategoryPicker.h"
#include "screens/common/EditorPanelParts.h"
#include "screens/common/NotesEditor.h"
#include "screens/common/PayeePicker.h"
#include "transactions/TransacationSplitViewController.h"
#include "transactions/TransactionEditPanel.h"
#include "transactions/TransactionEditScreen.h"
#include "transactions/TransactionPhotoRow.h"
#include "transactions/ipad_TransacationSplitViewController.h"

using Form = TransactionEditForm;

namespace {

constexpr int kImageCaptionWidth = 100; // the room the Image row's own caption takes

} // namespace

// The view is loaded first because editor->panel() is null until then. The new object is a child
// of the editor, so callers need not delete it.
TransactionEditorPickers* TransactionEditorPickers::attach(Session& session, TransactionEditScreen* editor)
{
    editor->view();
    const PickerDevice device = editor->form.device() == Form::Device::Phone ? PickerDevice::Phone
                                                                             : PickerDevice::Tablet;
    return new TransactionEditorPickers(session, device, editor, editor->form, editor->panel(),
                                        [editor] { editor->SetCellArray(); });
}

// The photo row is created with the editor rather than with this object;
// TransactionEditScreen::checkedForSave() looks for it among the editor's direct children.
TransactionEditorPickers::TransactionEditorPickers(Session& session, PickerDevice device, ViewController* editor,
                                                   TransactionEditForm& form, TransactionEditPanel* panel,
                                                   std::function<void()> refresh)
    : QObject(editor)
    , m_session(session)
    , m_device(device)
    , m_editor(editor)
    , m_form(form)
    , m_panel(panel)
    , m_refresh(std::move(refresh))
    , m_photo(new TransactionPhotoRow(session, device, editor))
{
    connect(panel, &TransactionEditPanel::rowChosen, this, &TransactionEditorPickers::open);
    connect(m_photo, &TransactionPhotoRow::thumbnailChanged, this, &TransactionEditorPickers::showThumbnail);
    // The photo is kept only once the panel reports a stored save, so a failed or abandoned edit
    // does not reach keep().
    connect(panel, &TransactionEditPanel::saved, m_photo, &TransactionPhotoRow::keep);
    // Loading comes after the connections, so a thumbnail change signalled during it still reaches
    // showThumbnail().
    m_photo->load(form.photosName);
}

void TransactionEditorPickers::open(const QString& caption)
{
    // Two or more chosen split lines open the split editor; with none or one the row opens the
    // ordinary category picker.
    if (caption == Form::kCategoryRow && m_form.selectedSplitCount() >= 2) {
        push(makeSplitScreen(true));
    } else if (caption == Form::kCategoryRow) {
        if (m_device == PickerDevice::Phone) {
            auto* picker = new TranOrBillCategorySelectViewController(m_session);
            picker->teControl = this;
            push(picker);
        } else {
            auto* picker = new ipad_TranscationCategorySelectViewController(m_session);
            picker->teControl = this;
            // False for a transfer as well as for income, since only the expense type matches.
            picker->isExpenseCategory = m_form.transcationClassType == Form::Expense;
            push(picker);
        }
    } else if (caption == Form::kPayeeRow) {
        // The cast gives both branches of the conditional the common base type; two unrelated
        // derived pointers would not compile.
        PayeePicker* picker = m_device == PickerDevice::Phone
            ? static_cast<PayeePicker*>(new TranscationPayeeSelectViewController(m_session))
            : new ipad_TranscationPayeeSelectViewController(m_session);
        picker->teControl = this;
        push(picker);
    } else if (caption == Form::kNoteRow) {
        NotesEditor* notes = m_device == PickerDevice::Phone
            ? static_cast<NotesEditor*>(new NotesViewController(m_session))
            : new ipad_NotesViewController(m_session);
        notes->transacationEditViewController = this;
        push(notes);
    } else if (caption == Form::kImageRow) {
        m_photo->tap();
    }
}

ViewController* TransactionEditorPickers::makeSplitEditor()
{
    // The split memory is initialised before the split screen is handed the form that carries it.
    m_form.initAllSplitCategoryMemory();
    return makeSplitScreen(true);
}

// Builds the split screen without showing it: open() pushes the result, while makeSplitEditor()
// leaves that to its caller.
ViewController* TransactionEditorPickers::makeSplitScreen(bool withTotal)
{
    SplitEditorScreen* split = m_device == PickerDevice::Phone
        ? static_cast<SplitEditorScreen*>(new TransacationSplitViewController(m_session))
        : new ipad_TransacationSplitViewController(m_session);
    if (withTotal)
        split->totalAmount = m_form.amountNum;
    split->setOpener(&m_form, m_editor);
    return split;
}

void TransactionEditorPickers::push(ViewController* screen)
{
    // Ownership travels in the unique_ptr, so a screen is not leaked when the editor is gone or
    // has no navigation controller.
    pushOrDiscard(m_editor ? m_editor->navigationController() : nullptr, std::unique_ptr<ViewController>(screen));
}

ActivityIndicatorView* TransactionEditorPickers::photoWriting() const
{
    return m_writing;
}

void TransactionEditorPickers::showThumbnail()
{
    // The form's photo name is copied from the photo row on each change, which keeps the draft in
    // step with the picture shown.
    m_form.photosName = m_photo->photosName();
    TableViewCell* row = m_panel->cellFor(Form::kImageRow);
    if (!row)
        return;
    row->setImage(m_photo->hasPhoto() ? QPixmap::fromImage(m_photo->photoImageDetail()) : QPixmap());
    // While a picked photo is written, a wheel turns at the row's end.
    if (m_photo->isWriting() && !m_writing) {
        // The indicator is made the first time a write is seen and reused afterwards, so later
        // photos do not add a second one to the row.
        m_writing = new ActivityIndicatorView;
        m_writing->setFixedSize(20, 20);
        // A cell that already has a horizontal layout takes the indicator as its last item;
        // otherwise the caption helper places it.
        if (auto* line = qobject_cast<QHBoxLayout*>(row->contentView()->layout()))
            line->addWidget(m_writing, 0, Qt::AlignRight | Qt::AlignVCenter);
        else
            EditorPanelParts::putBesideCaption(row, m_writing, kImageCaptionWidth, 10, true);
    }
    // Runs on later signals too, which is how the indicator stops once the write has ended.
    if (m_writing) {
        if (m_photo->isWriting())
            m_writing->startAnimating();
        else
            m_writing->stopAnimating();
    }
}

Category* TransactionEditorPickers::categories() const
{
    return m_form.categories;
}

void TransactionEditorPickers::setCategories(Category* category)
{
    m_form.categories = category;
    m_refresh();
}

void TransactionEditorPickers::setCategoryCaption(const QString&)
{
    // The Category row reads the form's category.
    m_refresh();
}

QString TransactionEditorPickers::noteText() const
{
    return m_form.noteString;
}

void TransactionEditorPickers::setNoteText(const QString& text)
{
    m_form.noteString = text;
    m_refresh();
}

Transaction* TransactionEditorPickers::transaction() const
{
    return m_form.transaction;
}

// Sets the flag without a refresh, unlike the category, note and payee setters.
void TransactionEditorPickers::setThisTransisBeenDelete(bool deleted)
{
    m_form.thisTransisBeenDelete = deleted;
}

Payee* TransactionEditorPickers::payees() const
{
    return m_form.payees;
}

void TransactionEditorPickers::setPayees(Payee* payee)
{
    // Clearing the payee clears the typed name with it, so the draft keeps no name without its
    // record. A real payee leaves payeeString alone; setPayeeString() sets it separately.
    m_form.payees = payee;
    if (!payee)
        m_form.payeeString.clear();
    m_refresh();
}

void TransactionEditorPickers::setPayeeCaption(const QString&)
{
    // The Payee row reads the form's payee.
    m_refresh();
}

void TransactionEditorPickers::setPayeeString(const QString& name)
{
    m_form.payeeString = name;
    m_refresh();
}

void TransactionEditorPickers::setControlValueByPayee()
{
    // The tablet editor fills itself from the payee's remembered values.
    if (m_device != PickerDevice::Tablet)
        return;
    // The answer whether the rows changed is not needed, because the refresh that follows rebuilds
    // them in either case.
    m_form.setControlValueByPayee();
    m_refresh();
}

QString TransactionEditorPickers::typeOftodo() const
{
    return m_form.typeOftodo;
}

