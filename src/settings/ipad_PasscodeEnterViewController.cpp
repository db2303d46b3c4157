#include "settings/ipad_PasscodeEnterViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kit/DrawnImageView.h"
#include "kit/Fonts.h"
#include "kit/Images.h"
#include "kit/Palette.h"
#include "screens/Session.h"
#include "screens/ShellActions.h"
#include "screens/TabletArt.h"
#include "screens/TabletRoot.h"

namespace {

constexpr int kViewSide = 1024; // covers the screen in either orientation
const QColor kSlate = Palette::slate;
const QColor kBackdropEnd = Palette::darkPanel; // where the backgrounds' gradient ends

// Drawn on each paint rather than kept as a picture: the lock's view is made
// at every launch, and a full-screen picture is megabytes that most people,
// who set no passcode, would hold for nothing.
DrawnImageView* makeBackground(const QString& imageName, QWidget* parent)
{
    auto* background = new DrawnImageView(parent);
    background->setImageName(imageName);
    background->setGeometry(QRect(QPoint(0, 0), Images::sizeOf(imageName)));
    return background;
}

} // namespace

ipad_PasscodeEnterViewController::ipad_PasscodeEnterViewController(Session& session, QObject* parent)
    : PasscodeLockScreen(session, Device::Tablet, parent)
{
}

QWidget* ipad_PasscodeEnterViewController::loadView()
{
    auto* view = new QWidget;
    view->resize(kViewSide, kViewSide);
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, kBackdropEnd);
    view->setPalette(palette);
    bgH = makeBackground(TabletArt::passcodeLandscapeBackground(), view);
    bgV = makeBackground(TabletArt::passcodePortraitBackground(), view);
    bgV->hide();

    passcodeBGView = new QWidget(view);
    passcodeBGView->setObjectName(QStringLiteral("passcodeBox"));
    passcodeBGView->setAttribute(Qt::WA_StyledBackground);
    passcodeBGView->setStyleSheet(QStringLiteral("#passcodeBox { background: %1; border-radius: 12px; }")
        .arg(Palette::css(Palette::surface)));
    auto* column = new QVBoxLayout(passcodeBGView);
    column->setSpacing(18);
    column->addStretch(1);
    column->addWidget(PasscodeEntry::makeLabel(QStringLiteral("Enter Passcode"), Fonts::bold(22), kSlate));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch(1);
    const PasscodeEntry::BoxLook look{60, 26, 8, Palette::passcodeBackground};
    txtP1 = PasscodeEntry::makeBox(look);
    txtP2 = PasscodeEntry::makeBox(look);
    txtP3 = PasscodeEntry::makeBox(look);
    txtP4 = PasscodeEntry::makeBox(look);
    for (QLineEdit* box : boxes())
        row->addWidget(box);
    row->addStretch(1);
    column->addLayout(row);
    lblNotification = PasscodeEntry::makeLabel(QStringLiteral("Wrong passcode. Please try again."), Fonts::system(15),
                                               Palette::warningText);
    lblNotification->setFixedHeight(22);
    lblNotification->setVisible(false);
    lblNotification->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(lblNotification);
    column->addStretch(1);

    // Takes the keys; it stays out of sight behind the first box.
    txtPasscode = PasscodeEntry::makeHiddenField(passcodeBGView);
    txtPasscode->setGeometry(0, 0, 1, 1);
    startLocking(view);

    view->installEventFilter(this);
    return view;
}

bool ipad_PasscodeEnterViewController::eventFilter(QObject* watched, QEvent* event)
{
    // The digits go to the lock whenever it comes on screen or is clicked.
    if (watched == view() && (event->type() == QEvent::Show || event->type() == QEvent::MouseButtonPress))
        showCharEnteredkeyboard();
    return ViewController::eventFilter(watched, event);
}

void ipad_PasscodeEnterViewController::showCharEnteredkeyboard()
{
    view();
    txtPasscode->setFocus();
}

void ipad_PasscodeEnterViewController::showBackgroundFor(Orientation orientation)
{
    view();
    bgV->setVisible(isPortrait(orientation));
    bgH->setVisible(!isPortrait(orientation));
}

Setting* ipad_PasscodeEnterViewController::passcodeSetting() const
{
    return setting;
}

void ipad_PasscodeEnterViewController::unlock()
{
    m_session.shell->presenter().markPasscodeShown(true); // the root screen keeps placing the lock on rotation
    lblNotification->hide();
    if (needReflashMainView && iMainViewController)
        iMainViewController->initFrameView();
    view()->hide();
    view()->setParent(nullptr);
    txtPasscode->clearFocus();
    if (iMainViewController && iMainViewController->needShowRemindAfterPWD)
        iMainViewController->showRemindView();
}
