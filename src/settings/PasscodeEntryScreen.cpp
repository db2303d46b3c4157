/*
 * Connects a passcode screen's widgets to the code that acts on a full entry. makeStepView()
 * builds the view and ends in startEntry(), which wraps the widgets in m_entry and listens to the
 * field. From then on a change of its text runs charEntered(), which redraws the boxes and passes
 * four digits on to fourDigitsEntered().
 */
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

} // namespace

PasscodeEntryScreen::PasscodeEntryScreen(Session& session, Device device, QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_device(device)
{
}

void PasscodeEntryScreen::startEntry()
{
    // Takes the pointers as they are now, so the field, the boxes and any notice must be made
    // first; a second run replaces the entry with one for the current widgets.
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
    // m_entry has no value until startEntry() has run, so the view is asked for before the entry
    // is used.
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
    // Named with its class, so that a loadView() override can call makeStepView() without
    // recursing.
    QWidget* view = ViewController::loadView();
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, Palette::passcodeBackground);
    view->setPalette(palette);

    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, isPhone() ? 40 : 60, 16, 16);
    column->setSpacing(18);
    column->addWidget(PasscodeEntry::makeLabel(prompt, Fonts::bold(isPhone() ? 17 : 19), kSlate, true));
    auto* row = new QHBoxLayout;
    row->setSpacing(isPhone() ? 15 : 18);
    row->addStretch(1);
    // Four boxes and three gaps take 4 x 50 + 3 x 15 = 245 on the phone, else 4 x 56 + 3 x 18 =
    // 278.
    const PasscodeEntry::BoxLook look{isPhone() ? 50 : 56, 24, 6, Palette::surface};
    txtP1 = PasscodeEntry::makeBox(look);
    txtP2 = PasscodeEntry::makeBox(look);
    txtP3 = PasscodeEntry::makeBox(look);
    txtP4 = PasscodeEntry::makeBox(look);
    for (QLineEdit* box : boxes())
        row->addWidget(box);
    row->addStretch(1);
    column->addLayout(row);
    if (!notice.isEmpty()) {
        lblNotification = PasscodeEntry::makeLabel(notice, Fonts::system(15), Palette::warningText, true);
        lblNotification->setFixedHeight(40);
        lblNotification->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        lblNotification->setVisible(false);
        column->addWidget(lblNotification);
    }
    // Takes up the spare height, so the boxes stay put when the notice appears below them.
    column->addStretch(1);

    // Takes the keys; it stays out of sight behind the boxes.
    txtPasscode = PasscodeEntry::makeHiddenField(view);
    txtPasscode->setGeometry(0, 0, 1, 1);
    startEntry();
    return view;
}
