#include "settings/PasscodeEntryScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kit/Fonts.h"
#include "kit/KeyboardKeeper.h"
#include "kit/Palette.h"

namespace {

const QColor kSlate = Palette::slate;

QLineEdit* makeBox(int side)
{
    auto* box = new QLineEdit;
    box->setFixedSize(side, side);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setEchoMode(QLineEdit::Password);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(Fonts::bold(24));
    box->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2;"
                                      " border: 1px solid %3; border-radius: 6px; }")
                           .arg(Palette::css(Palette::surface), Palette::css(Palette::slate),
                                Palette::css(Palette::passcodeBorder)));
    return box;
}

QLabel* makeLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    return label;
}

} // namespace

PasscodeEntryScreen::PasscodeEntryScreen(Session& session, Device device, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_device(device)
{
}

void PasscodeEntryScreen::startEntry()
{
    m_entry.emplace(txtPasscode, boxes(), lblNotification);
    // The step takes the keys when it shows, and back at a click on its boxes.
    new KeyboardKeeper(txtPasscode, txtPasscode->parentWidget());
    connect(txtPasscode, &QLineEdit::textChanged, this, &PasscodeEntryScreen::charEntered);
}

void PasscodeEntryScreen::charEntered()
{
    const QString digits = m_entry->showDigits();
    if (!digits.isEmpty())
        fourDigitsEntered(digits);
}

void PasscodeEntryScreen::clearEntry()
{
    view();
    m_entry->clear();
}

void PasscodeEntryScreen::rejectEntry()
{
    view();
    m_entry->reject();
}

void PasscodeEntryScreen::viewDidLoad()
{
    txtPasscode->setFocus();
}

QWidget* PasscodeEntryScreen::makeStepView(const QString& prompt, const QString& notice)
{
    QWidget* view = ViewController::loadView();
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Palette::passcodeBackground);
    view->setPalette(palette);

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, isPhone() ? 40 : 60, 16, 16);
    column->setSpacing(18);
    column->addWidget(makeLabel(prompt, Fonts::bold(isPhone() ? 17 : 19), kSlate));
    auto* row = new QHBoxLayout;
    row->setSpacing(isPhone() ? 15 : 18);
    row->addStretch(1);
    txtP1 = makeBox(isPhone() ? 50 : 56);
    txtP2 = makeBox(isPhone() ? 50 : 56);
    txtP3 = makeBox(isPhone() ? 50 : 56);
    txtP4 = makeBox(isPhone() ? 50 : 56);
    for (QLineEdit* box : boxes())
        row->addWidget(box);
    row->addStretch(1);
    column->addLayout(row);
    if (!notice.isEmpty()) {
        lblNotification = makeLabel(notice, Fonts::system(15), Palette::warningText);
        lblNotification->setFixedHeight(40);
        lblNotification->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        lblNotification->setVisible(false);
        column->addWidget(lblNotification);
    }
    column->addStretch(1);

    // Takes the keys; it stays out of sight behind the boxes.
    txtPasscode = PasscodeEntry::makeHiddenField(view);
    txtPasscode->setGeometry(0, 0, 1, 1);
    startEntry();
    return view;
}
