/*
 * Edits a memo for whichever screen opened it. The opener's text is loaded each time the view is
 * about to appear, and goes back through back() or, with m_writesBackOnLeaving set, as the view
 * disappears. opener() works out anew on each call which screen that is.
 */
#include "transactions/NotesEditor.h"

#include "kit/Fonts.h"
#include "kit/NavigationController.h"
#include "kit/TextView.h"

NotesEditor::NotesEditor(Session& session, PickerDevice device, QObject* parent)
    : PickerScreen(session, device, parent)
{
}

QWidget* NotesEditor::loadView()
{
    QWidget* view = PickerScreen::loadView();
    notesText = new TextView(view);
    notesText->setFont(Fonts::named(QStringLiteral("HelveticaNeue-Bold"), 14));
    notesText->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: rgb(50, 50, 50);"
                                            " border: 1px solid rgb(28, 36, 46); border-radius: 8px; padding: 4px; }"));
    // The phone's text view sits above the keyboard; the tablet's fills the
    // one row of its form.
    notesText->setGeometry(m_device == PickerDevice::Phone ? QRect(10, 10, 300, 180) : QRect(10, 10, 480, 177));
    return view;
}

void NotesEditor::viewDidLoad()
{
    setBarTitle(QStringLiteral("Memo"), 100);
    installBackButton();
}

void NotesEditor::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    if (NotesOpener* notes = opener())
        notesText->setText(notes->noteText());
    notesText->becomeFirstResponder();
}

void NotesEditor::viewWillDisappear(bool animated)
{
    PickerScreen::viewWillDisappear(animated);
    if (NotesOpener* notes = opener(); notes && notesText && m_writesBackOnLeaving)
        notes->setNoteText(notesText->text());
}

NotesOpener* NotesEditor::opener() const
{
    // The transaction editor goes before the other two on both devices.
    if (transacationEditViewController.get())
        return transacationEditViewController.get();
    NotesOpener* bill = billEditViewController.get();
    NotesOpener* payee = m_payeeEditor.get();
    // With both a bill and a payee editor set, the phone takes the bill and the tablet the payee.
    // With one set, either device takes that one; with none the result is null, which the callers
    // test for.
    if (m_device == PickerDevice::Phone)
        return bill ? bill : payee;
    return payee ? payee : bill;
}

void NotesEditor::back()
{
    if (NotesOpener* notes = opener(); notes && notesText)
        notes->setNoteText(notesText->text());
    cancel();
}

void NotesEditor::cancel()
{
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
