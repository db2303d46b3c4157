#include "bills/ipad_RemindViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "screens/EmptyListView.h"

ipad_RemindViewController::ipad_RemindViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Bill Reminder"));
    BarButton* skip = BarButton::withImage(QStringLiteral("ipad_btn_skip.png"));
    connect(skip, &BarButton::clicked, this, &ipad_RemindViewController::cancel);
    navigationItem()->setRightBarButton(skip);
}

QWidget* ipad_RemindViewController::loadView()
{
    return new EmptyListView;
}

void ipad_RemindViewController::cancel()
{
    dismissModal(true);
}
