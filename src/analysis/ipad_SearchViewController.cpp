#include "analysis/ipad_SearchViewController.h"

#include "app/AppDelegate_iPad.h"
#include "app/EmptyListView.h"
#include "app/ipad_MainViewController.h"
#include "kit/BarButton.h"
#include "kit/NavigationItem.h"

ipad_SearchViewController::ipad_SearchViewController(QObject* parent)
    : ViewController(parent)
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
    if (hasDeleteRecord) {
        if (AppDelegate_iPad* app = AppDelegate_iPad::shared(); app && app->mainViewController)
            app->mainViewController->reFlashShownListModule();
    }
    dismissModal(true);
}
