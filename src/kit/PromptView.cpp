/*
 * Takes a prompt from opening to its end: open builds the panel, puts the prompt on a shared list
 * of open ones and lays it over a window, or shows it alone when there is none. Clicks and keys
 * meet in tapButton, which closes the prompt, has the subclass deliver the answer and then emits
 * finished; dismiss does the same without an answer.
 */
#include "kit/PromptView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/Window.h"

namespace {

QList<PromptView*>& openList()
{
    static QList<PromptView*> list;
    return list;
}

} // namespace

PromptView::PromptView(const QString& title, const QStringList& buttons, int cancelIndex)
    : m_title(title)
    , m_buttons(buttons)
    , m_cancelIndex(cancelIndex)
{
    hide();
}

PromptView::~PromptView()
{
    // A prompt destroyed while still open never passed closePrompt, and the list would keep a
    // dangling pointer.
    openList().removeAll(this);
}

QList<PromptView*> PromptView::openPrompts()
{
    return openList();
}

void PromptView::closeThoseAnsweringNoOne()
{
    // The loop walks a copy of the list, since dismiss removes prompts from the shared one.
    for (PromptView* prompt : openPrompts())
        if (prompt->answersNoOne())
            prompt->dismiss();
}

void PromptView::open(Window* window)
{
    if (m_open)
        return;
    buildPanel();
    m_open = true;
    openList().append(this);
    if (!window)
        window = Window::keyWindow();
    if (window) {
        window->addPrompt(this);
    } else {
        resize(Window::phoneSize());
        show();
    }
}

void PromptView::tapButton(int index)
{
    if (!m_open || index < 0 || index >= m_buttons.size())
        return;
    // Closing comes first, so while the answer is heard this prompt is off the list and a second
    // tap on it is ignored.
    closePrompt();
    // The answer may take the window down, and this prompt with it.
    QPointer<PromptView> self(this);
    answer(index);
    if (self)
        emit finished();
}

bool PromptView::tapButton(const QString& title)
{
    const int index = indexOfButton(title);
    if (!m_open || index < 0)
        return false;
    tapButton(index);
    return true;
}

void PromptView::dismiss()
{
    if (!m_open)
        return;
    closePrompt();
    emit finished();
}

void PromptView::closePrompt()
{
    m_open = false;
    openList().removeAll(this);
    hide();
    if (auto* window = qobject_cast<Window*>(parentWidget()))
        window->promptClosed();
}

int PromptView::escapeButtonIndex() const
{
    if (m_cancelIndex >= 0)
        return m_cancelIndex;
    // Two buttons without a cancel button give -1, which tapButton drops as out of range.
    return m_buttons.size() == 1 ? 0 : -1;
}

void PromptView::keyPressEvent(QKeyEvent* event)
{
    // Accepted even when it answers nothing, or Qt would pass the key on to the parent widget.
    event->accept();
    // Enter on the keypad carries KeypadModifier, so that one must pass; Ctrl+Return answers
    // nothing.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tapButton(preferredButtonIndex());
        break;
    case Qt::Key_Escape:
        tapButton(escapeButtonIndex());
        break;
    default:
        break;
    }
}

void PromptView::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

QWidget* PromptView::makeButton(int index, QWidget* parent)
{
    auto* button = new QPushButton(m_buttons.at(index), parent);
    button->setFont(index == m_cancelIndex ? Fonts::bold(16) : Fonts::system(16));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(42);
    connect(button, &QPushButton::clicked, this, [this, index] { tapButton(index); });
    return button;
}

void PromptView::paintEvent(QPaintEvent*)
{
    // The window below is dimmed and takes no touches while a prompt is open.
    QPainter(this).fillRect(rect(), Palette::dimmed);
}
