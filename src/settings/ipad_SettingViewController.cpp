#include "settings/ipad_SettingViewController.h"

#include <QLabel>

#include "kit/BarButton.h"
#include "kit/Fonts.h"
#include "kit/NavigationItem.h"
#include "screens/EmptyListView.h"

ipad_SettingViewController::ipad_SettingViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Settings"));
    // The pane's bar is narrower than a phone's: it shows no bar image, so
    // the title is grey on the pane's white.
    QLabel* titleLabel = navigationItem()->titleLabel();
    titleLabel->setFont(Fonts::bold(18));
    titleLabel->setStyleSheet(QStringLiteral("color: rgb(112, 119, 126); background: transparent;"));
    BarButton* done = BarButton::withText(QStringLiteral("Done"));
    connect(done, &BarButton::clicked, this, &ipad_SettingViewController::done);
    navigationItem()->setLeftBarButton(done);
}

QWidget* ipad_SettingViewController::loadView()
{
    return new EmptyListView;
}

void ipad_SettingViewController::done()
{
    dismissModal(true);
}
