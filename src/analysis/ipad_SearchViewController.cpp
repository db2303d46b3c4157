#include "analysis/ipad_SearchViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "screens/EmptyListView.h"
#include "screens/Session.h"
#include "screens/TabletRoot.h"

ipad_SearchViewController::ipad_SearchViewController(Session& session, QObject* parent)
    : ViewController(parent)
    , m_session(session)
{
    setTitle(QStringLiteral("Search"));
    BarButton* done = BarButton::withImage(QStringLiteral("btn_done.png"));
    connect(done, &BarButton::clicked, this, &ipad_SearchViewController::cancel);
    navigationItem()->setLeftBarButton(done);
}

QWidget* ipad_SearchViewController::loadView()
{
    return new EmptyListView;
}

void ipad_SearchViewController::cancel()
{
    if (hasDeleteRecord && m_session.tabletRoot)
        m_session.tabletRoot->reFlashShownListModule();
    dismissModal(true);
}
