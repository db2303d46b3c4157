/*
 * A prompt that lays out its title and buttons in a column at the bottom of the window and reports
 * the chosen button to its delegate by index. The order fixed by buttonList is what gives the
 * destructive and cancel indices their meaning, so the constructor, the styling in buildPanel and
 * the delegates all depend on it.
 */
#include "kit/ActionSheet.h"

#include <QBoxLayout>
#include <QLabel>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/Window.h"

namespace {

// Empty titles give no button. With "Remove", two others and "Cancel" the indices are 0, 1 and 2,
// and 3; without "Remove" the others start at 0.
QStringList buttonList(const QString& cancel, const QString& destructive, const QStringList& others)
{
    QStringList buttons;
    if (!destructive.isEmpty())
        buttons.append(destructive);
    buttons.append(others);
    if (!cancel.isEmpty())
        buttons.append(cancel);
    return buttons;
}

} // namespace

// The cancel index is computed apart from buttonList and must follow its order: two others and a
// destructive button give 2 + 1 = 3. An absent cancel or destructive button has index -1.
ActionSheet::ActionSheet(const QString& title, ActionSheetDelegate* delegate, const QString& cancelButtonTitle,
                         const QString& destructiveButtonTitle, const QStringList& otherButtonTitles)
    : PromptView(title, buttonList(cancelButtonTitle, destructiveButtonTitle, otherButtonTitles),
                 cancelButtonTitle.isEmpty() ? -1 : int(otherButtonTitles.size()) + (destructiveButtonTitle.isEmpty() ? 0 : 1))
    , m_destructiveIndex(destructiveButtonTitle.isEmpty() ? -1 : 0)
    , m_delegate(delegate)
    , m_askedSomeone(delegate != nullptr)
{
}

QList<ActionSheet*> ActionSheet::openSheets()
{
    QList<ActionSheet*> sheets;
    for (PromptView* prompt : openPrompts()) {
        if (auto* sheet = qobject_cast<ActionSheet*>(prompt))
            sheets.append(sheet);
    }
    return sheets;
}

// Picks the first button that is neither destructive nor cancel. With just "Remove" and "Cancel"
// it falls back to cancel, index 1, and with no cancel button to -1.
int ActionSheet::preferredButtonIndex() const
{
    for (int i = 0; i < numberOfButtons(); ++i) {
        if (i != m_destructiveIndex && i != cancelButtonIndex())
            return i;
    }
    return cancelButtonIndex();
}

void ActionSheet::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("sheetPanel"));
    // The selector by object name keeps the background on the panel itself instead of passing it
    // on to the label and buttons inside.
    panel->setStyleSheet(QStringLiteral("#sheetPanel { background: %1; }").arg(Palette::css(Palette::sheetBackground)));

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 14, 20, 14);
    column->setSpacing(8);
    if (!title().isEmpty()) {
        auto* label = new QLabel(title(), panel);
        label->setFont(Fonts::system(13));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(Palette::css(Palette::textOnDark)));
        column->addWidget(label);
    }
    for (int i = 0; i < numberOfButtons(); ++i) {
        QWidget* button = makeButton(i, panel);
        if (i == m_destructiveIndex)
            button->setStyleSheet(QStringLiteral("color: %1; background: %2;")
                .arg(Palette::css(Palette::textOnColour), Palette::css(Palette::destructiveButton)));
        column->addWidget(button);
    }

    // A column of the phone's width: the whole width of a phone, centred
    // along the bottom of a wider window.
    panel->setFixedWidth(Window::phoneSize().width());
    // A title of several lines takes their height at this width: the window's
    // layout would give the panel the height of its usual size and cut the
    // title's lines at the top and the bottom.
    if (column->hasHeightForWidth())
        panel->setFixedHeight(column->totalHeightForWidth(panel->width()));
    auto* bottom = new QVBoxLayout(this);
    bottom->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the spare height and so holds the panel at the bottom.
    bottom->addStretch();
    bottom->addWidget(panel, 0, Qt::AlignHCenter);
}

void ActionSheet::answer(int index)
{
    // The delegate is fetched once and checked; when there is none, the answer is dropped.
    if (ActionSheetDelegate* delegate = m_delegate.get())
        delegate->clickedButtonAtIndex(this, index);
}
