/*
 * Edits a copy of the opener's memo. On each appearance the stored text is split into the part the
 * view takes and a hidden tail; memo() joins the two again for writing back. back() writes and
 * then closes, while viewWillDisappear() writes only if m_writesBackOnLeaving is set. opener()
 * picks the object that is read and written.
 */
#include "screens/common/NotesEditor.h"

#include <QEvent>

#include <algorithm>

#include "kit/Fonts.h"
#include "kit/NavigationController.h"
#include "kit/Palette.h"
#include "kit/PromptPresenter.h"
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
    notesText->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2;"
                                            " border: 1px solid %3; border-radius: 8px; padding: 4px; }")
                                 .arg(Palette::css(Palette::surface), Palette::css(Palette::headerTitle),
                                      Palette::css(Palette::notesBorder)));
    // The phone's text view sits above the keyboard; the tablet's fills the
    // one row of its form.
    notesText->setGeometry(m_device == PickerDevice::Phone ? QRect(10, 10, 300, 180) : QRect(10, 10, 480, 177));
    // On a page narrower than that (the tablet settings' page), the view
    // keeps its margin on the right too instead of running past the edge.
    view->installEventFilter(this);
    notesText->setMaxLength(maxNoteLength);
    connect(notesText, &TextView::textCut, this, &NotesEditor::showCutAlert);
    return view;
}

bool NotesEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the screen's own view matter, and the event still goes on to the base class.
    if (event->type() == QEvent::Resize && isViewLoaded() && watched == view() && notesText) {
        const int widest = m_device == PickerDevice::Phone ? 300 : 480;
        // The left margin is repeated on the right: a tablet page 400 wide gives 400 - 2 * 10 =
        // 380, while one 600 wide stops at 480. The lower bound of 0 keeps a very narrow page from
        // giving a negative width.
        notesText->resize(std::clamp(view()->width() - 2 * notesText->x(), 0, widest), notesText->height());
    }
    return PickerScreen::eventFilter(watched, event);
}

void NotesEditor::viewDidLoad()
{
    setBarTitle(QStringLiteral("Memo"), 100);
    installBackButton();
}

void NotesEditor::viewWillAppear(bool animated)
{
    PickerScreen::viewWillAppear(animated);
    if (NotesOpener* notes = opener()) {
        const QString stored = notes->noteText();
        // If 5000 of 6000 characters fit, the last 1000 go to m_hiddenTail; for a memo that fits
        // whole the tail becomes empty, which also clears one left from an earlier appearance.
        const int shown = TextView::fittingLength(stored, maxNoteLength);
        notesText->setText(stored.left(shown));
        m_hiddenTail = stored.mid(shown);
    }
    notesText->becomeFirstResponder();
}

// Asked again once on screen: a focus given while the screen was still
// hidden does not always reach the window.
void NotesEditor::viewDidAppear(bool animated)
{
    PickerScreen::viewDidAppear(animated);
    notesText->becomeFirstResponder();
}

QString NotesEditor::noteCutText()
{
    return QStringLiteral("A memo takes at most %1 characters; the rest was left out.").arg(maxNoteLength);
}

void NotesEditor::showCutAlert()
{
    PromptPresenter::alert(QStringLiteral("Note"), noteCutText(), nullptr, QStringLiteral("OK"));
}

QString NotesEditor::memo() const
{
    // The tail must be joined on here, or saving a long memo would lose everything the view did
    // not show. The result may therefore exceed maxNoteLength.
    return notesText->text() + m_hiddenTail;
}

void NotesEditor::viewWillDisappear(bool animated)
{
    PickerScreen::viewWillDisappear(animated);
    if (NotesOpener* notes = opener(); notes && notesText && m_writesBackOnLeaving)
        notes->setNoteText(memo());
}

NotesOpener* NotesEditor::opener() const
{
    // The transaction editor wins on both devices; the device matters only when both a bill and a
    // payee editor are set. The result is null when none is set, so callers check it.
    if (transacationEditViewController.get())
        return transacationEditViewController.get();
    NotesOpener* bill = billEditViewController.get();
    NotesOpener* payee = m_payeeEditor.get();
    if (m_device == PickerDevice::Phone)
        return bill ? bill : payee;
    return payee ? payee : bill;
}

void NotesEditor::back()
{
    // Written before the pop, so the opener already holds the new memo when this screen starts to
    // close.
    if (NotesOpener* notes = opener(); notes && notesText)
        notes->setNoteText(memo());
    cancel();
}

void NotesEditor::cancel()
{
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
