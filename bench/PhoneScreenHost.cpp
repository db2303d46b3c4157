/*
 * Points a session at the host's own services and shell, shows a root screen in the window, and
 * renders it into an image on demand.
 */
#include "PhoneScreenHost.h"

#include <QCoreApplication>
#include <QPainter>

#include "kit/NavigationController.h"
#include "model/Setting.h"
#include "store/Context.h"

// zvdc is built from zvnc, so zvnc must stay declared before it.
PhoneScreenHost::PhoneScreenHost(Context& context)
    : zvdc(context, zvnc)
{
    session.context = &context;
    session.documentsPath = documents.path();
    session.zvnc = &zvnc;
    session.zvdc = &zvdc;
    const QList<Setting*> settings = context.fetch<Setting>();
    session.settings = settings.isEmpty() ? nullptr : settings.first();
    session.shell = &shell;
    session.phoneShell = &shell;
}

void PhoneScreenHost::show(ViewController* root)
{
    navigation = new NavigationController(root);
    window.setRootViewController(navigation);
    window.show();
    settle();
}

void PhoneScreenHost::settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() objects waiting, so popped screens would pile up
    // without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void PhoneScreenHost::draw()
{
    QPainter painter(&image);
    // Paints synchronously, without waiting for a paint event.
    window.render(&painter);
}
