/*
 * Presents the reminder list as a sheet with a skip button that closes it. The list is refreshed
 * before the sheet appears and tested for emptiness once it is up, so an empty sheet also closes
 * itself.
 */
#include "bills/ipad_RemindViewController.h"

#include "kit/BarButton.h"
#include "kit/NavigationItem.h"
#include "screens/TabletArt.h"

ipad_RemindViewController::ipad_RemindViewController(Session& session, QObject* parent)
    : RemindListController(session, RemindCell::Device::Tablet, parent)
{
    BarButton* skip = BarButton::withImage(QStringLiteral("ipad_btn_skip.png"));
    connect(skip, &BarButton::clicked, this, &ipad_RemindViewController::cancel);
    navigationItem()->setRightBarButton(skip);
}

void ipad_RemindViewController::cancel()
{
    dismissModal(true);
}

void ipad_RemindViewController::viewWillAppear(bool)
{
    // Must stay ahead of viewDidAppear, which decides from the list whether to close.
    refresh();
    TabletArt::showTabletBar(this);
}

void ipad_RemindViewController::viewDidAppear(bool)
{
    // Closing while the sheet is still coming up would leave it half shown.
    if (remindList.isEmpty())
        dismissModal(true);
}
