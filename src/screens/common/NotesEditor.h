#pragma once

#include "kit/DelegatePointer.h"
#include "screens/common/PickerOpeners.h"
#include "screens/common/PickerScreen.h"

class TextView;

// The memo of a transaction, a bill or a payee, typed on its own screen
// ("Memo"). Each time it is shown it copies the opener's memo in and takes
// the keyboard focus; the back button writes the text back unchanged and
// closes. Any other way of leaving writes nothing.
//
// The text view takes at most maxNoteLength characters, so that a paste of
// any size is quick: a longer paste is cut with an alert. A stored memo that
// is longer shows its beginning, and the rest is written back after it.
class NotesEditor : public PickerScreen
{
    Q_OBJECT
public:
    static constexpr int maxNoteLength = 5000;
    static QString noteCutText(); // the alert's message when a paste is cut

    // The opener; exactly one is set.
    DelegatePointer<TransactionEditorOpener> transacationEditViewController;
    DelegatePointer<BillEditorOpener> billEditViewController;

    TextView* notesText = nullptr;

    void back() override;
    // Closes without writing.
    void cancel();

protected:
    NotesEditor(Session& session, PickerDevice device, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    DelegatePointer<PayeeEditorOpener> m_payeeEditor;
    // The settings payee editors' memo: written back however it is left.
    bool m_writesBackOnLeaving = false;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The phone looks at the transaction, bill and payee editor in that
    // order, the tablet at the transaction, payee and bill editor.
    NotesOpener* opener() const;
    QString memo() const; // what is written back
    void showCutAlert();

    QString m_hiddenTail; // of a stored memo longer than the view takes
};

class NotesViewController : public NotesEditor
{
    Q_OBJECT
public:
    explicit NotesViewController(Session& session, QObject* parent = nullptr)
        : NotesEditor(session, PickerDevice::Phone, parent)
    {
    }
    DelegatePointer<PayeeEditorOpener>& editPayeeController = m_payeeEditor;
};

class ipad_NotesViewController : public NotesEditor
{
    Q_OBJECT
public:
    explicit ipad_NotesViewController(Session& session, QObject* parent = nullptr)
        : NotesEditor(session, PickerDevice::Tablet, parent)
    {
    }
    DelegatePointer<PayeeEditorOpener>& payeeEditViewController = m_payeeEditor;
};
