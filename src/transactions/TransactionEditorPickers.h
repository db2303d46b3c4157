#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "screens/common/PickerDevice.h"
#include "screens/common/PickerOpeners.h"

class ActivityIndicatorView;
class Session;
class TransactionEditForm;
class TransactionEditPanel;
class TransactionEditScreen;
class TransactionPhotoRow;
class ViewController;

// What connects a transaction editor to its pickers: the rows that open
// another screen (Payee, Note, Category, Image) open the picker, the notes
// editor or the photo choices, and the choices land in the editor's form,
// which then shows them. It is the editor's back-pointer for those screens
// (teControl, transacationEditViewController).
//
// The editor attaches it once its view is loaded:
//     TransactionEditorPickers::attach(m_session, this);
class TransactionEditorPickers : public QObject, public TransactionEditorOpener
{
    Q_OBJECT
public:
    static TransactionEditorPickers* attach(Session& session, TransactionEditScreen* editor);

    TransactionPhotoRow* photoRow() const { return m_photo; }
    // Turns in the Image row while a picked photo is written; none before.
    ActivityIndicatorView* photoWriting() const;

    // A row that opens a screen was tapped.
    void open(const QString& caption);

    // TransactionEditorOpener, over the editor's form.
    Category* categories() const override;
    void setCategories(Category* category) override;
    void setCategoryCaption(const QString& text) override;
    QString noteText() const override;
    void setNoteText(const QString& text) override;
    Transaction* transaction() const override;
    void setThisTransisBeenDelete(bool deleted) override;
    Payee* payees() const override;
    void setPayees(Payee* payee) override;
    void setPayeeCaption(const QString& text) override;
    void setPayeeString(const QString& name) override;
    void setControlValueByPayee() override;
    // The split editor over the editor's split memory, its list built first.
    ViewController* makeSplitEditor() override;
    // The split editor over the chosen lines; `withTotal` gives it the amount.
    ViewController* makeSplitScreen(bool withTotal);
    QString typeOftodo() const override;

private:
    TransactionEditorPickers(Session& session, PickerDevice device, ViewController* editor, TransactionEditForm& form,
                             TransactionEditPanel* panel, std::function<void()> refresh);
    void showThumbnail();
    void push(ViewController* screen);

    Session& m_session;
    PickerDevice m_device;
    QPointer<ViewController> m_editor;
    TransactionEditForm& m_form;
    TransactionEditPanel* m_panel;
    std::function<void()> m_refresh;
    TransactionPhotoRow* m_photo;
    QPointer<ActivityIndicatorView> m_writing;
};
