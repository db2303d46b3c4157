#include "kit/AlertView.h"

#include <QBoxLayout>
#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Palette.h"

namespace {

constexpr int panelWidth = 270;

QStringList buttonList(const QString& cancel, const QStringList& others)
{
    QStringList buttons;
    if (!cancel.isEmpty())
        buttons.append(cancel);
    buttons.append(others);
    return buttons;
}

QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

AlertView::AlertView(const QString& title, const QString& message, AlertViewDelegate* delegate,
                     const QString& cancelButtonTitle, const QStringList& otherButtonTitles)
    : PromptView(title, buttonList(cancelButtonTitle, otherButtonTitles), cancelButtonTitle.isEmpty() ? -1 : 0)
    , m_message(message)
    , m_delegate(delegate)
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
    return alerts.isEmpty() ? nullptr : alerts.last();
}

void AlertView::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("alertPanel"));
    panel->setStyleSheet(QStringLiteral("#alertPanel { background: %1; border-radius: 8px; }")
        .arg(Palette::css(Palette::alertBackground)));
    panel->setFixedWidth(panelWidth);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 18, 16, 12);
    column->setSpacing(8);
    column->addWidget(makeLabel(title(), Fonts::bold(17), panel));
    column->addWidget(makeLabel(m_message, Fonts::system(14), panel));

    // Two buttons side by side (cancel on the left), otherwise one per row.
    QBoxLayout* buttons = numberOfButtons() == 2 ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout);
    column->addLayout(buttons);
    for (int i = 0; i < numberOfButtons(); ++i)
        buttons->addWidget(makeButton(i, panel));

    auto* centre = new QVBoxLayout(this);
    centre->addStretch();
    centre->addWidget(panel, 0, Qt::AlignHCenter);
    centre->addStretch();
}

void AlertView::answer(int index)
{
    if (AlertViewDelegate* delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}
