/*
 * Puts up the phone's passcode lock and takes it down again. loadView lays out the title, four
 * boxes, notice and hidden input field at fixed places, and an event filter gives that field the
 * keyboard when the view is shown. unlock then settles a waiting reminder, updates the shell's
 * flags, removes the overlay and starts the overview calculation.
 */
#include "settings/passcodeEnterViewController.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "kit/Fonts.h"
#include "kit/Palette.h"
#include "kit/Window.h"
#include "screens/PhoneShell.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"

namespace {

const QColor kBackground = Palette::slate;

// One of the four boxes, in the row of the phone's lock.
QLineEdit* makeBox(QWidget* parent, int x)
{
    QLineEdit* box = PasscodeEntry::makeBox({50, 24, 6, Palette::surface, false}, parent);
    box->move(x, 170);
    return box;
}

} // namespace

passcodeEnterViewController::passcodeEnterViewController(Session& session, QObject* parent)
    : PasscodeLockScreen(session, Device::Phone, parent)
{
}

QWidget* passcodeEnterViewController::loadView()
{
    auto* view = new QWidget;
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, kBackground);
    view->setPalette(palette);

    QLabel* title = PasscodeEntry::makeLabel(QStringLiteral("Enter Passcode"), Fonts::bold(20), Palette::textOnColour,
                                             false, view);
    title->setGeometry(0, 110, 320, 30);
    // The left edges are 65 apart: 37, 102, 167 and 232.
    txtP1 = makeBox(view, 37);
    txtP2 = makeBox(view, 102);
    txtP3 = makeBox(view, 167);
    txtP4 = makeBox(view, 232);
    lblNotification = PasscodeEntry::makeLabel(QStringLiteral("Wrong passcode. Please try again."), Fonts::system(14),
                                               Palette::warningOnDark, false, view);
    lblNotification->setGeometry(0, 236, 320, 24);
    lblNotification->hide();

    // Takes the keys; it stays out of sight behind the first box.
    txtPasscode = PasscodeEntry::makeHiddenField(view);
    txtPasscode->setGeometry(57, 190, 10, 10);
    // Comes after the boxes, notice and hidden field have been created and assigned to their
    // members.
    startLocking(view);

    view->installEventFilter(this);
    return view;
}

bool passcodeEnterViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Whenever the lock comes on screen, the typed digits go to it.
    if (watched == view() && event->type() == QEvent::Show)
        txtPasscode->setFocus();
    // Taking the focus does not consume the event; it still goes on to the base class.
    return ViewController::eventFilter(watched, event);
}

Setting* passcodeEnterViewController::passcodeSetting() const
{
    return m_session.settings;
}

void passcodeEnterViewController::unlock()
{
    ShellActions& shell = *m_session.shell;
    lblNotification->hide();
    // A due reminder is presented only if none is up already. Its flags change from due to shown
    // inside this branch, so a reminder that was not presented keeps its state.
    if (shell.presenter().isShowRemind() && !shell.presenter().hasRemindView()) {
        m_session.phoneShell->presentRemindController();
        shell.presenter().markReminderDue(false);
        shell.presenter().markReminderShown(true);
    }
    shell.presenter().markPasscodeShown(false);
    // The view may be in no window, in which case there is no overlay to remove.
    if (Window* window = Window::of(view()))
        window->removeOverlay(view());
    txtPasscode->clearFocus();
    // Empties the digits, so the code just typed does not stay in this screen after the lock has
    // gone.
    clearEntry();
    m_session.phoneShell->startOverviewCalculation();
}
