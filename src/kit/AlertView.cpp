/*
 * Lays out a panel of texts and buttons in the middle of the alert and passes the chosen button's
 * index to the delegate. The constructor fixes the button order that the indices refer to.
 * buildPanel() creates the widgets, and fitTexts() then gives the scrolling texts the height that
 * the buttons leave. A resize runs fitTexts() again, because that room depends on the alert's
 * height.
 */
#include "kit/AlertView.h"

#include <QBoxLayout>
#include <QScrollArea>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/WrappedText.h"

namespace {

constexpr int panelWidth = 270;
constexpr int sideMargin = 16;
constexpr int topMargin = 18;
constexpr int bottomMargin = 12;
constexpr int spacing = 8;
// What the panel leaves of the window above and below itself.
constexpr int windowMargin = 20;

// Must agree with the cancel index that the constructor passes on: a cancel title takes index 0,
// while an empty one is left out, so the other buttons start at 0 and the cancel index is -1.
QStringList buttonList(const QString& cancel, const QStringList& others)
{
    QStringList buttons;
    if (!cancel.isEmpty())
        buttons.append(cancel);
    buttons.append(others);
    return buttons;
}

WrappedText* makeText(const QString& text, const QFont& font, const QString& name)
{
    auto* label = new WrappedText(text, font);
    label->setObjectName(name);
    // A hidden label takes neither height nor spacing in its column, so an alert without a message
    // leaves no gap under the title.
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

AlertView::AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
                     const QString& cancelButtonTitle, const QStringList& otherButtonTitles)
    : PromptView(title, buttonList(cancelButtonTitle, otherButtonTitles), cancelButtonTitle.isEmpty() ? -1 : 0)
    , m_message(message)
    , m_delegate(delegate)
    , m_askedSomeone(delegate != nullptr)
{
}

QList<AlertView*> AlertView::openAlerts()
{
    QList<AlertView*> alerts;
    for (PromptView* prompt : openPrompts()) {
        if (auto* alert = qobject_cast<AlertView*>(prompt))
            alerts.append(alert);
    }
    return alerts;
}

AlertView* AlertView::topAlert()
{
    const QList<AlertView*> alerts = openAlerts();
    // Relies on openPrompts() listing the prompts in the order they were opened.
    return alerts.isEmpty() ? nullptr : alerts.last();
}

int AlertView::preferredButtonIndex() const
{
    if (numberOfButtons() == 0)
        return -1;
    // "Cancel" with "Delete" gives 1; a lone "OK" passed as the cancel title gives 0, and so does
    // a list without a cancel button.
    return cancelButtonIndex() == 0 && numberOfButtons() > 1 ? 1 : 0;
}

void AlertView::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("alertPanel"));
    panel->setStyleSheet(QStringLiteral("#alertPanel { background: %1; border-radius: 8px; }")
        .arg(Palette::css(Palette::alertBackground)));
    panel->setFixedWidth(panelWidth);
    // As tall as its contents, however tall the window.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(sideMargin, topMargin, sideMargin, bottomMargin);
    column->setSpacing(spacing);

    // The title and the message scroll together when the window is too short for them.
    auto* texts = new QWidget;
    auto* textColumn = new QVBoxLayout(texts);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(spacing);
    textColumn->addWidget(makeText(title(), Fonts::bold(17), QStringLiteral("alertTitle")));
    textColumn->addWidget(makeText(m_message, Fonts::system(14), QStringLiteral("alertMessage")));
    m_texts = new QScrollArea(panel);
    m_texts->setObjectName(QStringLiteral("alertTexts"));
    m_texts->setFrameShape(QFrame::NoFrame);
    m_texts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texts->setWidgetResizable(true);
    m_texts->setWidget(texts);
    m_texts->viewport()->setAutoFillBackground(false);
    // Comes after setWidget(), which turns the widget's background fill on; left on, it would
    // cover the panel's colour.
    texts->setAutoFillBackground(false);
    column->addWidget(m_texts);

    // Two buttons side by side (cancel on the left), otherwise one per row.
    m_buttons = numberOfButtons() == 2 ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                       : static_cast<QBoxLayout*>(new QVBoxLayout);
    column->addLayout(m_buttons);
    for (int i = 0; i < numberOfButtons(); ++i)
        m_buttons->addWidget(makeButton(i, panel));
    // Needs the buttons in place, since their size hint is part of the sum.
    fitTexts();

    auto* centre = new QVBoxLayout(this);
    centre->addStretch();
    centre->addWidget(panel, 0, Qt::AlignHCenter);
    centre->addStretch();
}

void AlertView::resizeEvent(QResizeEvent* event)
{
    PromptView::resizeEvent(event);
    fitTexts();
}

void AlertView::fitTexts()
{
    // A resize can arrive before buildPanel() has made the scroll area.
    if (!m_texts)
        return;
    // The wrapped height at the panel's inner width, 270 - 2 * 16 = 238.
    const int needed = m_texts->widget()->heightForWidth(panelWidth - 2 * sideMargin);
    // With a height of 480 and a button row of 44, the room is 480 - 40 - 18 - 12 - 8 - 44 = 358.
    const int room = height() - 2 * windowMargin - topMargin - bottomMargin - spacing - m_buttons->sizeHint().height();
    const bool fits = needed <= room;
    // Texts that fit take no scroll bar, which would narrow them and add a line.
    m_texts->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // In a very short window the room can even be negative; one line of text is the least that
    // stays visible.
    m_texts->setFixedHeight(fits ? needed : qMax(m_texts->fontMetrics().lineSpacing(), room));
}

void AlertView::answer(int index)
{
    if (AlertViewDelegate* delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}
